#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/Container.h"
#include "Services/Analytics/IAnalytics.h"

namespace Brindle {

class AnonymousIdSaveController;

inline constexpr AnalyticsType AllAnalyticsSinks =
    AnalyticsType::CustomerIO | AnalyticsType::Firebase | AnalyticsType::Tarvex | AnalyticsType::ReviewTracker;

/// The one door for analytics. It hands each event to the sinks of its mask, and attributes to all of them:
///
///     _analytics->LogEventWithParam(MazeAnalyticsEvents::RunFinished, {{"coins", 5}, {"source", "menu"}});
///
/// The sinks are the IAnalytics bound under the names of AnalyticsType. Any may be missing, so a test needs only
/// `Bind<Analytics>()`, and can watch OnAnyEvent.
class Analytics final : public IAnalytics, public IAppAnalytics {
public:
    void Construct(AnonymousIdSaveController* anonymousId, Named<IAnalytics, "Firebase"> firebase,
                   Named<IAnalytics, "CustomerIO"> customerIO, Named<IAnalytics, "Tarvex"> tarvex,
                   Named<IAnalytics, "ReviewTracker"> reviewTracker);

    void LogEvent(const std::string& eventId) { LogEvent(eventId, AllAnalyticsSinks); }
    void LogEvent(const std::string& eventId, AnalyticsType analyticsType) override;
    void LogEventWithParam(const std::string& eventId, const EventParameters& parameters) override;
    void LogEventWithParam(const std::string& eventId, AnalyticsType analyticsType, const EventParameters& parameters);

    void SetAttribute(const std::string& name, const std::optional<std::string>& value) override;
    void SetAttribute(const std::string& name, const std::optional<std::string>& value, AnalyticsType analyticsType);
    void SetAttributes(const AnalyticsAttributes& attributes) override;

    /// From here on, anonymous events cannot be tied to the earlier ones.
    void ResetAnonymousId();

    static constexpr bool IsFlagSet(AnalyticsType self, AnalyticsType flag) {
        return (static_cast<int>(flag) & ~static_cast<int>(self)) == 0;
    }

    /// Raised before the sinks get an event, for tools and tests.
    static Event<std::string, AnalyticsType, EventParameters>& OnAnyEvent();

private:
    template <class Visit>
    void ForEachSelected(AnalyticsType mask, Visit visit) const;

    AnonymousIdSaveController* _anonymousId = nullptr;
    /// In the order in which attributes reach them. Events go by rising bit.
    std::vector<std::pair<AnalyticsType, IAnalytics*>> _sinks;
};

} // namespace Brindle
