#pragma once

#include "Engine/Core/Lifetime.h"

#include <string>

namespace Brindle {

class Animator;
class CanvasGroup;
class SceneObject;

/// Fades a group in and out. Its object is active only while it can be seen, and its controls answer only while it is
/// open, so a second tap during the fade-out does nothing. It starts closed.
class FadingPopup {
public:
    /// Each fade first stops every tween with `animationId`.
    FadingPopup(CanvasGroup& group, std::string animationId);

    void Open(float seconds);
    /// With 0 it is gone inside the call.
    void Close(float seconds);
    bool IsOpen() const;

private:
    CanvasGroup& _group;
    std::string _animationId;
};

namespace PopupAnimation {
inline constexpr char Open[] = "Open";
inline constexpr char Close[] = "Close";

/// Gives a panel the two states: it springs up, and shrinks away.
Animator& AddTo(SceneObject& panel, float closeSeconds);
} // namespace PopupAnimation

} // namespace Brindle
