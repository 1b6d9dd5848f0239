/*
 * Takes a click through the address check and the parental question to the linking of an e-mail
 * account. A wrong answer leads through the timed panel back to the question, and a right one is
 * remembered, so later clicks go straight to the sign-in. The linking works through the saved
 * address and password, which are replaced beforehand and put back if it fails. If the address is
 * already taken, the password saved earlier is tried on it before giving up.
 */
#include "Hub/SignIn/SignInButtonScript.h"

#include "Data/Local/UserData.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Localization.h"
#include "Hub/AgeGate/AgeVerificationScreenScript.h"
#include "Hub/AgeGate/AgeVerificationStrings.h"
#include "Hub/SignIn/EnterEmailScript.h"
#include "Hub/SignIn/InvalidTimedPanelScript.h"
#include "Hub/SignIn/SignInTexts.h"
#include "Hub/Ui/UIElementsEvents.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

namespace {

constexpr char SignupSuccessful[] = "signup_successful";

} // namespace

void SignInButtonScript::Construct(Analytics& analytics, FirebaseAuthController& firebaseAuthController,
                                   AsyncOperationViewControllerScript& asyncOperationViewController, UserData& userData,
                                   AgeVerificationScreenScript& ageVerificationScreen,
                                   InvalidTimedPanelScript& invalidTimedPanelScript, ISharedDataService&,
                                   IAccounts& accounts) {
    _accounts = &accounts;
    _analytics = &analytics;
    _firebaseAuthController = &firebaseAuthController;
    _asyncOperationViewController = &asyncOperationViewController;
    _userData = &userData;
    _ageVerificationScreen = &ageVerificationScreen;
    _invalidTimedPanelScript = &invalidTimedPanelScript;
    // If the object is already active, OnEnable() may have run before the controller was set and
    // subscribed to nothing, so the subscription is made up for here.
    if (Object().IsActiveInHierarchy()) {
        SubscribeToEmailAlreadyUsed();
    }
}

void SignInButtonScript::OnEnable() {
    // Handlers from an earlier showing go away here, so a caller has to add its own after the
    // button is enabled, not before.
    OnSuccessfulSignIn.Clear();
    _button.OnClick.Add(WhileEnabled(), this, &SignInButtonScript::CallEmailAndAgeVerification);
    SubscribeToEmailAlreadyUsed();
}

void SignInButtonScript::SubscribeToEmailAlreadyUsed() {
    // The exchange stands last on purpose: the flag is set only once both pointers are there, so a
    // call that comes too early can be repeated. After that, enabling again adds no second
    // handler.
    if (!_enterEmailScript || !_firebaseAuthController || std::exchange(_exceptionEventSubscribed, true)) {
        return;
    }
    _firebaseAuthController->OnEmailAlreadyUsedException.Add(this, &SignInButtonScript::OnEmailAlreadyUsed);
}

void SignInButtonScript::CallEmailAndAgeVerification() {
    // A click during a running sign-in is ignored; assigning a new task would replace the one in
    // progress.
    if (!_signIn.IsDone()) {
        return;
    }
    const bool isEmailVerified = !_enterEmailScript || _enterEmailScript->IsEmailCorrect();
    if (!isEmailVerified) {
        _enterEmailScript->SetOutline(true);
        _enterEmailScript->ShowInvalidEmailMessage();
        return;
    }
    if (_wasAgeVerified) {
        _signIn = SignIn();
        return;
    }
    OpenAgeGate(AgeVerificationStrings::SignupScreen);
}

void SignInButtonScript::OpenAgeGate(const char* source) {
    _ageVerificationScreen->SetActive(true);
    _analytics->LogEventWithParam(AgeVerificationStrings::AgeScreenShown, {{AgeVerificationStrings::Source, source}});
    // The gate is reopened after each wrong answer. Without clearing, the handlers would pile up,
    // and one right answer after one wrong answer would start the sign-in twice.
    _ageVerificationScreen->ClearEvents();
    _ageVerificationScreen->OnRightAnswer.Add(this, &SignInButtonScript::OnRightAnswer);
    _ageVerificationScreen->OnWrongAnswer.Add(this, &SignInButtonScript::OnWrongAnswer);
}

void SignInButtonScript::LogAgeAnswer(bool isCorrect) {
    using namespace AgeVerificationStrings;
    _analytics->LogEventWithParam(AgeScreenSubmitted, {{Answer, _ageVerificationScreen->GetAnswerAsInteger()},
                                                       {IsCorrect, isCorrect ? True : False}});
}

void SignInButtonScript::OnRightAnswer() {
    LogAgeAnswer(true);
    _ageVerificationScreen->SetActive(false);
    _wasAgeVerified = true;
    _signIn = SignIn();
}

