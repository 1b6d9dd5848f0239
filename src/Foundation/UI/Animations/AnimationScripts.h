#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {

class CanvasGroup;

class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void Play() = 0;
    virtual void Pause() = 0;
};

/// A ready-made animation that a widget can hold without knowing what it does.
class AnimationScript : public Component, public IAnimation {};

/// An animation for showing and one for hiding. Each pauses the other before it plays.
class AnimationPairScript final : public Component {
public:
    AnimationPairScript(AnimationScript& showAnimation, AnimationScript& hideAnimation)
        : _showAnimation(showAnimation), _hideAnimation(hideAnimation) {}

    /// Gives a group the usual pair of fades, and leaves it hidden: clear and inactive.
    static AnimationPairScript& AddFades(CanvasGroup& group, float seconds = 0.3f);

    bool IsShown() const { return _isShown; }
    void SetIsShown(bool isShown);
    void Show() { SetIsShown(true); }
    void Hide() { SetIsShown(false); }

private:
    Handle<AnimationScript> _showAnimation;
    Handle<AnimationScript> _hideAnimation;
    bool _isShown = false;
};

/// Builds its tween on the first play and restarts it on each later one, from the values it first had.
class TweenAnimationScript : public AnimationScript {
public:
    /// Without it, Pause leaves the tween running.
    bool RewindOnPause = false;
    /// Played and paused together with this one.
    std::vector<Handle<AnimationScript>> BoundAnimations;

    void Play() override;
    void Pause() override;

protected:
    virtual Tween SetupTween() = 0;

private:
    Tween _targetTween;
};

/// Fades groups one after another. They take no touches while it runs.
class CanvasFadeAnimationScript : public TweenAnimationScript {
public:
    explicit CanvasFadeAnimationScript(std::vector<Handle<CanvasGroup>> canvasGroups, float delay = 0.5f,
                                       float overallDuration = 0.5f)
        : _canvasGroups(std::move(canvasGroups)), _delay(delay), _overallDuration(overallDuration) {}

protected:
    Tween SetupTween() override;
    virtual float TargetAlpha() const = 0;

private:
    enum class Stage { Fading, Done };
    void EnterStage(Stage stage);

    std::vector<Handle<CanvasGroup>> _canvasGroups;
    float _delay;
    float _overallDuration;
};

class CanvasFadeInAnimationScript final : public CanvasFadeAnimationScript {
public:
    using CanvasFadeAnimationScript::CanvasFadeAnimationScript;

private:
    float TargetAlpha() const override { return 1; }
};

/// Deactivates the groups at its end.
class CanvasFadeOutAnimationScript final : public CanvasFadeAnimationScript {
public:
    using CanvasFadeAnimationScript::CanvasFadeAnimationScript;

private:
    float TargetAlpha() const override { return 0; }
};

/// Punches the scale of an object, by default its own.
class SquashAnimationScript final : public TweenAnimationScript {
public:
    Handle<SceneObject> Target;
    float Delay = 0;
    float Duration = 0.5f;
    Vec3 Strength{0.1f, -0.1f, 0};
    int ShakePower = 7;

private:
    Tween SetupTween() override;
};

} // namespace Brindle
