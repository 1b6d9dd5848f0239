#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {

class FirebaseAuthController;
class IDeviceInformation;
class Label;
struct AppBuild;

struct BuildPreProcessDataScriptableObject {
    std::string IOSBuildNumber;
    std::string AndroidBuildNumber;
    std::string Platform;
};

/// A corner label with the beginnings of the user's and the device's ids and the build, for support requests.
class UniversalVersionDisplayerScript final : public Component {
public:
    UniversalVersionDisplayerScript(SceneObject& panel, Label& text) : _panel(panel), _text(text) {}
    /// Without a sign-in controller the label never shows.
    void Construct(FirebaseAuthController* authController, IDeviceInformation& device, const AppBuild& build);

    /// Hides the label until a user is signed in.
    void UpdateVersionText();
    std::string GetVersionText() const;
    const std::string& GetBuildNumber() const { return _buildInfo.AndroidBuildNumber; }

private:
    void OnEnable() override;
    void Start() override { UpdateVersionText(); }
    Task<> ShowOnceSignedIn(Lifetime waiting);

    SceneObject& _panel;
    Label& _text;
    BuildPreProcessDataScriptableObject _buildInfo;
    std::string _deviceId;
    FirebaseAuthController* _authController = nullptr;
    Scope _waiting{this};
};

UniversalVersionDisplayerScript& AddVersionLabel(SceneObject& parent);

} // namespace Brindle
