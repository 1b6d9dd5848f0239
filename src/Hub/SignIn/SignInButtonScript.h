#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Platform/Backend/Accounts.h"

namespace Brindle {
class Analytics;
class AsyncOperationViewControllerScript;
class Button;
class FirebaseAuthController;
class ISharedDataService;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

class AgeVerificationScreenScript;
class EnterEmailScript;
class InvalidTimedPanelScript;

/// The button that turns the child's account into an e-mail account: it checks the address, asks the parental
/// question once, and links.
class SignInButtonScript final : public Component {
public:
    static constexpr int PasswordLength = 10;

    SignInButtonScript(Button& button, EnterEmailScript* enterEmailScript)
        : _button(button), _enterEmailScript(enterEmailScript) {}
    void Construct(Analytics& analytics, FirebaseAuthController& firebaseAuthController,
                   AsyncOperationViewControllerScript& asyncOperationViewController, UserData& userData,
                   AgeVerificationScreenScript& ageVerificationScreen, InvalidTimedPanelScript& invalidTimedPanelScript,
                   ISharedDataService& sharedDataService, IAccounts& accounts);

    /// Cleared each time the button is enabled.
    Event<> OnSuccessfulSignIn;

    void CallEmailAndAgeVerification();
    bool WasAgeVerified() const { return _wasAgeVerified; }

private:
    void OnEnable() override;
    void SubscribeToEmailAlreadyUsed();
    void OpenAgeGate(const char* source);
    void OnRightAnswer();
    void OnWrongAnswer();
    void LogAgeAnswer(bool isCorrect);

    Task<> SignIn();
    Task<> ProcessAuthorization();
    /// The account to link must exist: after a sign-out there is none, so an anonymous one is made first.
    Task<bool> EnsureAnonymousAccount();
    Task<> LinkAnonymousAccount();
    /// After a sign-out, a grown-up who types the address of the account that this device made gets that account
    /// back, with the password kept for it.
    Task<bool> SignInToEarlierAccount(std::string email, std::string password);
    void OnEmailAlreadyUsed();

    Button& _button;
    EnterEmailScript* _enterEmailScript;
    Analytics* _analytics = nullptr;
    FirebaseAuthController* _firebaseAuthController = nullptr;
    AsyncOperationViewControllerScript* _asyncOperationViewController = nullptr;
    UserData* _userData = nullptr;
    AgeVerificationScreenScript* _ageVerificationScreen = nullptr;
    InvalidTimedPanelScript* _invalidTimedPanelScript = nullptr;
    IAccounts* _accounts = nullptr;
    bool _exceptionEventSubscribed = false;
    bool _wasAgeVerified = false;
    Task<> _signIn;
};

} // namespace Brindle::Hub
