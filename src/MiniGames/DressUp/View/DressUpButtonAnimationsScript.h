#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace Brindle::DressUp {

/// A button's pop-in when it appears, its squash when pressed, and its growth while a hint points at it.
class DressUpButtonAnimationsScript final : public Component {
public:
    Event<> OnPressAnimationFinishEvent;

    void OnPressAnimation();
    void OnPressAnimationWithoutHide();
    /// Switches the pop-in off for good and grows the button by a fifth.
    void Highlight();
    void MakeNormal(std::function<void()> callback = {});

private:
    void OnEnable() override;
    void TakeRestScale();
    void StopTweens();
    void Press(bool hide);

    Vec3 _curScale{0};
    bool _isPressed = false;
    bool _autoBounceIsDisabled = false;
};

} // namespace Brindle::DressUp
