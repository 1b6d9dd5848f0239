#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

#include <vector>

namespace Brindle {
class HoleMask;
class Image;
class UiRect;
} // namespace Brindle

namespace Brindle::Cooking {

/// Dims the screen but for up to two holes, through which alone touches pass. It swallows every touch while it opens.
class TutorialBlocker final : public Component {
public:
    float OpenTime = 0.5f;
    float CloseTime = 0.25f;
    float OpenAlpha = 0.7f;

    TutorialBlocker(Image& dimming, HoleMask& mask, SceneObject& touchBlocker)
        : _dimming(dimming), _mask(mask), _touchBlocker(touchBlocker) {}

    /// Returns at once; the holes follow their images, also through a window resize.
    void Show(std::vector<Image*> holeImages);
    Task<> Hide(bool immediate);
    bool IsShown() const { return Object().IsActive(); }

private:
    void Awake() override;
    Task<> Open(Lifetime showing, std::vector<Image*> holeImages);
    void ResetMask();

    Image& _dimming;
    HoleMask& _mask;
    SceneObject& _touchBlocker;
    Scope _showing{this};
    Tween _fade;
};

/// A hand that points at a control and taps the air above it.
class TutorialHandScript final : public Component {
public:
    TutorialHandScript(UiRect& holder, SceneObject& hand) : _holder(holder), _hand(hand) {}

    void Show(UiRect& target, float angle);
    void Hide();
    bool IsHandVisible() const { return _hand.IsActive(); }

private:
    void Awake() override { Hide(); }
    void LateUpdate() override;
    void Follow();

    UiRect& _holder;
    SceneObject& _hand;
    Handle<UiRect> _target;
    Sequence _bounce;
};

TutorialBlocker& AddTutorialBlocker(UiRect& canvas);
TutorialHandScript& AddTutorialHand(UiRect& canvas);

} // namespace Brindle::Cooking
