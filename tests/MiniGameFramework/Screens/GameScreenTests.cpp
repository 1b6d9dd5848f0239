/*
 * Tests the shared pause and end screens, the dressed character, the clothes database and the coin
 * calculation. The fixture turns the screens' callbacks into words in Raised, while BusEvents
 * holds what is reported over the bus, so a test can check the two separately. Tests move time on
 * with Advance, which lets them look into the middle of an animation or tap while a panel is still
 * closing. The coin test is plain arithmetic and needs no scene.
 */
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IPauseComponent.h"
#include "MiniGameFramework/Characters/CharacterFigure.h"
#include "MiniGameFramework/EndScreen/CoinsCalculator.h"
#include "MiniGameFramework/EndScreen/WinScreenParts.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "ScreensTest.h"
#include "Services/Analytics/ApplicationStatesTracker.h"

namespace Brindle {
namespace {

using testing::ElementsAre;

class GameScreenTest : public ScreensTest {
protected:
    GameScreenTest() {
        Pause.OnPause.Add(this, [this] { Raised.emplace_back("pause"); });
        Pause.OnResume.Add(this, [this] { Raised.emplace_back("resume"); });
        Pause.OnExit.Add(this, [this] { Raised.emplace_back("exit"); });
        EndGame.OnExitButtonTapped.Add(this, [this] { Raised.emplace_back("home"); });
        EndGame.OnRetryButtonTapped.Add(this, [this] { Raised.emplace_back("retry"); });
    }

    // Looks at activity in the whole hierarchy, so a filled star under a hidden end screen doesn't
    // count as lit.
    static long LitStars() {
        return std::ranges::count_if(Find("EndScreen").GetComponentsInChildren<WinScreenStarScript>(),
                                     [](auto* star) { return star->Object().Find("Filled")->IsActiveInHierarchy(); });
    }

    // The names come out in the order of AllClothingTypes, not in the order in which the items
    // were put on. Expected lists therefore name a top before trousers, whatever the order of the
    // input.
    static std::vector<std::string> Worn(const SceneObject& figure) {
        std::vector<std::string> ids;
        for (const ClothingTypes type : AllClothingTypes) {
            for (const SceneObject* item :
                 figure.GetComponent<CharacterItemPositionsScript>()->GetSpawnPoint(type).Children()) {
                ids.push_back(item->Name());
            }
        }
        return ids;
    }

