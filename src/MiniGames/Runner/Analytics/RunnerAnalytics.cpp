/*
 * Listens on the event bus and turns what it hears into analytics events. Subscribe ties each bus
 * event to a handler, which unpacks the message, checks it and logs the result. The start, boost
 * and lane messages carry a map of std::any, the finished run carries a RunDictionary, and an
 * interruption carries a plain string. Two flags hold the tutorial events to one log each.
 */
#include "MiniGames/Runner/Analytics/RunnerAnalytics.h"

#include "Data/Runs/RunHistory.h"
#include "Engine/Core/EventBus.h"
#include "Learning/Session/Impression.h"
#include "MiniGames/Runner/Play/RunnerGameSessionData.h"
#include "MiniGames/Runner/World/RunnerPlayerScript.h"
#include "Services/Analytics/Analytics.h"

#include <any>
#include <map>

namespace Brindle::Runner {

using namespace RunnerAnalyticsEvents;

namespace {

using EventData = std::map<std::string, std::any>;

// A missing key gives T{}, so 0, false or an empty string. A key that is there must hold exactly
// T: a value stored as const char* and read as std::string makes any_cast throw std::bad_any_cast.
template <class T>
T ValueOf(const EventData& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? T{} : std::any_cast<T>(found->second);
}

std::string BooleanText(bool value) {
    return value ? "True" : "False";
}

} // namespace

void RunnerAnalytics::Subscribe() {
    // Dropping the earlier listeners first keeps a second call from logging each event twice.
    _subscribed.Reset();
    EventBus::Listen(GameStarted, _subscribed, [this](const BusMessage& message) { OnRunStarted(message); });
    EventBus::Listen(MiniGameLearningAdaptivityEvents::GameSessionFinished, _subscribed,
                     [this](const BusMessage& message) { OnRunFinished(message); });
    EventBus::Listen(RunnerPlayerEvents::PlayerBoostFinished, _subscribed,
                     [this](const BusMessage& message) { OnBoostFinished(message); });
    EventBus::Listen(RunnerPlayerEvents::PlayerLaneSwitched, _subscribed,
                     [this](const BusMessage& message) { OnLaneSwitched(message); });
    EventBus::Listen(Interrupted, _subscribed, [this](const BusMessage& message) { OnInterrupted(message); });
    for (const char* tap :
         {TappedSpaceship, TappedTarget, TappedObstacle, TappedProgressBar, TappedFriendlyCharacter}) {
        // A tap is logged under the name it arrived by, and its message is ignored. The lambda
        // keeps its own copy of the name.
        const std::string name = tap;
        EventBus::Listen(tap, _subscribed, [this, name](const BusMessage&) { _analytics.LogEvent(name); });
    }
}

void RunnerAnalytics::OnRunStarted(const BusMessage& message) {
    const auto* data = message.Get<EventData>();
    if (!data) {
        return;
    }
    _analytics.LogEventWithParam(GameStarted, {{SourceParam, ValueOf<std::string>(*data, SourceParam)},
                                               {LoadTimeParam, ValueOf<int>(*data, LoadTimeParam)}});
}

void RunnerAnalytics::OnRunFinished(const BusMessage& message) {
    // Leaving from the pause screen sends the event without a dictionary: that is no finished run.
    const auto* data = message.Get<RunDictionary>();
    if (!data) {
        return;
    }
    // A value counts only if it is there and is a 64-bit integer; any other type is treated like a
    // missing key. The cast to int expects totals that fit an int.
    const auto value = [&](const char* key) -> std::optional<int> {
        const auto found = data->find(key);
        if (found == data->end() || !found->second.Is<std::int64_t>()) {
            return std::nullopt;
        }
        return static_cast<int>(found->second.As<std::int64_t>());
    };
    const auto runTime = value(RunnerGameSessionData::TotalRunTimeInSecondsKey);
    const auto mistakes = value(RunnerGameSessionData::TotalFailedItemsKey);
    const auto coins = value(RunnerGameSessionData::TotalCoinsEarnedKey);
    const auto stars = value(RunnerGameSessionData::TotalStarsEarnedKey);
    const auto delta = value(RunnerGameSessionData::SystemDeltaTimeKey);
    // One missing value drops the whole event, so no run is logged half filled. The test is on the
    // optional, not on the number: a run with 0 mistakes is still logged.
    if (!runTime || !mistakes || !coins || !stars || !delta) {
        return;
    }
    _analytics.LogEventWithParam(RunFinished, {{RunTimeParam, *runTime},
                                               {MistakesParam, *mistakes},
                                               {CoinsParam, *coins},
                                               {StarsParam, *stars},
                                               {TimeDeltaParam, *delta}});
}

void RunnerAnalytics::OnBoostFinished(const BusMessage& message) {
    const auto* data = message.Get<EventData>();
    if (!data) {
        return;
    }
    const int duration = ValueOf<int>(*data, RunnerPlayerEvents::BoostDurationKey);
    // A message without the tutorial key reads as false and is logged as an ordinary boost, every
    // time. In the tutorial, exchange returns the old flag and sets it in one step, so only the
    // first boost passes.
    if (!ValueOf<bool>(*data, RunnerPlayerEvents::TutorialModeKey)) {
        _analytics.LogEventWithParam(BoostUsed, {{BoostDurationParam, duration}});
    } else if (!std::exchange(_wasTutorialBoostUsageLogged, true)) {
        _analytics.LogEventWithParam(
            TutorialBoostUsed,
            {{PointerShownParam, BooleanText(ValueOf<bool>(*data, RunnerPlayerEvents::PointerShownKey))},
             {BoostDurationParam, duration}});
    }
}

void RunnerAnalytics::OnLaneSwitched(const BusMessage& message) {
    const auto* data = message.Get<EventData>();
    // The order of the tests matters. The flag is set only when the first two have passed, so a
    // lane switch outside the tutorial does not use up the one log.
    if (!data || !ValueOf<bool>(*data, RunnerPlayerEvents::TutorialModeKey) ||
        std::exchange(_wasTutorialLaneSwitchedLogged, true)) {
        return;
    }
    _analytics.LogEventWithParam(
        LaneSwitched, {{ObstacleHitParam, BooleanText(ValueOf<bool>(*data, RunnerPlayerEvents::FromObstacleKey))},
                       {PointerShownParam, BooleanText(ValueOf<bool>(*data, RunnerPlayerEvents::PointerShownKey))}});
}

void RunnerAnalytics::OnInterrupted(const BusMessage& message) {
    const auto* kind = message.Get<std::string>();
    // A message without a string is still logged, with an empty kind.
    _analytics.LogEventWithParam(Interrupted, {{InterruptionParam, kind ? *kind : std::string()}});
}

} // namespace Brindle::Runner
