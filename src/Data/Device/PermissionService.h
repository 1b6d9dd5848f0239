#pragma once

#include "Data/Device/IPermissionService.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

/// Asks the system for one permission, a frame after it is enabled. It starts out disabled.
// The service below is handed both requesters, so there are no components that only hold one of them
// (RequestMicrophoneAccessAnalyticsScript, ARRequestCameraAccessHandlerScript): they would do nothing.
class RequestAccessScript final : public Component {
public:
    explicit RequestAccessScript(PermissionType type) : _type(type) {}
    void Construct(Permissions& permissions, IPermissionPrompt& prompt);

    /// Tells whether the permission is granted.
    Event<bool> OnPermissionRequestDone;

    bool IsPermissionGranted() const { return _permissions->IsGranted(_type); }
    /// Also drops the listeners.
    void Disable();

private:
    void OnAttach() override { SetEnabled(false); }
    void OnEnable() override { Request(WhileEnabled()); }
    Task<> Request(Lifetime);

    PermissionType _type;
    Permissions* _permissions = nullptr;
    IPermissionPrompt* _prompt = nullptr;
};

/// Turns the reports of the two requesters into commands.
class PermissionServiceImplScript final : public Component, public IPermissionService {
public:
    PermissionServiceImplScript(RequestAccessScript& camera, RequestAccessScript& microphone)
        : _requestCameraAccess(camera), _requestMicrophoneAccess(microphone) {}
    void Construct(Permissions& permissions) { _permissions = &permissions; }

    std::shared_ptr<AsyncActionCommand<bool>> RequestPermission(PermissionType type) override;
    bool IsPermissionGranted(PermissionType type) const override { return RequesterOf(type).IsPermissionGranted(); }
    bool IsPermissionShouldNeverAsk(PermissionType type) const override { return _permissions->IsNeverAskAgain(type); }
    bool IsCameraPermissionGranted() const { return IsPermissionGranted(PermissionType::Camera); }
    bool IsMicrophonePermissionGranted() const { return IsPermissionGranted(PermissionType::Microphone); }

private:
    RequestAccessScript& RequesterOf(PermissionType type) const;

    RequestAccessScript& _requestCameraAccess;
    RequestAccessScript& _requestMicrophoneAccess;
    Permissions* _permissions = nullptr;
};

} // namespace Brindle
