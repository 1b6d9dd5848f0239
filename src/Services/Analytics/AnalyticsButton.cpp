#include "Services/Analytics/AnalyticsButton.h"

#include "Engine/Input/HitTest.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Services/Analytics/Analytics.h"

namespace Brindle {

void AnalyticsButton::LogEvent() {
    if (_analytics) {
        _analytics->LogEvent(_eventName);
    }
}

void DisabledAnalyticButtonScript::OnEnable() {
    // A switched-off button swallows its object's clicks. The press tells, since a click may itself switch it off.
    Input::OnFingerDown().Add(WhileEnabled(), [this](const Finger& finger) {
        const Button* button = Object().GetComponent<Button>();
        _isPressedWhileOff =
            button && !button->IsInteractable() && PressTargetOf(HitTest(finger.Position).Object) == &Object();
    });
    Input::OnTap().Add(WhileEnabled(), [this] {
        if (std::exchange(_isPressedWhileOff, false)) {
            LogEvent();
        }
    });
}

} // namespace Brindle
