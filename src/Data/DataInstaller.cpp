/*
 * Binds the data layer's types in the dependency container and creates its scripts in the app's
 * scene. InstallData registers the services group by group, mostly as an interface with its
 * implementation. InstallDataScripts and InstallDebugConsole create scripts and bind those
 * instances in the scene's own container. The console's commands resolve services that InstallData
 * binds, such as UserData and ABTestingController, so that container has to offer them too.
 */
#include "Data/DataInstaller.h"

#include "Data/Cloud/ContentRepositories.h"
#include "Data/Cloud/FirestoreService.h"
#include "Data/Cloud/UserRepositoryCachedImpl.h"
#include "Data/Configuration/ABTestingController.h"
#include "Data/Configuration/RemoteConfigsLoader.h"
#include "Data/Console/DebugConsoleCommandsScript.h"
#include "Data/Console/DebugConsoleScript.h"
#include "Data/Device/AppBackgroundStateManagerScript.h"
#include "Data/Device/AppVersionFromBuildImpl.h"
#include "Data/Device/GeoDataService.h"
#include "Data/Device/PermissionService.h"
#include "Data/Local/UserData.h"
#include "Data/Menus/MiniGameMenuProviders.h"
#include "Data/Runs/MiniGameRunHistoryService.h"
#include "Data/Snapshots/SessionSnapshotDataProcessor.h"
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Data/StartUp/ApplicationInitializer.h"
#include "Data/StartUp/FirebaseInitializer.h"
#include "Data/Users/SharedDataServiceImpl.h"
#include "Data/Users/UserAppDataServiceImpls.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/Games/MiniGameId.h"
#include "Foundation/Logging/Crashlytics.h"
#include "Learning/Core/LearningAdaptivity.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Device/SystemServices.h"
#include "Platform/Security/SecretStore.h"
#include "Platform/Storage/FileStore.h"
#include "Platform/Storage/Preferences.h"

