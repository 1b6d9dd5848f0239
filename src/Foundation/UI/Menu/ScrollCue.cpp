#include "Foundation/UI/Menu/ScrollCue.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/UiKit.h"

#include <cmath>
#include <numbers>

namespace Brindle {

namespace {

// Less than a whole view, so that the row that was cut off stays in sight at the top.
constexpr float ScrollShare = 0.7f;
constexpr float BobHeight = 14;
constexpr float BobSeconds = 1.2f;

} // namespace

ScrollCueScript& AddScrollCue(SceneObject& parent, ScrollView& view) {
    Button& button =
        Ui::AddIconButton(parent, "ScrollDown", Place::Bottom({0, 40}, {170, 170}), "ui/icon_next", Palette::Violet);
    if (button.Icon) {
        button.Icon->Object().SetLocalEulerAngles({0, 0, -90});
    }
    return button.Object().AddComponent<ScrollCueScript>(view, button);
}

ScrollCueScript::ScrollCueScript(ScrollView& view, Button& button) : _view(view), _button(button) {}

void ScrollCueScript::Awake() {
    _restingY = _button.Box().AnchoredPosition().y;
    _button.OnClick.Add(this,
                        [this] { _view.SetOffset(_view.Offset() + Vec2(0, _view.Box().Size().y * ScrollShare)); });
}

bool ScrollCueScript::HasMoreBelow() const {
    constexpr float Slack = 2;
    return _view.Object().IsActiveInHierarchy() && _view.Offset().y < _view.MaximumOffset().y - Slack;
}

void ScrollCueScript::LateUpdate() {
    const bool isShown = HasMoreBelow();
    // The button's own object carries this script, so it hides its face and keeps itself running.
    _button.SetInteractable(isShown);
    _button.Box().Object().SetLocalScale(isShown ? 1.0f : 0.0f);
    _time = std::fmod(_time + Time::UnscaledDeltaTime(), BobSeconds);
    const float bob = BobHeight * std::sin(_time / BobSeconds * 2 * std::numbers::pi_v<float>);
    _button.Box().SetAnchoredPosition({_button.Box().AnchoredPosition().x, _restingY + bob});
}

} // namespace Brindle
