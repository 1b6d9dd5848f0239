#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiInspection.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Development/AnalyticsRecorder.h"
#include "Support/PlatformTest.h"

namespace Brindle {
class FirebaseAuthController;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

/// The app's services and the hub's screens, on the embedded backend, played by touch and keys. Nobody is signed in at
/// first, and no controller reacts to the sign-in: a test signs in and loads the user itself.
class HubTest : public PlatformTest {
protected:
    struct LoggedEvent {
        int Mask;
        EventParameters Parameters;

        bool operator==(const LoggedEvent&) const = default;
    };

    HubTest() { StartApp(); }

    /// Starts the app anew on the same data, and opens the hub's screens.
    void StartApp();
    /// Opens the hub's screens anew, with bindings of the scene's own that take precedence.
    void LoadHub(Installer extraBindings = {});

    FirebaseAuthController& Auth();
    UserData& Saved();
    template <class T>
    static T& GetInHub() {
        return Scenes().Active()->Services().Resolve<T>();
    }

    /// Signs in anonymously, and makes the new user the current one, as the hub would.
    void SignInAnonymously();
    /// Makes the signed-in account's user the current one, once its document exists.
    void LoadUser();

    void Tap(std::string_view name);
    bool CanTap(std::string_view name);
    void TypeText(std::string_view text);
    void PressKey(Key key);
    static bool IsShown(std::string_view text);
    static SceneObject* Find(std::string_view name) { return Scenes().Active()->Root().Find(name); }

    std::vector<LoggedEvent> Logged(const std::string& name) const;
    void ClearLogged() { _analytics.Clear(); }

private:
    AnalyticsRecorder _analytics;
};

} // namespace Brindle::Hub
