/*
 * Holds the names of the runner's analytics events and parameters, and the class that listens on
 * the bus and logs them. Some names serve on both sides, as the bus event heard and as the event
 * logged; others are only logged, while the bus event behind them has a name from elsewhere.
 */
#pragma once

#include "Engine/Core/Lifetime.h"

namespace Brindle {
class Analytics;
struct BusMessage;
} // namespace Brindle

namespace Brindle::Runner {

namespace RunnerAnalyticsEvents {
// Both heard on the bus and logged, so a change to this text changes what senders must use as well
// as what analytics receives.
inline constexpr char GameStarted[] = "runner_run_started";
inline constexpr char SourceParam[] = "source";
inline constexpr char LoadTimeParam[] = "ux_loader_time";
inline constexpr char WrapperValue[] = "wrapper";
inline constexpr char EndgameValue[] = "endgame";
// Only logged; the trigger is GameSessionFinished.
inline constexpr char RunFinished[] = "runner_run_finished";
inline constexpr char RunTimeParam[] = "run_time";
inline constexpr char MistakesParam[] = "mistakes";
inline constexpr char CoinsParam[] = "coins";
inline constexpr char StarsParam[] = "stars";
inline constexpr char TimeDeltaParam[] = "system_time_delta";
inline constexpr char LaneSwitched[] = "runner_tutorial_lane_switched";
inline constexpr char ObstacleHitParam[] = "obstacle_hit";
inline constexpr char PointerShownParam[] = "pointer_shown";
inline constexpr char BoostUsed[] = "runner_boost_used";
inline constexpr char TutorialBoostUsed[] = "runner_tutorial_boost_used";
inline constexpr char BoostDurationParam[] = "boost_duration";
inline constexpr char TappedProgressBar[] = "runner_progress_bar_tapped";
inline constexpr char TappedTarget[] = "runner_target_tapped";
inline constexpr char TappedObstacle[] = "runner_obstacle_tapped";
inline constexpr char TappedSpaceship[] = "runner_spaceship_tapped";
inline constexpr char Interrupted[] = "runner_voiceover_interrupted";
inline constexpr char InterruptionParam[] = "interrupted_voiceover_type";
inline constexpr char TappedFriendlyCharacter[] = "runner_fc_icon_tapped";
} // namespace RunnerAnalyticsEvents

/// Turns the runner's bus events into analytics. Each tutorial event is logged once for the scene.
class RunnerAnalytics final : public Owner {
public:
    // Only a reference is kept, so the analytics must outlive this object.
    explicit RunnerAnalytics(Analytics& analytics) : _analytics(analytics) {}

    void Subscribe();
    void Unsubscribe() { _subscribed.Reset(); }

private:
    void OnRunStarted(const BusMessage& message);
    void OnRunFinished(const BusMessage& message);
    void OnBoostFinished(const BusMessage& message);
    void OnLaneSwitched(const BusMessage& message);
    void OnInterrupted(const BusMessage& message);

    Analytics& _analytics;
    // Neither Subscribe nor Unsubscribe clears these flags, so subscribing again does not log a
    // tutorial event a second time.
    bool _wasTutorialBoostUsageLogged = false;
    bool _wasTutorialLaneSwitchedLogged = false;
    // The listeners capture this. As the last member the scope is destroyed first, while the
    // fields they use still exist.
    Scope _subscribed{this};
};

} // namespace Brindle::Runner
