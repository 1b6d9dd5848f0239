/*
 * Checks the stack of scenes that can be gone back to, and two managers that fetch asset bundles.
 * The navigation tests load empty registered scenes and compare the active scene, the stack and
 * the log after each pop. The bundle tests give the managers a delivery whose requests the test
 * completes by hand, then count the requests to see what is asked for again and what is kept.
 */
#include "Foundation/ContentBundles/PlayAssetBundlesManager.h"
#include "Foundation/Navigation/ScenesNavigationDefaultImpl.h"
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

class NavigationTest : public EngineTest {
public:
    NavigationTest() {
        for (const char* name : {"hub", "game", "scenery"}) {
            Scenes().Register(name, [](Scene&) {});
        }
    }

    ScenesNavigationDefaultImpl Navigation{Scenes()};
};

TEST_F(NavigationTest, OnlySingleLoadsEnterTheStackAndTheLastSceneStays) {
    // This entry must be gone after the initial load. Otherwise "game" would still be in the stack
    // once the pushed one is popped.
    Navigation.PutSceneToStack("game");
    Navigation.LoadInitialScene("hub");
    bool isBound = false;
    Navigation.PushSceneWithExtraBindings("game", [&](Container&) { isBound = true; }, LoadSceneMode::Single);
    // An additive scene gets no entry of its own, so the pop below takes off "game" and ends in
    // "hub", with the scenery gone too.
    Navigation.PushScene("scenery", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(isBound);
    EXPECT_FALSE(Navigation.HasSceneInStack("scenery"));

    Navigation.Pop();
    Step();
    EXPECT_EQ(Scenes().Active()->Name(), "hub");
    EXPECT_FALSE(Navigation.HasSceneInStack("game") || Scenes().Find("scenery"));
    Await(Navigation.PopAsync());
    EXPECT_TRUE(HasLogged(LogLevel::Info, "Pop there is a last scene left, you can't go back!"));
    EXPECT_EQ(Scenes().Active()->Name(), "hub");
}

TEST_F(NavigationTest, PoppingTheLastSceneOrNoneOnlySaysSoInTheNameOfThePop) {
    LoadScene();
    const Scene* before = Scenes().Active();
    // Counts the lines instead of looking for one, and includes the method's name, so that a line
    // from `Pop` cannot pass for one from `PopAsync`. Comparing only the end leaves the stamp out.
    const auto says = [&](std::string_view method, std::string_view message) {
        return std::ranges::count_if(LogLines, [&](const LogLine& line) {
            return line.Level == LogLevel::Info &&
                   line.Text.ends_with(fmt::format("<b><color=#7BCF3A>ScenesNavigationDefaultImpl</color></b>] "
                                                   "<b><color=cyan>{}</color></b>: {}",
                                                   method, message));
        });
    };
    Navigation.Pop();
    Await(Navigation.PopAsync());
    EXPECT_EQ(says("Pop()", "Pop there is no more scenes to go back!"), 1);
    EXPECT_EQ(says("PopAsync()", "Pop there is no more scenes to go back!"), 1);
    EXPECT_EQ(Scenes().Active(), before);

    // Puts a name in the stack without loading the scene, so the active scene is still the one
    // from before.
    Navigation.PutSceneToStack("hub");
    Navigation.Pop();
    Await(Navigation.PopAsync());
    EXPECT_EQ(says("Pop()", "Pop there is a last scene left, you can't go back!"), 1);
    EXPECT_EQ(says("PopAsync()", "Pop there is a last scene left, you can't go back!"), 1);
    EXPECT_EQ(Scenes().Active(), before);
}

/// Hands out requests that the test finishes.
struct ControlledDelivery final : IAssetPackDelivery {
    std::shared_ptr<PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string&) override {
        return Requests.emplace_back(std::make_shared<PlayAssetBundleRequest>());
    }
    // Always claims the bundle is there, so a `false` from a manager must come from the state of
    // its request.
    bool IsDownloaded(const std::string&) const override { return true; }
    Task<std::int64_t> GetDownloadSize(std::string) override { return TaskFromResult<std::int64_t>(0); }

    std::vector<std::shared_ptr<PlayAssetBundleRequest>> Requests;
};

TEST_F(NavigationTest, ABundleWaitingForWifiIsNeitherThereNorAvailableAndAFailureIsRetried) {
    const auto delivery = std::make_shared<ControlledDelivery>();
    PlayAssetBundlesManager manager(delivery);
    // With no request under way the delivery's word is enough, and asking must not start one.
    EXPECT_TRUE(manager.IsBundleDownloaded("toy") && manager.IsBundleAvailable("toy"));
    EXPECT_TRUE(delivery->Requests.empty());

    const Task<AssetBundlePtr> bundle = manager.GetBundle("toy");
    // The manager shares this request object, so changing it here is how the delivery reports
    // progress.
    delivery->Requests.back()->Status = AssetDeliveryStatus::WaitingForWifi;
    Step();
    EXPECT_FALSE(manager.IsBundleDownloaded("toy") || manager.IsBundleAvailable("toy"));

    delivery->Requests.back()->Status = AssetDeliveryStatus::Failed;
    EXPECT_EQ(Await(bundle), nullptr);
    EXPECT_FALSE(manager.IsBundleDownloaded("toy"));
    // After the failure the first call sends a new request and the second joins it, which makes
    // two with the original.
    manager.GetProgress("toy");
    manager.GetProgress("toy");
    EXPECT_EQ(delivery->Requests.size(), 2u);
}

TEST_F(NavigationTest, AShippedBundleIsReadOnceAndKept) {
    const auto files = std::make_shared<ControlledDelivery>();
    StreamingAssetsBundlesManager manager(files);
    // Here the question itself starts the read. Both calls are made, as the first gives false, yet
    // they share one request.
    EXPECT_FALSE(manager.IsBundleDownloaded("broken") || manager.IsBundleAvailable("broken"));
    ASSERT_EQ(files->Requests.size(), 1u);
    files->Requests.back()->Status = AssetDeliveryStatus::Failed;
    EXPECT_EQ(Await(manager.GetBundle("broken")), nullptr);
    // Unlike the manager above, this one keeps a failure and does not ask again.
    manager.GetProgress("broken");
    EXPECT_EQ(files->Requests.size(), 1u);

    // Sends the second request. It is then overwritten in place, so that the manager sees the
    // result through its own pointer.
    const Task<AssetBundlePtr> kept = manager.GetBundle("ui");
    *files->Requests.back() = {AssetDeliveryStatus::Loaded, 1, "", AssetBundle::Open("ui")};
    const AssetBundlePtr bundle = Await(kept);
    ASSERT_NE(bundle, nullptr);
    // Unloading leaves a shipped bundle in place: the same pointer comes back and no third request
    // is made.
    manager.UnloadBundle("ui");
    EXPECT_TRUE(manager.IsBundleAvailable("ui"));
    EXPECT_EQ(Await(manager.GetBundle("ui")), bundle);
    EXPECT_EQ(Await(manager.GetDownloadSize("ui")), 0);
    EXPECT_EQ(files->Requests.size(), 2u);
}

} // namespace
} // namespace Brindle
