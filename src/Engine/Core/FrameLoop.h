#pragma once

#include "Engine/Core/Event.h"

namespace Brindle {

/// The stages of a frame, in order. Before them the clocks move, work posted from other threads runs and scenes change;
/// after them, destroyed objects are freed. Drawing is not a stage: the shell draws between frames, if at all.
enum class FramePhase {
    /// Results from outside the app arrive.
    Platform,
    /// Raised after the components' Start.
    Input,
    /// Raised after the components' Update; then the flows that wait for frames, seconds and conditions go on.
    Update,
    Animation,
    /// Raised after the components' LateUpdate.
    LateUpdate,
    Layout,
    Audio,
    EndOfFrame,
};

/// Where the engine's systems join the frame. Scripts override Component::Update instead.
Event<>& OnFrame(FramePhase phase);

} // namespace Brindle
