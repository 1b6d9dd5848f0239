/*
 * Turns the system's permission prompts into awaitable answers. RequestPermission enables the
 * requester for the type, whose Request prompts if need be and raises OnPermissionRequestDone;
 * that event completes the task behind the command.
 */
#include "Data/Device/PermissionService.h"

#include "Engine/Async/Waits.h"

namespace Brindle {

void RequestAccessScript::Construct(Permissions& permissions, IPermissionPrompt& prompt) {
    _permissions = &permissions;
    _prompt = &prompt;
}

void RequestAccessScript::Disable() {
    OnPermissionRequestDone.Clear();
    SetEnabled(false);
}

Task<> RequestAccessScript::Request(Lifetime) {
    // SetEnabled starts this before RequestPermission has added its answer listener, so without
    // the wait an already granted permission could be reported too early.
    co_await NextFrame();
    if (!IsPermissionGranted()) {
        co_await _prompt->Ask(_type).Settled();
    }
    // The state is read again, so a refused or failed prompt reports false.
    OnPermissionRequestDone.Invoke(IsPermissionGranted());
}

std::shared_ptr<AsyncActionCommand<bool>> PermissionServiceImplScript::RequestPermission(PermissionType type) {
    RequestAccessScript& requester = RequesterOf(type);
    const TaskSource<bool> answer;
    // The requester is switched off by its answer and not by the command, which may be cancelled or never started.
    if (!requester.IsEnabled()) {
        requester.OnPermissionRequestDone.Add(&requester, &RequestAccessScript::Disable);
        requester.SetEnabled(true);
    }
    // A request made while the requester is enabled skips the block above and shares the pending
    // answer.
    requester.OnPermissionRequestDone.Add(this, [answer](bool isGranted) { answer.SetResult(isGranted); });
    return std::make_shared<AsyncActionCommand<bool>>(this, [answer] { return answer.GetTask(); });
}

RequestAccessScript& PermissionServiceImplScript::RequesterOf(PermissionType type) const {
    switch (type) {
    case PermissionType::Camera: return _requestCameraAccess;
    case PermissionType::Microphone: return _requestMicrophoneAccess;
    }
    throw std::out_of_range("No such permission type");
}

} // namespace Brindle
