#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Maze/Map/MazeTileDirection.h"

#include <map>
#include <string>

namespace Brindle {
class UiRect;
}

namespace Brindle::Maze {

class MazeDirectionalArrowsControllerScript;

/// The fixed words of the first tutorial's two waypoints, by direction.
struct MazeTutorialConfigScriptableObject {
    static constexpr char File[] = "maze/tutorial.json";

    MazeTileDirection FirstWaypointDirection = MazeTileDirection::North;
    std::map<MazeTileDirection, std::string> FirstWaypointObjects;
    MazeTileDirection SecondWaypointDirection = MazeTileDirection::North;
    std::map<MazeTileDirection, std::string> SecondWaypointObjects;

    static MazeTutorialConfigScriptableObject Load();
};

/// The pointing hand and the dark layer whose holes show the talk button and one sign. Neither takes taps.
class MazeTutorialScript final : public Component {
public:
    static constexpr char HandTweenId[] = "tutorial_hand";
    static constexpr char CircleTweenId[] = "tutorial_circle";

    MazeTutorialScript(SceneObject& tutorialHand, SceneObject& highlightLayer, UiRect& circle, UiRect& signHole)
        : _tutorialHand(tutorialHand), _highlightLayer(highlightLayer), _circle(circle), _signHole(signHole) {}
    void Construct(MazeDirectionalArrowsControllerScript& directionalArrowsController) {
        _directionalArrowsController = &directionalArrowsController;
    }

    /// Hovers over a world position, bobbing, until hidden.
    void ThumbOver(Vec3 position);
    /// Comes down onto a world position; ends when it has pressed.
    Task<> ThumbWithPress(Vec3 position);
    void HideTutorialHand();
    bool IsHandShown() const { return _tutorialHand.IsActive(); }

    /// Darkens the screen round a world position on the overlay; ends when the circle has closed in.
    Task<> HighlightObject(Vec3 position, float scale);
    void DisableHighlight();
    /// Shows one sign through the dark layer too.
    void HighlightDirectionalArrow(MazeTileDirection direction);
    void DisableHighlightDirectionalArrow();

private:
    void Awake() override;

    SceneObject& _tutorialHand;
    SceneObject& _highlightLayer;
    UiRect& _circle;
    UiRect& _signHole;
    MazeDirectionalArrowsControllerScript* _directionalArrowsController = nullptr;
    std::optional<MazeTileDirection> _highlightedDirection;
};

} // namespace Brindle::Maze
