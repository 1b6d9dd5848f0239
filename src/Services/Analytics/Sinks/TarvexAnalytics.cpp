/*
 * Turns each event into a query string, queues it and later sends it as one request. CreateRecord
 * fixes everything that describes the moment of logging: the parameters, the user, the attributes
 * set so far and the state of the device. CreateFinalQuery adds the two times only when the record
 * is sent, because the lag is not known before. Between the two a record may be stored through
 * Write and Read, so the query must keep its leading '?' and stay printable ASCII. Attributes are
 * not events here: they are remembered and repeated in the events that follow.
 */
#include "Services/Analytics/Sinks/TarvexAnalytics.h"

#include "Engine/Core/Json.h"
#include "Foundation/DevTools/DebugStats.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Utils/DateUtils.h"
#include "Learning/Entities/UserServices.h"
#include "Platform/Device/AppBuild.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Http/PercentEncoding.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Device/Connectivity.h"

namespace Brindle {

namespace {

// The file counts ticks of 100 ns from the year 1, with a bit that marks them as UTC.
constexpr std::int64_t TicksInMillisecond = 10'000;
// The ticks from the year 1 to the Unix epoch: 719,162 days of 864,000,000,000 ticks each.
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
// Bit 62 is about 4.6e18, above the 3.2e18 ticks that the year 9999 reaches, so the mark never
// overlaps the time.
constexpr std::int64_t UtcMark = std::int64_t{1} << 62;

// The first parameter brings the '?' and later ones an '&', so the query must start out empty.
// Names are encoded as well as values, as they can come from callers.
void AppendQueryParameter(std::string& query, std::string_view name, std::string_view value) {
    query += query.empty() ? '?' : '&';
    query += PercentEncode(name);
    query += '=';
    query += PercentEncode(value);
}

// Whole numbers have no decimals and others have three: 3.0 gives "3" and 2.5 gives "2.500".
// 0.0625 becomes 62.5, rounds to 63 and gives "0.063", where formatting alone would give "0.062".
// -0.0004 gives "0.000" without a sign.
std::string FormatDouble(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    // Formatting alone would round halves to even. Adding zero drops the sign of a negative zero.
    return value == std::trunc(value) ? fmt::format("{:.0f}", value + 0.0)
                                      : fmt::format("{:.3f}", std::round(value * 1000) / 1000 + 0.0);
}

// Returns nothing for a parameter that holds no value, and CreateRecord then leaves its name out
// too.
std::optional<std::string> GetParameterValue(const EventParameter& parameter) {
    const auto format = []<class T>(const T& value) -> std::optional<std::string> {
        if constexpr (std::is_same_v<T, double>) {
            return FormatDouble(value);
        } else if constexpr (std::is_integral_v<T>) {
            // bool is an integral type as well, so it comes out as "1" or "0".
            return std::to_string(value);
        } else {
            // Any type that gets here has to convert to an optional string, or this does not
            // compile.
            return value;
        }
    };
    return std::visit(format, parameter.Value());
}

// Adds the times without a separator, as the stored part already ends in '&'. "?event=a&" logged
// at 1000 ms and sent at 3500 ms ends in "event_time=1000&reporting_lag=2500". The lag is worked
// out again on each call, and is negative if the clock was set back in between.
std::string CreateFinalQuery(const TarvexEvent& record) {
    const auto lag = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow() - record.TimeStampUtc);
    return fmt::format("{}event_time={}&reporting_lag={}", record.StaticEventQuery,
                       DateUtils::ToUnixTimeMilliseconds(record.TimeStampUtc), lag.count());
}

} // namespace

void TarvexEvent::Write(BinaryWriter& writer) const {
    // Stores whole milliseconds, which is as fine as event_time gets. One second after the epoch
    // is 10,000,000 ticks on top of TicksAtUnixEpoch, and the mark is added last.
    writer.WriteInt64((ToUnixMilliseconds(TimeStampUtc) * TicksInMillisecond + TicksAtUnixEpoch) | UtcMark);
    writer.WriteText(StaticEventQuery);
}

TarvexEvent TarvexEvent::Read(BinaryReader& reader) {
    // The mask clears the mark and the sign bit above it, which leaves the plain tick count.
    const std::int64_t ticks = reader.ReadInt64() & (UtcMark - 1);
    std::string query = reader.ReadText();
    // Anything else could never be sent, and would block the queue for good.
    if (!query.starts_with('?') || std::ranges::any_of(query, [](char byte) { return byte <= ' ' || byte > '~'; })) {
        // Ends the decoding of the whole file, so LoadBinary sets it aside and drops the records
        // read before this one too. The test above refuses bytes from 128 up whether char is
        // signed or not: they are either negative or greater than '~'.
        throw std::runtime_error("a record is no query");
    }
    return {std::move(query), FromUnixMilliseconds((ticks - TicksAtUnixEpoch) / TicksInMillisecond)};
}

