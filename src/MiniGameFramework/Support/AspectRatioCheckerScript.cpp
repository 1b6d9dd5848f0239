#include "MiniGameFramework/Support/AspectRatioCheckerScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "MiniGameFramework/Overlays/IUniversalDialog.h"

namespace Brindle {

namespace {

constexpr float NarrowestRatio = 1.3333334f;
constexpr float WidestRatio = 2.6f;
constexpr double CheckIntervalSeconds = 60;

} // namespace

void AspectRatioCheckerScript::Construct(IUniversalDialog& dialog, IScenesNavigation& navigation) {
    _dialog = &dialog;
    _navigation = &navigation;
}

void AspectRatioCheckerScript::CheckAspectRatio() {
    const float ratio = Global<Screen>().Aspect();
    if (ratio < NarrowestRatio || ratio > WidestRatio) {
        BadRatioDetected.Invoke();
    }
}

void AspectRatioCheckerScript::Start() {
    BadRatioDetected.Add(this, &AspectRatioCheckerScript::OnBadRatioDetected);
    Application::OnFocusChanged().Add(this, [this](bool isFocused) {
        if (isFocused) {
            CheckAspectRatio();
        }
    });
    // A desktop window takes a new shape at any moment, and the game should not wait a minute to say so.
    Global<Screen>().OnResized.Add(this, [this] { CheckAspectRatio(); });
    CheckRegularly();
}

Task<> AspectRatioCheckerScript::CheckRegularly() {
    while (true) {
        CheckAspectRatio();
        co_await Delay(CheckIntervalSeconds);
    }
}

void AspectRatioCheckerScript::OnBadRatioDetected() {
    if (!_popupShown.expired()) {
        return;
    }
    const auto mark = std::make_shared<bool>();
    _popupShown = mark;
    _dialog->Show(this, {.Title = "Localization/wrapper.oops-header-dialog.text",
                         .Text = "Localization/wrapper.bad-aspect-ratio.text",
                         .OnAccept = [this, mark] { ReturnToHub(); },
                         .Voice = "screens/bad_aspect_ratio"});
}

void AspectRatioCheckerScript::ReturnToHub() {
    _dialog->Close();
    // Through the stack, or the next game's exit would open the game that was left here.
    _navigation->LoadInitialScene(HubSceneName);
}

} // namespace Brindle