namespace Brindle {

namespace {

void InstallRepositories(Container& container) {
    container.Bind<FirebaseInitializer>();
    container.Bind<FirestoreService>();
    container.Bind<NodeStateStore>();
    // Bound under its own class only, so whoever asks for IUserRepository gets
    // UserRepositoryCachedImpl.
    container.Bind<UserRepositoryFirestoreImpl>();
    container.Bind<IUserRepository, UserRepositoryCachedImpl>();
    container.Bind<ILanguageNodeRepository, LanguageNodeRepositoryFirestoreImpl>();
    container.Bind<IMiniGameLearningInfoRepository, MiniGameLearningInfoRepositoryFirestoreImpl>();
    container.Bind<IMiniGameRunHistoryRepository, MiniGameRunHistoryRepositoryFirestoreImpl>();
}

void InstallUserServices(Container& container) {
    container.Bind<ISharedDataService, SharedDataServiceImpl>();
    container.Bind<IUserAppDataProvider, UserAppDataProviderBase>();
    container.Bind<IMiniGameSpecificUserAppDataProvider, MiniGameSpecificUserAppDataProvider>();
    // InstallData covers the app data services through this call, so its callers need not install
    // them separately.
    InstallUserAppDataServices(container);
}

// Config lists the configuration classes to register; for a class left out, GetConfig throws.
template <class... Config>
std::unique_ptr<ABTestingController> CreateABTestingController(Container& container) {
    // Filled by push_back, because a unique_ptr cannot be copied out of an initializer list. The
    // fold runs from left to right, so the configurations keep the order of the template
    // arguments, and OnConfigLoaded is raised in that order.
    std::vector<std::unique_ptr<IABConfig>> configs;
    (configs.push_back(container.Create<Config>()), ...);
    // The controller keeps a reference to the loader, which therefore has to outlive it. Analytics
    // may be absent, and ApplyParameters tests for that before use.
    return std::make_unique<ABTestingController>(std::move(configs), container.Resolve<IRemoteConfigsLoader>(),
                                                 LazyIfBound<IAppAnalytics>::From(container, {}));
}

void InstallConfiguration(Container& container) {
    container.Bind<IRemoteConfigsLoader, FirebaseRemoteConfigsLoader>().Eager();
    // Eager, because the controller subscribes to the loader in its constructor: created after a
    // fetch had ended, it would miss that event and not apply the fetched values.
    container
        .BindFactory<ABTestingController>(
            &CreateABTestingController<ABLogInScriptableObject, RateAppConfigScriptableObject,
                                       OnboardingConfigScriptableObject, MicroGamesAvailabilityConfigSO,
                                       MiniGameMenuABConfigScriptableObject>)
        .Eager();
}

void InstallSessions(Container& container) {
    container.BindValue(RunsHistoryDataScriptableObject());
    container.Bind<IMiniGameRunHistoryService, MiniGameRunHistoryService>();
    container.Bind<SessionSnapshotsController>().Eager();
    container.Bind<SessionSnapshotDataProcessor>();
    container.Bind<IMiniGameMenuSettingsProvider, MiniGameMenuSettingsProvider>();
}

/// Passes the failures of local saves, which the store has logged, on to crash reporting.
class SaveFailureReporter final : public Owner {
public:
    // The subscription is all that this class does, so an instance has to exist before a save
    // fails.
    explicit SaveFailureReporter(RecordStore& store) {
        store.Failed.Add(this, [](std::exception_ptr error) { Crashlytics::LogException(error); });
    }
};

// Both access scripts have the same type, so swapping camera and microphone in the last call would
// still compile. Only the service is bound, and it is given the two scripts directly.
void InstallPermissionService(Scene& appScene) {
    auto& camera = appScene.CreateScript<RequestAccessScript>("RequestCameraAccess", PermissionType::Camera);
    auto& microphone =
        appScene.CreateScript<RequestAccessScript>("RequestMicrophoneAccess", PermissionType::Microphone);
    appScene.Services().BindInstance<IPermissionService>(
        appScene.CreateScript<PermissionServiceImplScript>("PermissionService", camera, microphone));
}

} // namespace

void InstallData(Container& container) {
    // The class is local to this file and nothing here asks for it, so without Eager it would not
    // be created and failed saves would not reach crash reporting.
    container.Bind<SaveFailureReporter>().Eager();
    container.Bind<UserData>().Eager();
    container.Bind<IAppVersionService, AppVersionFromBuildImpl>();
    container.Bind<IGeoDataService, GeoDataServiceFirebaseImpl>();
    InstallRepositories(container);
    InstallUserServices(container);
    InstallConfiguration(container);
    InstallSessions(container);
}

// Each service is bound under its interface, so a new one needs a line here before it can be
// resolved that way.
void InstallUserAppDataServices(Container& container) {
    container.Bind<ISettingsUserAppDataService, SettingsUserAppDataServiceImpl>();
    container.Bind<ISharedUserAppDataService, SharedUserAppDataServiceImpl>();
    container.Bind<IWrapperUserAppDataService, WrapperUserAppDataServiceImpl>();
    container.Bind<IARUserAppDataService, ARUserAppDataServiceImpl>();
    container.Bind<IDressUpUserAppDataService, DressUpUserAppDataServiceImpl>();
    container.Bind<IMazeUserAppDataService, MazeUserAppDataServiceImpl>();
    container.Bind<IRunnerUserAppDataService, RunnerUserAppDataServiceImpl>();
    container.Bind<ICookingUserAppDataService, CookingUserAppDataServiceImpl>();
}

void InstallDataScripts(Scene& appScene) {
    Container& container = appScene.Services();
    // Binds the script that the scene has created, under its interface, so users of the service do
    // not depend on the script class.
    container.BindInstance<IApplicationInitializerService>(
        appScene.CreateScript<ApplicationInitializerServiceImplScript>("ApplicationInitializer"));
    container.BindInstance(appScene.CreateScript<AppBackgroundStateManagerScript>("AppBackgroundStateManager"));
    InstallPermissionService(appScene);
}

void InstallDebugConsole(Scene& appScene) {
    // Created first, because the console's constructor takes the commands by reference and its
    // knob set keeps that reference. The commands have to live as long as the console can use
    // them.
    auto& commands = appScene.CreateScript<DebugConsoleCommandsScript>("DebugConsoleCommands");
    appScene.Services().BindInstance(commands);
    appScene.Services().BindInstance(appScene.CreateScript<DebugConsoleScript>("DebugConsole", commands));
}

} // namespace Brindle
