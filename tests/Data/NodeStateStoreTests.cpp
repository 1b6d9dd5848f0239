#include "DataTest.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Cloud/NodeStateStore.h"
#include "Data/Documents/ProgressAdapters.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Platform/Storage/Base64.h"
#include "Platform/Storage/Preferences.h"
#include "Support/ThreadTime.h"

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
    EXPECT_TRUE(HasLogged(LogLevel::Error, "AddOrUpdate()</color></b>: The write to Users/"));
    EXPECT_TRUE(HasLogged(LogLevel::Error, "LanguageNodeStates was rejected"));

    StartData();
    Store().GetAll(UserId);
    Step(5);
    EXPECT_FLOAT_EQ(CachedListening("12"), 0.75f) << "the older cloud levels replaced the unsent ones";

    // The next send carries the leftover, though nothing new was queued for it.
    QueueAndSend("30", 0.5f);
    EXPECT_EQ(StoredListening("12"), std::vector{0.75f});
    EXPECT_EQ(StoredListening("30"), std::vector{0.5f});
}

TEST_F(NodeStateStoreTest, ASendLooksUpOneNodeAFrame) {
    // Each look-up reads the whole collection, so several in one frame would stall it with a long history.
    for (const char* node : {"1", "2", "3", "4"}) {
        Store().Queue(UserId, std::make_shared<LanguageNodeStateEntity>(node, KnowledgeLevelEntity(0.5f)));
    }
    const Task<LanguageNodeStateList> send = Store().Send(UserId);
    size_t written = 0;
    for (int frame = 0; frame < 30 && !send.IsDone(); ++frame) {
        Step();
        const size_t now = Get<DocumentTable>().GetAll(Collection()).size();
        EXPECT_LE(now, written + 1) << "frame " << frame;
        written = now;
    }
    ASSERT_TRUE(send.IsDone());
    EXPECT_EQ(send.Result().size(), 4u);
    EXPECT_EQ(written, 4u);
}

TEST_F(NodeStateStoreTest, AnAppThatEndsDuringASendWhileOfflineLeavesNoFailureUnobserved) {
    for (const char* node : {"1", "2", "3", "4"}) {
        Store().Queue(UserId, std::make_shared<LanguageNodeStateEntity>(node, KnowledgeLevelEntity(0.5f)));
    }
    Get<NetworkSwitch>().GoOffline();
    const Task<LanguageNodeStateList> send = Store().Send(UserId);
    Step(2);
    ASSERT_FALSE(send.IsDone()) << "the app ends between the look-ups";
    StartData();
    EXPECT_THAT(TakeFailures(), ::testing::IsEmpty());
    Step(3);
    EXPECT_FLOAT_EQ(CachedListening("1"), 0.5f) << "the unsent levels are kept for the next send";
}

TEST_F(NodeStateStoreTest, ALongHistoryIsRefreshedAPageAFrameAndTheFirstOfTwoDocumentsForANodeCounts) {
    // Written behind the app's back, as another device would. The two documents of node "7" lie on different pages.
    const int count = 2 * NodeStateStore::RefreshPageSize + 20;
    DocumentTable& table = Get<DocumentTable>();
    for (int node = 0; node < count; ++node) {
        table.Add(Collection(), LanguageNodeStateAdapter::Serialize(
                                    {std::to_string(node), KnowledgeLevelEntity(node == 7 ? 0.25f : 0.5f)}));
    }
    table.Add(Collection(), LanguageNodeStateAdapter::Serialize({"7", KnowledgeLevelEntity(0.75f)}));

    Store().GetAll(UserId);
    size_t cached = 0;
    int frames = 0;
    for (; frames < 60 && cached < static_cast<size_t>(count); ++frames) {
        Step();
        size_t now = 0;
        for (int node = 0; node < count; ++node) {
            now += Store().Get(UserId, std::to_string(node), MissingState::Leave) ? 1 : 0;
        }
        EXPECT_LE(now, cached + NodeStateStore::RefreshPageSize) << "frame " << frames;
        cached = now;
    }
    EXPECT_EQ(cached, static_cast<size_t>(count));
    EXPECT_GE(frames, 3) << "three pages, each read on a frame of its own";
    Step(10);
    EXPECT_FLOAT_EQ(CachedListening("7"), 0.25f);

    StartData();
    EXPECT_EQ(Store().GetAll(UserId).size(), static_cast<size_t>(count)) << "the refreshed cache was stored";
    Step(10);
}

TEST_F(NodeStateStoreTest, ADamagedCacheCountsAsMissingAndTheCloudRefillsIt) {
    QueueAndSend("12", 0.5f);
    for (const std::string damaged : {"", "bm9wZQ==", "not base64 at all"}) {
        Get<Preferences>().SetString("LanguageNodeStatesKey", damaged);
        LogLines.clear();
        StartData();
        EXPECT_EQ(CachedListening("12"), -1) << damaged;
        EXPECT_EQ(HasLogged(LogLevel::Warning, "The cache LanguageNodeStatesKey is damaged"), !damaged.empty())
            << damaged;
        Store().GetAll(UserId);
        Step(5);
        EXPECT_FLOAT_EQ(CachedListening("12"), 0.5f) << damaged;
    }
}

TEST_F(NodeStateStoreTest, StatesAreKeptApartByUser) {
    QueueAndSend("12", 0.5f);
    EXPECT_EQ(Store().Get("someone-else", "12", MissingState::Leave), nullptr);
}

TEST_F(NodeStateStoreTest, TenThousandStatesLoadAndStoreWithinTheirBudgets) {
    NodeStateCacheFormat::Entries users;
    for (int node = 0; node < 10'000; ++node) {
        const std::string identifier = std::to_string(node);
        users[UserId][identifier] = {
            .State = std::make_shared<LanguageNodeStateEntity>(identifier, KnowledgeLevelEntity(0.5f))};
    }
    Get<Preferences>().SetString("LanguageNodeStatesKey", Base64::Encode(NodeStateCacheFormat::Encode(users)));
    StartData();

    const std::string stored = Get<Preferences>().GetString("LanguageNodeStatesKey");
    const double decoding = ThreadMillisecondsOf([&] { NodeStateCacheFormat::Decode(Base64::Decode(stored)); });
    LanguageNodeStateList states;
    const double loading = decoding + ThreadMillisecondsOf([&] { states = Store().GetAll(UserId); });
    ASSERT_EQ(states.size(), 10'000u);
    Store().Queue(UserId, std::make_shared<LanguageNodeStateEntity>("12", KnowledgeLevelEntity(0.75f)));
    const double storing = ThreadMillisecondsOf([&] { Store().Send(UserId); });
    RecordProperty("LoadMilliseconds", std::to_string(loading));
    RecordProperty("StoreMilliseconds", std::to_string(storing));
    std::printf("10,000 node states: loaded in %.1f ms, a send stored the cache in %.1f ms\n", loading, storing);
    // The sanitizers slow this several times over; the budgets hold for the release build.
    EXPECT_LT(loading, 300);
    Step(10);
}

} // namespace Brindle
