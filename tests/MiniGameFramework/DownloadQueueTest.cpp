/*
 * Checks a download queue against a store that delivers nothing until the test says so. The
 * fixture puts the store under the bundle manager, maps labels to bundles and binds the
 * downloader. A test queues labels, then Deliver or Fail changes the pending request and steps the
 * engine. Asked shows what was requested from the store, retries included, and Finished what the
 * downloader announced as downloaded.
 */
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/ContentBundles/PlayAssetBundlesManager.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "MiniGameFramework/Downloads/AssetBundlesConfig.h"
#include "MiniGameFramework/Downloads/AssetBundlesDownloader.h"
#include "MiniGameFramework/Downloads/MinigameDependenciesDownloadStarterScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Device/Connectivity.h"
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A store whose retrievals end when, and as, the test says.
struct ScriptedStore final : IAssetPackDelivery {
    // The caller and the test share the request, so the test can change it in place later. A retry
    // replaces the entry in Requests, and Deliver then reaches the newer one.
    std::shared_ptr<PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string& bundleName) override {
        Asked.push_back(bundleName);
        return Requests[bundleName] = std::make_shared<PlayAssetBundleRequest>();
    }
    bool IsDownloaded(const std::string& packName) const override { return Installed.contains(packName); }
    // The size is the length of the name, which makes tiny (4) smaller than very_large (10); an
    // installed pack has nothing left to fetch.
    Task<std::int64_t> GetDownloadSize(std::string packName) override {
        return TaskFromResult<std::int64_t>(Installed.contains(packName) ? 0 : std::ssize(packName));
    }

    std::vector<std::string> Asked;
    std::map<std::string, std::shared_ptr<PlayAssetBundleRequest>> Requests;
    std::set<std::string> Installed;
};

/// Loses one load of each bundle to a cancellation, as when the service behind it is shut down.
struct CancellingManager final : PlayAssetBundlesManager {
    using PlayAssetBundlesManager::PlayAssetBundlesManager;

    // The insertion succeeds on the first call for a bundle, which gives an empty task without
    // asking the store. The next call goes through.
    Task<AssetBundlePtr> GetBundle(std::string bundleName) override {
        return Cancelled.insert(bundleName).second ? Task<AssetBundlePtr>()
                                                   : PlayAssetBundlesManager::GetBundle(bundleName);
    }

    std::set<std::string> Cancelled;
};

struct SwitchedConnectivity final : IConnectivity {
    std::string GetConnectivityType() const override { return Type; }

    std::string Type = "WIFI";
};

class DownloadQueueTest : public EngineTest {
protected:
    DownloadQueueTest() {
        AssetBundlesManager::SetInstance(std::make_unique<PlayAssetBundlesManager>(Store));
        std::vector<AssetBundlesConfig::StringBundleInfoPair> bundles{{"maze_cutscene", {"maze"}}};
        for (const char* name : {"a", "b", "c", "runner", "cooking", "dressup", "tiny", "very_large"}) {
            bundles.push_back({name, {name}});
        }
        Services().BindValue(AssetBundlesConfig(bundles));
        Services().BindInstance<IConnectivity>(Network);
        Services().Bind<Analytics>();
        Services().Bind<IAssetsDownloader, AssetBundlesDownloader>();
        // Just the first label is kept, so content {a, b} shows up in Finished as a.
        Downloader().OnContentDownloaded.Add(this,
                                             [this](const ContentLabels& labels) { Finished.push_back(labels[0]); });
    }
    // The services refer to Network, a member that is destroyed before the base class's destructor
    // runs, so the engine has to stop here first.
    ~DownloadQueueTest() override { StopEngine(); }

    IAssetsDownloader& Downloader() { return Services().Resolve<IAssetsDownloader>(); }
    void Queue(const ContentLabels& labels) { Downloader().AddContentToDownloadQueue(labels, "game"); }
    auto ProgressOf(const ContentLabels& labels) { return Await(Downloader().GetContentDownloadProgress(labels)); }
    auto StateOf(const ContentLabels& labels) { return ProgressOf(labels)->DownloadProgressState(); }

