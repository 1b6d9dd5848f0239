#include "DataTest.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Cloud/NodeStateStore.h"
#include "Data/Documents/ProgressAdapters.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Storage/Preferences.h"

namespace Brindle {

namespace {

class NodeStateStoreTest : public DataTest {
protected:
    void SetUp() override { StartData(); }

    NodeStateStore& Store() { return Get<NodeStateStore>(); }
    std::string Collection() const { return Collections::OfUser(UserId, Collections::LanguageNodeStates); }

    void QueueAndSend(const std::string& node, float level) {
        Store().Queue(UserId, std::make_shared<LanguageNodeStateEntity>(node, KnowledgeLevelEntity(level)));
        Await(Store().Send(UserId));
        Step(3);
    }

    /// The levels of the node's documents in the backend, in id order.
    std::vector<float> StoredListening(const std::string& node) {
        std::vector<float> levels;
        for (const DocumentSnapshot& document : Await(Get<IDocumentStore>().GetWhereEqual(
                 Collection(), LanguageNodeStateAdapter::ContentIdentifierField, node))) {
            levels.push_back(LanguageNodeStateAdapter::Deserialize(document.Fields).KnowledgeLevels.Listening);
        }
        return levels;
    }

    float CachedListening(const std::string& node) {
        const LanguageNodeStatePtr state = Store().Get(UserId, node, MissingState::Leave);
        return state ? state->KnowledgeLevels.Listening : -1;
    }
};

} // namespace

TEST_F(NodeStateStoreTest, StatesWrittenByOneProcessAreReadByTheNext) {
    QueueAndSend("12", 0.5f);
    EXPECT_EQ(StoredListening("12"), std::vector{0.5f});

    StartData();
    EXPECT_FLOAT_EQ(CachedListening("12"), 0.5f);

    // A second send of the same node updates its one document.
    QueueAndSend("12", 0.75f);
    EXPECT_EQ(StoredListening("12"), std::vector{0.75f});
}

TEST_F(NodeStateStoreTest, ARejectedSendIsKeptAcrossARestartAndNoRefreshOverwritesIt) {
    QueueAndSend("12", 0.25f);
    Get<BackendControls>()[BackendCall::Write].Outcome = CallOutcome::Fail;
    QueueAndSend("12", 0.75f);
    EXPECT_EQ(StoredListening("12"), std::vector{0.25f});

    StartData();
    Store().GetAll(UserId);
    Step(5);
    EXPECT_FLOAT_EQ(CachedListening("12"), 0.75f) << "the older cloud levels replaced the unsent ones";

    // The next send carries the leftover, though nothing new was queued for it.
    QueueAndSend("30", 0.5f);
    EXPECT_EQ(StoredListening("12"), std::vector{0.75f});
    EXPECT_EQ(StoredListening("30"), std::vector{0.5f});
}

TEST_F(NodeStateStoreTest, ADamagedCacheCountsAsMissingAndTheCloudRefillsIt) {
    QueueAndSend("12", 0.5f);
    for (const std::string damaged : {"", "bm9wZQ==", "not base64 at all"}) {
        Get<Preferences>().SetString("LanguageNodeStatesKey", damaged);
        StartData();
        EXPECT_EQ(CachedListening("12"), -1) << damaged;
        Store().GetAll(UserId);
        Step(5);
        EXPECT_FLOAT_EQ(CachedListening("12"), 0.5f) << damaged;
    }
}

TEST_F(NodeStateStoreTest, StatesAreKeptApartByUser) {
    QueueAndSend("12", 0.5f);
    EXPECT_EQ(Store().Get("someone-else", "12", MissingState::Leave), nullptr);
}

} // namespace Brindle
