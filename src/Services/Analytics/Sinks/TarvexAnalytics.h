/*
 * Declares a sink that is both a queue of stored queries and a receiver of events and attributes.
 * The logging methods build a TarvexEvent through CreateRecord, the queue keeps it, and SendEvent
 * completes and sends it. The sink holds references to most of its services, so they must outlive
 * it and any send that is still running.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "Platform/Storage/JsonLinesFile.h"
#include "Services/Analytics/IAnalytics.h"
#include "Services/Analytics/Queue/EventQueue.h"

namespace Brindle {

class DebugStatsScript;
class IConnectivity;
class IDeviceInformation;
class IHttpClient;
class ISharedDataService;
struct AppBuild;

struct TarvexEvent {
    // The stored file ends after the last record, and the lost count is back at NoneLost after a
    // load. Decode also accepts files without the count, so turning this on would not make old
    // files unreadable.
    static constexpr bool StoresLostCount = false;

    /// From the '?' to a final '&'.
    std::string StaticEventQuery;
    // When the event was logged. It is kept apart from the query because the lag is measured from
    // it at sending.
    DateTime TimeStampUtc;

    void Write(BinaryWriter& writer) const;
    static TarvexEvent Read(BinaryReader& reader);
};

/// The sink for the maker's own endpoint. Each event is one GET, whose query is fixed when the event is logged.
class TarvexAnalytics final : public EventQueue<TarvexEvent>, public IAnalytics {
public:
    TarvexAnalytics(const AnalyticsConfigScriptableObject& config, FileStore& files, IHttpClient& http,
                    Lazy<ISharedDataService> sharedDataService, const AppBuild& build, DebugStatsScript* debugStats,
                    IConnectivity& connectivity, IDeviceInformation& device);

    void LogEventWithParam(const std::string& eventId, const EventParameters& parameters) override;
    void SetAttribute(const std::string& name, const std::optional<std::string>& value) override;
    void SetAttributes(const AnalyticsAttributes& attributes) override;

private:
    TarvexEvent CreateRecord(std::string_view eventId, const EventParameters& parameters) override;
    Task<bool> SendEvent(TarvexEvent record) override;

    void AppendUserFields(std::string& query) const;
    void AppendDeviceFields(std::string& query) const;
    // In megabytes, or -1 if the device cannot tell.
    std::int64_t GetAvailableDiskSpace() const;
    std::string GetConnectivityType() const;

    TarvexAnalyticsConfig _config;
    IHttpClient& _http;
    // Asked for the user at each event, not once at construction.
    Lazy<ISharedDataService> _sharedDataService;
    const AppBuild& _build;
    // May be null, and the frame rate is then reported as 0.
    DebugStatsScript* _debugStats;
    IConnectivity& _connectivity;
    IDeviceInformation& _device;
    JsonLinesFile _localLog;
    /// In the order in which the names were first set.
    std::vector<std::pair<std::string, std::string>> _passedParameters;
};

} // namespace Brindle
