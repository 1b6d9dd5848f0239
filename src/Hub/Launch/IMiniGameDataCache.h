#pragma once

#include "Engine/Async/Task.h"
#include "Foundation/Games/MiniGameId.h"

namespace Brindle::Hub {

/// Reads a game's learning data ahead of its launch, so that its first session need not wait for the cloud.
class IMiniGameDataCache {
public:
    virtual ~IMiniGameDataCache() = default;

    virtual Task<> CacheMiniGameData(MiniGameIdSO miniGameId) = 0;
};

} // namespace Brindle::Hub
