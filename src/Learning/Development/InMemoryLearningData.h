#pragma once

#include "Learning/Core/IAppVersionService.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"

#include <map>
#include <unordered_map>

namespace Brindle {

class Container;

/// Stands in for all that the learning core needs of the layers above it, for one child who is already signed in.
/// Nothing is stored. Tests and benchmarks arrange and read its members directly.
class InMemoryLearningData final : public IUserRepository,
                                   public ILanguageNodeRepository,
                                   public IMiniGameLearningInfoRepository,
                                   public ISharedDataService,
                                   public IMiniGameSpecificUserAppDataProvider,
                                   public IAppVersionService,
                                   public Owner {
public:
    std::unordered_map<std::string, LanguageNodePtr> Nodes;
    std::map<std::string, MiniGameLearningInfoPtr> LearningInfos;
    std::unordered_map<std::string, LanguageNodeStatePtr> States;
    std::map<std::string, UserAppDataPtr> AppDataByGame;
    ImpressionList History;
    /// The levels as they were when they were last sent.
    std::map<std::string, KnowledgeLevelEntity> SentLevels;
    /// Called before each save, which waits for the task and fails with it.
    std::function<Task<>(const LanguageNodeStateEntity&)> BeforeSave;

    /// Binds one instance under all its interfaces, ready for `InstallLearning`.
    static InMemoryLearningData& InstallIn(Container& container);

    /// Takes the nodes and learning infos of the built content.
    void LoadContent();
    /// Adds a word whose text is its identifier.
    LanguageNodePtr AddWord(const std::string& contentIdentifier);
    void AddGame(const std::string& miniGameId, std::string learningDataGroupsJson);
    const LanguageNodeStatePtr& StateOf(const std::string& contentIdentifier);

    Task<UserPtr> GetUserById(std::string) override { return TaskFromResult(_user); }
    Task<UserPtr> UpdateUser(UserPtr user, std::string) override { return TaskFromResult(_user = user); }
    Task<UserPtr> UpdateUserAppData(UserAppDataPtr, std::string id) override { return GetUserById(id); }
    Task<UserPtr> UpdateNewUserAndSave(UserPtr user, std::string id) override { return UpdateUser(user, id); }
    Task<bool> DoesUserExist(std::string) override { return TaskFromResult(true); }
    Task<Unsubscribe> SubscribeToUserChanges(std::string, UserListener) override;
    Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string, std::string contentIdentifier,
                                                                       MissingState missingState) override;
    Task<LanguageNodeStateList> GetLanguageNodeStatesForContentIds(std::string, std::vector<std::string> ids) override;
    Task<LanguageNodeStateList> GetLanguageNodeStates(std::string) override;
    Task<ImpressionListPtr> GetImpressionHistoryByContentIdentifier(std::string,
                                                                    std::string contentIdentifier) override;
    Task<ImpressionListPtr> GetAllImpressionHistory(std::string) override {
        return TaskFromResult<ImpressionListPtr>(std::make_shared<const ImpressionList>(History));
    }
    Task<LanguageNodeImpressionEntity> AddImpressionHistoryItem(std::string,
                                                                LanguageNodeImpressionEntity item) override;
    Task<LanguageNodeStatePtr> SaveLanguageNodeState(std::string, LanguageNodeStatePtr state) override;
    Task<LanguageNodeStateList> SendLanguageNodeStates(std::string) override;

    Task<LanguageNodePtr> GetLanguageNodeById(int id) override;
    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) override;
    Task<LanguageNodeList> GetLanguageNodes() override;

    Task<MiniGameLearningInfoPtr> GetMiniGameLearningInfo(std::string miniGameId) override;
    Task<MiniGameLearningInfoList> GetMiniGameLearningInfos() override;

    const std::string& Email() const override { return _email; }
    UserPtr User() const override { return _user; }
    void SetUser(UserPtr user) override { _user = std::move(user); }
    void SetEmail(std::string email) override { _email = std::move(email); }

    UserAppDataPtr Provide(const std::string& miniGameId) override { return AppDataByGame[miniGameId]; }

    Task<std::string> GetAppVersion() override;
    Task<int> GetBuildNumber() override { return TaskFromResult(1); }
    bool IsVersionInRange(const std::string& version, const std::optional<std::string>& min,
                          const std::optional<std::string>& max) const override;

private:
    UserPtr _user = std::make_shared<UserEntity>("child");
    std::string _email;
    std::map<std::string, LanguageNodeStatePtr> _unsent;
};

} // namespace Brindle