    // The lookup with at throws if the bundle was not requested, so this also checks that the
    // download has begun. The same ui bundle is delivered whatever the name.
    void Deliver(const std::string& bundleName) {
        *Store->Requests.at(bundleName) = {AssetDeliveryStatus::Loaded, 1, "", AssetBundle::Open("ui")};
        Step(2);
    }
    void Fail(const std::string& bundleName) {
        Store->Requests.at(bundleName)->Status = AssetDeliveryStatus::Failed;
        Step(2);
    }

    std::shared_ptr<ScriptedStore> Store = std::make_shared<ScriptedStore>();
    SwitchedConnectivity Network;
    std::vector<std::string> Finished;
};

TEST_F(DownloadQueueTest, DownloadsOneContentAtATimeWithThePrioritizedOneNext) {
    Queue({"a"});
    Queue({"b"});
    Queue({"c"});
    // c overtakes b but not a, which is under way. tiny was not queued, and prioritizing it must
    // not add it.
    Downloader().PrioritizeContentInDownloadQueue({"c"}, "");
    Downloader().PrioritizeContentInDownloadQueue({"tiny"}, "");
    EXPECT_THAT(Store->Asked, ElementsAre("a"));

    for (const char* name : {"a", "c", "b"}) {
        Deliver(name);
    }
    EXPECT_THAT(Store->Asked, ElementsAre("a", "c", "b"));
    EXPECT_THAT(Finished, ElementsAre("a", "c", "b"));
}

TEST_F(DownloadQueueTest, ARepeatedRequestIsOneDownloadInWhateverOrderItsLabelsCome) {
    Queue({"a", "b"});
    Queue({"b", "a"});
    Downloader().StartContentDownload({"a", "b"}, "game");
    Deliver("a");
    Store->Requests["b"]->DownloadProgress = 0.5f;
    // a is complete and b half done: (1 + 0.5) / 2 = 0.75.
    EXPECT_FLOAT_EQ(ProgressOf({"b", "a"})->DownloadProgress(), 0.75f);

    Deliver("b");
    EXPECT_THAT(Store->Asked, ElementsAre("a", "b"));
    EXPECT_THAT(Finished, ElementsAre("a"));
}

TEST_F(DownloadQueueTest, AFailedRetrievalIsNoSuccessAndIsRetriedAfterFiveSeconds) {
    Queue({"a"});
    Queue({"b"});
    Fail("a");
    EXPECT_EQ(StateOf({"a"}), DownloadProgressState::Fail);
    EXPECT_FALSE(Downloader().IsContentDownloaded(std::string("a")));
    EXPECT_EQ(ProgressOf({"a"})->DownloadProgress(), 0);
    // The wait holds up b as well: 4.8 seconds after the failure nothing more has been requested,
    // and another 0.4 passes the five seconds.
    Advance(4.8);
    EXPECT_THAT(Store->Asked, ElementsAre("a"));
    EXPECT_THAT(Finished, IsEmpty());

    Advance(0.4);
    Deliver("a");
    Deliver("b");
    EXPECT_THAT(Finished, ElementsAre("a", "b"));
}

TEST_F(DownloadQueueTest, ACancelledLoadIsRetried) {
    AssetBundlesManager::SetInstance(std::make_unique<CancellingManager>(Store));
    Queue({"a"});
    Step(2);
    EXPECT_EQ(StateOf({"a"}), DownloadProgressState::Fail);
    Advance(5.1);
    Deliver("a");
    EXPECT_THAT(Finished, ElementsAre("a"));
}

