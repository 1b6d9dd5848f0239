#pragma once

#include "Data/Local/UserData.h"
#include "Engine/Core/Json.h"
#include "Learning/Entities/UserServices.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Development/AnalyticsRecorder.h"
#include "Support/PlatformTest.h"

namespace Brindle::Hub {

/// The layers below the hub and the shell's own services, composed as in the app, with RecordedSystem in place of the
/// dialogs and no scene of the hub.
class ShellTest : public PlatformTest {
protected:
    ShellTest() { StartApp(); }

    /// Starts the app anew on the same data, and waits for the end of start-up.
    void StartApp();

    /// The analytics events of that name, as their parameters.
    std::vector<EventParameters> Logged(const std::string& name) const;
    int CountLogs(std::string_view part) const;

    FirebaseAuthController& Auth() { return Get<FirebaseAuthController>(); }
    CityWrapperData& Saved() { return Get<UserData>().CityWrapper; }
    BackendControls& Backend() { return Get<BackendControls>(); }
    UserPtr HeldUser() { return Get<ISharedDataService>().User(); }

    /// Taps what FindTappable finds, through the hit test. Fails the test if there is no such thing.
    void Tap(std::string_view tappable);

    /// Signs in anonymously, and gives the account's id.
    std::string SignInAnonymously();

private:
    AnalyticsRecorder _analytics;
};

} // namespace Brindle::Hub
