#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {
class Analytics;
class IUrlOpener;
class Label;
class LabelLinks;
struct Settings;
} // namespace Brindle

namespace Brindle::Hub {

/// The sentence under the sign-in button, whose two links open the terms and the privacy policy.
class TermsAndPolicyScript final : public Component {
public:
    TermsAndPolicyScript(Label& termsText, LabelLinks& links) : _termsText(termsText), _links(links) {}
    void Construct(Analytics& analytics, IUrlOpener& urlOpener, const Settings& settings);

private:
    void OnEnable() override;
    void OnLinkClicked(const std::string& address);

    Label& _termsText;
    LabelLinks& _links;
    Analytics* _analytics = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    std::string _termsOfServiceLink;
    std::string _privacyPolicyLink;
};

} // namespace Brindle::Hub