    // These can be resolved here because the base constructor has already opened the scene. They
    // are not renewed, so a test that calls Open again would have to resolve the components
    // itself.
    IPauseComponent& Pause = Get<IPauseComponent>();
    IEndGameComponent& EndGame = Get<IEndGameComponent>();
    std::vector<std::string> Raised;
};

TEST_F(GameScreenTest, ImpatientTapsPauseAndResumeOnce) {
    std::vector<int> durations;
    // The first group of the message is the length of the pause in milliseconds. The pause lasts
    // about 2.5 seconds, and the range up to 2700 leaves room for the frames around the taps.
    EventBus::Listen("pause_resume_button_tapped", this,
                     [&](const BusMessage& message) { durations.push_back(message.GroupInt(1)); });
    Tap("PauseLeft");
    // Comes while the panel is already opening and must not pause a second time. In the same way,
    // the second resume and the home tap below arrive while it is closing and are ignored.
    Tap("PauseRight");
    Advance(2.5);
    Tap("PauseResume");
    Tap("PauseResume");
    Tap("PauseHome");
    Advance(0.5);
    EXPECT_THAT(Raised, ElementsAre("pause", "resume"));
    EXPECT_THAT(durations, ElementsAre(testing::AllOf(testing::Ge(2500), testing::Le(2700))));
    EXPECT_TRUE(CanTap("PauseLeft"));
}

TEST_F(GameScreenTest, ThePanelIsGoneBeforeTheExitIsHeard) {
    // Runs inside the callback, so it checks the panel at the very moment the exit is raised. A
    // check after the tap couldn't tell which of the two came first.
    Pause.OnExit.Add(this, [] { EXPECT_FALSE(IsShown("Pause")); });
    Tap("PauseRight");
    Advance(1);
    Tap("PauseHome");
    EXPECT_THAT(Raised, ElementsAre("pause", "exit"));
    EXPECT_THAT(BusEvents, ElementsAre("pause_launched", "pause_home_button_tapped"));
}

TEST_F(GameScreenTest, OverAMenuThePauseButtonIsReportedAsTheWayBack) {
    Pause.SetStraightExit(true);
    // Turns the mode off while the tap is still being handled. The report must still be the
    // menu's, so it has to depend on the mode as it was when the button was tapped.
    Pause.OnPause.Add(this, [this] { Pause.SetStraightExit(false); });
    Tap("PauseLeft");
    EXPECT_THAT(BusEvents, ElementsAre("menu_back_button_tapped"));
    EXPECT_EQ(Get<ApplicationStatesTracker>().LastState(), "menu-app_start");
}

TEST_F(GameScreenTest, EverythingReturnsToRestWithoutEvents) {
    // Moves as much as possible out of its resting state: the end screen, both pause buttons, the
    // help in the pause panel, the straight exit and the disabled buttons.
    Tap("Win");
    Pause.SetPauseButtonActive(true, PauseButtonPosition::Both);
    Tap("PauseLeft");
    Advance(0.5);
    Tap("PauseHelp");
    Pause.SetStraightExit(true);
    Pause.SetPauseButtonEnabled(false, PauseButtonPosition::Both);
    // Drops what the preparation raised, so that anything found later comes from the return to
    // rest.
    Raised.clear();
    BusEvents.clear();

    Get<SharedGameScreens>().ReturnToRest();
    // Long enough for a delayed step left over from the earlier showing to come up and be noticed.
    Advance(5);
    EXPECT_TRUE(CanTap("Win"));
    EXPECT_FALSE(FindTappable("PauseLeft") || FindTappable("EndHome") || Pause.StraightExit());
    EXPECT_TRUE(Raised.empty() && BusEvents.empty());

    // The buttons were disabled before the reset. That the right one can be tapped now shows that
    // this was undone too, not just the visibility.
    Pause.SetPauseButtonActive(true, PauseButtonPosition::Right);
    EXPECT_TRUE(CanTap("PauseRight"));
    EXPECT_FALSE(CanTap("PauseLeft"));
}

TEST_F(GameScreenTest, TheEndScreenRevealsInTurnAndForgetsAnEarlierShowing) {
    ASSERT_TRUE(CanTap("PauseLeft"));
    // This showing is cut off after 0.8 seconds by one with fewer stars and coins. Leftovers of it
    // would appear as a third star or as a wrong number.
    EndGame.Show(nullptr, 3, 99);
    // They lie above the end screen, and would open the pause panel over it.
    EXPECT_FALSE(CanTap("PauseLeft") || CanTap("PauseRight"));
    Advance(0.8);
    // Held by a handle because the screen destroys the block when it closes, and the handle then
    // tests as false below.
    const Handle<SceneObject> block = Ui::AddLabel(Find("Screens"), "Block", Place::Fill(), "Well done").Object();
    EndGame.Show(block.Get(), 2, 25);

    const auto shown = [] { return std::tuple{LitStars(), IsShown("25"), IsShown("Well done"), CanTap("EndRetry")}; };
    const double start = Time::GameTime();
    // Times are seconds since the second Show; the values are lit stars, coins shown, block shown
    // and retry tappable. The first star lights between 0.45 and 0.6, the second by 1.8, the coins
    // follow by 2.1, the block after 2.95, and the buttons come last.
    for (const auto& [time, expected] : {std::pair{0.45, std::tuple{0L, false, false, false}},
                                         {0.6, {1, false, false, false}},
                                         {1.8, {2, false, false, false}},
                                         {2.1, {2, true, false, false}},
                                         {2.95, {2, true, false, false}},
                                         {3.45, {2, true, true, false}},
                                         {3.9, {2, true, true, true}}}) {
        // Advances to a moment counted from the start instead of by a fixed step, so that rounding
        // to whole frames doesn't add up from row to row.
        Advance(start + time - Time::GameTime());
        EXPECT_EQ(shown(), expected) << time;
    }

    Tap("EndRetry");
    Tap("EndRetry");
    Advance(0.3);
    EXPECT_THAT(Raised, ElementsAre("retry"));
    EXPECT_THAT(BusEvents, ElementsAre("endgame_play_again_tapped"));
    EXPECT_FALSE(block);
    EXPECT_TRUE(CanTap("Win"));
}

TEST_F(GameScreenTest, TheCharacterFollowsTheUserFromOneShowingToTheNext) {
    SceneObject& girl = *Find("EndScreen").Find("Girl");
    SceneObject& boy = *Find("EndScreen").Find("Boy");
    // Changes the user first and then shows the screen, since the figure is chosen and dressed on
    // showing. Exactly one of the two figures may be active afterwards.
    const auto show = [&](CharacterTypes gender, std::vector<std::string> ids) {
        Get<ISharedUserAppDataService>().SetGender(gender);
        Get<IDressUpUserAppDataService>().SetCurrentlyEquippedInventoryItemIDs(std::move(ids));
        EndGame.Show(nullptr, 0, 0);
        EXPECT_EQ(girl.IsActive(), gender == CharacterTypes::Female);
        EXPECT_NE(boy.IsActive(), girl.IsActive());
    };
    // An unknown id is skipped, and of two tops the later one wins, so the green shirt replaces
    // the red one.
    show(CharacterTypes::Female, {"tshirt_red", "unknown", "jeans_blue", "tshirt_green"});
    EXPECT_THAT(Worn(girl), ElementsAre("tshirt_green", "jeans_blue"));
    // A user with this value gets the boy's figure, as does everyone who isn't Female.
    show(CharacterTypes::Both, {"jeans_blue"});
    EXPECT_THAT(Worn(boy), ElementsAre("jeans_blue"));
    // The girl still wore clothes from the first showing, so an empty list has to undress her and
    // not just add nothing.
    show(CharacterTypes::Female, {});
    EXPECT_TRUE(Worn(girl).empty());
}

TEST_F(GameScreenTest, AnOutfitAndItsBodyExcludeAllOtherClothes) {
    const CharacterFigure figure =
        AddCharacterFigure(Find("Screens"), CharacterTypes::Female, Place::Center({360, 600}));
    const SceneObject& girl = figure.Clothes.Object();
    const Image& body = *girl.Find("Body")->GetComponent<Image>();
    figure.Clothes.Wear({.ID = "top", .ClothingType = ClothingTypes::Top});
    // Takes the place of the top and also swaps the body sprite for its own.
    figure.Clothes.Wear({.ID = "suit",
                         .ClothingType = ClothingTypes::Outfit,
                         .HasSpecialBodyType = true,
                         .SpecialBodySprite = "characters/boy_body"});
    EXPECT_THAT(Worn(girl), ElementsAre("suit"));
    EXPECT_EQ(body.GetSprite().Name(), "characters/boy_body");

    // Even shoes end the outfit, as it shares the figure with no other item, and the girl's usual
    // body comes back with them.
    figure.Clothes.Wear({.ID = "shoes", .ClothingType = ClothingTypes::HandsAndFeet});
    EXPECT_THAT(Worn(girl), ElementsAre("shoes"));
    EXPECT_EQ(body.GetSprite().Name(), "characters/girl_body");
}

TEST_F(GameScreenTest, NewCopiesOfTheClothesForgetTheStateOfTheOld) {
    auto& database = Get<InventoryItemsDatabaseScriptableObject>();
    // Keeps the old item alive across CreateCopies, which is why its id can still be read after
    // the database has moved on to new copies.
    const InventoryItemPtr old = database.FindItem("jeans_blue");
    old->ClothingItemState = ClothingItemStates::Equipped;
    database.CreateCopies();
    EXPECT_EQ(database.FindItem("jeans_blue")->ClothingItemState, ClothingItemStates::Unlocked);
    EXPECT_EQ(old->GetFriendlyId(), "jeans_blue");
    EXPECT_TRUE(database.GetInventoryCategoryItemWithWord("Bottoms"));
    // The lookup by word is case-sensitive.
    EXPECT_FALSE(database.GetInventoryCategoryItemWithWord("bottoms"));
}

TEST(CoinsCalculatorTest, RoundsUpAndStopsAtTheReward) {
    // The result is reward * stars / 3, rounded up and capped at the reward. Ten coins and one
    // star give 3.33, so 4; four stars would give 14 and stop at 10. The last row divides evenly,
    // 3 * 2 / 3 = 2, and catches a rounding error that would lift it to 3.
    for (const auto& [reward, stars, coins] : {std::array{10, 0, 0},
                                               {10, 1, 4},
                                               {10, 2, 7},
                                               {10, 3, 10},
                                               {10, 4, 10},
                                               {100, 1, 34},
                                               {100, 2, 67},
                                               {3, 2, 2}}) {
        EXPECT_EQ(CoinsCalculator::CalculateNumberOfCoins(reward, stars), coins) << reward << ' ' << stars;
    }
}

} // namespace
} // namespace Brindle
