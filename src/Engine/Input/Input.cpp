/*
 * Turns raw events into the state of one finger, sets of keys, and gestures. The Feed functions
 * only append to a queue; once a frame ProcessFrame clears what lasts a single frame and works the
 * queue off in order. Presses and releases go through Move first, so the finger's position, the
 * hover and the drag are up to date before a touch starts or ends. The free functions at the end
 * read and expose the same InputSystem.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/Rendering/Screen.h"

#include <bitset>

namespace Brindle {
namespace {

// In canvas pixels. A small child's finger wanders while it taps, so the slack is generous.
constexpr float TapSlack = 45;
// More than twice TapSlack: two points within 45 of the press are at most 90 apart, so a touch
// that swipes has already become a drag and cannot end as a tap too.
constexpr float SwipeLength = 110;
constexpr float SwipeSeconds = 0.5f;

struct RawEvent {
    enum class Kind { Down, Move, Up, Wheel, KeyDown, KeyUp, Text, FocusLost };

    Kind Type;
    // A screen position for the pointer's events, but the notches for Wheel.
    Vec2 Point;
    Key Code = Key::Escape;
    std::string Text;
};

// Dividing by the scale lets one threshold serve all screens: at a scale of 2, 90 screen pixels
// count as 45.
float CanvasDistance(Vec2 from, Vec2 to) {
    return glm::distance(from, to) / Global<Screen>().CanvasScale();
}

SwipeDirection DirectionOf(Vec2 stroke) {
    // The longer component decides, and an exact diagonal counts as horizontal: (30, -30) is
    // Right.
    if (std::abs(stroke.x) >= std::abs(stroke.y)) {
        return stroke.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    }
    return stroke.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

/// A failing listener must not leave the finger stuck half way through an event.
template <class... Args, class... Values>
void Raise(Event<Args...>& event, const Values&... values) {
    Failures::Guard([&] { event.Invoke(values...); });
}

class InputSystem : public Owner {
public:
    InputSystem() { OnFrame(FramePhase::Input).Add(this, &InputSystem::ProcessFrame); }

    std::deque<RawEvent> Queue;
    Finger Touch;
    std::bitset<KeyCount> KeysDown;
    std::bitset<KeyCount> KeysHeld;
    std::bitset<KeyCount> KeysUp;

    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUp;
    Event<const Finger&> OnTap;
    Event<SwipeDirection, const Finger&> OnSwipe;
    Event<Key> OnKeyTyped;
    Event<const std::string&> OnTextTyped;

private:
    void ProcessFrame() {
        KeysDown.reset();
        KeysUp.reset();
        // Has to come before IsGoingUp is cleared, or a touch that ended in the last frame would
        // count as held again.
        Touch.IsActive = Touch.IsHeld();
        Touch.WentDown = Touch.IsGoingUp = false;
        Touch.Delta = {};
        Touch.Age += Touch.IsActive ? Time::UnscaledDeltaTime() : 0;

        // What follows the end of a touch waits a frame, so that those who poll see each touch whole.
        while (!Queue.empty() && !Touch.IsGoingUp) {
            // The event leaves the queue before it is handled, so a listener may feed further
            // ones. They join the end and can still be handled in this frame.
            const RawEvent event = std::move(Queue.front());
            Queue.pop_front();
            Process(event);
        }
    }

    void Process(const RawEvent& event) {
        switch (event.Type) {
        case RawEvent::Kind::Down: return Press(event.Point);
        case RawEvent::Kind::Move: return Move(event.Point);
        case RawEvent::Kind::Up: return Release(event.Point);
        // Move keeps Touch.Position current even when no finger is down, so the wheel acts where
        // the pointer hovers.
        case RawEvent::Kind::Wheel: return _router.Wheel(Touch.Position, event.Point);
        case RawEvent::Kind::KeyDown: return PressKey(event.Code);
        case RawEvent::Kind::KeyUp: return ReleaseKey(event.Code);
        case RawEvent::Kind::Text: return Raise(OnTextTyped, event.Text);
        case RawEvent::Kind::FocusLost: return LoseFocus();
        }
    }

    void Press(Vec2 point) {
        Move(point);
        // A second press during a touch only moves the finger; it starts no new touch.
        if (Touch.IsActive) {
            return;
        }
        const PointerHit hit = HitTest(point);
        Touch = {.Position = point, .StartPosition = point, .WentDown = true, .IsActive = true};
        Touch.StartedOverUi = hit.IsUi;
        _stroke = Stroke{point, 0};
        Raise(OnFingerDown, Touch);
        _router.Press(hit.Object, point);
    }

    void Move(Vec2 point) {
        const Vec2 step = point - std::exchange(Touch.Position, point);
        _router.Hover(point);
        if (!Touch.IsActive || step == Vec2(0)) {
            return;
        }
        Touch.Delta += step;
        // Once set, this stays for the rest of the touch, so a finger that strays and comes back
        // makes no tap.
        Touch.IsDragging |= CanvasDistance(Touch.StartPosition, point) > TapSlack;
        _router.Drag(Touch, step);
        DetectSwipe(point - step);
    }

    void DetectSwipe(Vec2 previousPoint) {
        if (!_stroke) {
            return;
        }
        // A stroke that has run out of time starts afresh from the point before this step, so a
        // slow drag can still end in a swipe. If it restarts at age 0.6, the finger has until age
        // 1.1 to cover SwipeLength.
        if (Touch.Age - _stroke->StartAge > SwipeSeconds) {
            _stroke = Stroke{previousPoint, Touch.Age};
        }
        if (CanvasDistance(_stroke->Start, Touch.Position) >= SwipeLength) {
            const SwipeDirection direction = DirectionOf(Touch.Position - _stroke->Start);
            _stroke.reset();
            Raise(OnSwipe, direction, Touch);
        }
    }

    void Release(Vec2 point) {
        // The last stretch counts too: it can still turn the touch into a drag, and so prevent the
        // tap below.
        Move(point);
        if (!Touch.IsActive) {
            return;
        }
        EndTouch(TouchEnd::Released);
        if (!Touch.IsDragging) {
            Raise(OnTap, Touch);
        }
    }

    void EndTouch(TouchEnd end) {
        // Set before anyone is told, so that listeners see the touch ending and ProcessFrame stops
        // after this event. IsActive stays true until the next frame.
        Touch.IsGoingUp = true;
        _router.Release(Touch, end);
        Raise(OnFingerUp, Touch);
    }

    void PressKey(Key key) {
        const auto index = static_cast<size_t>(key);
        // An auto-repeat finds the key held and so does not count as going down, but it is still
        // raised as typed. A down seen earlier in the frame is kept.
        KeysDown[index] = KeysDown[index] || !KeysHeld[index];
        KeysHeld[index] = true;
        Raise(OnKeyTyped, key);
    }

    void ReleaseKey(Key key) {
        const auto index = static_cast<size_t>(key);
        // A release counts only for a key that was held, so one that follows a loss of focus is
        // ignored.
        KeysUp[index] = KeysUp[index] || KeysHeld[index];
        KeysHeld[index] = false;
    }

    void LoseFocus() {
        KeysUp |= std::exchange(KeysHeld, {});
        if (Touch.IsActive) {
            EndTouch(TouchEnd::Cancelled);
        }
    }

    struct Stroke {
        Vec2 Start;
        float StartAge;
    };

    PointerRouter _router;
    // Empty from the moment a touch has swiped until the next press, which limits each touch to
    // one swipe.
    std::optional<Stroke> _stroke;
};

InputSystem& System() {
    return Global<InputSystem>();
}

struct CursorLock {
    CursorLockMode Mode = CursorLockMode::None;
};

} // namespace

std::string_view ToString(CursorLockMode mode) {
    switch (mode) {
    case CursorLockMode::None: return "None";
    case CursorLockMode::Locked: return "Locked";
    case CursorLockMode::Confined: return "Confined";
    }
    return "?";
}

CursorLockMode Input::CursorLockState() {
    return Global<CursorLock>().Mode;
}

void Input::SetCursorLockState(CursorLockMode mode) {
    Global<CursorLock>().Mode = mode;
}

void Input::FeedPointerDown(Vec2 screenPoint) {
    System().Queue.push_back({RawEvent::Kind::Down, screenPoint});
}

void Input::FeedPointerMove(Vec2 screenPoint) {
    System().Queue.push_back({RawEvent::Kind::Move, screenPoint});
}

void Input::FeedPointerUp(Vec2 screenPoint) {
    System().Queue.push_back({RawEvent::Kind::Up, screenPoint});
}

void Input::FeedWheel(Vec2 notches) {
    System().Queue.push_back({RawEvent::Kind::Wheel, notches});
}

void Input::FeedKeyDown(Key key) {
    System().Queue.push_back({.Type = RawEvent::Kind::KeyDown, .Code = key});
}

void Input::FeedKeyUp(Key key) {
    System().Queue.push_back({.Type = RawEvent::Kind::KeyUp, .Code = key});
}

void Input::FeedText(std::string_view utf8) {
    System().Queue.push_back({.Type = RawEvent::Kind::Text, .Text = std::string(utf8)});
}

void Input::FeedFocusLost() {
    System().Queue.push_back({RawEvent::Kind::FocusLost});
}

// Refers to the live state, which changes as events are handled; copy it to keep a moment's
// values.
const Finger& Input::CurrentFinger() {
    return System().Touch;
}

bool Input::KeyWentDown(Key key) {
    return System().KeysDown[static_cast<size_t>(key)];
}

bool Input::IsKeyHeld(Key key) {
    return System().KeysHeld[static_cast<size_t>(key)];
}

bool Input::KeyWentUp(Key key) {
    return System().KeysUp[static_cast<size_t>(key)];
}

Event<const Finger&>& Input::OnFingerDown() {
    return System().OnFingerDown;
}

Event<const Finger&>& Input::OnFingerUp() {
    return System().OnFingerUp;
}

Event<const Finger&>& Input::OnTap() {
    return System().OnTap;
}

Event<SwipeDirection, const Finger&>& Input::OnSwipe() {
    return System().OnSwipe;
}

Event<Key>& Input::OnKeyTyped() {
    return System().OnKeyTyped;
}

Event<const std::string&>& Input::OnTextTyped() {
    return System().OnTextTyped;
}

} // namespace Brindle