void SignInButtonScript::OnWrongAnswer() {
    LogAgeAnswer(false);
    _ageVerificationScreen->SetActive(false);
    // The gate comes back only when the panel's time is up, with a source that tells this
    // reopening from the first one.
    _invalidTimedPanelScript->Show([this] { OpenAgeGate(AgeVerificationStrings::ErrorScreen); });
    _analytics->LogEvent(AgeVerificationStrings::AgeScreenErrorShown);
}

Task<> SignInButtonScript::SignIn() {
    EventBus::Emit(UIElementsEvents::SignInButtonPressed);
    co_await _asyncOperationViewController->LockWith(ProcessAuthorization(),
                                                     AsyncOperationViewTransparencyState::SolidBackground, "SignIn");
}

Task<> SignInButtonScript::ProcessAuthorization() {
    co_await LinkAnonymousAccount();
}

Task<bool> SignInButtonScript::EnsureAnonymousAccount() {
    if (_firebaseAuthController->CurrentUser()) {
        co_return true;
    }
    if (co_await _firebaseAuthController->Authorize(AuthenticationOptions::Anonymous)) {
        co_return true;
    }
    _enterEmailScript->ShowError(Localization::Translate(SignInTexts::UnknownError));
    co_return false;
}

Task<> SignInButtonScript::LinkAnonymousAccount() {
    if (!co_await EnsureAnonymousAccount()) {
        co_return;
    }
    // A failed link must leave the address and the password of the account that this device really has.
    CityWrapperData& saved = _userData->CityWrapper;
    const std::string earlierEmail = saved.Email();
    const std::string earlierPassword = saved.Password();
    // LinkAccount() below is passed only the kind of sign-in, so the new address and password are
    // stored before it is called.
    saved.SetEmail(_enterEmailScript->Email());
    saved.SetPassword(EnterEmailScript::GeneratePassword(PasswordLength));

    // The status can be set back silently by whoever hears the failure, so the outcome is taken from the notice.
    bool isLinked = false;
    // The handler writes to a local variable of this coroutine, so its subscription is tied to a
    // local scope and ended as soon as the link attempt is over.
    Scope linking(this);
    _firebaseAuthController->OnAccountLinked.Add(linking, [&isLinked] { isLinked = true; });
    co_await _firebaseAuthController->LinkAccount(AuthenticationOptions::Email);
    linking.Reset();

    _analytics->LogEventWithParam(WrapperAnalyticsEvents::OnSigninButtonTapped,
                                  {{WrapperAnalyticsEvents::SignInProviderParam, "Email"}});
    if (isLinked) {
        OnSuccessfulSignIn.Invoke();
        EventBus::Emit(SignupSuccessful);
        co_return;
    }
    // Both values go back before the second attempt, which relies on the saved password being the
    // earlier one again.
    saved.SetEmail(earlierEmail);
    saved.SetPassword(earlierPassword);
    const bool isAddressTaken = _firebaseAuthController->IsLastExceptionHandled();
    // The order of the tests keeps the sign-in from being tried unless the address is taken and an
    // earlier password exists. Success here raises OnSuccessfulSignIn but not the sign-up event,
    // as no account was newly linked.
    if (isAddressTaken && !earlierPassword.empty() &&
        co_await SignInToEarlierAccount(_enterEmailScript->Email(), earlierPassword)) {
        OnSuccessfulSignIn.Invoke();
    }
}

// The texts are taken by value so that they live in the coroutine's own frame across the wait,
// whatever happens to the input field meanwhile.
Task<bool> SignInButtonScript::SignInToEarlierAccount(std::string email, std::string password) {
    const Task<IAccounts::User> signIn = _accounts->SignIn(EmailCredential{email, password});
    // Waits for the end of the attempt first and looks at the outcome afterwards, so a refusal
    // becomes a plain false for the caller.
    co_await signIn.Settled();
    if (!signIn.IsSucceeded()) {
        // The address belongs to an account that this device does not know the password of.
        signIn.Error();
        co_return false;
    }
    CityWrapperData& saved = _userData->CityWrapper;
    // Only the address is stored: the caller has already put back the password that has just
    // worked.
    saved.SetEmail(std::move(email));
    saved.SetSignInOption(std::string(EnumName(AuthenticationOptions::Email)));
    // The failed link may have left the "already used" message and the outline through
    // OnEmailAlreadyUsed(); they no longer apply.
    _enterEmailScript->SetOutline(false);
    _enterEmailScript->HideError();
    co_return true;
}

void SignInButtonScript::OnEmailAlreadyUsed() {
    if (_enterEmailScript) {
        _enterEmailScript->ShowError(Localization::Translate(SignInTexts::EmailAlreadyUsed));
        _enterEmailScript->SetOutline(true);
    }
}

} // namespace Brindle::Hub
