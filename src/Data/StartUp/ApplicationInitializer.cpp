/*
 * Runs the app's start-up steps in a fixed order: backend, remote configuration, sign-in,
 * performance tuning, crash reporting and a final analytics event. Construct must come before
 * Initialize, which uses the pointers it stores. When the backend reports that it is not usable,
 * only the sign-in is held back and the later steps still run.
 */
#include "Data/StartUp/ApplicationInitializer.h"

#include "Data/Configuration/RemoteConfigsLoader.h"
#include "Data/StartUp/FirebaseInitializer.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Logging/Crashlytics.h"

namespace Brindle {

void ApplicationInitializerServiceImplScript::Construct(LazyIfBound<ISignInController> signIn,
                                                        FirebaseInitializer& firebaseInitializer,
                                                        LazyIfBound<IAppAnalytics> analytics,
                                                        IRemoteConfigsLoader& remoteConfigsLoader,
                                                        LazyIfBound<IPerformanceTuner> performanceTuner) {
    _signIn = signIn;
    _firebaseInitializer = &firebaseInitializer;
    _analytics = analytics;
    _remoteConfigsLoader = &remoteConfigsLoader;
    _performanceTuner = performanceTuner;
}

Task<> ApplicationInitializerServiceImplScript::Initialize() {
    CDebug::Log("App initialization: started");
    const bool isBackendUsable = co_await _firebaseInitializer->Initialize();
    // Defaults are set before the load, and both are awaited, so sign-in does not start until
    // loading has completed.
    co_await _remoteConfigsLoader->SetDefaultParameters();
    co_await _remoteConfigsLoader->LoadParameters();

    if (!isBackendUsable) {
        CDebug::LogError("Failed to initialize firebase, initializing of auth controller is cancelled");
    } else if (ISignInController* signIn = _signIn.Get()) {
        signIn->Initialize();
    }
    // Services that may be unbound are fetched only when their step comes, and a null skips that
    // step.
    if (IPerformanceTuner* performanceTuner = _performanceTuner.Get()) {
        performanceTuner->Initialize();
    }
    Crashlytics::EnableCrashlytics();

    CDebug::Log("App initialization: finished");
    if (IAppAnalytics* analytics = _analytics.Get()) {
        analytics->LogEvent("app_cold_start", AnalyticsType::Firebase);
    }
}

} // namespace Brindle
