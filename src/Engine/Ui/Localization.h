#pragma once

#include <string>
#include <string_view>

/// Texts by key. The table is merged from every `content/texts/*.json`, each a flat object of keys and English texts.
namespace Brindle::Localization {

bool Has(std::string_view key);
/// The text for a key, or the key itself if there is none.
std::string Translate(std::string_view key);

/// Only "English" is there.
bool HasLanguage(std::string_view language);
/// Empty until a language is chosen. Texts come from the one table either way.
std::string_view CurrentLanguage();
/// Chooses a language that the table has, and answers whether it did; any other keeps the current one.
bool SetCurrentLanguage(std::string_view language);

} // namespace Brindle::Localization
