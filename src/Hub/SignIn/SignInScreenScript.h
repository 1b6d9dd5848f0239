#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <string>

namespace Brindle {
class Animator;
class AsyncOperationViewControllerScript;
class Button;
class FirebaseAuthController;
} // namespace Brindle

namespace Brindle::Hub {

class AgeVerificationScreenScript;
class EnterEmailScript;
class InvalidTimedPanelScript;
class SignInButtonScript;
class SignInErrorMessageScript;

/// The screen on which a grown-up turns the child's account into an e-mail account. Its context says why it is shown:
/// "SignedOut", "ProcessNotAuthorizedState", or the id of a game that needs an account.
class SignInScreenScript final : public Component {
public:
    static constexpr char SignInPageShown[] = "signin_page_shown";
    static constexpr char SignInClosed[] = "signin_closed";
    static constexpr char EnableMiniGamesButtons[] = "enable_mini-games_buttons";

    struct Parts {
        SceneObject& Wrapper;
        Animator& Animation;
        Button& CloseButton;
        SignInButtonScript& SignInButton;
        SignInErrorMessageScript& ErrorMessage;
        EnterEmailScript& Email;
        AgeVerificationScreenScript& AgeGate;
        InvalidTimedPanelScript& WrongAnswer;
    };

    explicit SignInScreenScript(Parts parts) : _parts(parts) {}
    void Construct(AsyncOperationViewControllerScript& loader, FirebaseAuthController& auth);

    /// The callback may be empty. It is dropped when the screen is next shown after a close.
    void ShowSignInScreen(std::function<void()> onSuccessfulSignIn, std::string context);
    void CloseSignInScreen();
    bool IsShown() const;
    const std::string& CurrentContext() const { return _currentContext; }

    /// A hold of the loader that is taken at most once, and released only if taken.
    void ShowProcessingScreen();
    void CloseProcessingScreen();

    void ShowUnknownError();
    void ShowAuthCancelledError();

private:
    void Awake() override;
    void Update() override;
    void OnCloseButtonClicked();
    /// A child who closes the screen without an account still needs one to play. It tries again while offline.
    void SignInAnonymouslyIfNoUser();
    Task<> SignInAnonymously();

    Parts _parts;
    AsyncOperationViewControllerScript* _asyncOperationViewController = nullptr;
    FirebaseAuthController* _auth = nullptr;
    std::string _currentContext;
    bool _isProcessing = false;
    Task<> _anonymousSignIn;
};

} // namespace Brindle::Hub
