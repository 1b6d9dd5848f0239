/*
 * Runs ready-made UI animations on top of tweens. Play builds the tween through the subclass's
 * SetupTween if none is active, restarts it, and passes the call on to the bound animations, as
 * Pause does. A pair script holds two such animations and switches between them.
 */
#include "Foundation/UI/Animations/AnimationScripts.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiTweens.h"

namespace Brindle {

AnimationPairScript& AnimationPairScript::AddFades(CanvasGroup& group, float seconds) {
    SceneObject& object = group.Object();
    group.Alpha = 0;
    object.SetActive(false);

    const std::vector<Handle<CanvasGroup>> groups{group};
    auto& show = object.AddComponent<CanvasFadeInAnimationScript>(groups, 0.0f, seconds);
    auto& hide = object.AddComponent<CanvasFadeOutAnimationScript>(groups, 0.0f, seconds);
    // Left running, it would deactivate a panel that has been shown again.
    hide.RewindOnPause = true;
    return object.AddComponent<AnimationPairScript>(show, hide);
}

// The opposite animation is paused first, so that the two do not drive the same groups at once.
// Setting the value it already has plays the animation again.
void AnimationPairScript::SetIsShown(bool isShown) {
    (isShown ? _hideAnimation : _showAnimation)->Pause();
    (isShown ? _showAnimation : _hideAnimation)->Play();
    _isShown = isShown;
}

void TweenAnimationScript::Play() {
    if (!_targetTween.IsActive()) {
        // Keeping the tween after it completes lets a later Play restart it rather than build
        // another.
        _targetTween = SetupTween().SetOwner(this).KeepAfterCompletion();
    }
    _targetTween.Restart();
    for (const auto& animation : BoundAnimations) {
        if (animation) {
            animation->Play();
        }
    }
}

void TweenAnimationScript::Pause() {
    if (RewindOnPause) {
        _targetTween.Rewind();
    }
    for (const auto& animation : BoundAnimations) {
        if (animation) {
            animation->Pause();
        }
    }
}

Tween CanvasFadeAnimationScript::SetupTween() {
    const Sequence sequence = Sequence(this).AppendInterval(_delay);
    // The groups share the duration equally: 0.3 seconds over three groups gives 0.1 each. The
    // lower bound of 1 avoids a division by zero for an empty list.
    const float share = _overallDuration / static_cast<float>(std::max<size_t>(_canvasGroups.size(), 1));
    for (const auto& group : _canvasGroups) {
        if (group) {
            sequence.Append(Tweens::Fade(*group, TargetAlpha(), share));
        }
    }
    return sequence.OnStart(this, [this] { EnterStage(Stage::Fading); }).OnComplete(this, [this] {
        EnterStage(Stage::Done);
    });
}

void CanvasFadeAnimationScript::EnterStage(Stage stage) {
    for (const auto& group : _canvasGroups) {
        if (!group) {
            continue;
        }
        group->IsInteractable = group->BlocksTouches = stage == Stage::Done;
        // Both fades need active groups while they run. At the end only a fade to zero deactivates
        // them.
        if (stage == Stage::Fading || TargetAlpha() == 0) {
            group->Object().SetActive(stage == Stage::Fading);
        }
    }
}

Tween SquashAnimationScript::SetupTween() {
    return Tweens::PunchScale(Target ? *Target : Object(), Strength, Duration, ShakePower, 1).SetDelay(Delay);
}

} // namespace Brindle
