/*
 * Builds the sentence with two tappable links and logs each tap before its address is opened. The
 * two addresses are made once in Construct and then serve twice, as the link targets in the markup
 * and as the value a tap is compared with. Construct therefore has to run before the component is
 * enabled.
 */
#include "Hub/SignIn/TermsAndPolicyScript.h"

#include "Engine/Ui/Label.h"
#include "Platform/Device/SystemServices.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Links/WebSite.h"

namespace Brindle::Hub {

void TermsAndPolicyScript::Construct(Analytics& analytics, IUrlOpener& urlOpener, const Settings& settings) {
    _analytics = &analytics;
    _urlOpener = &urlOpener;
    _termsOfServiceLink = WebSiteAddress(settings, "/terms");
    _privacyPolicyLink = WebSiteAddress(settings, "/privacy");
}

void TermsAndPolicyScript::OnEnable() {
    _termsText.SetText("By signing up you accept our <link=" + _termsOfServiceLink +
                       "><color=#6C4FD8ff>Terms of Service</color></link> and <link=" + _privacyPolicyLink +
                       "><color=#6C4FD8ff>Privacy Policy</color></link>.");
    // Tied to the enabled time, so that enabling the component again doesn't leave two handlers
    // logging one tap.
    _links.OnLinkClicked.Add(WhileEnabled(), this, &TermsAndPolicyScript::OnLinkClicked);
}

void TermsAndPolicyScript::OnLinkClicked(const std::string& address) {
    // The first link is the terms; any other is the policy.
    _analytics->LogEvent(address == _termsOfServiceLink ? WrapperAnalyticsEvents::OnTOSTapped
                                                        : WrapperAnalyticsEvents::OnPPTapped);
    _urlOpener->OpenUrl(address);
}

} // namespace Brindle::Hub
