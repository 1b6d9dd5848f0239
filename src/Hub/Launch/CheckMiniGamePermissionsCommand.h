#pragma once

#include "Foundation/Commands/Command.h"
#include "Foundation/Games/MiniGameId.h"
#include "Platform/Device/Permissions.h"

namespace Brindle {
class IPermissionService;
class RequestAccessUIScript;
} // namespace Brindle

namespace Brindle::Hub {

/// The data of "permission_request_shown": its keys in the order in which the servers expect them.
/// It is emitted under `WrapperAnalyticsEvents::PermissionRequestProcessed`.
using PermissionRequestData = std::vector<std::pair<std::string, std::string>>;

/// Makes sure that a game may use the camera or the microphone before it opens. It completes when the game may open,
/// and is cancelled, calling `onPermissionDenied`, when the permission was not given.
class CheckMiniGamePermissionsCommand final : public Command {
public:
    CheckMiniGamePermissionsCommand(IPermissionService& permissionService,
                                    const MiniGameIdCatalogueSO& miniGameIdCatalogue, MiniGameIdSO miniGameId,
                                    RequestAccessUIScript& ui, std::function<void()> onPermissionDenied)
        : _permissionService(permissionService), _miniGameIdCatalogue(miniGameIdCatalogue),
          _miniGameId(std::move(miniGameId)), _ui(ui), _onPermissionDenied(std::move(onPermissionDenied)) {}

    /// The permission that the game needs, if any.
    static std::optional<PermissionType> NeededPermission(const MiniGameIdCatalogueSO& catalogue,
                                                          const MiniGameIdSO& miniGameId);

protected:
    void HandleStart() override;
    void HandleCancel() override;

private:
    Task<> AskForPermission(Lifetime run, PermissionType type);
    void ProcessResult(PermissionType type, bool isGranted);

    IPermissionService& _permissionService;
    const MiniGameIdCatalogueSO& _miniGameIdCatalogue;
    MiniGameIdSO _miniGameId;
    RequestAccessUIScript& _ui;
    std::function<void()> _onPermissionDenied;
};

} // namespace Brindle::Hub
