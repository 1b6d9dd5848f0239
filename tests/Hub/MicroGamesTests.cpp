/*
 * Builds the micro games menu from generated games and checks which of them it offers, how it
 * fills the grid, and when a tile or the home button reacts. The learning infos decide which games
 * are visible, the downloader whether their content is there, and the navigation records what was
 * opened or left. Infos and download state are set before LoadMenu, which runs the frames in which
 * the tiles appear. Opening a game and leaving the menu exclude each other, so whichever comes
 * first wins.
 */
#include "Engine/Ui/UiKit.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"
#include "Hub/MicroGames/MicroGameButtonScript.h"
#include "Hub/MicroGames/MicroGamesMenu.h"
#include "HubFixture.h"
#include "Learning/Core/MiniGameLearningInfo.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"
#include "ScriptedDownloader.h"

namespace Brindle::Hub {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using WorldTesting::RecordingNavigation;

// Keeps its data in memory. Only the list of learning infos carries content; the other queries
// answer with null or an empty list, and the writing calls do nothing.
struct LearningInfos final : ILearningAdaptivityDataProvider {
    Task<> InitDatabase() override { return {}; }
    Task<> CloseDatabase() override { return {}; }
    Task<MiniGameLearningInfoPtr> GetMiniGameLearningInfoModel(std::string) override {
        return TaskFromResult(MiniGameLearningInfoPtr());
    }
    Task<MiniGameLearningInfoList> GetMiniGameLearningInfos() override { return TaskFromResult(Infos); }
    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string) override {
        return TaskFromResult(LanguageNodePtr());
    }
    Task<LanguageNodePtr> GetLanguageNodeById(int) override { return TaskFromResult(LanguageNodePtr()); }
    Task<LanguageNodeList> GetLanguageNodes() override { return TaskFromResult(LanguageNodeList()); }
    Task<ImpressionList> GetImpressionHistoryItemsByContentIdentifier(std::string) override {
        return TaskFromResult(ImpressionList());
    }
    Task<ImpressionList> GetAllImpressionHistoryItems() override { return TaskFromResult(ImpressionList()); }
    Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string, MissingState) override {
        return TaskFromResult(LanguageNodeStatePtr());
    }
    Task<LanguageNodeStateList> GetLanguageNodeStateByContentIdentifiers(std::vector<std::string>) override {
        return TaskFromResult(LanguageNodeStateList());
    }
    Task<LanguageNodeStateList> GetLanguageNodeStates() override { return TaskFromResult(LanguageNodeStateList()); }
    Task<> AddImpressionHistoryItem(LanguageNodeImpressionEntity) override { return {}; }
    Task<> SaveLanguageNodeState(LanguageNodeStatePtr) override { return {}; }
    Task<> SendLanguageNodeStates() override { return {}; }
    Task<> ResetDatabase() override { return {}; }

    // Stores the identifier exactly as given, without changing its case, which the test of
    // lower-case names relies on.
    void Add(std::string identifier, bool isVisible = true) {
        auto info = std::make_shared<MiniGameLearningInfoEntity>();
        info->MiniGameIdentifier = std::move(identifier);
        info->Visibility = isVisible;
        Infos.push_back(info);
    }

    MiniGameLearningInfoList Infos;
};

class MicroGamesTest : public TouchTest {
protected:
    MicroGamesTest() {
        Services().BindInstance<ILearningAdaptivityDataProvider>(Learning);
        Services().BindInstance<IScenesNavigation>(Navigation);
        Services().BindInstance<IAssetsDownloader>(Downloader);
        Services().BindValue(MiniGameIdCatalogueSO());
    }
    // The body of a destructor runs before the members are destroyed, so the engine stops while
    // the bound provider, downloader and navigation still exist.
    ~MicroGamesTest() override { StopEngine(); }

