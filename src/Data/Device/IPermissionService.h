#pragma once

#include "Foundation/Commands/ActionCommands.h"
#include "Platform/Device/Permissions.h"

namespace Brindle {

/// Answers and requests the camera and microphone permissions.
class IPermissionService {
public:
    virtual ~IPermissionService() = default;

    /// The request begins at once. The command is not started yet; its value tells whether permission was granted.
    virtual std::shared_ptr<AsyncActionCommand<bool>> RequestPermission(PermissionType type) = 0;
    virtual bool IsPermissionGranted(PermissionType type) const = 0;
    virtual bool IsPermissionShouldNeverAsk(PermissionType type) const = 0;
};

} // namespace Brindle