TarvexAnalytics::TarvexAnalytics(const AnalyticsConfigScriptableObject& config, FileStore& files, IHttpClient& http,
                                 Lazy<ISharedDataService> sharedDataService, const AppBuild& build,
                                 DebugStatsScript* debugStats, IConnectivity& connectivity, IDeviceInformation& device)
    : EventQueue(config.TarvexAnalyticsConfig.EventQueueSettings, files), _config(config.TarvexAnalyticsConfig),
      _http(http), _sharedDataService(sharedDataService), _build(build), _debugStats(debugStats),
      _connectivity(connectivity), _device(device), _localLog(files, "Analytics/tarvex.jsonl") {}

void TarvexAnalytics::LogEventWithParam(const std::string& eventId, const EventParameters& parameters) {
    AddEventToQueue(CreateRecord(eventId, parameters));
}

void TarvexAnalytics::SetAttribute(const std::string& name, const std::optional<std::string>& value) {
    const auto known = std::ranges::find(_passedParameters, name, [](const auto& pair) { return pair.first; });
    // A name is kept once and holds its place when its value changes. A null value becomes empty
    // text and does not remove the name, so later events carry "name=".
    if (known == _passedParameters.end()) {
        _passedParameters.emplace_back(name, value.value_or(""));
    } else {
        known->second = value.value_or("");
    }
}

void TarvexAnalytics::SetAttributes(const AnalyticsAttributes& attributes) {
    for (const auto& [name, value] : attributes) {
        SetAttribute(name, AttributeText(value));
    }
}

TarvexEvent TarvexAnalytics::CreateRecord(std::string_view eventId, const EventParameters& parameters) {
    std::string query;
    // Has to come first, as it puts the '?' that Read demands at the start.
    AppendQueryParameter(query, "event", eventId);
    for (const EventParameter& parameter : parameters) {
        if (const auto value = GetParameterValue(parameter)) {
            AppendQueryParameter(query, parameter.Name(), *value);
        }
    }
    // The user is looked up for each event, so a sign-in or sign-out shows from the next event on.
    AppendUserFields(query);
    for (const auto& [name, value] : _passedParameters) {
        AppendQueryParameter(query, name, value);
    }
    AppendDeviceFields(query);
    // CreateFinalQuery continues right after this character.
    query += '&';
    return {std::move(query), Time::UtcNow()};
}

void TarvexAnalytics::AppendUserFields(std::string& query) const {
    const UserPtr user = _sharedDataService->User();
    // With no user loaded, the event goes out without these fields.
    if (!user) {
        return;
    }
    if (!user->Id.empty()) {
        AppendQueryParameter(query, "user_id", user->Id);
    }
    for (const auto& [name, value] : user->InstallLinkParams) {
        // Of the install link's parameters only these two are passed on.
        if (name == "utm_source" || name == "utm_campaign") {
            AppendQueryParameter(query, name, value);
        }
    }
}

void TarvexAnalytics::AppendDeviceFields(std::string& query) const {
    // Without the stats object the field is still sent, as 0.
    AppendQueryParameter(query, "fps", std::to_string(_debugStats ? _debugStats->CurrentFps() : 0));
    AppendQueryParameter(query, "device_id", _device.Description().Id);
    AppendQueryParameter(query, "disk_free_mb", std::to_string(GetAvailableDiskSpace()));
    AppendQueryParameter(query, "platform", "android");
    // A fixed pair: each event carries "android_signup_flow=entering_dressup".
    AppendQueryParameter(query, WrapperAnalyticsEvents::AndroidSignUpFlow, WrapperAnalyticsEvents::EnteringDressUp);
    AppendQueryParameter(query, "build", std::to_string(_build.BuildNumber));
    AppendQueryParameter(query, "connection_type", GetConnectivityType());
}

// A failed query gives -1 instead of an exception, which would otherwise leave CreateRecord and
// lose the event.
std::int64_t TarvexAnalytics::GetAvailableDiskSpace() const {
    try {
        return _device.FreeDiskMegabytes();
    } catch (const std::exception& error) {
        CDebug::LogError("Error while retrieving available disk space: {}", error.what());
        return -1;
    }
}

std::string TarvexAnalytics::GetConnectivityType() const {
    try {
        return _connectivity.GetConnectivityType();
    } catch (const std::exception& error) {
        CDebug::LogWarning("Could not get connectivity type: {}", error.what());
        // Sent as the connection type, so the event survives a failed lookup and the failure can
        // be seen in the data.
        return "Error";
    }
}

Task<bool> TarvexAnalytics::SendEvent(TarvexEvent record) {
    HttpRequest request{.Address = _config.Prefix,
                        .Suffix = CreateFinalQuery(record),
                        .TimeoutSeconds = static_cast<double>(_config.RequestTimeoutSeconds)};
    // With no address configured, the query is also written to a local file. This must happen
    // before the request is moved into Send.
    if (request.Address.empty()) {
        _localLog.Append({{"query", request.Suffix}});
    }
    const HttpResponse response = co_await _http.Send(std::move(request));
    if (!response.IsSuccess()) {
        // With status 0 there is no status to report, so the error text is logged instead.
        CDebug::LogWarning("Error while sending event: {}",
                           response.Status == 0 ? response.ErrorText : fmt::format("status {}", response.Status));
    }
    // Only 200 counts as sent.
    co_return response.Status == 200;
}

} // namespace Brindle
