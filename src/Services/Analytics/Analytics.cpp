#include "Services/Analytics/Analytics.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Foundation/Logging/CDebug.h"
#include "Services/Analytics/AnonymousIdSaveController.h"

namespace Brindle {

namespace {

struct AnalyticsWatchers {
    Event<std::string, AnalyticsType, EventParameters> OnAnyEvent;
};

} // namespace

void Analytics::Construct(AnonymousIdSaveController* anonymousId, Named<IAnalytics, "Firebase"> firebase,
                          Named<IAnalytics, "CustomerIO"> customerIO, Named<IAnalytics, "Tarvex"> tarvex,
                          Named<IAnalytics, "ReviewTracker"> reviewTracker) {
    _anonymousId = anonymousId;
    _sinks = {{AnalyticsType::Firebase, firebase.Get()},
              {AnalyticsType::CustomerIO, customerIO.Get()},
              {AnalyticsType::Tarvex, tarvex.Get()},
              {AnalyticsType::ReviewTracker, reviewTracker.Get()}};
    std::erase_if(_sinks, [](const auto& entry) { return !entry.second; });
}

template <class Visit>
void Analytics::ForEachSelected(AnalyticsType mask, Visit visit) const {
    for (const AnalyticsType wanted : EnumValues<AnalyticsType>()) {
        for (const auto& [type, sink] : _sinks) {
            if (type == wanted && IsFlagSet(mask, type)) {
                visit(*sink, type);
            }
        }
    }
}

void Analytics::LogEvent(const std::string& eventId, AnalyticsType analyticsType) {
    LogEventWithParam(eventId, analyticsType, {});
}

void Analytics::LogEventWithParam(const std::string& eventId, const EventParameters& parameters) {
    LogEventWithParam(eventId, AllAnalyticsSinks, parameters);
}

void Analytics::LogEventWithParam(const std::string& eventId, AnalyticsType analyticsType,
                                  const EventParameters& parameters) {
    OnAnyEvent().Invoke(eventId, analyticsType, parameters);
    ForEachSelected(analyticsType,
                    [&](IAnalytics& sink, AnalyticsType) { sink.LogEventWithParam(eventId, parameters); });
}

void Analytics::SetAttribute(const std::string& name, const std::optional<std::string>& value) {
    CDebug::Log("SetAttribute -> {} value -> {}", name, value.value_or(""));
    for (const auto& [type, sink] : _sinks) {
        sink->SetAttribute(name, value);
    }
}

void Analytics::SetAttribute(const std::string& name, const std::optional<std::string>& value,
                             AnalyticsType analyticsType) {
    ForEachSelected(analyticsType, [&](IAnalytics& sink, AnalyticsType type) {
        sink.SetAttribute(name, value);
        CDebug::LogError("SetAttribute -> {} value -> {} for -> {}", name, value.value_or(""), EnumName(type));
    });
}

void Analytics::SetAttributes(const AnalyticsAttributes& attributes) {
    Json json = Json::object();
    for (const auto& [name, value] : attributes) {
        json[name] = std::visit([](const auto& content) { return Json(content); }, value);
    }
    CDebug::Log("SetAttributes -> {}", DumpJson(json));
    for (const auto& [type, sink] : _sinks) {
        sink->SetAttributes(attributes);
    }
}

void Analytics::ResetAnonymousId() {
    if (_anonymousId) {
        _anonymousId->Erase();
    }
}

Event<std::string, AnalyticsType, EventParameters>& Analytics::OnAnyEvent() {
    return Global<AnalyticsWatchers>().OnAnyEvent;
}

} // namespace Brindle
