/*
 * Turns events and attributes into ready-made requests and puts them in the inherited queue, whose
 * SendEvent override passes them back to the client. CreateRecord and both setters ask CustomerId
 * first, so a record is tied to a customer or to the anonymous id when it is made. A sign-in that
 * comes later does not change records that already wait. The client builds and sends, while the
 * choice between its requests is made here.
 */
#include "Services/Analytics/Sinks/CustomerIOAnalytics.h"

#include "Data/Local/UserData.h"
#include "Engine/Core/Json.h"
#include "Foundation/Utils/DateUtils.h"
#include "Services/Accounts/IAuthentication.h"
#include "Services/Analytics/AnonymousIdSaveController.h"

namespace Brindle {

namespace {

// GetTrackNonCustomerEventData writes the same key as a literal, so the two must stay equal. It
// starts in lower case, so WithCamelCaseKeys leaves it alone.
constexpr char AnonymousIdParam[] = "anonymous_id";

bool Ignores(const std::string& name) {
    return IgnoreAttribute(name, {"user_id", "gpa_v", "gps_v"});
}

// A time goes out as whole Unix seconds in text: one day after the epoch gives "86400". Other
// types take the form that the other sinks use too.
std::string ConvertToString(const AnalyticsAttribute& value) {
    const DateTime* time = std::get_if<DateTime>(&value);
    return time ? std::to_string(DateUtils::ToUnixTimeSeconds(*time)) : AttributeText(value);
}

} // namespace

CustomerIOAnalytics::CustomerIOAnalytics(const AnalyticsConfigScriptableObject& config, FileStore& files,
                                         IHttpClient& http, UserData& userData, AnonymousIdSaveController& anonymousId)
    : EventQueue(config.CustomerIOAnalyticsConfig.EventQueueSettings, files), _userData(userData),
      _anonymousId(anonymousId), _client(config.CustomerIOAnalyticsConfig, http, files) {}

void CustomerIOAnalytics::LogEventWithParam(const std::string& eventId, const EventParameters& parameters) {
    AddEventToQueue(CreateRecord(eventId, parameters));
}

void CustomerIOAnalytics::SetAttribute(const std::string& name, const std::optional<std::string>& value) {
    // Without a customer the value is not kept for later, so it has to be set again after a
    // sign-in.
    if (const auto customerId = CustomerId(); customerId && !Ignores(name)) {
        AddEventToQueue(_client.GetIdentifyData(*customerId, {{name, value}, {AnonymousIdParam, _anonymousId.Id()}}));
    }
}

void CustomerIOAnalytics::SetAttributes(const AnalyticsAttributes& attributes) {
    const auto customerId = CustomerId();
    if (!customerId) {
        return;
    }
    // One request carries the whole set. It is queued even if the loop skips every attribute, and
    // then still pairs the customer with the anonymous id.
    Json data = {{AnonymousIdParam, _anonymousId.Id()}};
    for (const auto& [name, value] : attributes) {
        if (!Ignores(name)) {
            data[name] = ConvertToString(value);
        }
    }
    AddEventToQueue(_client.GetIdentifyData(*customerId, data));
}

CustomerIOEvent CustomerIOAnalytics::CreateRecord(std::string_view eventId, const EventParameters& parameters) {
    const Json data = ParametersAsJson(parameters);
    // Taken when the event is logged, so an event that waits in the queue keeps its own time.
    const std::int64_t timestamp = DateUtils::ToUnixTimeSeconds(Time::UtcNow());
    const auto customerId = CustomerId();
    return customerId ? _client.GetTrackEventData(eventId, data, timestamp, *customerId)
                      : _client.GetTrackNonCustomerEventData(eventId, data, timestamp, _anonymousId.Id());
}

std::optional<std::string> CustomerIOAnalytics::CustomerId() const {
    const std::string email = _userData.CityWrapper.Email();
    // An account under the shared anonymous name counts as no customer. Otherwise all such players
    // would merge into one.
    return email.empty() || email == AnonymousAccountName ? std::nullopt : std::optional(email);
}

} // namespace Brindle
