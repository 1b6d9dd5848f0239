/*
 * Declares a startup contract with a single asynchronous call, and the scene component that
 * fulfils it. The component gets its dependencies through Construct instead of a constructor, and
 * begins the work by itself from Awake.
 */
#pragma once

#include "Data/Contracts/AppServices.h"
#include "Data/Contracts/IAppAnalytics.h"
#include "Engine/Injection/LazyIfBound.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class FirebaseInitializer;
class IRemoteConfigsLoader;

class IApplicationInitializerService {
public:
    virtual ~IApplicationInitializerService() = default;

    virtual Task<> Initialize() = 0;
};

/// Starts the app's services, in order, when it wakes.
class ApplicationInitializerServiceImplScript final : public Component, public IApplicationInitializerService {
public:
    void Construct(LazyIfBound<ISignInController> signIn, FirebaseInitializer& firebaseInitializer,
                   LazyIfBound<IAppAnalytics> analytics, IRemoteConfigsLoader& remoteConfigsLoader,
                   LazyIfBound<IPerformanceTuner> performanceTuner);

    Task<> Initialize() override;

private:
    // Nothing waits for the returned task here, so other code can't take the end of Awake as a
    // sign that startup is done.
    void Awake() override { Initialize(); }

    // A LazyIfBound service may be absent, so its Get() result is tested before use.
    LazyIfBound<ISignInController> _signIn;
    FirebaseInitializer* _firebaseInitializer = nullptr;
    LazyIfBound<IAppAnalytics> _analytics;
    IRemoteConfigsLoader* _remoteConfigsLoader = nullptr;
    LazyIfBound<IPerformanceTuner> _performanceTuner;
};

} // namespace Brindle
