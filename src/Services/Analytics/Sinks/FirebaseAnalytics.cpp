/*
 * Writes events and user properties as JSON lines to a local log. Events pass through a status
 * check, a name check and a conversion of their parameters. Attributes skip those steps: they are
 * filtered by name and meet in SetUserProperty. An event line has the keys "event" and "params", a
 * property line "property" and "value", which is how a reader tells them apart.
 */
#include "Services/Analytics/Sinks/FirebaseAnalytics.h"

#include "Data/StartUp/FirebaseInitializer.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle {

namespace {

// Compared with a size in bytes: 40 passes, 41 is reported.
constexpr size_t LongestEventName = 40;

bool Ignores(const std::string& name) {
    return IgnoreAttribute(name, {"email", "gpa_v", "gps_v"});
}

// Only reports. The caller logs the event under the same name whatever is found here, and one name
// can cause several errors.
void ValidateEventName(std::string_view name) {
    if (name.size() > LongestEventName) {
        CDebug::LogError("Firebase event name length is too long: {}", name);
    }
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    if (!std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; })) {
        CDebug::LogError("Firebase event name contains forbidden character(s): {}", name);
    }
    if (name.starts_with("firebase_") || name.starts_with("google_") || name.starts_with("ga_")) {
        CDebug::LogError("Firebase event name contains forbidden prefix: {}", name);
    }
}

Json CreateFirebaseParameters(const EventParameters& parameters) {
    Json converted = ParametersAsJson(parameters);
    // Iterating by reference changes the values in place. Only booleans at the top level become
    // text, while numbers keep their JSON type.
    for (Json& value : converted) {
        if (value.is_boolean()) {
            value = value.get<bool>() ? "True" : "False";
        }
    }
    return converted;
}

} // namespace

FirebaseAnalytics::FirebaseAnalytics(FirebaseInitializer& firebase, FileStore& files)
    : _firebase(firebase), _log(files, "Analytics/firebase.jsonl") {}

void FirebaseAnalytics::LogEventWithParam(const std::string& eventId, const EventParameters& parameters) {
    // An event that comes too early is dropped, not kept for later.
    if (_firebase.CurrentStatus() != FirebaseInitializer::Status::Initialized) {
        CDebug::LogWarning("Firebase not initialized!");
        return;
    }
    ValidateEventName(eventId);
    _log.Append({{"event", eventId}, {"params", CreateFirebaseParameters(parameters)}});
}

void FirebaseAnalytics::SetAttribute(const std::string& name, const std::optional<std::string>& value) {
    if (!Ignores(name)) {
        // These two names are stored with another prefix: "utm_source" becomes "custom_source" and
        // "utm_campaign" becomes "custom_campaign".
        const bool isCampaign = name == "utm_source" || name == "utm_campaign";
        SetUserProperty(isCampaign ? ReplaceAll(name, "utm", "custom") : name, value);
    }
}

void FirebaseAnalytics::SetAttributes(const AnalyticsAttributes& attributes) {
    for (const auto& [name, value] : attributes) {
        if (!Ignores(name)) {
            SetUserProperty(name, AttributeText(value));
        }
    }
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    _log.Append({{"property", name}, {"value", value}});
}

} // namespace Brindle
