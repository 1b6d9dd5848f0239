#pragma once

#include "Engine/Scene/SceneObject.h"
#include "MiniGameFramework/Scripts/BasicItemScriptableObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Brindle {
class IMiniGameLearningAdaptivity;
}

namespace Brindle::Maze {

/// Who walks, what waits at the end, and what is said about it first.
struct GoalScriptableObject {
    std::string Name;
    /// Of the node in "IntroductionDialogue" that is spoken as a run starts.
    std::string IntroductionDialoguePromptIdentifier;
    /// The sprite of the walker's face.
    std::string FCPortraitSprite;
    /// Set by the game's scene: the models of the walker and of the goal.
    ObjectTemplate FCScenenode;
    ObjectTemplate GoalScenenode;
};

struct GoalsDatabaseScriptableObject {
    static constexpr char File[] = "maze/goals.json";

    std::vector<GoalScriptableObject> Goals;

    /// Reads each goal's name, introduction and portrait; the models are the scene's to set.
    static GoalsDatabaseScriptableObject Load();
};

/// Every word that the maze can put on an arrow.
class SignObjectsDatabaseScriptableObject {
public:
    static constexpr char File[] = "maze/sign_objects.json";

    explicit SignObjectsDatabaseScriptableObject(std::vector<BasicItemScriptableObject> items)
        : _signObjectItems(std::move(items)) {}

    const std::vector<BasicItemScriptableObject>& SignObjectItems() const { return _signObjectItems; }
    /// The first with that identifier, or null.
    const BasicItemScriptableObject* GetItem(std::string_view identifier) const;

    /// The words that the content lists for the maze, each with the model that `itemTemplate` makes of its identifier.
    static SignObjectsDatabaseScriptableObject
    Load(const std::function<ObjectTemplate(const std::string&)>& itemTemplate);

private:
    std::vector<BasicItemScriptableObject> _signObjectItems;
};

/// The text of a word wherever the maze shows it, and what the recognizer listens for: that of its node in the
/// session's "SignObjects". Empty when the session lacks the word.
std::string GetText(const BasicItemScriptableObject& word, const IMiniGameLearningAdaptivity& learningAdaptivity);

} // namespace Brindle::Maze
