#pragma once

#include "Engine/Ui/Controls/Control.h"

namespace Brindle {

enum class SliderSteps { Continuous, WholeNumbers };

/// Chooses a number by pressing or dragging along its width.
class Slider : public Control {
public:
    Slider();

    Event<float> OnValueChanged;

    float Minimum() const { return _minimum; }
    float Maximum() const { return _maximum; }
    void SetRange(float minimum, float maximum, SliderSteps steps = SliderSteps::Continuous);

    float Value() const { return _value; }
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    /// Clamps the value, and raises `OnValueChanged` if it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// `fill` is anchored from its parent's left edge to the value, and `knob` at the value. Either may be null.
    void SetParts(UiRect* fill, UiRect* knob);
    UiRect* Fill() const { return _fill.Get(); }
    UiRect* Knob() const { return _knob.Get(); }

    bool WantsDrags() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void HandlePointerDown(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;

private:
    void MoveTo(Vec2 screenPoint);

    Handle<UiRect> _fill;
    Handle<UiRect> _knob;
    float _minimum = 0;
    float _maximum = 1;
    float _value = 0;
    SliderSteps _steps = SliderSteps::Continuous;
};

} // namespace Brindle
