/*
 * Opens and closes the sign-in screen, announces both on the event bus with the current context,
 * and holds the loader during processing. Closing by the button or by Escape takes the same path,
 * which also makes sure that an anonymous account is sought if there is no user. Construct() must
 * have supplied the loader and the auth controller before these are used.
 */
#include "Hub/SignIn/SignInScreenScript.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Hub/AgeGate/AgeVerificationScreenScript.h"
#include "Hub/SignIn/EnterEmailScript.h"
#include "Hub/SignIn/InvalidTimedPanelScript.h"
#include "Hub/SignIn/SignInButtonScript.h"
#include "Hub/SignIn/SignInErrorMessageScript.h"
#include "Hub/SignIn/SignInTexts.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {

namespace {

constexpr char ProcessingHold[] = "SignInScreenScript";
constexpr double AnonymousRetrySeconds = 5;
constexpr char SignedOutContext[] = "SignedOut";

} // namespace

void SignInScreenScript::Construct(AsyncOperationViewControllerScript& loader, FirebaseAuthController& auth) {
    _asyncOperationViewController = &loader;
    _auth = &auth;
}

void SignInScreenScript::Awake() {
    _parts.CloseButton.OnClick.Add(this, &SignInScreenScript::OnCloseButtonClicked);
    _parts.ErrorMessage.Init();
}

void SignInScreenScript::ShowSignInScreen(std::function<void()> onSuccessfulSignIn, std::string context) {
    _currentContext = std::move(context);
    // An open screen that is shown again for another reason keeps what was typed; only a fresh
    // opening or a sign-out empties it.
    if (!_parts.Wrapper.IsActive() || _currentContext == SignedOutContext) {
        // Whoever typed here last may have been someone else.
        _parts.Email.Clear();
        _parts.ErrorMessage.HideError();
    }
    // The wrapper is activated before the callback is added below, because enabling the sign-in
    // button clears its success handlers. In the other order the new callback could be lost.
    _parts.Wrapper.SetActive(true);
    _parts.Animation.Play(PopupAnimation::Open);
    EventBus::Emit(SignInPageShown, _currentContext);
    if (onSuccessfulSignIn) {
        _parts.SignInButton.OnSuccessfulSignIn.Add(this, std::move(onSuccessfulSignIn));
    }
}

void SignInScreenScript::CloseSignInScreen() {
    _parts.Wrapper.SetActive(false);
    EventBus::Emit(EnableMiniGamesButtons);
}

bool SignInScreenScript::IsShown() const {
    return _parts.Wrapper.IsActiveInHierarchy();
}

void SignInScreenScript::ShowProcessingScreen() {
    // Two calls in a row take one hold, so a single CloseProcessingScreen() is enough to release
    // it.
    if (!std::exchange(_isProcessing, true)) {
        _asyncOperationViewController->SetLock(ProcessingHold);
    }
}

void SignInScreenScript::CloseProcessingScreen() {
    if (std::exchange(_isProcessing, false)) {
        _asyncOperationViewController->ReleaseLock(ProcessingHold);
    }
}

void SignInScreenScript::ShowUnknownError() {
    _parts.ErrorMessage.ShowErrorByLocalizationKey(SignInTexts::UnknownError);
}

void SignInScreenScript::ShowAuthCancelledError() {
    _parts.ErrorMessage.ShowErrorByLocalizationKey(SignInTexts::AuthCanceled);
}

void SignInScreenScript::Update() {
    // The gate also counts when it has only just closed, so the Escape press that closed it does
    // not close this screen too.
    const bool isAskingParent = _parts.AgeGate.IsActiveOrJustClosed() || _parts.WrongAnswer.Object().IsActive();
    // The close stands out past the panel's corner, so it would peek, dimmed, past a panel of the same size above.
    _parts.CloseButton.Object().SetActive(!isAskingParent);
    if (IsShown() && !isAskingParent && Input::KeyWentDown(Key::Escape)) {
        OnCloseButtonClicked();
    }
}

void SignInScreenScript::OnCloseButtonClicked() {
    EventBus::Emit(SignInClosed, _currentContext);
    CloseSignInScreen();
    SignInAnonymouslyIfNoUser();
}

void SignInScreenScript::SignInAnonymouslyIfNoUser() {
    // Nothing is started while a user exists, an authorization is under way, or an earlier retry
    // loop still runs, so closing the screen repeatedly does not stack loops.
    if (_auth->CurrentUser() || _auth->Status() == AuthenticationStatus::IsAuthorizing || !_anonymousSignIn.IsDone()) {
        return;
    }
    _anonymousSignIn = SignInAnonymously();
}

Task<> SignInScreenScript::SignInAnonymously() {
    // The user is checked anew in each round, so the loop also ends if another sign-in succeeds
    // during the wait.
    while (!_auth->CurrentUser() && !co_await _auth->Authorize(AuthenticationOptions::Anonymous)) {
        co_await Delay(AnonymousRetrySeconds);
    }
}

} // namespace Brindle::Hub
