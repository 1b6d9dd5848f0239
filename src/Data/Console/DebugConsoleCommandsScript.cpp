/*
 * Runs the QA console's commands against the rest of the app. Commands that need a service look it
 * up through _services, so Construct must have run first. Service is for what has to be bound, and
 * TryResolve for what may be absent, in which case that step is skipped. The maze and frame meter
 * commands only emit events on the bus. The longest path is SignOutAndDelete, which has the
 * backend delete the account, wipes the device and then joins SignOut.
 */
#include "Data/Console/DebugConsoleCommandsScript.h"

#include "Data/Configuration/ABTestingController.h"
#include "Data/Console/QaEvents.h"
#include "Data/Contracts/AppServices.h"
#include "Data/Local/UserData.h"
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Text.h"
#include "Foundation/DevTools/DebugStats.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Entities/UserServices.h"
#include "Platform/Backend/AccountPickers.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Device/SystemServices.h"
#include "Platform/Device/ThermalSensor.h"
#include "Platform/Storage/FileStore.h"
#include "Platform/Storage/Preferences.h"

#include <algorithm>

namespace Brindle {

namespace {

constexpr char NoUser[] = "Current user is not set";
constexpr char DeletionLock[] = "SignOutAndDelete";

/// These stand for the server and for the operating system, which no app can wipe.
bool OutlastsWipe(std::string_view fileName) {
    // Compared as prefixes, so the first entry also keeps a name such as backend.db-journal, and
    // the last keeps every name that begins with a dot.
    constexpr std::array Prefixes{"backend.db", "device-id", "Permissions", "."};
    return std::ranges::any_of(Prefixes, [&](const char* prefix) { return fileName.starts_with(prefix); });
}

bool LooksLikeSnapshot(std::string_view name) {
    return Contains(name, SessionSnapshotsController::NameMarker);
}

// The command resolves its services inside the try block, so a failure to find the controller is
// logged like a failure of the controller itself. The verb only fills in the message.
void TrySnapshotCommand(std::string_view verb, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        CDebug::LogError("Could not {} the snapshot: {}", verb, error.what());
    }
}

} // namespace

template <class T>
T& DebugConsoleCommandsScript::Service() const {
    return _services->Resolve<T>({}, "the QA console");
}

// Also the last step of SignOutAndDelete. Without a sign-in controller the saved configurations
// are still deleted and the app is still asked to quit.
void DebugConsoleCommandsScript::SignOut() {
    DeleteCachedAbConfigs();
    if (auto* signIn = _services->TryResolve<ISignInController>()) {
        signIn->SignOut();
    }
    Application::RequestQuit();
}

Task<> DebugConsoleCommandsScript::SignOutAndDelete() {
    const IAccounts::User user = Service<IAccounts>().CurrentUser();
    if (!user) {
        CDebug::LogError(NoUser);
        co_return;
    }
    auto* loader = _services->TryResolve<IBlockingLoader>();
    if (loader) {
        loader->SetLock(DeletionLock);
    }
    const auto releaseLoader = [loader] {
        if (loader) {
            loader->ReleaseLock(DeletionLock);
        }
    };
    // The server goes first: if it refuses or the call fails, the device is left as it was and the
    // command can be run again. The hashed id has to be made by now too, since it uses the e-mail
    // address held in UserData, and WipeDevice erases that data.
    if (!co_await ConsoleBackendHelper("delete", user->UserId, HashedReferrerId(user->UserId))) {
        CDebug::LogError("Something went wrong with user deletion went wrong");
        releaseLoader();
        co_return;
    }

    // A locked loader covers the screen for good, so no failure may leave it held.
    try {
        WipeDevice();
        const auto* signIn = _services->TryResolve<ISignInController>();
        // Asked before SignOut, while the controller can still tell how the user signed in.
        if (signIn && signIn->CurrentAuthOption() == AuthenticationOptions::Google) {
            Service<IGoogleSignIn>().SignOut();
        }
        // On success the lock stays held, since this ends by asking the app to quit.
        SignOut();
    } catch (const std::exception& error) {
        CDebug::LogError("Could not finish the user deletion: {}", error.what());
        releaseLoader();
    }
}

// Runs only after the backend has confirmed the deletion. It clears the user in memory first, then
// the preferences, then the files that OutlastsWipe does not keep.
void DebugConsoleCommandsScript::WipeDevice() {
    // What stays in memory would be saved again on the way out.
    Service<ISharedDataService>().SetUser(nullptr);
    Service<UserData>().EraseUserData();

    Service<Preferences>().DeleteAll();
    FileStore& files = Service<FileStore>();
    for (const std::string& name : files.List("")) {
        if (!OutlastsWipe(name)) {
            files.Delete(name);
        }
    }
}

