/*
 * Declares a sequence of awaited steps that steers screens and services it does not own. It holds
 * them by reference, so they must outlive it. Callers can only start it and ask whether it runs;
 * the private Run awaits the steps. Two flags carry its state from frame to frame, one against a
 * second start and one for a wait that is cut short.
 */
#pragma once

#include "Engine/Async/Task.h"

namespace Brindle {
// Declarations are enough here, since the class holds only references to these types.
class Analytics;
class AsyncOperationViewControllerScript;
class ExpirationCheckerScript;
class ISharedDataService;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

class AsyncOperationWatcher;
class AvatarChoice;
class CutsceneControllerScript;
class CutscenePlayerScript;
class CutscenesDataProvider;
class GenderSelectionScreenScript;
class LocationMapGeneratorScript;
class OnboardingGroupDisplayerScript;
class SignInScreenScript;
class SpaceShipAnimationControllerScript;

/// A new child's way to the map: the slides, the choice of the avatar, the intro, and the wait for the user.
class FirstRunChain final : public Owner {
public:
    // Tells CutsceneLoadAndPlayCommand which cut scene to load and play.
    static constexpr char IntroCutsceneId[] = "Intro";
    // The name given to the hold on the loader during the wait for the user.
    static constexpr char UserCreationHold[] = "AwaitForUserCreation";
    /// Between the end of the wait for the user and the map.
    static constexpr double MapDelaySeconds = 1;

    FirstRunChain(OnboardingGroupDisplayerScript& slides, GenderSelectionScreenScript& avatarScreen,
                  AvatarChoice& avatarChoice, CutscenesDataProvider& cutscenes, CutscenePlayerScript& cutscenePlayer,
                  CutsceneControllerScript& cutsceneView, SpaceShipAnimationControllerScript& ship,
                  LocationMapGeneratorScript& map, SignInScreenScript& signInScreen,
                  ExpirationCheckerScript& expirationChecker, AsyncOperationViewControllerScript& loader,
                  AsyncOperationWatcher& watcher, ISharedDataService& sharedDataService, UserData& userData,
                  Analytics& analytics)
        : _slides(slides), _avatarScreen(avatarScreen), _avatarChoice(avatarChoice), _cutscenes(cutscenes),
          _cutscenePlayer(cutscenePlayer), _cutsceneView(cutsceneView), _ship(ship), _map(map),
          _signInScreen(signInScreen), _expirationChecker(expirationChecker), _loader(loader), _watcher(watcher),
          _sharedDataService(sharedDataService), _userData(userData), _analytics(analytics) {}

    // The running steps are tied to this very object, and a copy would also repeat the
    // destructor's work on the watcher.
    FirstRunChain(const FirstRunChain&) = delete;
    // Withdraws the watcher's permission to show the no-internet view if the wait for the user is
    // still on.
    ~FirstRunChain() override;

    /// Ignored while it runs.
    void Start();
    // Turns false when the chain has asked for the map, which may still be generating its objects
    // then.
    bool IsRunning() const { return _isRunning; }

private:
    Task<> Run();
    Task<> ShowSlides();
    Task<> ChooseAvatar();
    Task<> PlayIntro();
    // Returns at once if there is a user, and otherwise waits without a time limit.
    Task<> AwaitUserCreation();
    void ShowMap();
    bool HasUser() const;

    OnboardingGroupDisplayerScript& _slides;
    GenderSelectionScreenScript& _avatarScreen;
    AvatarChoice& _avatarChoice;
    CutscenesDataProvider& _cutscenes;
    CutscenePlayerScript& _cutscenePlayer;
    CutsceneControllerScript& _cutsceneView;
    SpaceShipAnimationControllerScript& _ship;
    LocationMapGeneratorScript& _map;
    SignInScreenScript& _signInScreen;
    ExpirationCheckerScript& _expirationChecker;
    AsyncOperationViewControllerScript& _loader;
    AsyncOperationWatcher& _watcher;
    ISharedDataService& _sharedDataService;
    // Tells whether the slides were completed, and which gender to log.
    UserData& _userData;
    Analytics& _analytics;
    bool _isRunning = false;
    // True only while AwaitUserCreation is polling, in step with the permission given to the
    // watcher.
    bool _isAwaitingUser = false;
};

} // namespace Brindle::Hub
