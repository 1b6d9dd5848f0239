#include "MiniGames/Maze/Tutorial/MazeTutorialScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle::Maze {

void MazeTutorialScript::ThumbOver(Vec3 position) {
    Tweens::Kill(HandTweenId);
    _tutorialHand.SetActive(true);
    _tutorialHand.SetLocalScale(0.0f);
    _tutorialHand.SetPosition({position.x, position.y + 0.5f, _tutorialHand.Position().z});
    Tweens::Scale(_tutorialHand, 1.0f, 1).SetId(HandTweenId).OnComplete(this, [this, position] {
        Tweens::MoveY(_tutorialHand, position.y, 1)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetId(HandTweenId);
    });
}

Task<> MazeTutorialScript::ThumbWithPress(Vec3 position) {
    Tweens::Kill(HandTweenId);
    _tutorialHand.SetActive(true);
    _tutorialHand.SetLocalScale(0.0f);
    _tutorialHand.SetPosition({position.x, position.y + 2, _tutorialHand.Position().z});
    Sequence(this)
        .Append(Tweens::Scale(_tutorialHand, 1.0f, 1))
        .Append(Tweens::MoveY(_tutorialHand, position.y, 1).SetEase(Ease::InCubic))
        .SetId(HandTweenId);
    co_await Delay(2, TimeBase::Real);
}

void MazeTutorialScript::HideTutorialHand() {
    Tweens::Kill(HandTweenId);
    if (!_tutorialHand.IsActive()) {
        return;
    }
    Tweens::Scale(_tutorialHand, 0.0f, 1).OnComplete(this, [this] { _tutorialHand.SetActive(false); });
}

} // namespace Brindle::Maze
