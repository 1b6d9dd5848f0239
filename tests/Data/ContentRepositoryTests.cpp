/*
 * Checks that the game's content is answered at once from a local cache while a refresh from the
 * backend runs behind it. Content has three sources here: seeds that come with the assets, caches
 * kept in the preferences, and the embedded backend. Tests slow down, break or cut off the
 * backend, then start the data services again to see what was really stored. Going offline before
 * reading is what shows that an answer came from local content and not from a refresh.
 */
#include "DataTest.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Device/AppVersionFromBuildImpl.h"
#include "Data/Documents/ContentAdapters.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Learning/Storage/LearningDocuments.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Storage/Preferences.h"

namespace Brindle {

namespace {

// The preference keys under which the refreshed lists are stored; the matching seed texts lie in
// the OfflineCache assets under the same names.
constexpr char NodesCache[] = "LanguageNodesCacheKey";
constexpr char GamesCache[] = "MiniGameLearningInfoCacheKey";

class ContentRepositoryTest : public DataTest {
protected:
    void SetUp() override { StartData(); }

    // Writes straight into the embedded backend's table, so the node is there even while reads are
    // set to be slow or to fail. Another type, such as "word", makes a node that cannot be read
    // back.
    void AddCloudNode(const std::string& id, const std::string& word, const std::string& type = "Word") {
        Get<DocumentTable>().Set(fmt::format("{}/{}", Collections::LanguageNodes, id),
                                 {{"ContentIdentifier", word},
                                  {"Priority", 3},
                                  {"NodeType", type},
                                  {"AppVersionRange", DocumentMap{{"Min", "1.0.0"}}},
                                  {"Representations", "[]"}});
    }

    bool HasNode(const LanguageNodeList& nodes, std::string_view word) {
        return std::ranges::any_of(nodes, [&](const LanguageNodePtr& node) { return node->ContentIdentifier == word; });
    }

    // The raw stored text, empty until a first refresh has stored something. Comparing it before
    // and after shows any rewrite.
    std::string StoredCache(const char* key) { return Get<Preferences>().GetString(key); }
};

} // namespace

TEST_F(ContentRepositoryTest, AFreshInstallWithoutANetworkPlaysFromTheSeededCaches) {
    Get<NetworkSwitch>().GoOffline();
    const Task<LanguageNodeList> nodes = Get<ILanguageNodeRepository>().GetLanguageNodes();
    // Two steps only, instead of an await, so an answer that waited for the network would not be
    // ready yet.
    Step(2);
    ASSERT_TRUE(nodes.IsDone());
    EXPECT_GT(nodes.Result().size(), 50u);

    const Task<MiniGameLearningInfoList> infos = Get<IMiniGameLearningInfoRepository>().GetMiniGameLearningInfos();
    Step(2);
    ASSERT_TRUE(infos.IsDone());
    std::vector<std::string> games;
    for (const MiniGameLearningInfoPtr& info : infos.Result()) {
        games.push_back(info->MiniGameIdentifier);
        // The refresh has no network to correct it, so the seed itself must mark every game as
        // visible.
        EXPECT_TRUE(info->Visibility) << info->MiniGameIdentifier << " would be hidden from the menus";
    }
    EXPECT_EQ(games, (std::vector<std::string>{"arphoto", "cooking", "dressup", "garden", "maze", "music", "runner"}));
    Step(5);
    // The failed refresh is only a warning, and the answers above have already been given.
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "Could not refresh"));
}

