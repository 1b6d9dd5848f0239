#pragma once

#include "Engine/Core/Fields.h"
#include "Learning/Entities/UserAppData.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"

namespace Brindle {

struct MiniGameIdCatalogueSO;

/// What a session started with, for a tester to replay.
struct SnapshotData {
    std::string MiniGameId;
    MiniGameInputLearningInfo InputLearningInfo;
    MiniGameOutputLearningInfo OutputLearningInfo;
    LanguageConnectionsPtr Connections;
    /// Null for a game that keeps none.
    UserAppDataPtr MiniGameData;
    LanguageNodeStateList LanguageNodesState;

    Json ToJson() const;
    /// Throws for a key that is missing or of another kind.
    static SnapshotData FromJson(const Json& json, const MiniGameIdCatalogueSO& miniGameIds);
};

} // namespace Brindle
