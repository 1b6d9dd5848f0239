#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Commands/ActionCommands.h"
#include "Platform/Device/Permissions.h"

namespace Brindle {

class Analytics;
class AnimationPairScript;
class AudioSource;
class Button;
class Image;
class ISettingsPage;
class Label;

/// The popup that explains why a game needs a permission, and leads to the request or to the system's settings.
class RequestAccessUIScript final : public Component {
public:
    using ChoiceCommand = std::shared_ptr<AsyncActionCommand<bool>>;

    /// Makes the hidden popup.
    static RequestAccessUIScript& AddTo(SceneObject& parent);

    void Construct(Analytics& analytics, ISettingsPage& settingsPage);

    /// Both show the popup at once. The command is not started yet; its value is true only after Allow. The context
    /// goes into the analytics events.
    ChoiceCommand ShowInitialRequestUI(PermissionType type, std::string context);
    ChoiceCommand ShowIfPermissionShouldNeverAskUI(PermissionType type, std::string context);

private:
    enum class State { Initial, Denied };
    enum class Choice { Allow, OpenSettings, Close };

    void Update() override;
    ChoiceCommand Show(PermissionType type, std::string context, State state);
    void Choose(Choice choice);

    Analytics* _analytics = nullptr;
    ISettingsPage* _settingsPage = nullptr;

    AnimationPairScript* _fades = nullptr;
    Label* _header = nullptr;
    Label* _description = nullptr;
    Image* _icon = nullptr;
    Image* _image = nullptr;
    Button* _allowButton = nullptr;
    Button* _openSettingsButton = nullptr;
    AudioSource* _voice = nullptr;

    PermissionType _type = PermissionType::Camera;
    std::string _context;
    std::optional<TaskSource<bool>> _awaitedClick;
};

} // namespace Brindle
