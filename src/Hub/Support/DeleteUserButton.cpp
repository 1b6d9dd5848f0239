/*
 * Logs the tap, then opens the support screen with a ready message; the button itself deletes
 * nothing.
 */
#include "Hub/Support/DeleteUserButton.h"

#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Localization.h"
#include "MiniGameFramework/Support/SupportScreenScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

void DeleteUserButton::Construct(Analytics& analytics, SupportScreenScript& supportScreenScript) {
    _analytics = &analytics;
    _supportScreenScript = &supportScreenScript;
}

void DeleteUserButton::OnEnable() {
    _button.OnClick.Add(WhileEnabled(), this, &DeleteUserButton::Click);
}

void DeleteUserButton::Click() {
    _analytics->LogEvent(WrapperAnalyticsEvents::OnSettingsRequestDataDeletionTapped);
    // The text is looked up at each tap, so it follows the language that is current then, not the
    // one at construction.
    _supportScreenScript->Open(Localization::Translate(MessageKey));
}

} // namespace Brindle::Hub
