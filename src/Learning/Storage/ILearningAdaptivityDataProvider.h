#pragma once

#include "Engine/Async/Task.h"
#include "Learning/Core/MiniGameLearningInfo.h"

#include <string>
#include <vector>

namespace Brindle {

/// What a store does when the user has no state for a node yet.
enum class MissingState { Leave, Create };

/// The learning store: the read-only content, and the signed-in user's node states and impression history.
class ILearningAdaptivityDataProvider {
public:
    virtual ~ILearningAdaptivityDataProvider() = default;

    virtual Task<> InitDatabase() = 0;
    virtual Task<> CloseDatabase() = 0;

    virtual Task<MiniGameLearningInfoPtr> GetMiniGameLearningInfoModel(std::string miniGameIdentifier) = 0;
    virtual Task<MiniGameLearningInfoList> GetMiniGameLearningInfos() = 0;

    /// An unknown identifier gives null or fails with `std::out_of_range`, depending on the store.
    virtual Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) = 0;
    virtual Task<LanguageNodePtr> GetLanguageNodeById(int id) = 0;
    virtual Task<LanguageNodeList> GetLanguageNodes() = 0;

    virtual Task<ImpressionList> GetImpressionHistoryItemsByContentIdentifier(std::string id) = 0;
    virtual Task<ImpressionList> GetAllImpressionHistoryItems() = 0;

    virtual Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string id,
                                                                               MissingState missingState) = 0;
    virtual Task<LanguageNodeStateList> GetLanguageNodeStateByContentIdentifiers(std::vector<std::string> ids) = 0;
    virtual Task<LanguageNodeStateList> GetLanguageNodeStates() = 0;

    virtual Task<> AddImpressionHistoryItem(LanguageNodeImpressionEntity impression) = 0;
    /// The store may hold the state back until `SendLanguageNodeStates`.
    virtual Task<> SaveLanguageNodeState(LanguageNodeStatePtr state) = 0;
    virtual Task<> SendLanguageNodeStates() = 0;

    /// Erases the learning data, where the store can, and starts again from the content.
    virtual Task<> ResetDatabase() = 0;
};

} // namespace Brindle
