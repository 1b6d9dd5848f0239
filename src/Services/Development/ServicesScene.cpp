/*
 * Builds a plain screen of six buttons, which set off popups, dialogs and system calls through the
 * scene's service container. The two permission buttons and the share button start tasks that
 * write their result to one shared label when they end. The other three leave that label alone.
 */
#include "Services/Development/ServicesScene.h"

#include "Data/Device/IPermissionService.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "Platform/Device/SystemServices.h"
#include "Services/Device/ExpirationCheckerScript.h"
#include "Services/Links/ReferralLink.h"
#include "Services/Permissions/RequestAccessUIScript.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

// A permission that is already granted skips both popups and goes straight to the result line.
// Otherwise the popup comes first, and the system's request follows only if the user agrees there.
Task<> AskForPermission(Container& services, Label& outcome, PermissionType type) {
    auto& permissions = services.Resolve<IPermissionService>();
    auto& popup = services.Resolve<RequestAccessUIScript>();
    if (!permissions.IsPermissionGranted(type)) {
        // The popup hands back an object that is first awaited and then read for its Value, so it
        // is held in a variable across the wait.
        const auto choice = permissions.IsPermissionShouldNeverAsk(type)
                                ? popup.ShowIfPermissionShouldNeverAskUI(type, "demo")
                                : popup.ShowInitialRequestUI(type, "demo");
        co_await choice;
        if (choice->Value) {
            co_await permissions.RequestPermission(type);
        }
    }
    // The state is asked for again, not taken from the popup's choice, because a user can agree in
    // the popup and still turn down the request that follows.
    outcome.SetText(
        fmt::format("{}: {}", EnumName(type), permissions.IsPermissionGranted(type) ? "granted" : "refused"));
}

Task<> Share(Container& services, Label& outcome) {
    auto& referral = services.Resolve<IReferralLink>();
    const bool isShared = co_await referral.ShareLink(co_await referral.GetReferralLink("demo", "demo@example.com"));
    outcome.SetText(isShared ? "Shared" : "Not shared");
}

} // namespace

void BuildServicesScene(Scene& scene) {
    Container& services = scene.Services();
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "Services");
    Ui::AddBackground(canvas, "ui/sky/starry");
    Label& outcome =
        Ui::AddLabel(canvas, "Outcome", Place::BottomBand(160, {80, 60}), {}, Ui::BodyText, Palette::White);
    GridLayout& grid = Ui::AddGrid(canvas, "Buttons", Place::Center({1480, 590}), Ui::WideButton, {40, 40}, 2);
    const auto add = [&](const std::string& name, std::function<void()> action) {
        Ui::AddTextButton(grid, "Try" + name, Place::Sized(Ui::WideButton), name, Palette::Sky)
            .OnClick.Add(scene, std::move(action));
    };
    // These lambdas run long after this function has returned. Capturing by reference works here
    // because services and outcome are themselves references to objects outside this function; a
    // plain local captured the same way would dangle.
    add("Microphone", [&] { AskForPermission(services, outcome, PermissionType::Microphone); });
    add("Camera", [&] { AskForPermission(services, outcome, PermissionType::Camera); });
    add("Settings", [&] { services.Resolve<ISettingsPage>().OpenSettings(); });
    add("Share", [&] { Share(services, outcome); });
    add("Review", [&] { services.Resolve<IRateAppCaller>().CallRateApp(); });
    add("Expiry", [&] { services.Resolve<ExpirationCheckerScript>().ShowMessage(); });
}

} // namespace Brindle
