#pragma once

#include "Data/Contracts/AppServices.h"
#include "Platform/Device/PerformanceTelemetry.h"

namespace Brindle {

/// Fixes the frame rate and starts the performance telemetry.
class AndroidPerformanceTunerManager final : public Owner, public IPerformanceTuner {
public:
    explicit AndroidPerformanceTunerManager(IPerformanceTelemetry& tuner) : _tuner(tuner) {}

    void Initialize() override;

    /// Ignored while a recording runs.
    void StartRecordingOfSceneLoadingTime(int sceneIndex);
    void StopRecordingOfLoadingTime();

private:
    Task<> StartTuner();

    IPerformanceTelemetry& _tuner;
    std::optional<IPerformanceTelemetry::RecordingHandle> _recording;
};

} // namespace Brindle
