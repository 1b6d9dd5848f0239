/*
 * Loads the maze's goals and words from JSON and finds a word's item or its text. A word's
 * identifier ties these together: it picks the model as the list is loaded, finds the item in
 * GetItem, and names the node in the learning session that GetText reads.
 */
#include "MiniGames/Maze/Content/MazeAssets.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGames/Maze/Learning/MazeLearningDataGroups.h"

#include <algorithm>

namespace Brindle::Maze {

GoalsDatabaseScriptableObject GoalsDatabaseScriptableObject::Load() {
    GoalsDatabaseScriptableObject database;
    const Json json = Assets::GetJson(File);
    for (const Json& goal : json.at("Goals")) {
        // The three texts are read with no fallback, so each goal in the file must have them.
        database.Goals.push_back(
            {.Name = goal.at("Name").get<std::string>(),
             .IntroductionDialoguePromptIdentifier = goal.at("IntroductionDialoguePromptIdentifier").get<std::string>(),
             .FCPortraitSprite = goal.at("FCPortraitSprite").get<std::string>()});
    }
    return database;
}

const BasicItemScriptableObject* SignObjectsDatabaseScriptableObject::GetItem(std::string_view identifier) const {
    const auto found = std::ranges::find(_signObjectItems, identifier, &BasicItemScriptableObject::ContentIdentifier);
    // The pointer leads into _signObjectItems, so it must not outlive this database.
    return found == _signObjectItems.end() ? nullptr : &*found;
}

SignObjectsDatabaseScriptableObject
SignObjectsDatabaseScriptableObject::Load(const std::function<ObjectTemplate(const std::string&)>& itemTemplate) {
    std::vector<BasicItemScriptableObject> items;
    // The file is a flat list of strings. Order and duplicates are kept.
    for (const Json& identifier : Assets::GetJson(File)) {
        const std::string word = identifier.get<std::string>();
        items.push_back({word, itemTemplate(word)});
    }
    return SignObjectsDatabaseScriptableObject(std::move(items));
}

std::string GetText(const BasicItemScriptableObject& word, const IMiniGameLearningAdaptivity& learningAdaptivity) {
    // Two things can be missing, the session's info or the word's node, and either leads to the
    // empty text.
    const auto info = learningAdaptivity.GetInputLearningInfo();
    const LanguageNodePtr node = info ? info->GetLanguageNodeByGroupAndContentIdentifiers(
                                            MazeLearningDataGroups::SignObjects, word.ContentIdentifier)
                                      : nullptr;
    return node ? node->RepresentationTextFormat() : std::string();
}

} // namespace Brindle::Maze
