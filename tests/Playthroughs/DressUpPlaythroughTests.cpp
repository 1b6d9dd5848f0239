/*
 * Plays the dress-up wardrobe through its launch scene, mostly by taps, with a bot that gets
 * through the tutorial. Tests usually launch, let the bot finish, step back to the categories and
 * then buy, wear or leave. Results are read from the user's document, from the analytics lines and
 * now and then from the live scripts, so that saved coins, owned pieces and worn pieces can be
 * compared. Several tests restart the app halfway to see what was kept.
 */
#include "Data/Users/UserAppDataServices.h"
#include "Drive/Play/DressUpBot.h"
#include "Drive/Play/MazeBot.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Input/Key.h"
#include "Engine/Ui/Controls/Button.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Session/Impression.h"
#include "MiniGameFramework/Characters/CharacterFigure.h"
#include "MiniGames/DressUp/Dialogue/DressUpGameDialogueScript.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameSetupSceneScript.h"
#include "MiniGames/DressUp/Tutorial/DressUpGameTutorialScript.h"
#include "MiniGames/DressUp/Wardrobe/InventoryCanvasScript.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Playthroughs/Playthrough.h"

namespace Brindle {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

/// The wardrobe played as a child plays it, by taps alone; the bot reads the wardrobe's state to choose.
class DressUpPlaythrough : public Playthrough {
protected:
    /// Counts the impressions of the running app from now on; the app's start forgets earlier listeners.
    void CountImpressions() {
        // The callback captures this fixture and is registered under its member _listening. It
        // hears every kind of message, so the type is tested first and anything but a language
        // node impression is passed over.
        EventBus::OnAnyEmit().Add(_listening, [this](const BusMessage& message) {
            const auto* impression = message.Get<LanguageNodeImpressionEntity>();
            // Impressions without audio output are left out, so a word that is merely shown does
            // not count as voiced.
            if (impression && impression->Flags.AudioOutput) {
                ++_impressions[impression->LanguageNodeContentIdentifier];
            }
        });
    }

    /// Opens the wardrobe from its development launch scene, with the coins topped up to 600 if asked.
    void Launch(bool withCoins) {
        App().OpenScene("dress_up_mini_game_adaptivity_launch_scene");
        if (withCoins) {
            App().TapWhenReady("TopUpCoins");
            App().Wait(1);
        }
        App().TapWhenReady("Launch");
        // Returns only once the bot sees the wardrobe as started, so callers can look up its
        // scripts straight away.
        App().WaitUntil("the wardrobe", [&] { return Bot.HasStarted(App()); });
    }

    // Reads the current user's document rather than the wardrobe's live state, so a change shows
    // here only once it has reached that document. The first entity of the given type is returned,
    // or an empty Json if there is none.
    Json UserAppData(std::string_view type) {
        const std::string user = "Users/" + App().Services().Resolve<ISharedDataService>().User()->Id;
        const Json document = App().Document(user);
        for (const Json& entity : document.at("UserAppData")) {
            if (entity.at("Type").get<std::string>() == type) {
                return entity;
            }
        }
        return {};
    }
    Json DressUpSave() { return UserAppData("DressUpUserAppDataEntity"); }
    int Coins() { return UserAppData("SharedUserAppDataEntity").at("Coins"); }

    // Looks the script up afresh at each call and dereferences it unchecked, so the wardrobe must
    // be open. A reference from before a restart must not be kept.
    DressUp::InventoryCanvasScript& Wardrobe() { return *App().FindScript<DressUp::InventoryCanvasScript>(); }
    /// How often a word was voiced, by the impressions its voice-over sends.
    size_t Impressions(const std::string& word) const {
        const auto found = _impressions.find(word);
        return found == _impressions.end() ? 0 : found->second;
    }
    size_t Count(std::string_view analyticsEvent) const { return Lines("analytics", analyticsEvent).size(); }

