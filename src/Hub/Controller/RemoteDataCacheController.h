#pragma once

#include "Engine/Async/Task.h"
#include "Foundation/Games/MiniGameId.h"
#include "Hub/Launch/IMiniGameDataCache.h"

namespace Brindle {
class Analytics;
class AsyncOperationViewControllerScript;
class LearningAdaptivity;
} // namespace Brindle

namespace Brindle::Hub {

/// Reads learning data ahead of time, so that the repositories have it at hand when a game asks.
class RemoteDataCacheController final : public Owner, public IMiniGameDataCache {
public:
    RemoteDataCacheController(LearningAdaptivity& learningAdaptivity, AsyncOperationViewControllerScript& loader,
                              Analytics& analytics)
        : _learningAdaptivity(learningAdaptivity), _loader(loader), _analytics(analytics) {}

    /// Needs a user. Once it has begun, later calls do nothing, unless it failed: then the next call reads again.
    Task<> CacheCommonData();
    /// For when the user has signed out: the next one's data is yet to be read.
    void ForgetCommonData() { _isCached = false; }

    Task<> CacheMiniGameData(MiniGameIdSO miniGameId) override;

private:
    Task<> ReadCommonData();
    Task<> LoadMiniGameLearningInfos();
    Task<> LoadAllLanguageNodes();
    /// The time during which the loader was shown while `read` ran, in seconds.
    Task<double> CalculateLoadingScreenTime(Task<> read);

    LearningAdaptivity& _learningAdaptivity;
    AsyncOperationViewControllerScript& _loader;
    Analytics& _analytics;
    bool _isCached = false;
};

} // namespace Brindle::Hub
