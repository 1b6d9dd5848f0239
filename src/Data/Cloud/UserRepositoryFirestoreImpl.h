/*
 * Declares a user repository that works with a cache of users it owns, a node state store it
 * borrows and the documents behind `FirestoreService`. Its methods return tasks, some of them
 * finished at once because the answer is already on the device. Strings come in by value, so that
 * a suspended task has its own copy.
 */
#pragma once

#include "Data/Cloud/JsonCacheFormat.h"
#include "Data/Cloud/NodeStateStore.h"
#include "Learning/Storage/Repositories.h"

namespace Brindle {

class IDeviceInformation;
struct DocumentSnapshot;

/// The user in the cloud. Reads are answered from the caches, which a listener keeps fresh. Writes complete once they
/// are issued; one that is rejected later is logged and reported.
class UserRepositoryFirestoreImpl final : public IUserRepository, public Owner {
public:
    // The arguments are kept by reference and have to outlive this object. `_users` loads its
    // stored entries during construction, so a user from an earlier run can be answered at once.
    UserRepositoryFirestoreImpl(FirestoreService& firestoreService, NodeStateStore& nodeStates,
                                Preferences& preferences, IDeviceInformation& device)
        : _firestoreService(firestoreService), _nodeStates(nodeStates), _device(device),
          _users(preferences, "UserEntityKey") {}

    Task<UserPtr> GetUserById(std::string userId) override;
    Task<UserPtr> UpdateUser(UserPtr userEntity, std::string id) override;
    // The task fails with `std::out_of_range` if the app data is null or the user has no record of
    // its kind.
    Task<UserPtr> UpdateUserAppData(UserAppDataPtr userAppDataEntity, std::string userId) override;
    Task<bool> DoesUserExist(std::string userId) override;
    Task<UserPtr> UpdateNewUserAndSave(UserPtr user, std::string id) override;
    Task<Unsubscribe> SubscribeToUserChanges(std::string userId, UserListener onChange) override;

    Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string userId,
                                                                       std::string contentIdentifier,
                                                                       MissingState missingState) override;
    Task<LanguageNodeStateList> GetLanguageNodeStatesForContentIds(std::string userId,
                                                                   std::vector<std::string> contentIds) override;
    Task<LanguageNodeStateList> GetLanguageNodeStates(std::string userId) override;
    Task<LanguageNodeStatePtr> SaveLanguageNodeState(std::string userId, LanguageNodeStatePtr state) override;
    Task<LanguageNodeStateList> SendLanguageNodeStates(std::string userId) override;

    Task<ImpressionListPtr> GetImpressionHistoryByContentIdentifier(std::string userId,
                                                                    std::string contentIdentifier) override;
    Task<ImpressionListPtr> GetAllImpressionHistory(std::string userId) override;
    Task<LanguageNodeImpressionEntity> AddImpressionHistoryItem(std::string userId,
                                                                LanguageNodeImpressionEntity item) override;

private:
    // What a write does when the cloud has no such document: create it, or be refused, so that a
    // deleted account stays deleted.
    enum class MissingDocument { Create, Refuse };

    Task<UserPtr> WriteUser(UserPtr userEntity, std::string id, MissingDocument missingDocument);
    /// Null when the document is missing or cannot be read.
    UserPtr CacheNewVersion(const DocumentSnapshot& document);

    FirestoreService& _firestoreService;
    NodeStateStore& _nodeStates;
    IDeviceInformation& _device;
    // By user id. The entries are shared pointers, so callers get the cached object itself, not a
    // copy.
    RemoteRequestCache<UserPtr, JsonCacheFormat<UserEntity>> _users;
};

} // namespace Brindle