    // Works at every level of the wardrobe, as categories, pieces and colours share one naming
    // scheme: "Hats" taps "Item_Hats". The wait lets the next level or the buying question appear
    // before the caller goes on.
    void Open(std::string_view word) {
        App().TapWhenReady("Item_" + std::string(word));
        App().Wait(1);
    }

    DressUpBot Bot;

private:
    Owner _listening;
    std::map<std::string, size_t> _impressions;
};

// The figure and the coin counter answer a tap by squashing what they show; each tap counts once.
TEST_F(DressUpPlaythrough, ATapOnTheFigureOrTheCoinsIsCountedOnce) {
    Run("onboard");
    Run("play dressup");
    Launch(false);
    App().TapWhenReady("PolluTap");
    App().Wait(2);
    App().TapWhenReady("Coins");
    App().Wait(2);
    EXPECT_EQ(Count("dressup_pollu_tapped"), 1u);
    EXPECT_EQ(Count("dressup_coins_tapped"), 1u);
}

TEST_F(DressUpPlaythrough, TheFirstVisitTeachesABuyAndWhatWasBoughtAndWornIsKeptForTheNext) {
    Run("onboard");
    Run("play dressup");
    EXPECT_EQ(Count("dressup_tutorial_finished"), 1u);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_GE(Lines("analytics", "dressup_purchase_successful").size(), 1u);
    EXPECT_EQ(Lines("analytics", "dressup_purchase_successful")[0]["params"]["colour"], "Jeans");
    EXPECT_EQ(App().CountEvents("game_session_finished"), 1);
    Json save = DressUpSave();
    EXPECT_EQ(save["TutorialFinished"], true);
    // Ownership is saved by piece and wearing by colour: "jeans" is unlocked while "jeans_blue" is
    // worn. A piece without colours, such as the crown, has the same name in both lists.
    EXPECT_THAT(save["UnlockedItems"], Contains("jeans"));
    EXPECT_THAT(save["CurrentlyEquippedInventoryItemIDs"], Contains("jeans_blue"));

    // After a restart the wardrobe opens without the tutorial, on what was bought and worn.
    Start();
    Run("onboard");
    Run("play dressup");
    // The analytics lines carry on across the restart, so this 1 is the first visit's event; a
    // second tutorial would make it 2.
    EXPECT_EQ(Count("dressup_tutorial_finished"), 1u) << "the tutorial ran on the first visit only";
    save = DressUpSave();
    // Stricter than the check before the restart: the second visit may neither add a piece nor
    // list the jeans twice.
    EXPECT_THAT(save["UnlockedItems"], ElementsAre("jeans"));
    EXPECT_THAT(save["CurrentlyEquippedInventoryItemIDs"], Contains("jeans_blue"));
    App().Wait(2);
    // The run history is a document of its own below the user's, so UserAppData cannot be used to
    // read it.
    const std::string user = "Users/" + App().Services().Resolve<ISharedDataService>().User()->Id;
    EXPECT_FALSE(App().Document(user + "/RunHistory").empty());
}

/// What the shown figures of the running app wear, by the names of the pieces drawn on them.
std::vector<std::string> WornOnShownFigures() {
    std::vector<std::string> worn;
    // Goes through all loaded scenes, since the caller does not say which one holds the figure.
    for (Scene* scene : Scenes().All()) {
        for (CharacterItemPositionsScript* figure :
             scene->Root().GetComponentsInChildren<CharacterItemPositionsScript>()) {
            // A figure may itself be active under a hidden parent, so the whole hierarchy decides
            // whether it counts as shown.
            if (!figure->Object().IsActiveInHierarchy()) {
                continue;
            }
            for (const ClothingTypes type : AllClothingTypes) {
                // Each drawn piece hangs below the spawn point of its clothing type and is named
                // by its item ID, which lets the result be compared directly with the saved list.
                for (SceneObject* piece : figure->GetSpawnPoint(type).Children()) {
                    worn.push_back(piece->Name());
                }
            }
        }
    }
    return worn;
}

TEST_F(DressUpPlaythrough, AnotherGamesEndScreenShowsTheChildInWhatWasPutOn) {
    Run("onboard");
    Run("play dressup");
    // Taken from the save before the maze starts, so the figure is later compared with what the
    // wardrobe left behind.
    const std::vector<std::string> worn = DressUpSave()["CurrentlyEquippedInventoryItemIDs"];
    ASSERT_THAT(worn, Contains("jeans_blue"));

    App().OpenScene("maze_adaptivity");
    App().TapWhenReady("Launch");
    MazeBot maze;
    maze.PlayBySpeaking(App());
    ASSERT_TRUE(maze.IsAtTheEnd(App()));
    // Order is free but number is not: a missing piece, an extra one or a second dressed figure on
    // show would all fail.
    EXPECT_THAT(WornOnShownFigures(), ::testing::UnorderedElementsAreArray(worn));
}

TEST_F(DressUpPlaythrough, CoinsAndOwnershipChangeTogetherAndNeverGoBelowZero) {
    Launch(false);
    // The bot returns the number of steps it answered. Other tests expect 4 or 3 where the save
    // already makes some steps needless.
    EXPECT_EQ(Bot.FollowTheTutorial(App()), 5) << "the hint, Bottoms, Jeans, Yes and Blue";
    // The tutorial ends on the jeans' colours at depth 3, so two steps back lead to the
    // categories, where "Hats" can be tapped.
    App().TapWhenReady("WardrobeBack");
    App().TapWhenReady("WardrobeBack");
    App().Wait(1);

    // Without coins, the crown is refused and nothing changes hands.
    Open("Hats");
    Open("Crown");
    EXPECT_TRUE(App().CanTap("NotEnoughCoinsPanel/Close"));
    EXPECT_EQ(Count("dressup_purchase_failed"), 1u);
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(DressUpSave()["UnlockedItems"], Not(Contains("crown")));
    App().Tap("NotEnoughCoinsPanel/Close");
    // Escape leaves the wardrobe for the launch scene; the next launch then tops up the coins.
    App().PressKey(Key::Escape);

    // With coins, a double tap on "Yes" pays once, and the crown is owned and worn.
    Launch(true);
    App().Wait(1);
    Open("Hats");
    Open("Crown");
    App().LookUntil("the question", [&] { return App().CanTap("BuyYes"); });
    // The point is taken once, while the button can be tapped. Both taps then land on the same
    // spot even if the first one closes the question, which a tap by name could not do.
    const Vec2 yes = Wardrobe().GetBuyButton().Box().ScreenCenter();
    App().Tap(yes);
    App().Tap(yes);
    App().Wait(2);
    // The crown costs 25, so one payment leaves 600 - 25 = 575, and a second would leave 550.
    EXPECT_EQ(Coins(), 575);
    // One purchase is the tutorial's jeans and the other the crown.
    EXPECT_EQ(Count("dressup_purchase_successful"), 2u);
    const Json save = DressUpSave();
    EXPECT_THAT(save["UnlockedItems"], Contains("crown"));
    EXPECT_THAT(save["CurrentlyEquippedInventoryItemIDs"], Contains("crown"));
    EXPECT_NE(App().FindScript<DressUp::DressUpMiniGameSetupSceneScript>(), nullptr);

    // A confirmation that comes late, with nothing asked or with a piece that is owned by now, does nothing.
    Wardrobe().BuyItem();
    const InventoryItemPtr crown =
        App().FindScript<DressUp::DressUpMiniGameSetupSceneScript>()->GetItemDataFromDictionaryWithID("crown");
    ASSERT_NE(crown, nullptr);
    // Puts the question for the owned crown directly, without going through its button, so that
    // BuyItem itself has to refuse.
    Wardrobe().ShowBuyPanel(crown);
    Wardrobe().BuyItem();
    App().Wait(1);
    EXPECT_EQ(Coins(), 575);
    EXPECT_EQ(Count("dressup_purchase_successful"), 2u);
    // The exact list shows that the crown was added once, behind the jeans, and that the late
    // confirmations added nothing.
    EXPECT_THAT(DressUpSave()["UnlockedItems"], ElementsAre("jeans", "crown"));
}

TEST_F(DressUpPlaythrough, LeavingAtTheMomentOfABuyKeepsTheCoinsWithTheirPieceAfterARestart) {
    Launch(true);
    Bot.FollowTheTutorial(App());
    App().TapWhenReady("WardrobeBack");
    App().TapWhenReady("WardrobeBack");
    Open("Hats");
    Open("Crown");
    App().LookUntil("the question", [&] { return App().CanTap("BuyYes"); });
    // "Yes" and the back key in one frame, then the app is quit at once.
    App().Press(Wardrobe().GetBuyButton().Box().ScreenCenter());
    App().Release();
    App().PressKey(Key::Escape);
    // No wait comes between the back key and the restart, so whatever has to be saved must already
    // be under way by now.
    Start();
    Run("onboard");
    const Json unlocked = DressUpSave()["UnlockedItems"];
    const bool owned = std::ranges::find(unlocked, Json("crown")) != unlocked.end();
    EXPECT_TRUE(owned) << "the confirmation was taken before the back key";
    // Coins and piece are checked as a pair: 575 with the crown or 600 without it. This holds the
    // rule even if the expectation above fails.
    EXPECT_EQ(Coins(), owned ? 575 : 600);

    App().OpenScene("dress_up_mini_game_adaptivity_launch_scene");
    App().TapWhenReady("Launch");
    App().WaitUntil("the wardrobe", [&] { return Bot.HasStarted(App()); });
    App().Wait(1);
    Open("Hats");
    ASSERT_NE(Wardrobe().GetInventoryItem("Crown"), nullptr);
    // The wardrobe built after the restart must agree with the save: an owned crown comes back as
    // worn, not merely as unlocked.
    EXPECT_EQ(Wardrobe().GetInventoryItem("Crown")->AssignedItemDataScriptableObject()->ClothingItemState,
              owned ? ClothingItemStates::Equipped : ClothingItemStates::CanBeBought);
}

TEST_F(DressUpPlaythrough, YesAndNoAreSpokenAsTheyArePressed) {
    // Brings the app up before the listener is added. A start after that would drop the listener,
    // and the counts would stay at zero.
    App();
    CountImpressions();
    Launch(true);
    Bot.FollowTheTutorial(App());
    EXPECT_EQ(Impressions("buy_yes"), 1u) << "the tutorial's purchase of the jeans";
    EXPECT_EQ(Impressions("jeans"), 2u) << "the question, and the colours that the purchase opened, after the answer";
    App().TapWhenReady("WardrobeBack");
    App().TapWhenReady("WardrobeBack");
    Open("Hats");
    Open("Crown");
    App().TapWhenReady("BuyNo");
    App().Wait(1);
    EXPECT_EQ(Impressions("buy_no"), 1u);
    // Still the tutorial's single "yes", so declining the crown voiced the other answer alone.
    EXPECT_EQ(Impressions("buy_yes"), 1u);
}

TEST_F(DressUpPlaythrough, AFailingBackendNeverKeepsTheCoinsApartFromTheirPiece) {
    Launch(true);
    Bot.FollowTheTutorial(App());
    App().TapWhenReady("WardrobeBack");
    App().TapWhenReady("WardrobeBack");
    auto& backend = App().Services().Resolve<BackendControls>();
    // Set only after the tutorial, so the jeans are already saved and the failure falls on the
    // crown's purchase.
    backend[BackendCall::Write].Outcome = CallOutcome::Fail;
    Open("Hats");
    Open("Crown");
    App().TapWhenReady("BuyYes");
    App().Wait(2);
    // The document still shows the state before the purchase on both sides: all 600 coins and no
    // crown. Coins gone without the crown, or the reverse, would mean that the two were written
    // apart.
    EXPECT_EQ(Coins(), 600);
    EXPECT_THAT(DressUpSave()["UnlockedItems"], Not(Contains("crown")));

    // The next write carries both.
    backend[BackendCall::Write].Outcome = CallOutcome::Succeed;
    App().TapWhenReady("WardrobeBack");
    // Wearing a red T-shirt costs nothing here, as the total ends at 600 - 25 = 575. It serves to
    // cause a write, which must also bring along the crown bought earlier.
    Open("Tops");
    Open("T-shirt");
    Open("Red");
    App().Wait(2);
    EXPECT_EQ(Coins(), 575);
    EXPECT_THAT(DressUpSave()["UnlockedItems"], Contains("crown"));
    EXPECT_THAT(DressUpSave()["CurrentlyEquippedInventoryItemIDs"], Contains("crown"));
}

TEST_F(DressUpPlaythrough, AHintWalksThePanelAndAPressInTheMiddleEndsIt) {
    Launch(true);
    Bot.FollowTheTutorial(App());
    App().TapWhenReady("WardrobeBack");
    App().TapWhenReady("WardrobeBack");
    App().Wait(1);
    auto& dialogue = *App().FindScript<DressUp::DressUpGameDialogueScript>();
    App().TapWhenReady("HintButton");
    // The newest line is the one for this tap; "root" is the category because both steps back were
    // taken before it.
    EXPECT_EQ(Lines("analytics", "dressup_hint_button_tapped").back()["params"]["category"], "root");
    App().LookUntil("the second category's hint", [&] { return dialogue.GetCurrentHintName() == "outfits"; });
    // The highlighted copy lies over its button, above the wardrobe, at a size of its own.
    SceneObject* copy = nullptr;
    // The copy has the same name as the button it covers, so it is looked for among the dialogue's
    // own children, where the wardrobe's button does not lie.
    for (SceneObject* child : dialogue.Object().Children()) {
        copy = child->Name() == "Item_Outfits" ? child : copy;
    }
    ASSERT_NE(copy, nullptr);
    const Rect original = Wardrobe().GetInventoryItem("Outfits")->GetButton().Box().ScreenBounds();
    // The centres may differ by 2 units at most; the copy's size is left to the check below, as it
    // changes while it grows.
    EXPECT_NEAR(glm::distance(UiRect::Of(*copy).ScreenCenter(), original.Center()), 0, 2);
    App().Wait(0.5);
    // After half a second the copy must be more than a tenth wider than its button, so a button
    // 100 wide needs a copy wider than 110.
    EXPECT_GT(UiRect::Of(*copy).ScreenBounds().Size().x, original.Size().x * 1.1f) << "it grows over the button";
    App().Tap("Item_Hats");
    App().Wait(1);
    EXPECT_FALSE(dialogue.IsHintRunning());
    EXPECT_FALSE(dialogue.IsHintPanelShown());
    // Ending the hint must also take the highlight off every button now on show, not just the one
    // last pointed at.
    for (DressUp::UIInventoryItemScript* button : Wardrobe().GetCurrentlyActiveInventoryUiItems()) {
        EXPECT_FALSE(button->HasHighlightClone());
    }
    // Stays long enough for a forgotten step to come due. The name of the last hint is kept after
    // the end, so it would change if the walk went on.
    App().Wait(6);
    EXPECT_EQ(dialogue.GetCurrentHintName(), "outfits") << "the hint went on to another piece";
}

TEST_F(DressUpPlaythrough, AnOutfitTakesOffEverythingAndAnyOtherPieceTakesOffTheOutfit) {
    Launch(true);
    Bot.FollowTheTutorial(App());
    App().TapWhenReady("WardrobeBack");
    App().TapWhenReady("WardrobeBack");
    Open("Outfits");
    Open("Spacesuit");
    App().TapWhenReady("BuyYes");
    App().Wait(2);
    // The tutorial left blue jeans on, and the exact list shows that the spacesuit has replaced
    // them.
    EXPECT_THAT(DressUpSave()["CurrentlyEquippedInventoryItemIDs"], ElementsAre("spacesuit"));

    App().TapWhenReady("WardrobeBack");
    Open("Tops");
    Open("T-shirt");
    Open("Green");
    // The spacesuit is gone and the jeans it displaced have not come back: only the new piece is
    // worn.
    EXPECT_THAT(DressUpSave()["CurrentlyEquippedInventoryItemIDs"], ElementsAre("tshirt_green"));
    // Three pieces were put on in all: the blue jeans, the spacesuit and the green T-shirt.
    EXPECT_EQ(Count("dressup_item_equipped"), 3u);
}

TEST_F(DressUpPlaythrough, AChildWhoLeftAfterBuyingTheJeansFinishesTheTutorialWithoutBuyingAgain) {
    Launch(false);
    // Through the tutorial up to the purchase, then away by the back key.
    while (Count("dressup_purchase_successful") == 0) {
        App().LookUntil("the tutorial's hand", [&] {
            return App().CanTap("TutorialButtonVertical") || App().CanTap("TutorialButtonHorizontal");
        });
        // The hand has a vertical and a horizontal form with a button each, and the one that can
        // be tapped now is the right one.
        App().Tap(App().CanTap("TutorialButtonVertical") ? "TutorialButtonVertical" : "TutorialButtonHorizontal");
        App().Wait(1.5);
    }
    App().PressKey(Key::Escape);
    App().WaitUntil("the launch scene",
                    [&] { return App().ActiveSceneName() == "dress_up_mini_game_adaptivity_launch_scene"; });
    EXPECT_EQ(Count("dressup_run_finished"), 0u) << "the back key leaves without the report";
    EXPECT_EQ(DressUpSave()["TutorialFinished"], false);

    Launch(false);
    // The hint, Bottoms, Jeans and Blue: the question to buy the jeans again is left out.
    EXPECT_EQ(Bot.FollowTheTutorial(App()), 4);
    EXPECT_EQ(Count("dressup_tutorial_finished"), 1u);
    // Counts both visits, so the 1 is the purchase made before leaving.
    EXPECT_EQ(Count("dressup_purchase_successful"), 1u);
    EXPECT_THAT(DressUpSave()["CurrentlyEquippedInventoryItemIDs"], ElementsAre("jeans_blue"));
}

TEST_F(DressUpPlaythrough, AChildWhoLeftInBlueJeansFinishesTheTutorialWithoutPuttingThemOnAgain) {
    // Left after the last choice and before the tutorial was marked done.
    App().OpenScene("dress_up_mini_game_adaptivity_launch_scene");
    App().Wait(1);
    // Builds the state through the save service while the launch scene is open. The changes are
    // pushed before the wardrobe starts, so it opens with the jeans owned and worn but the
    // tutorial not marked as finished.
    auto& save = App().Services().Resolve<IDressUpUserAppDataService>();
    save.SetUnlockedItems({"jeans"});
    save.SetCurrentlyEquippedInventoryItemIDs({"jeans_blue"});
    save.PushChanges();
    // Tapped directly, because the fixture's Launch would open the launch scene a second time.
    App().TapWhenReady("Launch");
    App().WaitUntil("the wardrobe", [&] { return Bot.HasStarted(App()); });

    EXPECT_EQ(Bot.FollowTheTutorial(App()), 3) << "the hint, Bottoms and Jeans";
    EXPECT_EQ(Count("dressup_tutorial_finished"), 1u);
    // The jeans were put into the save by hand, so the tutorial must finish without any purchase
    // being reported.
    EXPECT_EQ(Count("dressup_purchase_successful"), 0u);
    EXPECT_EQ(Wardrobe().Depth(), 3u) << "the jeans' colours are open";
    EXPECT_THAT(DressUpSave()["CurrentlyEquippedInventoryItemIDs"], ElementsAre("jeans_blue"));
}

TEST_F(DressUpPlaythrough, TheHintButtonItsRingAndTheHandLeaveTheFaceFreeAtEveryShape) {
    for (const IVec2& size : WindowShapes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Each window shape gets fresh data: the tutorial, which brings the hand, does not run
        // again once it has been finished.
        StartOnFreshData({.Size = size});
        Launch(false);
        App().LookUntil("the hint's hand", [&] { return App().CanTap("TutorialButtonVertical"); });
        App().Wait(1);
        // Measured after the wait and for this shape alone, as the bounds belong to the layout of
        // the current window.
        const Rect face = ScreenBoundsOf("Face");
        for (const std::string_view shown : {"HintButton", "TutorialCircle", "TutorialHandVertical"}) {
            EXPECT_FALSE(ScreenBoundsOf(shown).Overlaps(face)) << shown << " covers the face";
        }
        // The hint that the hand starts opens its panel above the head.
        App().Tap("TutorialButtonVertical");
        App().LookUntil("the hint's panel", [&] { return FindShown("HintPanel") != nullptr; });
        App().Wait(1);
        EXPECT_FALSE(ScreenBoundsOf("HintPanel").Overlaps(ScreenBoundsOf("Head"))) << "the hint covers the head";
    }
}

TEST_F(DressUpPlaythrough, TheHomeControlLeavesInTheMiddleOfTheTutorialWithTheReport) {
    Launch(false);
    App().LookUntil("the hint's hand", [&] { return App().CanTap("TutorialButtonVertical"); });
    App().Tap("TutorialButtonVertical");
    App().Wait(2);
    // The hint is speaking, and the tutorial holds every other control.
    EXPECT_FALSE(App().CanTap("Item_Tops"));
    App().Tap("DressUpHome");
    App().WaitUntil("the launch scene",
                    [&] { return App().ActiveSceneName() == "dress_up_mini_game_adaptivity_launch_scene"; });
    // Unlike the back key, which leaves no such line, the home control closes the run with its
    // report, even though the tutorial is unfinished.
    EXPECT_EQ(Count("dressup_run_finished"), 1u);
    EXPECT_EQ(App().CountEvents("game_session_finished"), 1);
    EXPECT_EQ(DressUpSave()["TutorialFinished"], false);
    // Lets the app run on for three seconds after the wardrobe has closed, so that anything the
    // hint or the tutorial still had waiting comes due within the test.
    App().Wait(3);
}

TEST_F(DressUpPlaythrough, AHandShownAfterADelayAnswersItsStepUnlessItWasHiddenFirst) {
    Launch(false);
    App().LookUntil("the hint's hand", [&] { return App().CanTap("TutorialButtonVertical"); });
    auto* tutorial = App().FindScript<DressUp::DressUpGameTutorialScript>();
    ASSERT_TRUE(tutorial && tutorial->HandTarget());
    // Kept as a reference so that the late hand can be given the very same target and be compared
    // with it by address.
    UiRect& hint = *tutorial->HandTarget();
    using Hand = DressUp::DressUpGameTutorialScript::Hand;

    // Hidden before its time, a late hand never comes.
    tutorial->ShowTutorialHandAfterCertainTime(1, hint, Hand::Vertical);
    tutorial->HideTutorialHand({});
    // Twice the delay of 1, so a hand that had not been cancelled would have appeared by now.
    App().Wait(2);
    EXPECT_FALSE(tutorial->IsHandShown());
    EXPECT_FALSE(App().CanTap("TutorialButtonVertical"));

    tutorial->ShowTutorialHandAfterCertainTime(2, hint, Hand::Vertical);
    // Stops at 1.5 of the 2, where the hand must still be away; the search after it covers the
    // remaining half and some slack.
    App().Wait(1.5);
    EXPECT_FALSE(App().CanTap("TutorialButtonVertical")) << "the hand came before its time";
    App().LookUntil("the late hand", [&] { return App().CanTap("TutorialButtonVertical"); }, 2);
    EXPECT_EQ(tutorial->HandTarget(), &hint);
    // The step still waits for it: the hint starts and the tutorial goes on to its end.
    App().Tap("TutorialButtonVertical");
    // One less than the usual five, since the tap above has already answered the hint's step.
    EXPECT_EQ(Bot.FollowTheTutorial(App()), 4) << "Bottoms, Jeans, Yes and Blue";
    EXPECT_EQ(Count("dressup_tutorial_finished"), 1u);
}

TEST_F(DressUpPlaythrough, TwoMinutesOfRandomInputKeepCoinsAndPurchasesInStep) {
    Launch(true);
    Bot.FollowTheTutorial(App());
    // Random taps, drags and keys, which also leave, top the coins up in the launch scene and come back.
    Run("monkey 120");
    // Gives the last purchases time to reach the document, which is compared with the replay at
    // the end.
    App().Wait(2);
    // Replays the coins from the wardrobe's own reports: each press reports what the child then has.
    // A purchase of a piece without colours wears it by pressing it, and that press reports before the purchase does,
    // in the same frame.
    std::optional<int> coins;
    // Adds up the purchases that follow a line with the same time "t" and stops at the first line
    // with another time. With 600 coins and a crown at 25, the press already reports 575 while the
    // replay still holds 600, and the 25 found here closes the gap.
    const auto boughtLaterInTheFrame = [&](size_t index) {
        int price = 0;
        for (size_t later = index + 1; later < Report.size() && Report[later]["t"] == Report[index]["t"]; ++later) {
            if (Report[later].value("analytics", "") == "dressup_purchase_successful") {
                price += Report[later]["params"]["price"].get<int>();
            }
        }
        return price;
    };
    for (size_t index = 0; index < Report.size(); ++index) {
        const Json& line = Report[index];
        const std::string event = line.value("analytics", "");
        // Both outcomes of the choice give a temporary, which the const reference keeps alive for
        // this pass of the loop. Lines without parameters get an empty value.
        const Json& parameters = line.contains("params") ? line["params"] : Json();
        if (event == "dressup_run_started") {
            // The total comes as text in this event but as a number in the button's event below,
            // hence the conversion here alone.
            const int atStart = std::stoi(parameters["coins_total"].get<std::string>());
            // A top-up in the launch scene may raise the total between runs, so the replay accepts
            // more than it had and continues from the new figure. For the first run the total need
            // only be zero or more.
            EXPECT_GE(atStart, coins.value_or(0)) << "between visits the coins only grow";
            coins = atStart;
        } else if (event == "dressup_purchase_successful") {
            *coins -= parameters["price"].get<int>();
        } else if (event == "dressup_menu_button_tapped") {
            // The replay has not yet taken off a purchase reported later in this frame, so its
            // price is subtracted for the comparison only; the purchase's own line lowers the
            // running total.
            EXPECT_EQ(parameters["coins_total"], *coins - boughtLaterInTheFrame(index)) << "at " << line["t"];
        }
    }
    // Without a reported start there would be nothing in the optional to dereference below.
    ASSERT_TRUE(coins.has_value());
    EXPECT_GE(*coins, 0);
    EXPECT_EQ(Coins(), *coins);
    // One owned piece for each reported purchase, the tutorial's jeans included. Paying twice for
    // a piece, or owning one without a report, would make the two numbers differ.
    EXPECT_EQ(DressUpSave()["UnlockedItems"].size(), Count("dressup_purchase_successful"));
}

} // namespace
} // namespace Brindle