    /// A menu that may offer games "Game0" onwards.
    MicroGamesWrapperScript& LoadMenu(int gameCount) {
        MicroGamesDataSO data;
        for (int index = 0; index < gameCount; ++index) {
            // Index 2 gives the name "Game2", the identifier "game2", the scene "scene2" and the
            // content label "Game2_gamescene". The identifier is the lower-case form of the name,
            // so learning infos can match it.
            const std::string name = "Game" + std::to_string(index);
            data.MiniGamesData.push_back({name,
                                          {.Name = name,
                                           .MiniGameIdentifier = {"game" + std::to_string(index), GameType::Micro},
                                           .GamePlaySceneName = "scene" + std::to_string(index),
                                           .Dependencies = {name + "_gamescene"}}});
        }
        MicroGamesWrapperScript* wrapper = nullptr;
        LoadScene([&](Scene& scene) {
            scene.Services().BindValue(std::move(data));
            Canvas& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
            GenericMenuComponentScript& menu = AddGenericMenu(canvas.Object(), {}, MicroGameTiles());
            wrapper = &menu.Object().AddComponent<MicroGamesWrapperScript>(
                menu, *menu.Object().GetComponentInChildren<ScrollView>());
            Button& home = Ui::AddIconButton(canvas, "Home", Place::TopLeft({60, 60}, Ui::RoundButton), "home");
            // Home is given the wrapper, through which it can tell that a game is on its way.
            home.Object().AddComponent<MicroGamesWrapperHomeScript>(home, *wrapper);
        });
        Step(2);
        return *wrapper;
    }
    // Counts positions in the grid, not games: with "game0" hidden, tile 0 shows "game1".
    SceneObject& Tile(size_t index) { return Scenes().Active()->Root().Find("Content")->Child(index); }
    // Taps the middle of the tile on screen instead of a named button, so the tap meets whatever
    // the tile shows there, ready or waiting.
    void TapTile(size_t index) { Tap(UiRect::Of(Tile(index)).ScreenCenter()); }
    bool IsWaiting(size_t index) { return Tile(index).Find("InactiveButton")->IsActiveInHierarchy(); }

    LearningInfos Learning;
    ScriptedDownloader Downloader;
    RecordingNavigation Navigation;
};

TEST_F(MicroGamesTest, TheGridIsPaddedToWholeRowsOfAtLeastNineAndScrollsOnlyForFourToNineGames) {
    struct Case {
        int Visible;
        size_t Tiles;
        bool Scrolls;
    };
    // Ten games need a fourth row of three, so there are 12 tiles, two of them placeholders; three
    // games still get nine tiles, six of them placeholders. The cases sit on both sides of each
    // limit for scrolling: 3 and 4, 9 and 10.
    for (const Case& each : {Case{0, 9, false}, {3, 9, false}, {4, 9, true}, {9, 9, true}, {10, 12, false}}) {
        // The provider outlives each menu, so infos from the previous case would otherwise add to
        // this one.
        Learning.Infos.clear();
        for (int index = 0; index < each.Visible; ++index) {
            Learning.Add("game" + std::to_string(index));
        }
        // Twelve games are on offer in each case, more than are ever visible, so the learning
        // infos alone set the number shown.
        auto& wrapper = LoadMenu(12);
        const MenuItems items = Await(wrapper.GenerateItemsData());
        ASSERT_EQ(items.size(), each.Tiles) << each.Visible;
        EXPECT_EQ(std::ranges::count(items, ItemState::Placeholder, [](const auto& item) { return item->ItemState; }),
                  static_cast<long>(each.Tiles) - each.Visible)
            << each.Visible;
        EXPECT_EQ(Scenes().Active()->Root().GetComponentInChildren<ScrollView>()->ScrollsVertically, each.Scrolls)
            << each.Visible;
    }
}

TEST_F(MicroGamesTest, AGameIsOfferedOnlyByAVisibleLearningInfoWithItsNameInLowerCase) {
    Learning.Add("garden");
    Learning.Add("Music");
    Learning.Add("runner", false);
    // The check takes the entities themselves, while the provider holds pointers to them, so they
    // are copied out.
    std::vector<MiniGameLearningInfoEntity> infos;
    for (const auto& info : Learning.Infos) {
        infos.push_back(*info);
    }
    EXPECT_TRUE(MicroGamesWrapperScript::IsMicroGameEnabled("Garden", infos));
    // The menu's name is put in lower case before comparing, but the stored identifier is not:
    // "music" does not equal the stored "Music". "Garden" matches because its info is already in
    // lower case.
    EXPECT_FALSE(MicroGamesWrapperScript::IsMicroGameEnabled("Music", infos));
    EXPECT_FALSE(MicroGamesWrapperScript::IsMicroGameEnabled("Runner", infos));
    EXPECT_FALSE(MicroGamesWrapperScript::IsMicroGameEnabled("Maze", infos));
}

