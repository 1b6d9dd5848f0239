/*
 * Scrolls by moving the content's anchored position, from which the offset is read back. During a
 * drag, HandleDrag places the content and LateUpdate measures its speed; after the release, Coast
 * spends that speed and pulls the content back from beyond its ends. Jumps and the wheel go
 * through SetOffset, which clamps to the limits and clears the speed.
 */
#include "Engine/Ui/Controls/ScrollView.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Layout.h"

namespace Brindle {
namespace {

// Rates are for each second; lengths are canvas pixels.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 30;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;
constexpr float RestSpeed = 15;
constexpr float LongestStretch = 260;
constexpr float WheelStep = 160;

/// Offsets count downward, positions upward.
constexpr Vec2 OffsetToPosition{-1, 1};

} // namespace

void ScrollView::SetContent(UiRect& content) {
    _content = content;
}

Vec2 ScrollView::Offset() const {
    return _content->AnchoredPosition() * OffsetToPosition;
}

Vec2 ScrollView::MaximumOffset() const {
    return glm::max(_content->Size() - _box->Size(), Vec2());
}

void ScrollView::SetOffset(Vec2 offset) {
    // The limits come from the sizes of content and view, so the layout must be current before
    // clamping.
    RebuildLayout(Object());
    _velocity = {};
    MoveTo(Clamped(offset));
}

void ScrollView::Reveal(const UiRect& item) {
    RebuildLayout(Object());
    const Rect local = item.LocalBounds();
    const auto toView = [&](Vec2 point) {
        return Vec2(Object().InverseTransformPoint(item.Object().TransformPoint({point, 0})));
    };
    const Rect view = _box->LocalBounds();
    // With y pointing up, a view from -600 to 0 and an item from -750 to -650 give a shift of 150,
    // which raises the content by 150.
    const Vec2 shift = glm::max(view.Min - toView(local.Min), Vec2()) + glm::min(view.Max - toView(local.Max), Vec2());
    SetOffset(Offset() + shift * OffsetToPosition);
}

void ScrollView::HandleBeginDrag(const PointerEvent&) {
    _isDragged = true;
    _offsetAtPress = _lastOffset = Offset();
    _velocity = {};
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    // The way is measured from the press and not from the last event, so the resistance past an
    // end does not pile up.
    const Vec2 way = _box->ScreenToLocal(event.Position) - _box->ScreenToLocal(event.PressPosition);
    if (!std::isfinite(way.x)) {
        return;
    }
    const Vec2 wanted = _offsetAtPress + way * OffsetToPosition * Axes();
    const Vec2 excess = wanted - Clamped(wanted);
    // Past an end the content follows at half the finger's pace and then ever less: an excess of
    // 520 shows as 130, and 260 is never reached.
    MoveTo(Clamped(wanted) + excess * LongestStretch / (glm::abs(excess) + 2 * LongestStretch));
}

void ScrollView::HandleEndDrag(const PointerEvent&) {
    _isDragged = false;
}

void ScrollView::HandleWheel(const PointerEvent& event) {
    const Vec2 notches = event.Delta;
    // A view that scrolls only sideways takes the vertical wheel too: a Delta of (0, -1) moves it
    // 160 pixels to the right.
    const Vec2 step = ScrollsVertically ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
    SetOffset(Offset() + step * Axes() * WheelStep);
}

void ScrollView::OnAttach() {
    _box = &UiRect::Of(Object());
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!_content || seconds <= 0) {
        return;
    }
    if (_isDragged) {
        const Vec2 speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
        // At 60 frames a second the old velocity keeps a weight of about 72 percent. A finger that
        // rests before it lifts feeds in zeros, so the content does not fly off.
        _velocity = Lerp(speed, _velocity, std::exp(-VelocitySmoothing * seconds));
        return;
    }
    if (const Finger& finger = Input::CurrentFinger(); finger.WentDown && _box->ContainsScreenPoint(finger.Position)) {
        _velocity = {};
    }
    Coast(seconds);
}

void ScrollView::Coast(float seconds) {
    const Vec2 moved = Offset() + _velocity * seconds;
    const Vec2 excess = moved - Clamped(moved);
    const bool isPastEnd = glm::length(excess) > 0.5f;
    _velocity *= std::exp(-(isPastEnd ? FrictionPastEnd : Friction) * seconds);
    if (glm::length(_velocity) < RestSpeed) {
        _velocity = {};
    }
    // At 60 frames a second, 100 pixels of excess shrink to about 79, and half a pixel or less
    // snaps to the end.
    MoveTo(Clamped(moved) + (isPastEnd ? excess * std::exp(-SpringRate * seconds) : Vec2()));
}

Vec2 ScrollView::Axes() const {
    return {ScrollsHorizontally, ScrollsVertically};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    return glm::clamp(offset, Vec2(), MaximumOffset());
}

void ScrollView::MoveTo(Vec2 offset) {
    if (offset != Offset()) {
        _content->SetAnchoredPosition(offset * OffsetToPosition);
    }
}

} // namespace Brindle