// The strings are taken by value so that the coroutine owns them while it is suspended, when the
// caller's may be gone. Each failure caught below ends as false, so a caller need only test the
// answer.
Task<bool> DebugConsoleCommandsScript::ConsoleBackendHelper(std::string helperTask, std::string userId,
                                                            std::string extra) {
    try {
        const auto call = Service<IBackendFunctions>().Call(
            "ConsoleHelper", {{"task", helperTask}, {"userId", userId}, {"extra", extra}});
        co_await call.Settled();
        const std::optional<DocumentValue> result = call.Result();
        if (!result) {
            CDebug::LogError("The console helper returned nothing");
            co_return false;
        }
        const bool answer = *result == true;
        CDebug::Log("The console helper returned {}", answer);
        co_return answer;
    } catch (const BackendError& error) {
        // Handlers are tried in order, so the specific ones have to stay above the one for
        // std::exception.
        CDebug::LogError("code: {}", error.CodeName());
        CDebug::LogError("message: {}", error.what());
        CDebug::LogError("The call of the console helper failed");
    } catch (const TaskCancelled&) {
        CDebug::LogError("The call of the console helper was cancelled");
    } catch (const std::exception& error) {
        // The embedded backend fails with its storage's own errors too.
        CDebug::LogError("The call of the console helper failed: {}", error.what());
    }
    co_return false;
}

// Gives an empty string where no referrer service is bound, and the deletion call then sends that
// as its extra.
std::string DebugConsoleCommandsScript::HashedReferrerId(const std::string& userId) const {
    auto* referrerIds = _services->TryResolve<IReferrerIds>();
    return referrerIds ? referrerIds->GetHashedReferrerId(userId, Service<UserData>().CityWrapper.Email()) : "";
}

void DebugConsoleCommandsScript::GetReferralId() {
    const IAccounts::User user = Service<IAccounts>().CurrentUser();
    CDebug::Log(user ? "Referral ID: " + HashedReferrerId(user->UserId) : NoUser);
}

void DebugConsoleCommandsScript::GetUserId() {
    const IAccounts::User user = Service<IAccounts>().CurrentUser();
    CDebug::Log("User ID: {}", user ? user->UserId : NoUser);
}

void DebugConsoleCommandsScript::GetDeviceId() {
    CDebug::Log("Device ID: {}", Service<IDeviceInformation>().Description().Id);
}

void DebugConsoleCommandsScript::GetDeviceTemperature() {
    if (const std::optional<float> level = Service<IThermalSensor>().TemperatureLevel()) {
        CDebug::Log("Device temperature: {}", *level);
    }
}

void DebugConsoleCommandsScript::FinishMaze() {
    EventBus::Emit(QaEvents::MazeNext);
}

void DebugConsoleCommandsScript::SetLevelMaze(int level) {
    EventBus::Emit(QaEvents::MazeSetLevel, level);
}

void DebugConsoleCommandsScript::SetRunnerBoostDelay(float seconds) {
    Service<UserData>().Runner.SetBoostReminderDelay(seconds);
}

void DebugConsoleCommandsScript::ThrowException() {
    // Leaves this class uncaught. Pressed from the console, it arrives in Failures::Guard, which
    // wraps each button's action.
    throw std::runtime_error("Test Exception Please Ignore");
}

void DebugConsoleCommandsScript::DeleteCachedAbConfigs() {
    Service<ABTestingController>().DeleteSavedConfigs();
}

void DebugConsoleCommandsScript::CallReview() {
    if (auto* rateAppCaller = _services->TryResolve<IRateAppCaller>()) {
        rateAppCaller->CallRateApp();
    }
}

void DebugConsoleCommandsScript::ShowFpsMeter(bool isEnabled) {
    EventBus::Emit(DebugStatsScript::ShowFpsMeterEvent, isEnabled);
}

void DebugConsoleCommandsScript::SetSessionsSnapshotsEnabled(bool isEnabled) {
    Service<SessionSnapshotsController>().SnapshotsRecordingEnabled = isEnabled;
}

void DebugConsoleCommandsScript::LoadSnapshotFromString(const std::string& snapshotData) {
    TrySnapshotCommand("load", [&] { Service<SessionSnapshotsController>().LoadAndCacheSnapshot(snapshotData); });
}

std::string DebugConsoleCommandsScript::GetSnapshotNameById(int currentSessionId) {
    const std::vector<std::string> names = Service<SessionSnapshotsController>().GetSavedSnapshotsNames();
    // std::ssize is signed, so a negative id is not turned into a huge unsigned number. With three
    // saved names, 2 gives the last one, while 3 gives "InvalidId 3" and -1 gives "InvalidId -1".
    const bool isValid = currentSessionId >= 0 && currentSessionId < std::ssize(names);
    return isValid ? names[currentSessionId] : fmt::format("InvalidId {}", currentSessionId);
}

void DebugConsoleCommandsScript::LoadSnapshot(const std::string& snapshotName) {
    // A name without the marker is dropped here and nothing is logged, because TrySnapshotCommand
    // is not reached.
    if (LooksLikeSnapshot(snapshotName)) {
        TrySnapshotCommand("load",
                           [&] { Service<SessionSnapshotsController>().LoadAndCacheSnapshotByName(snapshotName); });
    }
}

void DebugConsoleCommandsScript::DeleteSnapshot(const std::string& snapshotName) {
    TrySnapshotCommand("delete", [&] { Service<SessionSnapshotsController>().DeleteSavedSnapshot(snapshotName); });
}

void DebugConsoleCommandsScript::GetSnapshotToClipBoard(const std::string& snapshotName) {
    if (LooksLikeSnapshot(snapshotName)) {
        TrySnapshotCommand("copy", [&] {
            // The snapshot is read before SetText is called, so if the read throws, the clipboard
            // keeps what it had.
            Service<IClipboard>().SetText(Service<SessionSnapshotsController>().GetSavedSnapshotAsString(snapshotName));
        });
    }
}

} // namespace Brindle