TEST_F(MicroGamesTest, EachTileOpensTheGameItShowsOnceAndPlaceholdersOpenNothing) {
    Learning.Add("game0", false);
    Learning.Add("game1");
    Learning.Add("game2");
    LoadMenu(3);
    // Two games are visible in a grid of nine, so tile 5 is a placeholder.
    TapTile(5);
    EXPECT_THAT(Navigation.Pushed, IsEmpty());
    TapTile(1);
    // Tile 1 shows "game2" and is already opening, so this tap on "game1" must be ignored.
    TapTile(0);
    EXPECT_THAT(Navigation.Pushed, ElementsAre("scene2 from game2"));
}

TEST_F(MicroGamesTest, ATileWaitsForItsOwnGamesContentAndThenOpensIt) {
    Learning.Add("game0");
    Learning.Add("game1");
    Downloader.IsDownloaded = false;
    auto& wrapper = LoadMenu(2);
    ASSERT_EQ(wrapper.ShownGames().size(), 2u);
    EXPECT_TRUE(IsWaiting(0));
    EXPECT_TRUE(IsWaiting(1));
    // Each tile asks only for the label of its own game.
    EXPECT_THAT(Downloader.ProgressAskedFor,
                ElementsAre(ElementsAre("Game0_gamescene"), ElementsAre("Game1_gamescene")));
    TapTile(0);
    EXPECT_THAT(Navigation.Pushed, IsEmpty());

    // Content that arrives for another game wakes no tile but that game's.
    Downloader.IsDownloaded = true;
    // The downloader now reports all content as present, so only the announced label keeps tile 0
    // waiting.
    Downloader.OnContentDownloaded.Invoke({"Game1_gamescene"});
    Step();
    EXPECT_TRUE(IsWaiting(0));
    EXPECT_FALSE(IsWaiting(1));
    Downloader.OnContentDownloaded.Invoke({"Game0_gamescene"});
    Step();
    EXPECT_FALSE(IsWaiting(0));
    TapTile(0);
    EXPECT_THAT(Navigation.Pushed, ElementsAre("scene0 from game0"));
}

TEST_F(MicroGamesTest, ATileThatWasOffWhenItsContentCameIsReadyWhenItIsBack) {
    Learning.Add("game0");
    Downloader.IsDownloaded = false;
    LoadMenu(1);
    Tile(0).SetActive(false);
    Downloader.IsDownloaded = true;
    Downloader.OnContentDownloaded.Invoke({"Game0_gamescene"});
    // The announcement came while the tile was off, so the tile has to ask for the state of its
    // content again once it is back.
    Tile(0).SetActive(true);
    Step();
    EXPECT_FALSE(IsWaiting(0));
}

TEST_F(MicroGamesTest, HomeGoesBackOnceHoweverOftenItIsTapped) {
    LoadMenu(0);
    Tap("Home");
    Tap("Home");
    EXPECT_EQ(Navigation.Pops, 1);
}

TEST_F(MicroGamesTest, AGameOnItsWayKeepsTheMenuAndLeavingOpensNoGame) {
    Learning.Add("game0");
    LoadMenu(1);
    TapTile(0);
    Tap("Home");
    EXPECT_THAT(Navigation.Pushed, ElementsAre("scene0 from game0"));
    EXPECT_EQ(Navigation.Pops, 0);

    // A new menu, to try the opposite order: leaving first, then tapping a game.
    LoadMenu(1);
    // The recorder outlives the menu, so the game opened above is cleared. The number of pops is
    // still 0 and needs no reset.
    Navigation.Pushed.clear();
    Tap("Home");
    TapTile(0);
    EXPECT_THAT(Navigation.Pushed, IsEmpty());
    EXPECT_EQ(Navigation.Pops, 1);
}

} // namespace
} // namespace Brindle::Hub
