/*
 * Keeps a number within a range and shows it by anchoring a fill and a knob. MoveTo turns a
 * pressed or dragged screen point into a value for SetValue. SetValueWithoutNotify does the
 * rounding, clamping and anchoring for every change, and SetValue adds the event.
 */
#include "Engine/Ui/Controls/Slider.h"

#include "Engine/Scene/SceneObject.h"

namespace Brindle {

Slider::Slider() {
    Motion = PressMotion::None;
}

void Slider::SetRange(float minimum, float maximum, SliderSteps steps) {
    _minimum = minimum;
    _maximum = std::max(minimum, maximum);
    _steps = steps;
    // Even an unchanged value stands at another share of the new range, so the parts must be
    // placed again.
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return InverseLerp(_minimum, _maximum, _value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) {
        OnValueChanged.Invoke(float{_value});
    }
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::clamp(_steps == SliderSteps::WholeNumbers ? std::round(value) : value, _minimum, _maximum);
    const float share = NormalizedValue();
    if (_fill) {
        _fill->SetAnchors({0, 0}, {share, 1});
    }
    if (_knob) {
        _knob->SetAnchors({share, 0.5f}, {share, 0.5f});
    }
}

void Slider::SetParts(UiRect* fill, UiRect* knob) {
    _fill = fill;
    _knob = knob;
    SetValueWithoutNotify(_value);
}

void Slider::HandlePointerDown(const PointerEvent& event) {
    Control::HandlePointerDown(event);
    MoveTo(event.Position);
}

void Slider::HandleDrag(const PointerEvent& event) {
    MoveTo(event.Position);
}

void Slider::MoveTo(Vec2 screenPoint) {
    // The knob is anchored within its parent, so the pointer has to be measured along that same
    // rectangle.
    const UiRect& track = _knob ? UiRect::Of(*_knob->Object().Parent()) : Box();
    const Rect bounds = track.LocalBounds();
    // On a track from -50 to 50 with a range of 0 to 10, a press at local x 20 gives 0.7 and so 7.
    SetValue(Lerp(_minimum, _maximum, InverseLerp(bounds.Min.x, bounds.Max.x, track.ScreenToLocal(screenPoint).x)));
}

} // namespace Brindle
