#pragma once

#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"

namespace Brindle {

/// The app's learning store: it passes each request on to the cloud repositories, for the signed-in user. A request
/// about the user fails while nobody is signed in.
class LearningAdaptivityFirestoreDataProviderImpl final : public ILearningAdaptivityDataProvider {
public:
    void Construct(ISharedDataService& sharedDataService, IUserRepository& userRepository,
                   ILanguageNodeRepository& languageNodeRepository,
                   IMiniGameLearningInfoRepository& miniGameLearningInfoRepository);

    Task<> InitDatabase() override { return CompletedTask(); }
    Task<> CloseDatabase() override { return CompletedTask(); }
    Task<MiniGameLearningInfoPtr> GetMiniGameLearningInfoModel(std::string miniGameIdentifier) override;
    Task<MiniGameLearningInfoList> GetMiniGameLearningInfos() override;
    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) override;
    Task<LanguageNodePtr> GetLanguageNodeById(int id) override;
    Task<LanguageNodeList> GetLanguageNodes() override;
    Task<ImpressionList> GetImpressionHistoryItemsByContentIdentifier(std::string id) override;
    Task<ImpressionList> GetAllImpressionHistoryItems() override;
    /// Always creates a missing state, so that a node that was never played can be rated.
    Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string id, MissingState) override;
    Task<LanguageNodeStateList> GetLanguageNodeStateByContentIdentifiers(std::vector<std::string> ids) override;
    Task<LanguageNodeStateList> GetLanguageNodeStates() override;
    Task<> AddImpressionHistoryItem(LanguageNodeImpressionEntity impression) override;
    Task<> SaveLanguageNodeState(LanguageNodeStatePtr state) override;
    Task<> SendLanguageNodeStates() override;
    Task<> ResetDatabase() override { return CompletedTask(); }

private:
    template <typename Result, typename... Parameters>
    Task<Result> ForUser(Task<Result> (IUserRepository::*request)(std::string, Parameters...), Parameters... arguments);

    ISharedDataService* _sharedDataService = nullptr;
    IUserRepository* _userRepository = nullptr;
    ILanguageNodeRepository* _languageNodeRepository = nullptr;
    IMiniGameLearningInfoRepository* _miniGameLearningInfoRepository = nullptr;
};

} // namespace Brindle
