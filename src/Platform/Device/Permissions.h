#pragma once

#include "Engine/Async/Task.h"

namespace Brindle {

class FileStore;

enum class PermissionType { Camera, Microphone };

enum class PermissionState { Denied, Granted, NeverAskAgain };

/// What the grown-up has allowed. Like a phone's permissions, it outlasts restarts and the wiping of the app's
/// records. Everything starts as `Denied`.
class Permissions {
public:
    explicit Permissions(FileStore& files);

    PermissionState State(PermissionType type) const { return _states[static_cast<int>(type)]; }
    bool IsGranted(PermissionType type) const { return State(type) == PermissionState::Granted; }
    bool IsNeverAskAgain(PermissionType type) const { return State(type) == PermissionState::NeverAskAgain; }
    void SetState(PermissionType type, PermissionState state);

private:
    FileStore& _files;
    PermissionState _states[2] = {};
};

/// The system's permission dialog.
class IPermissionPrompt {
public:
    virtual ~IPermissionPrompt() = default;

    /// Completes, with the answer in `Permissions`, when the dialog closes and the app has the focus again. It does so
    /// on a later frame, also when "never ask again" refuses without showing anything.
    virtual Task<> Ask(PermissionType type) = 0;
};

} // namespace Brindle