TEST_F(ContentRepositoryTest, ASlowBackendNeverHoldsUpTheCachedContent) {
    AddCloudNode("90001", "zebra_new");
    // Set before the first request, so that every refresh below meets the delay.
    Get<BackendControls>()[BackendCall::Read].DelaySeconds = 3;
    auto& nodesRepository = Get<ILanguageNodeRepository>();
    auto& gamesRepository = Get<IMiniGameLearningInfoRepository>();

    // All three requests are started before the engine steps, so none gets ahead of the others.
    const Task<LanguageNodeList> nodes = nodesRepository.GetLanguageNodes();
    const Task<MiniGameLearningInfoList> games = gamesRepository.GetMiniGameLearningInfos();
    const Task<MiniGameLearningInfoPtr> maze = gamesRepository.GetMiniGameLearningInfo("maze");
    Step(2);
    ASSERT_TRUE(nodes.IsDone() && games.IsDone() && maze.IsDone());
    // The new node exists only in the backend, so its absence proves that the answer is the cached
    // one.
    EXPECT_FALSE(HasNode(nodes.Result(), "zebra_new"));
    EXPECT_EQ(games.Result().size(), 7u);
    EXPECT_EQ(maze.Result()->MiniGameIdentifier, "maze");

    // The refreshes land later, and only then is the new node cached and stored.
    Advance(1);
    EXPECT_TRUE(StoredCache(NodesCache).empty() && StoredCache(GamesCache).empty());
    // About four seconds have passed by now, more than the delay of three, so both refreshes have
    // landed.
    Advance(3);
    EXPECT_FALSE(StoredCache(NodesCache).empty() || StoredCache(GamesCache).empty());
    const Task<LanguageNodeList> refreshed = nodesRepository.GetLanguageNodes();
    // One step is enough, as the refreshed list is answered from memory while the next slow
    // refresh runs.
    Step();
    ASSERT_TRUE(refreshed.IsDone());
    EXPECT_TRUE(HasNode(refreshed.Result(), "zebra_new"));
    StartData();
    // Without a network the new node can only come from what the earlier run stored.
    Get<NetworkSwitch>().GoOffline();
    EXPECT_TRUE(HasNode(Await(Get<ILanguageNodeRepository>().GetLanguageNodes()), "zebra_new"))
        << "the refreshed cache reaches the next start";
    Step(5);
    TakeFailures();
}

TEST_F(ContentRepositoryTest, AFailingRefreshStoresNothingAndTheCacheStillAnswers) {
    // Settle what the first refreshes store, so that any later change shows.
    Await(Get<ILanguageNodeRepository>().GetLanguageNodes());
    Await(Get<IMiniGameLearningInfoRepository>().GetMiniGameLearningInfos());
    ASSERT_TRUE(AdvanceUntil([&] { return !StoredCache(NodesCache).empty() && !StoredCache(GamesCache).empty(); }, 5));
    const std::string storedNodes = StoredCache(NodesCache);
    const std::string storedGames = StoredCache(GamesCache);

    // One good new node, then one that cannot be read: the refresh fails part-way.
    AddCloudNode("00000", "aardvark_new");
    AddCloudNode("99999", "zz_broken", "word");
    // Cleared so that the warning awaited below belongs to this refresh.
    LogLines.clear();
    const LanguageNodeList nodes = Await(Get<ILanguageNodeRepository>().GetLanguageNodes());
    EXPECT_GT(nodes.size(), 50u);
    EXPECT_TRUE(AdvanceUntil([&] { return HasLogged(LogLevel::Warning, "Could not refresh"); }, 5));
    // The whole stored text must be unchanged: a refresh replaces all of it or nothing.
    EXPECT_EQ(StoredCache(NodesCache), storedNodes);
    TakeFailures();

    // A backend that fails every read changes no stored cache either.
    Get<BackendControls>()[BackendCall::Read].Outcome = CallOutcome::Fail;
    // The earlier failure left the same warning in the log, which would satisfy the wait below at
    // once.
    LogLines.clear();
    EXPECT_GT(Await(Get<ILanguageNodeRepository>().GetLanguageNodes()).size(), 50u);
    EXPECT_EQ(Await(Get<IMiniGameLearningInfoRepository>().GetMiniGameLearningInfo("runner"))->MiniGameIdentifier,
              "runner");
    EXPECT_TRUE(AdvanceUntil([&] { return HasLogged(LogLevel::Warning, "Could not refresh"); }, 5));
    Step(5);
    EXPECT_EQ(StoredCache(NodesCache), storedNodes);
    EXPECT_EQ(StoredCache(GamesCache), storedGames);
    // Reading a single node by its id goes to the backend, so here the failure reaches the caller
    // instead of becoming a warning.
    EXPECT_THROW(Await(Get<ILanguageNodeRepository>().GetLanguageNodeById(1)), std::exception)
        << "a read that has no cache fails to its caller";
    TakeFailures();

    // Starts again offline, to look at the content read from storage and not at the lists in
    // memory.
    StartData();
    Get<NetworkSwitch>().GoOffline();
    EXPECT_FALSE(HasNode(Await(Get<ILanguageNodeRepository>().GetLanguageNodes()), "aardvark_new"))
        << "the failed refresh stored none of its nodes";
    Step(5);
    TakeFailures();
}

