/*
 * Holds the garden's files against each other before they are used. The words are checked first,
 * against the sprites and the voice file, and the set that comes out is then the measure for the
 * default lists of the configuration. A failed check throws a ContentError that names the file to
 * mend. Without a configuration the garden is skipped.
 */
#include "Garden/GardenStep.h"

#include "Engine/Core/Json.h"

#include <set>

namespace Brindle {
namespace {

constexpr char Configuration[] = "garden/configuration.json";
constexpr char Words[] = "garden/words.json";
constexpr char Layout[] = "garden/layout.json";
constexpr char Voices[] = "garden/garden.voice.json";
constexpr char ClipPrefix[] = "garden/";

/// The words that have pictures and a clip, after checking each of them.
std::set<std::string> CheckWords(ContentBuild& build) {
    const Json voices = Blaming(Voices, [&] { return build.ReadJson(Voices); });
    std::set<std::string> words;
    for (const Json& item : Blaming(Words, [&] { return build.ReadJson(Words).at("Words"); })) {
        const std::string word = Blaming(Words, [&] { return item.at("Word").get<std::string>(); });
        if (!words.insert(word).second) {
            throw ContentError(Words, fmt::format("\"{}\" is listed twice", word));
        }
        const Json& sprites = item.value("InteractableSprites", Json::array());
        // The fallback serves only for a missing key, so a value of another type still arrives
        // here and has to be refused along with an empty list.
        if (!sprites.is_array() || sprites.empty()) {
            throw ContentError(Words, fmt::format("\"{}\" needs at least one picture to drag", word));
        }
        for (const Json& sprite : sprites) {
            build.RequireSprite(sprite.get<std::string>(), Words);
        }
        build.RequireSprite(item.value("DialogItemSprite", ""), Words);
        const std::string clip = item.value("VoiceOver", "");
        // The size of the prefix counts its closing zero, hence the minus one: "garden/cat" is
        // looked up as "cat" among the keys of the voice file. A word without a clip has "" here
        // and fails at the prefix.
        if (!clip.starts_with(ClipPrefix) || !voices.contains(clip.substr(std::size(ClipPrefix) - 1))) {
            throw ContentError(Words, fmt::format("\"{}\" says \"{}\", which {} does not make", word, clip, Voices));
        }
    }
    return words;
}

void CheckRecords(ContentBuild& build, const std::set<std::string>& words) {
    const Json configuration = Blaming(Configuration, [&] { return build.ReadJson(Configuration); });
    // If the configuration sets neither value, this is 3 + 1 = 4 objects for each word that uses
    // the defaults.
    const int defaultObjects =
        configuration.value("DefaultPractices", 3) + configuration.value("DefaultLearningPractices", 1);
    const Json& records = configuration.value("DefaultLearningDatas", Json::array());
    if (!records.is_array() || records.empty()) {
        throw ContentError(Configuration, "needs at least one default list of words");
    }
    for (size_t index = 0; index < records.size(); ++index) {
        // Begins anew with each list, so two lists may share a word but one list may not repeat
        // it.
        std::set<std::string> seen;
        int objects = 0;
        for (const Json& item : records[index].value("VocabularyItems", Json::array())) {
            const std::string word = item.value("Word", "");
            if (!words.contains(word)) {
                throw ContentError(Configuration,
                                   fmt::format("list {} has \"{}\", which {} lacks", index, word, Words));
            }
            if (!seen.insert(word).second) {
                throw ContentError(Configuration, fmt::format("list {} has \"{}\" twice", index, word));
            }
            // With the defaults above, a word that uses them adds 4, and one with its own amounts
            // of 2 and 1 adds 3, which makes 7. A word that turns the defaults off and gives no
            // amounts adds 0.
            objects += item.value("IsUseDefaultPracticesValues", true)
                           ? defaultObjects
                           : item.value("PracticesAmount", 0) + item.value("LearningPracticesAmount", 0);
        }
        // Also refuses a list without items, whose sum stays 0. The index in the message counts
        // from 0.
        if (objects < 1) {
            throw ContentError(Configuration, fmt::format("list {} makes no object to drag", index));
        }
    }
}

} // namespace

void CheckGarden(ContentBuild& build) {
    if (!build.Exists(Configuration)) {
        return;
    }
    // CheckWords runs first, as its result is the argument.
    CheckRecords(build, CheckWords(build));
    // The layout may be missing, and so may its column amount, which then counts as 4 and passes.
    if (build.Exists(Layout) && build.ReadJson(Layout).value("ColumnAmount", 4) < 1) {
        throw ContentError(Layout, "needs at least one column");
    }
}

} // namespace Brindle
