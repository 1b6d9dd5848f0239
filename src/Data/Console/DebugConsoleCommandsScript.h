#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {

/// Carries out the QA console's commands. They reach into the whole app and are seldom used, so each takes what it
/// needs from the container when it runs. A snapshot command that cannot be carried out is logged and changes nothing.
class DebugConsoleCommandsScript final : public Component {
public:
    void Construct(Container& services) { _services = &services; }

    /// Also quits.
    void SignOut();
    /// Deletes the account and wipes the device, so that the next start is a first start.
    Task<> SignOutAndDelete();
    Task<bool> ConsoleBackendHelper(std::string helperTask, std::string userId, std::string extra);

    void GetReferralId();
    void GetUserId();
    void GetDeviceId();
    /// Logs nothing where the system reports no temperature.
    void GetDeviceTemperature();

    void FinishMaze();
    void SetLevelMaze(int level);
    void SetRunnerBoostDelay(float seconds);
    void ThrowException();
    void DeleteCachedAbConfigs();
    void CallReview();
    void ShowFpsMeter(bool isEnabled);

    void SetSessionsSnapshotsEnabled(bool isEnabled);
    void LoadSnapshotFromString(const std::string& snapshotData);
    std::string GetSnapshotNameById(int currentSessionId);
    void LoadSnapshot(const std::string& snapshotName);
    void DeleteSnapshot(const std::string& snapshotName);
    void GetSnapshotToClipBoard(const std::string& snapshotName);

private:
    template <class T>
    T& Service() const;
    std::string HashedReferrerId(const std::string& userId) const;
    void WipeDevice();

    Container* _services = nullptr;
};

} // namespace Brindle
