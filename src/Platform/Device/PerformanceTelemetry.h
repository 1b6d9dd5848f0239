#pragma once

#include "Engine/Core/Event.h"

#include <cstdint>
#include <string>

namespace Brindle {

/// A service that collects frame and loading times.
class IPerformanceTelemetry {
public:
    using RecordingHandle = std::uint64_t;

    virtual ~IPerformanceTelemetry() = default;

    /// The name of the result code.
    virtual std::string Start() = 0;
    virtual RecordingHandle StartRecordingLoadingTime(int loadingState, int scene) = 0;
    virtual void StopRecordingLoadingTime(RecordingHandle handle) = 0;

    /// With the name of the request.
    Event<std::string> Uploaded;
};

/// Collects nothing.
class NullPerformanceTelemetry final : public IPerformanceTelemetry {
public:
    std::string Start() override { return "Ok"; }
    RecordingHandle StartRecordingLoadingTime(int, int) override { return 0; }
    void StopRecordingLoadingTime(RecordingHandle) override {}
};

} // namespace Brindle
