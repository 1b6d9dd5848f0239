#pragma once

#include "Data/Cloud/UserRepositoryFirestoreImpl.h"

namespace Brindle {

/// The repository that the app uses. It keeps the impression history in memory, for this process only, and passes
/// everything else on to the cloud.
class UserRepositoryCachedImpl final : public IUserRepository {
public:
    explicit UserRepositoryCachedImpl(UserRepositoryFirestoreImpl& cloud) : _cloud(cloud) {}

    Task<UserPtr> GetUserById(std::string userId) override { return _cloud.GetUserById(std::move(userId)); }
    Task<UserPtr> UpdateUser(UserPtr userEntity, std::string id) override {
        return _cloud.UpdateUser(std::move(userEntity), std::move(id));
    }
    Task<UserPtr> UpdateUserAppData(UserAppDataPtr userAppDataEntity, std::string userId) override {
        return _cloud.UpdateUserAppData(std::move(userAppDataEntity), std::move(userId));
    }
    Task<bool> DoesUserExist(std::string userId) override { return _cloud.DoesUserExist(std::move(userId)); }
    Task<UserPtr> UpdateNewUserAndSave(UserPtr user, std::string id) override {
        return _cloud.UpdateNewUserAndSave(std::move(user), std::move(id));
    }
    Task<Unsubscribe> SubscribeToUserChanges(std::string userId, UserListener onChange) override {
        return _cloud.SubscribeToUserChanges(std::move(userId), std::move(onChange));
    }

    Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string userId,
                                                                       std::string contentIdentifier,
                                                                       MissingState missingState) override {
        return _cloud.GetLanguageNodeStateByContentIdentifier(std::move(userId), std::move(contentIdentifier),
                                                              missingState);
    }
    Task<LanguageNodeStateList> GetLanguageNodeStatesForContentIds(std::string userId,
                                                                   std::vector<std::string> contentIds) override {
        return _cloud.GetLanguageNodeStatesForContentIds(std::move(userId), std::move(contentIds));
    }
    Task<LanguageNodeStateList> GetLanguageNodeStates(std::string userId) override {
        return _cloud.GetLanguageNodeStates(std::move(userId));
    }
    Task<LanguageNodeStatePtr> SaveLanguageNodeState(std::string userId, LanguageNodeStatePtr state) override {
        return _cloud.SaveLanguageNodeState(std::move(userId), std::move(state));
    }
    Task<LanguageNodeStateList> SendLanguageNodeStates(std::string userId) override {
        return _cloud.SendLanguageNodeStates(std::move(userId));
    }

    /// A user's whole history, and the empty history of a user without any, are the lists that this repository goes on
    /// adding to. They are shared, so a list stays valid however long a caller keeps it.
    Task<ImpressionListPtr> GetImpressionHistoryByContentIdentifier(std::string userId,
                                                                    std::string contentIdentifier) override;
    Task<ImpressionListPtr> GetAllImpressionHistory(std::string userId) override;
    Task<LanguageNodeImpressionEntity> AddImpressionHistoryItem(std::string userId,
                                                                LanguageNodeImpressionEntity item) override;

private:
    std::shared_ptr<ImpressionList> HistoryOf(const std::string& userId);

    IUserRepository& _cloud;
    /// A list, once made, is never replaced, so that those who hold it see what is added later.
    std::map<std::string, std::shared_ptr<ImpressionList>> _impressionHistory;
};

} // namespace Brindle
