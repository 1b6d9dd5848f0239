#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

/// Shows an expression on the image or sprite renderer of its object, and blinks now and then.
class BlinkingScript final : public Component {
public:
    /// A content path. The closed eyes are the same path with "_blink", if there is such a sprite.
    void SetExpression(const std::string& sprite);
    const Sprite& Expression() const { return _open; }

private:
    void Update() override;
    void Show();

    Sprite _open;
    Sprite _closed;
    float _time = 0;
};

/// Lets its object breathe and sway about its pivot, on top of whatever else moves it.
class BreathingScript final : public Component {
public:
    /// `depth` is a share of the height.
    BreathingScript(float depth, float swayDegrees) : _depth(depth), _swayDegrees(swayDegrees) {}

private:
    void Update() override;

    float _depth;
    float _swayDegrees;
    float _time = 0;
};

} // namespace Brindle
