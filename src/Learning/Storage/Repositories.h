#pragma once

#include "Learning/Entities/UserEntity.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"

#include <functional>

namespace Brindle {

/// The language nodes of the cloud. A request for a node that does not exist fails with `std::out_of_range`, which is
/// how a session tells a stale entry of a group, to be skipped, from a store that is failing.
class ILanguageNodeRepository {
public:
    virtual ~ILanguageNodeRepository() = default;

    virtual Task<LanguageNodePtr> GetLanguageNodeById(int id) = 0;
    virtual Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) = 0;
    virtual Task<LanguageNodeList> GetLanguageNodes() = 0;
};

/// The learning configurations of the cloud. A request for a game that has none fails.
class IMiniGameLearningInfoRepository {
public:
    virtual ~IMiniGameLearningInfoRepository() = default;

    virtual Task<MiniGameLearningInfoPtr> GetMiniGameLearningInfo(std::string miniGameId) = 0;
    virtual Task<MiniGameLearningInfoList> GetMiniGameLearningInfos() = 0;
};

/// Everything that the cloud keeps per user: the user document, the node states and the impression history.
class IUserRepository {
public:
    using UserListener = std::function<void(UserPtr)>;
    using Unsubscribe = std::function<void()>;

    virtual ~IUserRepository() = default;

    virtual Task<UserPtr> GetUserById(std::string userId) = 0;
    virtual Task<UserPtr> UpdateUser(UserPtr userEntity, std::string id) = 0;
    virtual Task<UserPtr> UpdateUserAppData(UserAppDataPtr userAppDataEntity, std::string userId) = 0;

    /// Null when there is no state and none is to be created.
    virtual Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string userId,
                                                                               std::string contentIdentifier,
                                                                               MissingState missingState) = 0;
    virtual Task<LanguageNodeStateList> GetLanguageNodeStatesForContentIds(std::string userId,
                                                                           std::vector<std::string> contentIds) = 0;
    virtual Task<LanguageNodeStateList> GetLanguageNodeStates(std::string userId) = 0;

    virtual Task<ImpressionListPtr> GetImpressionHistoryByContentIdentifier(std::string userId,
                                                                            std::string contentIdentifier) = 0;
    virtual Task<ImpressionListPtr> GetAllImpressionHistory(std::string userId) = 0;
    virtual Task<LanguageNodeImpressionEntity> AddImpressionHistoryItem(std::string userId,
                                                                        LanguageNodeImpressionEntity item) = 0;

    /// Queues the state for `SendLanguageNodeStates`.
    virtual Task<LanguageNodeStatePtr> SaveLanguageNodeState(std::string userId, LanguageNodeStatePtr state) = 0;
    virtual Task<LanguageNodeStateList> SendLanguageNodeStates(std::string userId) = 0;

    virtual Task<bool> DoesUserExist(std::string userId) = 0;
    virtual Task<UserPtr> UpdateNewUserAndSave(UserPtr user, std::string id) = 0;
    virtual Task<Unsubscribe> SubscribeToUserChanges(std::string userId, UserListener onChange) = 0;
};

} // namespace Brindle
