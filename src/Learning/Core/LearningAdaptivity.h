#pragma once

#include "Foundation/Logging/CDebug.h"
#include "Learning/Core/IAppVersionService.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"

namespace Brindle {

/// Tells which ingredients take a large basket. The cooking game supplies it.
class IIngredientSizes {
public:
    virtual ~IIngredientSizes() = default;

    virtual bool IsLarge(const std::string& contentIdentifier) const = 0;
};

/// The app-wide learning core. Everything else reaches learning data through it, and it turns the outcomes of a
/// finished session into the child's history and new knowledge levels.
class LearningAdaptivity : public Owner {
public:
    LearningAdaptivity(ILearningAdaptivityDataProvider& database, IAppVersionService& appVersionService,
                       const LanguageConnectionsDatabaseScriptableObject& connectionsAsset);

    void Init();
    void InitDatabase();
    void InitConnectionsDatabase();
    void Destroy();
    void ResetDataBase();

    /// Records the outcomes in the history, moves the levels, and sends the changed states.
    Task<> ProcessMiniGameOutputLearningInfo(std::string miniGameIdentifier, MiniGameOutputLearningInfo output);
    Task<> RegisterMiniGameImpressions(std::string miniGameIdentifier, MiniGameOutputLearningInfo output);
    /// Stops at the first outcome that fails, but still sends the states that were changed before it.
    Task<> UpdateLanguageNodeStatesByMiniGameOutputLearningInfo(std::string miniGameIdentifier,
                                                                MiniGameOutputLearningInfo output);
    void AddImpressionHistoryItem(LanguageNodeImpressionEntity item);
    Task<> SaveLanguageNodeState(LanguageNodeStatePtr state);

    Task<MiniGameLearningInfoPtr> GetMiniGameLearningInfo(std::string miniGameIdentifier);
    Task<MiniGameLearningInfoList> GetMiniGameLearningInfos();

    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier);
    /// For an identifier that may be stale: an unknown one logs a warning and gives null, whatever the store.
    Task<LanguageNodePtr> FindLanguageNode(std::string contentIdentifier);
    Task<LanguageNodePtr> GetLanguageNodeByInternalId(int internalId);
    Task<LanguageNodeList> GetAllLanguageNodes();

    /// A node that the child has not met gets a new state.
    Task<LanguageNodeStatePtr> GetLanguageNodeState(const LanguageNodeEntity& node);
    Task<LanguageNodeStateList> GetLanguageNodeStatesByContentIdentifiers(std::vector<std::string> contentIdentifiers);
    Task<LanguageNodeStateList> GetLanguageNodeStates();

    Task<ImpressionList> GetAllImpressionHistory();
    Task<ImpressionsStatistic> GetImpressionsStatisticForLanguageNode(LanguageNodePtr node);

    /// Null before `InitConnectionsDatabase`.
    LanguageConnectionsPtr GetLanguageConnections() const { return _connectionsDatabase; }
    Task<LanguageConnectionPtr> GetLanguageConnectionByModel(LanguageConnectionModel model);

    Task<std::string> GetAppVersion();
    bool IsVersionInRange(const std::string& version, const std::optional<std::string>& min,
                          const std::optional<std::string>& max) const;

    /// The sizes count for as long as the caller keeps them alive. Without any, nothing is large.
    void SetIngredientSizes(std::weak_ptr<const IIngredientSizes> sizes) { _ingredientSizes = std::move(sizes); }
    bool IsLargeIngredient(const LanguageNodeEntity& node) const;

private:
    Task<> ProcessOutcomes(MiniGameLearningInfoPtr info, MiniGameOutputLearningInfo output);
    /// For requests that nobody waits for. Being offline is no fault of the app, so it is only logged.
    Task<> LogFailureOf(Task<> request, CDebug::Caller caller = CDebug::Caller::current());

    ILearningAdaptivityDataProvider& _database;
    IAppVersionService& _appVersionService;
    const LanguageConnectionsDatabaseScriptableObject& _connectionsAsset;
    LanguageConnectionsPtr _connectionsDatabase;
    std::weak_ptr<const IIngredientSizes> _ingredientSizes;
};

} // namespace Brindle
