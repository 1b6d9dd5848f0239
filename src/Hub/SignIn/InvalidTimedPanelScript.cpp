/*
 * Shows the panel for a fixed time while the optional countdown drains at an even pace, then runs
 * the callback and hides the panel.
 */
#include "Hub/SignIn/InvalidTimedPanelScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTweens.h"

namespace Brindle::Hub {

void InvalidTimedPanelScript::Show(std::function<void()> onFinish) {
    // Drops what an earlier call left in this scope, so that a repeated call starts its own full
    // wait.
    _showing.Reset();
    Object().SetActive(true);
    if (_countdown) {
        _countdown->SetFillAmount(1);
        Tweens::Fill(*_countdown, 0, _duration).SetEase(Ease::Linear);
    }
    After(_showing, _duration, [this, onFinish = std::move(onFinish)] {
        if (onFinish) {
            onFinish();
        }
        Object().SetActive(false);
    });
}

} // namespace Brindle::Hub
