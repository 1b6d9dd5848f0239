/*
 * Fills the corner label and decides when it may be seen. Each update hides the panel, sets the
 * bare build text and starts a wait for a signed-in user, which then adds the ids and shows the
 * panel. The first update runs at the start, and later ones follow a sign-out.
 */
#include "MiniGameFramework/Support/UniversalVersionDisplayerScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Text.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"
#include "Platform/Device/AppBuild.h"
#include "Platform/Device/DeviceInformation.h"
#include "Services/Accounts/FirebaseAuthController.h"

#include <fmt/format.h>

namespace Brindle {

void UniversalVersionDisplayerScript::Construct(FirebaseAuthController* authController, IDeviceInformation& device,
                                                const AppBuild& build) {
    _authController = authController;
    _deviceId = device.Description().Id;
    const std::string number = std::to_string(build.BuildNumber);
    // Both build number fields get the same number. With build 412 the version text is "l412",
    // from the platform's first letter in lower case.
    _buildInfo = {number, number, "Linux"};
}

void UniversalVersionDisplayerScript::OnEnable() {
    EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, WhileEnabled(), [this] {
        // Only a sign-out needs handling here, as the running wait notices the next sign-in by
        // itself.
        if (_authController && _authController->Status() == AuthenticationStatus::SignedOut) {
            UpdateVersionText();
        }
    });
}

void UniversalVersionDisplayerScript::UpdateVersionText() {
    _panel.SetActive(false);
    _text.SetText(GetVersionText());
    // Ends the wait of an earlier update, so two of them never run side by side.
    _waiting.Reset();
    ShowOnceSignedIn(_waiting);
}

std::string UniversalVersionDisplayerScript::GetVersionText() const {
    return ToLower(_buildInfo.Platform.substr(0, 1)) + GetBuildNumber();
}

Task<> UniversalVersionDisplayerScript::ShowOnceSignedIn(Lifetime waiting) {
    co_await WaitUntil(waiting, [this] {
        // Without a controller this stays false, and the panel stays hidden.
        return _authController && _authController->IsInitialized() && _authController->CurrentUser() &&
               _authController->Status() != AuthenticationStatus::SignedOut;
    });
    // `{:.5}` keeps at most five characters: user "abcdefgh", device "12345678" and build 412 give
    // "abcde_12345_l412".
    _text.SetText(fmt::format("{:.5}_{:.5}_{}", _authController->CurrentUser()->UserId, _deviceId, GetVersionText()));
    _panel.SetActive(true);
}

UniversalVersionDisplayerScript& AddVersionLabel(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "Version", OverlayOrder::VersionLabel);
    Image& panel =
        Ui::AddPlate(canvas, "Panel", Place::BottomLeft({8, 6}, {290, 38}), Palette::Night.WithAlpha(0.3f), 19);
    Label& text = Ui::AddLabel(panel, "Text", Place::Fill({10, 0}), {}, 28, Palette::White.WithAlpha(0.75f));
    panel.Object().SetActive(false);
    return canvas.Object().AddComponent<UniversalVersionDisplayerScript>(panel.Object(), text);
}

} // namespace Brindle