TEST_F(ContentRepositoryTest, TheSeedsAndTheBackendHoldTheSameContent) {
    // Offline, the repositories answer from the seeds alone.
    Get<NetworkSwitch>().GoOffline();
    const LanguageNodeList seededNodes = Await(Get<ILanguageNodeRepository>().GetLanguageNodes());
    const MiniGameLearningInfoList seededGames =
        Await(Get<IMiniGameLearningInfoRepository>().GetMiniGameLearningInfos());
    Step(5);
    TakeFailures();
    // The seeds have been read by now, so the backend can be reached without mixing its content
    // into them.
    Get<NetworkSwitch>().GoOnline();

    // Keyed by identifier, so the order in which the two sides list their nodes does not matter.
    // Both sides are turned into JSON the same way, which compares all the fields written there.
    std::map<std::string, Json> cloudNodes;
    for (const DocumentSnapshot& document :
         Await(Get<IDocumentStore>().GetAll(std::string(Collections::LanguageNodes)))) {
        const LanguageNodePtr node = LanguageNodeFirestoreAdapter::Deserialize(document);
        cloudNodes[node->ContentIdentifier] = Json(*node);
    }
    std::map<std::string, Json> seedNodes;
    for (const LanguageNodePtr& node : seededNodes) {
        seedNodes[node->ContentIdentifier] = Json(*node);
    }
    // Two empty maps would also be equal, so the comparison needs a lower bound on the size.
    EXPECT_GT(seedNodes.size(), 50u);
    EXPECT_EQ(seedNodes, cloudNodes);

    std::map<std::string, Json> cloudGames;
    // Games are compared in the same way, with the backend's documents read by their own adapter.
    for (const DocumentSnapshot& document : Await(Get<IDocumentStore>().GetAll(std::string(Collections::MiniGames)))) {
        const MiniGameLearningInfoPtr info = MiniGameLearningInfoModelFirestoreAdapter::Deserialize(document);
        cloudGames[info->MiniGameIdentifier] = Json(*info);
    }
    std::map<std::string, Json> seedGames;
    for (const MiniGameLearningInfoPtr& info : seededGames) {
        seedGames[info->MiniGameIdentifier] = Json(*info);
    }
    EXPECT_EQ(seedGames.size(), 7u);
    EXPECT_EQ(seedGames, cloudGames);
}

