/*
 * Fills the learning repositories ahead of need, in two stages. CacheCommonData reads what any
 * game may use and guards it with a flag, so one good read serves until the user signs out;
 * CacheMiniGameData reads what a single game needs and has no such guard. The results are not kept
 * here: the calls are made so that LearningAdaptivity has fetched the data. Two of the common
 * reads also report to analytics how long they took.
 */
#include "Hub/Controller/RemoteDataCacheController.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Time.h"
#include "Learning/Core/LearningAdaptivity.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

#include <set>

namespace Brindle::Hub {

using namespace WrapperAnalyticsEvents;

namespace {

constexpr char TotalLoadingTimeParam[] = "total_loading_time";

// Cuts off the fraction instead of rounding: 1.2345 seconds become 1234.
int Milliseconds(double seconds) {
    return static_cast<int>(seconds * 1000);
}

} // namespace

Task<> RemoteDataCacheController::CacheCommonData() {
    if (_isCached) {
        return CompletedTask();
    }
    // Raised before the read starts, so a call that comes during the read starts no second one.
    // That caller gets a completed task, not the running one, and can't tell from it when the data
    // is there.
    _isCached = true;
    return ReadCommonData();
}

Task<> RemoteDataCacheController::ReadCommonData() {
    const Task<> read = WhenAll(LoadMiniGameLearningInfos(), LoadAllLanguageNodes(),
                                Task<>(_learningAdaptivity.GetLanguageNodeStates()));
    // Settled waits without throwing, which leaves room to lower the flag; the second await below
    // then passes the failure on to the caller.
    co_await read.Settled();
    if (!read.IsSucceeded()) {
        // A read that failed must not count as done, or the next hub would go on without the data.
        _isCached = false;
    }
    co_await read;
}

Task<> RemoteDataCacheController::LoadMiniGameLearningInfos() {
    const double start = Time::RealTime();
    const Task<> read = _learningAdaptivity.GetMiniGameLearningInfos();
    // Begun before the read is awaited, so that it can count frames while the read runs. Awaiting
    // the read first would leave it nothing to count.
    const Task<double> loaderTime = CalculateLoadingScreenTime(read);
    co_await read;
    const double totalTime = Time::RealTime() - start;
    _analytics.LogEventWithParam(OnWrapperMiniGameDataReceived, {{TotalLoadingTimeParam, Milliseconds(totalTime)},
                                                                 {LoadTimeParam, Milliseconds(co_await loaderTime)}});
}

// Adds up the frames at whose end the loader is locked. If a read spans ten frames of 0.1 seconds
// and the loader is locked in four of them, the result is 0.4. A read that is already done gives
// 0.
Task<double> RemoteDataCacheController::CalculateLoadingScreenTime(Task<> read) {
    double loaderTime = 0;
    while (!read.IsDone()) {
        co_await EndOfFrame();
        if (_loader.IsLocked()) {
            loaderTime += Time::DeltaTime();
        }
    }
    co_return loaderTime;
}

Task<> RemoteDataCacheController::LoadAllLanguageNodes() {
    const double start = Time::RealTime();
    co_await _learningAdaptivity.GetAllLanguageNodes();
    _analytics.LogEventWithParam(OnWrapperLanguageModelReceived,
                                 {{TotalLoadingTimeParam, Milliseconds(Time::RealTime() - start)}});
}

Task<> RemoteDataCacheController::CacheMiniGameData(MiniGameIdSO miniGameId) {
    const MiniGameLearningInfoPtr info = co_await _learningAdaptivity.GetMiniGameLearningInfo(miniGameId.Value);
    // A set, because groups can share nodes: each identifier is asked for once. Without learning
    // info it stays empty, and both requests below are still made.
    std::set<std::string> contentIdentifiers;
    if (info) {
        for (const MiniGameLearningDataGroup& group : info->LearningDataGroups) {
            if (!group.GlobalLanguageNodesProvider) {
                continue;
            }
            const LanguageNodeList nodes =
                co_await group.GlobalLanguageNodesProvider->Provide({.LearningAdaptivity = _learningAdaptivity});
            for (const auto& node : nodes) {
                contentIdentifiers.insert(node->ContentIdentifier);
            }
        }
    }
    co_await WhenAll(_learningAdaptivity.GetLanguageNodeStatesByContentIdentifiers(
                         {contentIdentifiers.begin(), contentIdentifiers.end()}),
                     _learningAdaptivity.GetAllImpressionHistory());
}

} // namespace Brindle::Hub
