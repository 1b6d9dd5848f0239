/*
 * Checks what a map item shows while its game's content is on the way: a cloud or a ring that
 * shrinks as the download proceeds. A scripted store stands in for the asset packs, and the real
 * bundle manager and downloader run on top of it. A test sets the progress on the store's request,
 * and after some steps the controller must have turned it into an angle. The connection type comes
 * from a switch that has to be set before the item is loaded.
 */
#include "Engine/Ui/UiKit.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/ContentBundles/PlayAssetBundlesManager.h"
#include "Hub/Map/MiniGameDownloadProgressControllerScript.h"
#include "MiniGameFramework/Downloads/AssetBundlesConfig.h"
#include "MiniGameFramework/Downloads/AssetBundlesDownloader.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Device/Connectivity.h"
#include "Support/EngineTest.h"

namespace Brindle::Hub {
namespace {

/// A store whose retrievals report what the test sets.
struct ScriptedStore final : IAssetPackDelivery {
    // Keeps the request under its bundle name, so that a test can set its progress later.
    // Retrieving the same bundle again replaces the earlier request in the map.
    std::shared_ptr<PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string& bundleName) override {
        return Requests[bundleName] = std::make_shared<PlayAssetBundleRequest>();
    }
    bool IsDownloaded(const std::string&) const override { return false; }
    Task<std::int64_t> GetDownloadSize(std::string) override { return TaskFromResult<std::int64_t>(10); }

    std::map<std::string, std::shared_ptr<PlayAssetBundleRequest>> Requests;
};

struct SwitchedConnectivity final : IConnectivity {
    std::string GetConnectivityType() const override { return Type; }
    std::string Type = "WIFI";
};

class DownloadProgressTest : public EngineTest {
protected:
    DownloadProgressTest() {
        // The members are already built when this body runs, so the store and the connectivity
        // exist before they are handed out here.
        AssetBundlesManager::SetInstance(std::make_unique<PlayAssetBundlesManager>(Store));
        Services().BindValue(AssetBundlesConfig({{"maze_gamescene", {"maze_gamescene"}}}));
        Services().BindInstance<IConnectivity>(Network);
        Services().Bind<Analytics>();
        Services().Bind<IAssetsDownloader, AssetBundlesDownloader>();
    }
    // The services refer to the store and the network switch, which are destroyed before the base
    // class's destructor runs. The engine therefore has to stop here, while they still exist.
    ~DownloadProgressTest() override { StopEngine(); }

    MiniGameDownloadProgressControllerScript& LoadItem() {
        MiniGameDownloadProgressControllerScript* controller = nullptr;
        LoadScene([&](Scene& scene) {
            Canvas& canvas = Ui::AddCanvas(scene.Root(), "Map");
            Button& cloud = Ui::AddIconButton(canvas, "Cloud", Place::Center({200, 200}), "cloud");
            // The cloud and the ring both start hidden, so whatever a test finds shown was
            // switched on by the controller.
            cloud.Object().SetActive(false);
            Image& ring = Ui::AddProgressRing(canvas, "Ring", Place::Center({200, 200}));
            ring.Object().Parent()->SetActive(false);
            controller = &canvas.Object().AddComponent<MiniGameDownloadProgressControllerScript>(
                MiniGameDownloadProgressControllerScript::Parts{cloud.Object(), *ring.Object().Parent(), cloud, ring,
                                                                *cloud.Icon, Sprite(), Sprite()});
        });
        return *controller;
    }
    // Looks at the parents too, because it is the ring's parent that gets switched off and not the
    // ring itself.
    static bool IsShown(std::string_view name) { return Scenes().Active()->Root().Find(name)->IsActiveInHierarchy(); }

    std::shared_ptr<ScriptedStore> Store = std::make_shared<ScriptedStore>();
    SwitchedConnectivity Network;
};

TEST_F(DownloadProgressTest, ASlowConnectionShowsTheCloudAtOnce) {
    Network.Type = "2G";
    LoadItem();
    EXPECT_TRUE(IsShown("Cloud"));
    EXPECT_FALSE(IsShown("Ring"));
}

TEST_F(DownloadProgressTest, TheRingShowsWhatIsStillToComeAndNeverAWholeCircle) {
    auto& controller = LoadItem();
    auto& downloader = Services().Resolve<IAssetsDownloader>();
    downloader.AddContentToDownloadQueue({"maze_gamescene"}, "maze");
    controller.StartDownloadTracking({"maze_gamescene"}, MiniGameIdSO{"maze"});
    // A second request, for another game, must not take the tracking away from the first. The
    // angles below still follow the progress of the maze.
    controller.StartDownloadTracking({"other"}, MiniGameIdSO{"other"});
    Step(2);
    ASSERT_TRUE(controller.IsTrackingProgress());
    EXPECT_TRUE(IsShown("Ring"));
    EXPECT_FALSE(IsShown("Cloud"));

    // The angle is the missing share of 360 degrees, held to 359 at most. Progress 0.5 leaves 180
    // and 0.75 leaves 90, while 0 would give 360 and is cut to 359.
    for (const auto& [progress, angle] : {std::pair{0.0f, 359.0f}, {0.5f, 180.0f}, {0.75f, 90.0f}}) {
        Store->Requests.at("maze_gamescene")->DownloadProgress = progress;
        Step(2);
        EXPECT_FLOAT_EQ(controller.EndAngle(), angle) << progress;
    }

    controller.StopDownloadTracking();
    EXPECT_FALSE(IsShown("Ring"));
    EXPECT_FALSE(IsShown("Cloud"));
}

} // namespace
} // namespace Brindle::Hub