TEST_F(ContentRepositoryTest, ADamagedOrOutdatedCacheGivesWayToTheSeeds) {
    const std::string damaged[] = {"not base64 at all", "eyJ0cnU=", "W1sxLCB7fV1d"};
    // Damages one cache at a time, so each of the six rounds shows that the bad one is noticed and
    // that both lists are still complete.
    for (const char* key : {"LanguageNodesCacheKey", "MiniGameLearningInfoCacheKey"}) {
        for (const std::string& text : damaged) {
            Get<Preferences>().SetString(key, text);
            // Stored for the installed content, so that it is read.
            const std::string seed = Assets::GetText(fmt::format("OfflineCache/{}", key));
            // The key with ".Seed" holds the SHA-256 of the seed text that the cache was stored
            // for. If it does not match the installed seed, the cache is passed over unread and
            // the damage would go unnoticed.
            Get<Preferences>().SetString(std::string(key) + ".Seed", Crypto::Sha256Hex(seed));
            LogLines.clear();
            // The caches are read at the start, so the damaged text has to be stored before it.
            StartData();
            EXPECT_TRUE(HasLogged(LogLevel::Warning, fmt::format("The cache {} is damaged", key))) << text;
            // Keeps a refresh from supplying the content, so the full lists must come from the
            // seeds.
            Get<NetworkSwitch>().GoOffline();
            EXPECT_GT(Await(Get<ILanguageNodeRepository>().GetLanguageNodes()).size(), 50u) << key << " " << text;
            EXPECT_EQ(Await(Get<IMiniGameLearningInfoRepository>().GetMiniGameLearningInfos()).size(), 7u)
                << key << " " << text;
            Step(5);
            TakeFailures();
        }
    }
    // Stored for other content, a cache is not read, however sound it is.
    // A sound cache of one game "zz".
    Get<Preferences>().SetString(
        "MiniGameLearningInfoCacheKey",
        "W1sienoiLCB7IklkZW50aWZpZXIiOiAienoiLCAiTGVhcm5pbmdHcm91cHMiOiAie1wiTGVhcm5pbmdEYXRhR3JvdXBzXCI6IFtdfSIsICJWaX"
        "NpYmlsaXR5IjogdHJ1ZSwgIklzTWljcm9HYW1lIjogZmFsc2UsICJBcHBWZXJzaW9uUmFuZ2UiOiB7fX1dXQ==");
    // Not the hash of the installed seed, so this cache counts as belonging to other content.
    Get<Preferences>().SetString("MiniGameLearningInfoCacheKey.Seed", "another seed");
    StartData();
    Get<NetworkSwitch>().GoOffline();
    const MiniGameLearningInfoList games = Await(Get<IMiniGameLearningInfoRepository>().GetMiniGameLearningInfos());
    // The stored cache holds one game and the seeds seven, so the count already tells which was
    // used.
    EXPECT_EQ(games.size(), 7u);
    EXPECT_TRUE(std::ranges::none_of(
        games, [](const MiniGameLearningInfoPtr& game) { return game->MiniGameIdentifier == "zz"; }));
    Step(5);
    TakeFailures();
}

TEST(AppVersionRange, BoundsAreInclusiveAndAMissingPartIsLowerThanZero) {
    // Versions are compared part by part, and a part that is absent ranks below 0. So "1.2" lies
    // under a minimum of "1.2.0", and "1.2.0" lies over a maximum of "1.2". An absent bound sets
    // no limit on its side.
    const struct {
        const char* Version;
        std::optional<std::string> Min;
        std::optional<std::string> Max;
        bool Expected;
    } cases[] = {
        {"1.0.0", "1.0", std::nullopt, true},
        {"1.9.9", "2.0.0", std::nullopt, false},
        {"2.0.0", "2.0.0", std::nullopt, true},
        {"1.2", "1.2.0", std::nullopt, false},
        {"1.2.0", std::nullopt, "1.2", false},
        {"3.0", std::nullopt, std::nullopt, true},
        {"1.5", "1.0", "2.0", true},
        {"2.0.1", "1.0", "2.0", false},
    };
    // The build's own version stays the same for all cases, so the results depend only on the
    // version passed in.
    AppBuild build{.Version = "1.0.0", .BuildNumber = 1};
    for (const auto& each : cases) {
        EXPECT_EQ(AppVersionFromBuildImpl(build).IsVersionInRange(each.Version, each.Min, each.Max), each.Expected)
            << each.Version << " in [" << each.Min.value_or("") << ", " << each.Max.value_or("") << "]";
    }
    EXPECT_ANY_THROW(AppVersionFromBuildImpl(build).IsVersionInRange("1.0", "", std::nullopt));
    // A bound that is given must be a version: "one" throws instead of counting as no limit, which
    // is what nullopt stands for.
    EXPECT_ANY_THROW(AppVersionFromBuildImpl(build).IsVersionInRange("1.0", "one", std::nullopt));
}

} // namespace Brindle
