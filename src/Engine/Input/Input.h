#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/Key.h"

#include <string>
#include <string_view>

namespace Brindle {

/// The one finger (or the mouse). Positions are screen pixels with y from the bottom. A press and a release within
/// one frame show as `WentDown`, `IsActive` and `IsGoingUp` together.
struct Finger {
    Vec2 Position;
    Vec2 StartPosition;
    /// The way moved during this frame while down.
    Vec2 Delta;
    /// Real seconds since it went down.
    float Age = 0;
    bool WentDown = false;
    /// True from the frame of the press up to and including the frame of the release.
    bool IsActive = false;
    bool IsGoingUp = false;
    bool StartedOverUi = false;
    /// It has moved too far from its start to count as a tap.
    bool IsDragging = false;

    bool IsHeld() const { return IsActive && !IsGoingUp; }
};

enum class SwipeDirection { Left, Right, Up, Down };

/// How the mouse pointer is held: free, fixed in the middle of the window, or kept inside it.
enum class CursorLockMode { None, Locked, Confined };
std::string_view ToString(CursorLockMode mode);

/// Touch, keys and gestures. The shell feeds raw events at any time; they take effect in `FramePhase::Input`.
namespace Input {

void FeedPointerDown(Vec2 screenPoint);
void FeedPointerMove(Vec2 screenPoint);
void FeedPointerUp(Vec2 screenPoint);
/// In notches, at the pointer's position. Positive y is away from the user.
void FeedWheel(Vec2 notches);
/// Feed a held key again for each auto-repeat.
void FeedKeyDown(Key key);
void FeedKeyUp(Key key);
void FeedText(std::string_view utf8);
/// Ends the touch without a click, tap or swipe, and releases every key.
void FeedFocusLost();

const Finger& CurrentFinger();
bool KeyWentDown(Key key);
bool IsKeyHeld(Key key);
bool KeyWentUp(Key key);

/// Raised for every press anywhere, before the control under it hears of it.
Event<const Finger&>& OnFingerDown();
Event<const Finger&>& OnFingerUp();
/// A release that has stayed near its press.
Event<const Finger&>& OnTap();
/// A quick stroke. It is raised once for each touch, as soon as the stroke is long enough.
Event<SwipeDirection, const Finger&>& OnSwipe();
/// Key presses with their auto-repeats, and typed text, in the order of their arrival. Made for text editing.
Event<Key>& OnKeyTyped();
Event<const std::string&>& OnTextTyped();

/// None at start. The shell holds the pointer as asked.
CursorLockMode CursorLockState();
void SetCursorLockState(CursorLockMode mode);

} // namespace Input
} // namespace Brindle