TEST_F(DownloadQueueTest, SkipsWhatADirectDownloadHasInHandAndSurvivesAFailingListener) {
    // Throws for each of the three finished downloads, which gives the three failures counted at
    // the end and must not stop the queue.
    Downloader().OnContentDownloaded.Add(this, [] { throw std::runtime_error("listener"); });
    Downloader().StartContentDownload({"a"}, "game");
    Queue({"a"});
    Queue({"b"});
    Queue({"c"});
    Deliver("b");
    Deliver("c");
    // The queue left a to the direct download and went on to b and c. Now that this download
    // fails, a is requested again after the wait.
    Fail("a");
    Advance(5.1);
    Deliver("a");
    EXPECT_THAT(Finished, ElementsAre("b", "c", "a"));
    EXPECT_EQ(TakeFailures().size(), 3u);
}

TEST_F(DownloadQueueTest, OnlyWhatIsNotOnTheDeviceWaitsForAConnection) {
    Network.Type = "None";
    Store->Installed = {"a", "b"};
    // An installed pack that is still being opened does not count as downloaded yet.
    AssetBundlesManager::DownloadBundle("b");
    Queue({"a"});
    Queue({"b"});
    Queue({"c"});
    Deliver("b");
    Advance(11);
    // a finishes without a delivery, being installed and not in the middle of opening; b first had
    // to be delivered. c is not on the device and still waits.
    EXPECT_THAT(Finished, ElementsAre("a", "b"));
    EXPECT_EQ(StateOf({"c"}), DownloadProgressState::WeakConnection);

    Network.Type = "3G";
    Advance(5);
    Deliver("c");
    EXPECT_EQ(StateOf({"c"}), DownloadProgressState::Success);
}

TEST_F(DownloadQueueTest, ReportsProgressOnlyWhileAnAttemptLasts) {
    std::vector<EventParameter> reports;
    Analytics::OnAnyEvent().Add(this,
                                [&](const std::string& name, AnalyticsType mask, const EventParameters& parameters) {
                                    EXPECT_EQ(name, "assets_download_progress");
                                    EXPECT_EQ(mask, AnalyticsType::Tarvex);
                                    reports.push_back(parameters.at(0));
                                });
    Downloader().AddContentToDownloadQueue({"maze"}, "maze");
    Store->Requests["maze_cutscene"]->DownloadProgress = 0.5f;
    Advance(6);
    Fail("maze_cutscene");
    Advance(5.1);
    Deliver("maze_cutscene");
    Advance(20);

    const auto report = [](double progress) { return EventParameter("bundle_maze_cutscene_progress", progress); };
    // The first attempt reports 0 and 0.5, the wait after the failure reports nothing, and the
    // second attempt starts from 0 and ends at 1. The last 20 seconds add no more.
    EXPECT_THAT(reports, ElementsAre(report(0), report(0.5), report(0), report(1)));
}

TEST_F(DownloadQueueTest, TheStarterQueuesTheRunnerThenBySizeThenCookingAndDressUp) {
    WrapperMiniGamesDatabaseScriptableObject games;
    for (const char* name : {"dressup", "very_large", "cooking", "tiny", "runner"}) {
        games.MiniGames.push_back({.MiniGameIdentifier = {name}, .Dependencies = {name}});
    }
    Services().BindValue(games);
    Services().BindValue(MiniGameIdCatalogueSO());
    LoadScene([](Scene& scene) { scene.CreateScript<MinigameDependenciesDownloadStarterScript>("Starter"); });

    EventBus::Emit("user_creation_completed");
    // A repeated event must not queue the games again.
    EventBus::Emit("user_creation_completed");
    // A delivery can start the next download and append to Asked, so the size is read anew on each
    // pass, and the name is copied before the vector may move its strings.
    for (size_t index = 0; index < Store->Asked.size(); ++index) {
        Deliver(std::string(Store->Asked[index]));
    }
    // By size alone runner (6) would follow tiny (4), and cooking and dressup (7 each) would come
    // before very_large (10).
    EXPECT_THAT(Finished, ElementsAre("runner", "tiny", "very_large", "cooking", "dressup"));
}

} // namespace
} // namespace Brindle
