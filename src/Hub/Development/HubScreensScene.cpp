/*
 * Builds a development scene of the hub's buttons and account screens, with a flow component in
 * the place of the hub's controller. The flow has two inputs. Each frame it compares the signed-in
 * account with the shared user and loads the user when they differ, and on each authentication
 * status event it opens, closes or puts an error on the sign-in screen. A column of buttons on the
 * left sets off the same services and global events by hand.
 */
#include "Hub/Development/HubScreensScene.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/SharedEvents.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/UI/NightSky.h"
#include "Hub/Audio/AudioManagerScript.h"
#include "Hub/Development/LanguageNodeUploaderScript.h"
#include "Hub/SignIn/AccountScreens.h"
#include "Hub/SignIn/SignInScreenScript.h"
#include "Hub/Support/DebugConsoleSettings.h"
#include "Hub/Ui/HubUi.h"
#include "Hub/Ui/UIElementsEvents.h"
#include "Hub/Ui/WrapperUIScript.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {

namespace {

/// Does for these screens the least of what the hub's controller does: it keeps a user loaded, and answers each status.
class DevelopmentAccountFlow final : public Component {
public:
    void Construct(FirebaseAuthController& auth, ISharedDataService& sharedData, IUserRepository& users,
                   SignInScreenScript& signIn, WrapperUIScript& buttons) {
        _auth = &auth;
        _sharedData = &sharedData;
        _users = &users;
        _signIn = &signIn;
        _buttons = &buttons;
    }

private:
    void Start() override {
        // Listening starts before Authorize, so that a status sent during that call is not missed.
        EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, this, &DevelopmentAccountFlow::OnStatus);
        if (!_auth->CurrentUser()) {
            _auth->Authorize(AuthenticationOptions::Anonymous);
        }
    }

    /// Whoever signs in, in whatever way, becomes the current user.
    void Update() override {
        const auto& account = _auth->CurrentUser();
        const UserPtr user = _sharedData->User();
        // The ids differ until LoadUser has set the new user, which takes several frames. Without
        // the check on _loading, each of those frames would start another load.
        if (account && (!user || user->Id != account->UserId) && _loading.IsDone()) {
            _loading = LoadUser();
        }
    }

    void OnStatus() {
        switch (_auth->Status()) {
        case AuthenticationStatus::RecentlyAuthorized:
        case AuthenticationStatus::WasAlreadyAuthorized:
            // A link keeps the user, so no load follows that would close the screen.
            _signIn->CloseSignInScreen();
            break;
        case AuthenticationStatus::SignedOut:
            _buttons->HideMainUIElements();
            _signIn->ShowSignInScreen({}, "SignedOut");
            break;
        case AuthenticationStatus::AuthFailed:
            // A failed anonymous sign-in shows no error, and neither does a failure that has
            // already been handled.
            if (_auth->CurrentAuthOption() != AuthenticationOptions::Anonymous && !_auth->IsLastExceptionHandled()) {
                _signIn->ShowUnknownError();
            }
            break;
        case AuthenticationStatus::AuthCanceled: _signIn->ShowAuthCancelledError(); break;
        default: break;
        }
    }

    Task<> LoadUser() {
        // The id is copied before the first wait, so one load asks for the same user throughout.
        // If the account changes meanwhile, Update sees the difference once this load is done and
        // starts the next.
        const std::string id = _auth->CurrentUser()->UserId;
        // The account can be there before its user record is. The record is asked for again after
        // each quarter of a second, with no limit on the tries.
        while (!co_await _users->DoesUserExist(id)) {
            co_await Delay(0.25);
        }
        // The user is set before the buttons and the coin total are shown, so that whatever reacts
        // to them finds the new user.
        _sharedData->SetUser(co_await _users->GetUserById(id));
        _signIn->CloseSignInScreen();
        _buttons->ShowMainUIElements();
        Global<HubEconomyEvents>().OnShowTotalCoins.Invoke();
    }

    // The pointers are null until Construct has run. The objects belong to others.
    FirebaseAuthController* _auth = nullptr;
    ISharedDataService* _sharedData = nullptr;
    IUserRepository* _users = nullptr;
    SignInScreenScript* _signIn = nullptr;
    WrapperUIScript* _buttons = nullptr;
    Task<> _loading;
};

void AddDevelopmentMenu(Scene& scene) {
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "DevelopmentMenu", 25);
    StackLayout& column = Ui::AddColumn(canvas, "Actions", Place::Left({70, -40}, {420, 900}), 24);
    // The name serves both as the object's name and as the caption. The handler is tied to the
    // scene.
    const auto add = [&](const char* name, std::function<void()> action) {
        Ui::AddTextButton(column, name, Place::Sized({420, 130}), name, Palette::Night)
            .OnClick.Add(scene, std::move(action));
    };
    // The services are looked up at the click and not here, so they need not be bound yet while
    // the menu is built.
    Container& services = scene.Services();
    add("Sign in", [&services] { services.Resolve<SignInScreenScript>().ShowSignInScreen({}, "maze"); });
    add("Sign out", [&services] { services.Resolve<FirebaseAuthController>().SignOut(); });
    add("Locked", [] { Global<UIElementsEvents>().OnShowLockedLocationDialog.Invoke(true); });
    add("No coins", [] { Global<HubEconomyEvents>().OnFailedToSpendCoins.Invoke(true); });
    // Earning and showing are separate events: the first reports the 5 coins, the second asks for
    // the total to be shown.
    add("Earn 5", [] {
        EventBus::Emit(EconomyEvents::OnCoinsEarned, 5);
        Global<HubEconomyEvents>().OnShowTotalCoins.Invoke();
    });
    add("Music", [&services] { services.Resolve<IAudioManager>().SetBackgroundMusic(AudioClip::Load("hub/music")); });
}

void BuildHubScreensScene(Scene& scene) {
    // Until the app installs them, the scene brings its own.
    Container& app = Scenes().Persistent().Services();
    if (!app.HasBinding<IAudioManager>()) {
        InstallAudioManager(scene);
    }
    // This one binding stands for everything that InstallHubUiServices brings.
    if (!app.HasBinding<DebugConsoleSettingsScript>()) {
        InstallHubUiServices(scene);
    }
    // The low order puts the sky behind the other canvases; the menu's 25 puts it in front of
    // those with a lower order.
    Canvas& sky = Ui::AddCanvas(scene.Root(), "Sky", -10);
    AddNightSky(sky);
    AddHubUi(scene);
    AddAccountScreens(scene);
    AddDevelopmentMenu(scene);
    scene.CreateScript<DevelopmentAccountFlow>("DevelopmentAccountFlow");
}

} // namespace

void RegisterHubScreensScene(SceneLoader& scenes) {
    scenes.Register("hub_screens", BuildHubScreensScene);
    RegisterLanguageNodeUploadScene(scenes);
}

} // namespace Brindle::Hub
