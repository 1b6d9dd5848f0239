/*
 * Notes each call before waiting for the next frame and reads the configured answer only after it,
 * so the answer can still be changed in between.
 */
#include "Platform/Device/RecordedSystem.h"

#include "Engine/Async/Waits.h"

namespace Brindle {

Task<bool> RecordedSystem::Share(ShareRequest request) {
    Shares.push_back(std::move(request));
    co_await NextFrame();
    co_return CompletesSharing;
}

Task<> RecordedSystem::RequestReview() {
    co_await NextFrame();
    if (FailsReview) {
        throw std::runtime_error("ReviewUnavailable");
    }
}

Task<> RecordedSystem::LaunchReview() {
    ++ReviewsLaunched;
    return RequestReview();
}

Task<> RecordedSystem::OpenSettings() {
    ++SettingsOpened;
    return NextFrame();
}

Task<> RecordedSystem::Ask(PermissionType type) {
    AskedPermissions.push_back(type);
    co_await NextFrame();
    // Only a denied permission takes on the answer; any other state stays as it is.
    if (_permissions.State(type) == PermissionState::Denied) {
        _permissions.SetState(type, PermissionAnswer);
    }
}

} // namespace Brindle
