/*
 * Sets the frame rate and lets at most one loading-time recording run at a time on the telemetry
 * it is given. Initialize starts the telemetry at the end of the frame, and the start and stop
 * calls pair up through the optional handle.
 */
#include "Services/Device/AndroidPerformanceTunerManager.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Application.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle {

namespace {

constexpr int TargetFrameRate = 30;
constexpr int InterLevelLoadingState = 5;

} // namespace

void AndroidPerformanceTunerManager::Initialize() {
    Application::SetTargetFrameRate(TargetFrameRate);
    StartTuner();
}

void AndroidPerformanceTunerManager::StartRecordingOfSceneLoadingTime(int sceneIndex) {
    if (!_recording) {
        // The number sent is one above the scene index, so scene 0 is recorded as 1.
        _recording = _tuner.StartRecordingLoadingTime(InterLevelLoadingState, sceneIndex + 1);
    }
}

void AndroidPerformanceTunerManager::StopRecordingOfLoadingTime() {
    // The handle is emptied as it is taken, so a second stop does nothing and a new recording can
    // start.
    if (const auto recording = std::exchange(_recording, std::nullopt)) {
        _tuner.StopRecordingLoadingTime(*recording);
    }
}

Task<> AndroidPerformanceTunerManager::StartTuner() {
    co_await EndOfFrame();
    // The telemetry is started by the argument of this log call, so removing the line would leave
    // it unstarted.
    CDebug::Log("[TUNER]: Android Performance Tuner started with code: {}", _tuner.Start());
    _tuner.Uploaded.Add(this, [](const std::string& request) {
        Log::Info("[TUNER]: Telemetry uploaded with request name: " + request);
    });
}

} // namespace Brindle
