/*
 * Compares the runner's list of items with the words that the game and the default runs ask for,
 * and stops at the first mistake with a ContentError. CheckRunner first collects the items, since
 * both later comparisons look words up in that set. Items that no group or run uses are allowed.
 */
#include "Runner/RunnerStep.h"

#include "Engine/Core/Json.h"

#include <set>

namespace Brindle {
namespace {

constexpr char Items[] = "runner/items.json";
constexpr char Tuning[] = "runner/tuning.json";
constexpr char Game[] = "learning/games/runner.json";
constexpr char Words[] = "learning/words.json";

/// The words of the group: all with its tag, and those it lists.
std::set<std::string> TargetWords(ContentBuild& build) {
    // The lambda returns a copy of the group, so it does not depend on how long the whole file
    // stays loaded.
    const Json group = Blaming(Game, [&] { return build.ReadJson(Game).at("Groups").at("TargetItem"); });
    std::set<std::string> words;
    const std::string tag = group.value("Tag", "");
    // Kept in a variable because items() only refers to it during the loop.
    const Json allWords = Blaming(Words, [&] { return build.ReadJson(Words); });
    for (const auto& [word, entry] : allWords.items()) {
        const Json& tags = entry.value("Tags", Json::array());
        // A group without a tag picks no words here, even if some entry has an empty tag.
        if (!tag.empty() && std::ranges::find(tags, Json(tag)) != tags.end()) {
            words.insert(word);
        }
    }
    // Either list may be absent. Listed words count even if they are not in the word file, so they
    // need an item too.
    for (const char* key : {"Words", "First"}) {
        for (const Json& word : group.value(key, Json::array())) {
            words.insert(word.get<std::string>());
        }
    }
    return words;
}

} // namespace

void CheckRunner(ContentBuild& build) {
    std::set<std::string> items;
    const Json listed = Blaming(Items, [&] { return build.ReadJson(Items).at("Items"); });
    for (const Json& item : listed) {
        const std::string word = item.get<std::string>();
        if (!items.insert(word).second) {
            throw ContentError(Items, fmt::format("\"{}\" is listed twice", word));
        }
        // Only notes the need, for example "words/cat" for "cat"; AddPictures later looks whether
        // the sprite exists.
        build.RequireSprite("words/" + word, Items);
    }
    for (const std::string& word : TargetWords(build)) {
        if (!items.contains(word)) {
            throw ContentError(Items, fmt::format("the runner's word \"{}\" has no item", word));
        }
    }
    const Json runs = Blaming(Tuning, [&] { return build.ReadJson(Tuning).at("DefaultLearningDatas"); });
    for (const Json& run : runs) {
        for (const Json& word : run.at("Words")) {
            if (!items.contains(word.get<std::string>())) {
                // The run is blamed here, not the item list, as it names a word that the runner
                // does not have.
                throw ContentError(Tuning, fmt::format("\"{}\" has no item in {}", word.get<std::string>(), Items));
            }
        }
    }
}

} // namespace Brindle
