#pragma once

#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "Platform/Backend/DocumentValue.h"

namespace Brindle {

/// A game's own result values. Every game emits exactly this type as the data of "game_session_finished".
using RunDictionary = DocumentMap;

/// The run under way, which the launcher fills in.
struct RunsHistoryDataScriptableObject {
    /// An instant, so `Time::UtcNow()`. Absent when no run is under way.
    std::optional<DateTime> RunStart;
    std::string MiniGameId;
};

/// One finished run.
struct MiniGameRunHistoryEntity {
    std::string AppVersion;
    DateTime RunStart;
    std::string MiniGameId;
    std::optional<RunDictionary> RunData;
    ImpressionList NodesImpressions;
};

class IMiniGameRunHistoryRepository {
public:
    virtual ~IMiniGameRunHistoryRepository() = default;

    /// Completes once the write is issued.
    virtual Task<MiniGameRunHistoryEntity> AddMiniGameRunHistory(std::string userId,
                                                                 MiniGameRunHistoryEntity entity) = 0;
};

/// Records finished runs under the signed-in user. Without one, a run is logged and skipped.
class IMiniGameRunHistoryService {
public:
    virtual ~IMiniGameRunHistoryService() = default;

    virtual Task<MiniGameRunHistoryEntity> SaveMiniGameRunHistory(MiniGameRunHistoryEntity entity) = 0;
    /// Copies all that it needs at once, and needs no waiter. It fails when no run is under way.
    virtual Task<MiniGameRunHistoryEntity> ProcessRunHistoryData(LearningSessionPtr currentLearningAdaptivity,
                                                                 std::optional<RunDictionary> runData) = 0;
};

} // namespace Brindle
