/*
 * Compares three files: the tuning, which lists the objects, the vocabulary, and the photo game's
 * groups. Each object is first held against the vocabulary and the sprites, then each word of the
 * "Objects" group against the objects. The step is skipped unless both the tuning and the groups
 * exist.
 */
#include "Photo/PhotoStep.h"

#include "Engine/Core/Json.h"
#include "Frame/ContentError.h"

#include <set>

namespace Brindle {
namespace {

constexpr char PhotoGroups[] = "learning/games/arphoto.json";
constexpr char Words[] = "learning/words.json";
constexpr char Tuning[] = "photo/tuning.json";

/// The words of the group: those with its tag and those it lists.
std::set<std::string> GroupWords(const Json& group, const Json& words) {
    // A set, so a word that is both tagged and listed is found once.
    std::set<std::string> found;
    const std::string tag = group.value("Tag", std::string());
    for (const auto& [word, entry] : words.items()) {
        const auto tags = entry.value("Tags", std::vector<std::string>());
        // A group without a tag takes no word this way, only those it lists.
        if (!tag.empty() && std::ranges::find(tags, tag) != tags.end()) {
            found.insert(word);
        }
    }
    for (const std::string& word : group.value("Words", std::vector<std::string>())) {
        found.insert(word);
    }
    return found;
}

} // namespace

void AddPhoto(ContentBuild& build) {
    if (!build.Exists(Tuning) || !build.Exists(PhotoGroups)) {
        return;
    }
    const Json tuning = build.ReadJson(Tuning);
    const Json words = build.ReadJson(Words);
    const Json groups = build.ReadJson(PhotoGroups).value("Groups", Json::object());
    const auto objects = tuning.value("Objects", std::vector<std::string>());
    const std::set<std::string> listed(objects.begin(), objects.end());
    // The set drops repeats, so a smaller size means that an object came twice: "cat", "dog",
    // "cat" gives 2 against 3.
    if (listed.size() != objects.size()) {
        throw ContentError(Tuning, "lists an object twice");
    }
    for (const std::string& object : objects) {
        if (!words.contains(object)) {
            throw ContentError(Tuning, "object \"" + object + "\" is no word of " + std::string(Words));
        }
        build.RequireSprite("words/" + object, Tuning);
    }
    // The check goes one way: an object outside the group is allowed. Listed words that the
    // vocabulary lacks fail here too, since the objects have already been held against it.
    if (groups.contains("Objects")) {
        for (const std::string& word : GroupWords(groups.at("Objects"), words)) {
            if (!listed.contains(word)) {
                throw ContentError(Tuning, "the word \"" + word + "\" of the photo game's Objects has no object");
            }
        }
    }
}

} // namespace Brindle
