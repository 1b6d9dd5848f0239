/*
 * Tests pushing, nesting and popping game scenes, and loading, failing and unloading their bundle,
 * against a real bundle file. The fixture builds the bundle, registers the scenes and opens "hub";
 * the tests then go through IScenesNavigation or AssetBundlesManager. Await and Advance drive the
 * asynchronous work, so the place of a check between them matters.
 */
#include "ContentFixture.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/FoundationInstaller.h"
#include "Foundation/Navigation/MiniGameNestedSceneLoaderScript.h"

namespace Brindle {
namespace {

/// Navigation and the bundle facade, over bundles that the builder has really made.
class BundledSceneTest : public ContentFixture {
public:
    BundledSceneTest() {
        // PushGame passes only the id "toy", and the navigation gets from it to "toy_gamescene",
        // so these names must stay in step.
        Write("toy/bundle.json", R"({"Name": "toy_gamescene", "Scenes": ["Scenes/toy_game", "Scenes/scenery"]})");
        Write("toy/note.txt", "hello");
        Build();
        for (const char* name : {"hub", "toy_game", "scenery"}) {
            Scenes().Register(name, [](Scene&) {});
        }
        Scenes().Persistent().Build([](Scene& app) { InstallFoundation(app.Services()); });
        Navigation().LoadInitialScene("hub");
        // Gives the load of "hub" time to finish before the test body starts.
        Advance(0.1);
    }

    IScenesNavigation& Navigation() { return Services().Resolve<IScenesNavigation>(); }

    Task<SceneLoad> PushGame(const char* scene = "toy_game", SceneActivation activation = SceneActivation::OnLoad) {
        const auto bindId = [](Container& game) { game.BindValue(MiniGameIdSO{"toy"}, MiniGameIdSO::BindingId); };
        return Navigation().PushSceneWithExtraBindingsPADAsync(scene, "toy", bindId, activation);
    }
};

TEST_F(BundledSceneTest, AGameIsPushedWithItsBindingsNestsASceneAndIsPopped) {
    const Task<SceneLoad> push = PushGame("toy_game", SceneActivation::Held);
    // The push has only been started, and its name isn't on the stack yet.
    EXPECT_FALSE(Navigation().HasSceneInStack("toy_game"));
    const SceneLoad load = Await(push);
    Advance(0.2);
    // Time has passed, but a held load leaves the old scene active until activation is allowed.
    EXPECT_EQ(Scenes().Active()->Name(), "hub");
    load->AllowSceneActivation = true;
    Await(load->AsTask());

    auto& nested = Scenes().Active()->CreateScript<MiniGameNestedSceneLoaderScript>("Loader", "scenery");
    nested.Load();
    nested.Load();
    Advance(0.2);
    // The second Load added nothing; another nested scene would have made this four.
    EXPECT_EQ(Scenes().All().size(), 3u);
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "scene loading has been already triggered"));

    Await(Navigation().PopAsync());
    EXPECT_EQ(Scenes().Active()->Name(), "hub");
    EXPECT_FALSE(Scenes().Find("scenery"));
    Navigation().Pop();
    EXPECT_TRUE(HasLogged(LogLevel::Info, "Pop there is a last scene left, you can't go back!"));
}

TEST_F(BundledSceneTest, ALoadThatNeverHappensLeavesNoNameOnTheStack) {
    // The two ways of pushing treat an unregistered scene differently: the bundle push gives null,
    // the plain one throws.
    EXPECT_EQ(Await(PushGame("elsewhere")), nullptr);
    EXPECT_THROW(Navigation().PushScene("elsewhere"), std::invalid_argument);
    Await(PushGame("toy_game", SceneActivation::Held))->Cancel();
    Advance(0.1);
    EXPECT_FALSE(Navigation().HasSceneInStack("elsewhere") || Navigation().HasSceneInStack("toy_game"));
}

TEST_F(BundledSceneTest, ADamagedOrMissingBundleFailsClearlyAndIsRetried) {
    const auto file = Folders.Output / "toy_gamescene.zip";
    const auto aside = Root.Path() / "aside.zip";
    // Moved aside and not deleted, so that the same good file can come back below.
    std::filesystem::rename(file, aside);
    EXPECT_EQ(Await(AssetBundlesManager::GetDownloadSize("toy_gamescene")), 1);
    EXPECT_THROW(Await(AssetBundlesManager::LoadAsset<Bytes>("toy_gamescene", "note.txt")), BundleError);

    // Now the file exists but isn't a zip, which is a different failure from a missing one.
    WriteWholeFile(file, "no zip");
    EXPECT_THROW(Await(PushGame()), BundleError);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "The bundle \"toy_gamescene\" could not be retrieved"));
    EXPECT_FALSE(AssetBundlesManager::IsBundleDownloaded("toy_gamescene"));
    EXPECT_FALSE(AssetBundlesManager::IsBundleAvailable("toy_gamescene"));
    EXPECT_FALSE(Navigation().HasSceneInStack("toy_game"));
    EXPECT_EQ(Scenes().Active()->Name(), "hub");

    // Replaces the damaged file. The next push works within the same test, which shows that the
    // failure was not remembered.
    std::filesystem::rename(aside, file);
    Await(Await(PushGame())->AsTask());
    EXPECT_EQ(Scenes().Active()->Name(), "toy_game");
}

TEST_F(BundledSceneTest, AnUnloadedBundleStaysDownloadedAndIsRetrievedAnew) {
    using namespace AssetBundlesManager;
    EXPECT_TRUE(IsBundleDownloaded("toy_gamescene"));
    EXPECT_EQ(Await(GetDownloadSize("toy_gamescene")), 0);
    EXPECT_EQ(Await(LoadAsset<std::string>("toy_gamescene", "absent.txt")), std::nullopt);
    // Result() is read without Await, which relies on the LoadAsset above having brought the
    // bundle in.
    const AssetBundlePtr bundle = GetBundle("toy_gamescene").Result();

    UnloadBundle("toy_gamescene");
    EXPECT_TRUE(IsBundleDownloaded("toy_gamescene"));
    EXPECT_EQ(bundle->Load<std::string>("note.txt"), "hello");
    // The old bundle is still held, so its address can't be reused, and unequal pointers mean a
    // new object.
    EXPECT_NE(Await(GetBundle("toy_gamescene")), bundle);
    EXPECT_THAT(*Await(GetAssetList("toy_gamescene")), testing::Contains("note.txt"));
}

} // namespace
} // namespace Brindle
