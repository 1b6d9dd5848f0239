#pragma once

#include <string>
#include <string_view>

/// Texts by key. The table is merged from every `content/texts/*.json`, each a flat object of keys and English texts.
namespace Brindle::Localization {

bool Has(std::string_view key);
/// The text for a key, or the key itself if there is none.
std::string Translate(std::string_view key);

bool HasLanguage(std::string_view language);
/// Always "English", the only language there is.
std::string_view CurrentLanguage();

} // namespace Brindle::Localization
