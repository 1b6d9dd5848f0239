#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindle::Hub {

enum class MotionKind { None, Bob, Drift, Hop, Sway, Spin, Pulse };

/// A small movement that repeats for ever.
struct IdleMotion {
    MotionKind Kind = MotionKind::None;
    /// Canvas pixels, degrees or a share of the size, as suits the kind.
    float Amount = 0;
    float Period = 3;
    /// The share of the period at which it starts, so that neighbours do not move in step.
    float Phase = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"Kind", &IdleMotion::Kind}, Field{"Amount", &IdleMotion::Amount},
                          Field{"Period", &IdleMotion::Period}, Field{"Phase", &IdleMotion::Phase}};
    }
};

/// Plays an idle motion on top of whatever else moves its object.
class IdleMotionScript final : public Component {
public:
    explicit IdleMotionScript(IdleMotion motion) : _motion(motion) {}

private:
    void Update() override;

    IdleMotion _motion;
};

/// A picture that brings a still one to life: a flag on a landmark, a character in a cut scene.
struct Prop {
    std::string Picture;
    /// Of the picture's pivot, from the middle of the parent.
    Vec2 Position{0};
    /// The height follows. The picture's own width unless given.
    std::optional<float> Width;
    float Angle = 0;
    bool IsMirrored = false;
    IdleMotion Motion;

    /// It pops up after the delay, or travels in from `From` in `Seconds`.
    std::optional<float> Delay;
    std::optional<Vec2> From;
    float Seconds = 1;

    /// What it carries.
    std::vector<Prop> Props;

    static constexpr auto Fields() {
        return std::tuple{Field{"Picture", &Prop::Picture},       Field{"Position", &Prop::Position},
                          Field{"Width", &Prop::Width},           Field{"Angle", &Prop::Angle},
                          Field{"IsMirrored", &Prop::IsMirrored}, Field{"Motion", &Prop::Motion},
                          Field{"Delay", &Prop::Delay},           Field{"From", &Prop::From},
                          Field{"Seconds", &Prop::Seconds},       Field{"Props", &Prop::Props}};
    }
};

/// Adds them from the back to the front.
void AddProps(SceneObject& parent, const std::vector<Prop>& props);

} // namespace Brindle::Hub
