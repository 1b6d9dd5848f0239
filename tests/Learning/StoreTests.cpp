/*
 * Runs one shared set of store tests against a SQLite store and an in-memory cloud store, then
 * adds tests for behaviour that belongs to one of the two. A harness's Open binds what its store
 * needs into the test's services and hands the store back as the common interface. The later tests
 * follow the SQLite file through closing, reopening and resetting, and check the cloud store's
 * need for a user and its document format.
 */
#include "Engine/Assets/Assets.h"
#include "Learning/LearningTest.h"
#include "Learning/Storage/LanguageNodeModel.h"
#include "Learning/Storage/LearningAdaptivitySQLiteDataProviderImpl.h"
#include "Learning/Storage/LearningDocuments.h"
#include "Platform/Storage/DataFolder.h"
#include "Support/LearningStoreContract.h"

namespace Brindle {

using SqlStore = LearningAdaptivitySQLiteDataProviderImpl;

struct SqlHarness {
    static ILearningAdaptivityDataProvider& Open(PlatformTest& test) {
        test.Services().BindValue(LoadLanguageNodeAssets());
        test.Services().BindValue(LoadLearningInfoAssets());
        test.Services().Bind<SqlStore>();
        return test.Get<SqlStore>();
    }
};

struct InMemoryCloudHarness {
    static ILearningAdaptivityDataProvider& Open(PlatformTest& test) {
        InMemoryLearningData::InstallIn(test.Services()).LoadContent();
        InstallLearning(test.Services());
        return test.Get<ILearningAdaptivityDataProvider>();
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Sql, LearningStoreContract, SqlHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(InMemoryCloud, LearningStoreContract, InMemoryCloudHarness);

namespace {

using SqlLearningStore = LearningStoreContract<SqlHarness>;
using CloudLearningStore = LearningStoreContract<InMemoryCloudHarness>;

TEST_F(SqlLearningStore, KeepsLevelsOverAReopeningUntilItIsReset) {
    const std::size_t nodeCount = Await(Store.GetLanguageNodes()).size();
    Await(Store.SaveLanguageNodeState(std::make_shared<LanguageNodeStateEntity>("apple", KnowledgeLevelEntity(0.9f))));
    Await(Store.AddImpressionHistoryItem({"apple"}));
    EXPECT_ANY_THROW(Await(Store.SaveLanguageNodeState(std::make_shared<LanguageNodeStateEntity>("ghost"))));
    Await(Store.CloseDatabase());
    EXPECT_ANY_THROW(State("apple"));

    // Opens the file on a connection of its own while the store is closed, so the check sees the
    // stored integer itself and not a value the store has converted back.
    SqliteDatabase file(Get<DataFolder>().PathOf(SqlStore::FileName));
    SqliteStatement ticks = file.Query("SELECT DateTime FROM ImpressionHistoryItem");
    ASSERT_TRUE(ticks.Step());
    EXPECT_EQ(ticks.Integer(0), 621'355'968'000'000'000);

    Await(Store.InitDatabase());
    EXPECT_EQ(State("apple")->KnowledgeLevels, KnowledgeLevelEntity(0.9f));
    // One state per node: saving apple replaced its state instead of adding a second, and the
    // refused ghost left nothing behind.
    EXPECT_EQ(Await(Store.GetLanguageNodeStates()).size(), nodeCount);
    EXPECT_EQ(Await(Store.GetMiniGameLearningInfos()).size(), 7u);

    Await(Store.ResetDatabase());
    EXPECT_EQ(State("apple")->KnowledgeLevels, KnowledgeLevelEntity(0.5f));
    EXPECT_TRUE(Await(Store.GetAllImpressionHistoryItems()).empty());
}

TEST_F(SqlLearningStore, AResetThatFailsLosesNothing) {
    Await(Store.AddImpressionHistoryItem({"apple"}));
    // The extra entry in the bound asset makes the reset throw. The impression and apple's state
    // must both outlast that, so a failed reset may not leave its deletions behind.
    Get<LanguageNodesDatabaseScriptableObject>().LanguageNodes.push_back({"no_content", 5});
    EXPECT_ANY_THROW(Await(Store.ResetDatabase()));
    EXPECT_EQ(Await(Store.GetAllImpressionHistoryItems()).size(), 1u);
    EXPECT_TRUE(State("apple"));
}

TEST_F(SqlLearningStore, ARowFromANewerVersionIsReportedAndStillGivesANode) {
    LanguageNodeModel row = LanguageNodeModel::FromScriptableObject(
        {.ContentIdentifier = "song",
         .ArbitraryContentJsonFile =
             R"({"LanguageContent": {"TextFormat": "", "Template": {"Type": "Parts", "Parts": [{"Type": "Tune"}]}}})",
         .IsExcluded = true});
    // Neither Song nor the part type Tune can be parsed. Both problems are logged, and the row
    // still becomes a node, with no representations.
    row.NodeTypeString = "Song";
    const LanguageNodePtr node = row.ToEntity();
    EXPECT_EQ(node->Visibility, VisibilityType::Disabled);
    EXPECT_TRUE(node->RepresentationContainer.Representations.empty());
    EXPECT_TRUE(HasLogged("Could not parse NodeType for node song"));
    EXPECT_TRUE(HasLogged("Could not parse LanguageContent for node song"));
}

TEST_F(CloudLearningStore, NeedsAUserOnlyForTheUsersOwnData) {
    EXPECT_EQ(Await(Store.GetLanguageNodeStateByContentIdentifier("apple", MissingState::Leave))->KnowledgeLevels,
              KnowledgeLevelEntity(0.2f));
    Get<ISharedDataService>().SetUser(nullptr);
    // The call stands outside the expectation, so the missing user must show up when the task is
    // awaited; a throw from the call itself would fail the test.
    const Task<LanguageNodeStateList> states = Store.GetLanguageNodeStates();
    EXPECT_ANY_THROW(Await(states));
    EXPECT_TRUE(Await(Store.GetLanguageNodeByContentIdentifier("apple")));
}

TEST_F(CloudLearningStore, TheBackendSeedReadsBackAsItWasWritten) {
    const Json documents = Assets::GetJson(LearningContentPaths::BackendDocuments);
    for (const auto& [id, fields] : documents.at("LanguageNodes").items()) {
        // The seed keys nodes by their id, so the id is put back as a field before the comparison.
        // Going to the entity and back must give an equal document, which catches a dropped field
        // as well as an added one.
        Json document{{"Id", std::stoi(id)}};
        document.update(fields);
        EXPECT_EQ(Json(document.get<LanguageNodeEntity>()), document);
    }
    for (const Json& document : documents.at("MiniGames")) {
        EXPECT_EQ(Json(document.get<MiniGameLearningInfoEntity>()), document);
    }
    // Stored documents are named by this number, so it must never change.
    EXPECT_EQ(Await(Store.GetLanguageNodeByContentIdentifier("apple"))->Id, 80'767'170);
}

} // namespace
} // namespace Brindle
