#pragma once

#include "Learning/Content/LearningAssets.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"
#include "Platform/Storage/Sqlite.h"

#include <filesystem>
#include <optional>

namespace Brindle {

class DataFolder;

/// A learning store in one local database file, seeded from the app's content, for a single child and no account.
/// Every request is done, or has failed, by the time its task is returned.
class LearningAdaptivitySQLiteDataProviderImpl final : public ILearningAdaptivityDataProvider, public Owner {
public:
    static constexpr char FileName[] = "sqlite_parvel.db";
    static constexpr float SeededLevel = 0.5f;

    LearningAdaptivitySQLiteDataProviderImpl(const DataFolder& folder,
                                             const LanguageNodesDatabaseScriptableObject& languageNodes,
                                             const MiniGamesDatabaseScriptableObject& miniGames);

    /// Adds what the file lacks of the content, and changes no row that is there.
    Task<> InitDatabase() override;
    Task<> CloseDatabase() override;
    Task<MiniGameLearningInfoPtr> GetMiniGameLearningInfoModel(std::string miniGameIdentifier) override;
    Task<MiniGameLearningInfoList> GetMiniGameLearningInfos() override;
    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) override;
    Task<LanguageNodePtr> GetLanguageNodeById(int id) override;
    Task<LanguageNodeList> GetLanguageNodes() override;
    Task<ImpressionList> GetImpressionHistoryItemsByContentIdentifier(std::string id) override;
    Task<ImpressionList> GetAllImpressionHistoryItems() override;
    /// Every node has a state from the seeding on, so none is ever created here.
    Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string id, MissingState) override;
    Task<LanguageNodeStateList> GetLanguageNodeStateByContentIdentifiers(std::vector<std::string> ids) override;
    Task<LanguageNodeStateList> GetLanguageNodeStates() override;
    Task<> AddImpressionHistoryItem(LanguageNodeImpressionEntity impression) override;
    Task<> SaveLanguageNodeState(LanguageNodeStatePtr state) override;
    Task<> SendLanguageNodeStates() override { return CompletedTask(); }
    Task<> ResetDatabase() override;

private:
    SqliteDatabase& Database();
    void Seed();

    std::filesystem::path _file;
    const LanguageNodesDatabaseScriptableObject& _languageNodes;
    const MiniGamesDatabaseScriptableObject& _miniGames;
    std::optional<SqliteDatabase> _database;
};

} // namespace Brindle
