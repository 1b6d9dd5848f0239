/*
 * Looks up texts by key in one table, which its constructor merges from the JSON files that Assets
 * lists. A missing key is no error: Translate returns the key itself, and Has tells the two cases
 * apart.
 */
#include "Engine/Ui/Localization.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

namespace Brindle {
namespace {

constexpr std::string_view English = "English";

struct TextTable {
    TextTable() {
        for (const std::string& file : Assets::ListFiles("texts")) {
            if (file.ends_with(".json")) {
                Merge(file, Assets::GetJson(file));
            }
        }
    }

    void Merge(const std::string& file, const Json& entries) {
        for (const auto& [key, text] : entries.items()) {
            // Entries that are not strings are logged and skipped. For the rest, emplace leaves an
            // existing entry alone, so the first text wins; a repeat of the same text passes
            // silently and a different one is logged.
            if (!text.is_string()) {
                Log::Error(fmt::format("{}: \"{}\" is not a text", file, key));
            } else if (Texts.emplace(key, text.get<std::string>()).first->second != text.get<std::string>()) {
                Log::Error(fmt::format("{}: \"{}\" already has another text", file, key));
            }
        }
    }

    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> Texts;
    std::string CurrentLanguage;
};

} // namespace

bool Localization::Has(std::string_view key) {
    return Global<TextTable>().Texts.contains(key);
}

std::string Localization::Translate(std::string_view key) {
    const auto& texts = Global<TextTable>().Texts;
    const auto found = texts.find(key);
    return found == texts.end() ? std::string(key) : found->second;
}

bool Localization::HasLanguage(std::string_view language) {
    return language == English;
}

std::string_view Localization::CurrentLanguage() {
    // The view points into the stored string, so it must not be kept across SetCurrentLanguage.
    return Global<TextTable>().CurrentLanguage;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (!HasLanguage(language)) {
        return false;
    }
    Global<TextTable>().CurrentLanguage = language;
    return true;
}

} // namespace Brindle
