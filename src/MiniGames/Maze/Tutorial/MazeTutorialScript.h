#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle::Maze {

/// The pointing hand that shows a child where to press. It takes no taps.
class MazeTutorialScript final : public Component {
public:
    static constexpr char HandTweenId[] = "tutorial_hand";

    explicit MazeTutorialScript(SceneObject& tutorialHand) : _tutorialHand(tutorialHand) {}

    /// Hovers over a world position, bobbing, until hidden.
    void ThumbOver(Vec3 position);
    /// Comes down onto a world position; ends when it has pressed.
    Task<> ThumbWithPress(Vec3 position);
    void HideTutorialHand();
    bool IsHandShown() const { return _tutorialHand.IsActive(); }

private:
    void Awake() override { _tutorialHand.SetActive(false); }

    SceneObject& _tutorialHand;
};

} // namespace Brindle::Maze
