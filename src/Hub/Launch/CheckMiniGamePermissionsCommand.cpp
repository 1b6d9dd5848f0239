/*
 * Lets a launch go on only when the game has the device permission it needs. HandleStart completes
 * at once if none is needed or it is already granted; otherwise AskForPermission shows a screen of
 * the app, then the system's request, and ProcessResult turns the answer into Complete or Cancel.
 * A refusal at either point ends in Cancel, so the denial callback has its one place in
 * HandleCancel.
 */
#include "Hub/Launch/CheckMiniGamePermissionsCommand.h"

#include "Data/Device/IPermissionService.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/EventBus.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Permissions/RequestAccessUIScript.h"

namespace Brindle::Hub {

std::optional<PermissionType> CheckMiniGamePermissionsCommand::NeededPermission(const MiniGameIdCatalogueSO& catalogue,
                                                                                const MiniGameIdSO& miniGameId) {
    if (miniGameId == catalogue.ARPhoto) {
        return PermissionType::Camera;
    }
    if (miniGameId == catalogue.Maze) {
        return PermissionType::Microphone;
    }
    return std::nullopt;
}

void CheckMiniGamePermissionsCommand::HandleStart() {
    const std::optional<PermissionType> type = NeededPermission(_miniGameIdCatalogue, _miniGameId);
    // The empty case is tested first, so `*type` is read only when there is a value.
    if (!type || _permissionService.IsPermissionGranted(*type)) {
        Complete();
        return;
    }
    AskForPermission(WhileRunning(), *type);
}

void CheckMiniGamePermissionsCommand::HandleCancel() {
    if (_onPermissionDenied) {
        _onPermissionDenied();
    }
}

Task<> CheckMiniGamePermissionsCommand::AskForPermission(Lifetime, PermissionType type) {
    // After an earlier "never ask again" only the system's settings can grant it.
    const RequestAccessUIScript::ChoiceCommand screen =
        _permissionService.IsPermissionShouldNeverAsk(type)
            ? _ui.ShowIfPermissionShouldNeverAskUI(type, _miniGameId.Value)
            : _ui.ShowInitialRequestUI(type, _miniGameId.Value);
    co_await screen;
    // A no on the app's own screen ends the command before the system is asked, and no analytics
    // event is emitted for it.
    if (!screen->Value) {
        Cancel();
        co_return;
    }
    const auto request = _permissionService.RequestPermission(type);
    co_await request;
    ProcessResult(type, request->Value);
}

void CheckMiniGamePermissionsCommand::ProcessResult(PermissionType type, bool isGranted) {
    using namespace WrapperAnalyticsEvents;
    // The "never ask again" state is read after the request, so it includes what the user has just
    // chosen.
    PermissionRequestData parameters{
        {PermissionTypeParam, std::string(EnumName(type))},
        {PermissionContextParam, _miniGameId.Value},
        {PermissionDeniedParam, ToYesNo(!isGranted)},
        {PermissionDoNotAskAgainParam, ToYesNo(_permissionService.IsPermissionShouldNeverAsk(type))},
    };
    // Emitted before the command ends, so the event precedes whatever completion or cancellation
    // sets off.
    EventBus::Emit(PermissionRequestProcessed, std::move(parameters));
    if (isGranted) {
        Complete();
    } else {
        Cancel();
    }
}

} // namespace Brindle::Hub
