/*
 * Fills the app-wide container and scene with the services of this layer. InstallServices
 * registers types for the container to build, while InstallServiceScripts and InstallLocalDialogs
 * create live objects in the scene and register some of them as ready instances.
 * InstallLocalDialogs swaps out bindings, so it belongs after the code that made them.
 */
#include "Services/ServicesInstaller.h"

#include "Engine/Scene/Scene.h"
#include "Services/Accounts/AppleAuthentication.h"
#include "Services/Accounts/AuthenticationFactory.h"
#include "Services/Accounts/AuthorizationReporterScript.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Accounts/PushMessaging.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/AnonymousIdSaveController.h"
#include "Services/Analytics/ApplicationStatesTracker.h"
#include "Services/Analytics/Emitters/BusAnalytics.h"
#include "Services/Analytics/Emitters/FirstSignOfLifeEventsScript.h"
#include "Services/Analytics/Sinks/CustomerIOAnalytics.h"
#include "Services/Analytics/Sinks/FirebaseAnalytics.h"
#include "Services/Analytics/Sinks/TarvexAnalytics.h"
#include "Services/Device/AndroidPerformanceTunerManager.h"
#include "Services/Device/Connectivity.h"
#include "Services/Device/ExpirationCheckerScript.h"
#include "Services/Device/MarketingSetup.h"
#include "Services/Dialogs/LocalDialogsScript.h"
#include "Services/Links/MarketingLink.h"
#include "Services/Links/ReferralLink.h"
#include "Services/Permissions/RequestAccessUIScript.h"
#include "Services/Rating/RateAppController.h"

namespace Brindle {

namespace {

/// The facade finds a sink under the name of its bit.
template <class Sink>
void BindSink(Container& container, AnalyticsType type) {
    // The four sinks are bound to the same interface, so the name is what tells them apart, and
    // each needs a bit of its own.
    container.Bind<IAnalytics, Sink>(std::string(EnumName(type)));
}

void InstallAnalytics(Container& container) {
    // A factory, because the configuration is loaded from Settings, which has to be bound by the
    // time this runs.
    container.BindFactory<AnalyticsConfigScriptableObject>([](Container& source) {
        return std::make_unique<AnalyticsConfigScriptableObject>(
            AnalyticsConfigScriptableObject::Load(source.Resolve<Settings>()));
    });
    container.Bind<AnonymousIdSaveController>();
    BindSink<FirebaseAnalytics>(container, AnalyticsType::Firebase);
    BindSink<CustomerIOAnalytics>(container, AnalyticsType::CustomerIO);
    BindSink<TarvexAnalytics>(container, AnalyticsType::Tarvex);
    // The rate prompt is fed as an analytics sink, so it needs no calls of its own from the code
    // that raises the events.
    BindSink<RateAppController>(container, AnalyticsType::ReviewTracker);
    // Eager, so the facade is there for the app's first events. That is all a start-up component for it would do, so
    // there is no AnalyticsDataScript.
    container.Bind<Analytics>().As<IAppAnalytics>().Eager();
    container.Bind<ApplicationStatesTracker>();
}

void InstallAccounts(Container& container) {
    // FirebaseReferralLink is an IReferrerIds through IReferralLink, so code that needs just the
    // hashed id can ask for the narrower interface.
    container.Bind<IReferralLink, FirebaseReferralLink>().As<IReferrerIds>();
    container.Bind<IMarketingLink, FirebaseMarketingLink>();
    container.Bind<AppleAuthenticationScript>();
    container.Bind<AuthenticationFactory>();
    container.Bind<PushMessaging>();
    container.Bind<FirebaseAuthController>().As<ISignInController>();
}

template <class Interface>
void Replace(Container& container, LocalDialogsScript& dialogs) {
    // The old binding goes first, so that the dialogs take its place and don't stand beside it.
    // Objects that already hold the earlier implementation keep it: AndroidRateAppCaller, for one,
    // stores its IReviewFlow reference when it is built, so the swap has to come before such
    // objects exist.
    container.Unbind<Interface>();
    container.BindInstance<Interface>(dialogs);
}

} // namespace

void InstallServices(Container& container) {
    InstallAnalytics(container);
    InstallAccounts(container);
    container.Bind<IRateAppCaller, AndroidRateAppCaller>();
    container.Bind<IConnectivity, AndroidConnectivity>();
    container.Bind<AndroidPerformanceTunerManager>().As<IPerformanceTuner>();
}

void InstallServiceScripts(Scene& appScene) {
    // The four emitters share one scene object, while each marketing script below is created under
    // a name of its own.
    SceneObject& emitters = appScene.CreateObject("AnalyticsEmitters");
    emitters.AddComponent<CommonAnalyticsScript>();
    emitters.AddComponent<ARPhotoAnalyticsEventsHandlerScript>();
    emitters.AddComponent<FirstSignOfLifeEventsScript>();
    emitters.AddComponent<AuthorizationReporterScript>();
    appScene.CreateScript<SmartlookSetupScript>("SessionRecording");
    appScene.CreateScript<AppsFlyerSetupScript>("Attribution");
    appScene.CreateScript<CampaignMeasurementScript>("CampaignMeasurement");
    // The popup lives in the scene; binding the instance lets other services get this same one.
    appScene.Services().BindInstance(RequestAccessUIScript::AddTo(appScene.Root()));
    appScene.Services().BindInstance(ExpirationCheckerScript::AddTo(appScene.Root()));
}

void InstallLocalDialogs(Scene& appScene) {
    // One script answers for all four interfaces, so they share its state and its lifetime in the
    // scene.
    auto& dialogs = appScene.CreateScript<LocalDialogsScript>("LocalDialogs");
    Replace<IPermissionPrompt>(appScene.Services(), dialogs);
    Replace<ISettingsPage>(appScene.Services(), dialogs);
    Replace<IShareSheet>(appScene.Services(), dialogs);
    Replace<IReviewFlow>(appScene.Services(), dialogs);
}

} // namespace Brindle
