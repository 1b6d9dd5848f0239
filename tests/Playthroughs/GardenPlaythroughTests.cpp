/*
 * Plays the garden game from the map's menu with the help of a bot, and checks what happens when a
 * game is finished, left or restarted at an awkward moment. Progress is followed in two ways: by
 * counting the bus events in the report, and by looking up the game's script, which is absent
 * outside the garden. Reaching the game takes the same steps each time: tap the micro games
 * button, wait for the menu tile, tap it, wait for the script. The last two tests open scenes
 * directly, for the layout of the produce and for the launch screen.
 */
#include "Drive/Onboard.h"
#include "Drive/Play/GardenBot.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Image.h"
#include "Foundation/UI/Dialog/DialogCanvasScript.h"
#include "MiniGames/Garden/Play/DropZoneScript.h"
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"
#include "MiniGames/Garden/Scene/GardenLayout.h"
#include "MiniGames/Garden/Scene/GardenScene.h"
#include "MiniGames/Garden/Scene/GardenSetupScript.h"
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"
#include "Playthroughs/Playthrough.h"

namespace Brindle {
namespace {

using Garden::PickAnObjectGameScript;

class GardenPlaythrough : public Playthrough {
protected:
    // Counts over the whole report so far, not since the last call. A test that enters the garden
    // twice has to take a count in between.
    size_t CountBus(std::string_view name) const { return Lines("bus", name).size(); }
};

TEST_F(GardenPlaythrough, TheBasketIsFilledFromTheMenuAndTheBackButtonLeadsHome) {
    Run("onboard\nplay garden");
    // The bot drops once beside the basket and gives one wrong object before the right ones.
    EXPECT_EQ(CountBus("pickable_dropped"), 1u);
    EXPECT_EQ(CountBus("wrong_pickable_dropped"), 1u);
    // Three words, each asked three times.
    EXPECT_EQ(CountBus("correct_pickable_dropped"), 9u);
    EXPECT_EQ(CountBus("mission_finished"), 1u);
    EXPECT_TRUE(IsMapUsable());
    EXPECT_FALSE(App().CanTap("BackButton"));
}

TEST_F(GardenPlaythrough, EscapeDuringTheGreetingReturnsToTheMenu) {
    Run("onboard\ntap MicroGamesWrapper/MicroGamesGame/Button");
    App().LookUntil("the menu", [&] { return App().CanTap(GardenBot::MenuTile); }, 60);
    App().Tap(GardenBot::MenuTile);
    App().LookUntil("the garden", [&] { return App().FindScript<PickAnObjectGameScript>() != nullptr; }, 60);
    // Two seconds in, the greeting is still running, as it takes a few seconds.
    App().Wait(2);
    App().PressKey(Key::Escape);
    App().LookUntil("the menu again", [&] { return App().CanTap(GardenBot::MenuTile); }, 60);
    EXPECT_FALSE(App().CanTap("BackButton"));
}

TEST_F(GardenPlaythrough, TheBackButtonLeavesDuringADemonstrationAndDuringAnAsk) {
    Run("onboard\ntap MicroGamesWrapper/MicroGamesGame/Button");
    const auto enter = [&] {
        App().LookUntil("the menu", [&] { return App().CanTap(GardenBot::MenuTile); }, 60);
        App().Tap(GardenBot::MenuTile);
        App().LookUntil("the garden", [&] { return App().FindScript<PickAnObjectGameScript>() != nullptr; }, 60);
    };
    // Checks more than the return to the menu: the back button and the game's script must be gone
    // too, so the garden does not live on behind the menu.
    const auto leave = [&] {
        App().Tap("BackButton");
        App().LookUntil("the menu again", [&] { return App().CanTap(GardenBot::MenuTile); }, 60);
        EXPECT_FALSE(App().CanTap("BackButton"));
        EXPECT_EQ(App().FindScript<PickAnObjectGameScript>(), nullptr);
    };
    enter();
    // The greeting comes before the steps, so a count of steps tells how far the game has come
    // without a look at the screen.
    App().WaitUntil("a demonstration", [&] { return CountBus("mission_step_started") > 12; }, 30);
    leave();
    // In a second visit, while the character asks with its phrase still playing.
    const size_t before = CountBus("mission_step_started");
    enter();
    // Measured from the count before this visit, as the first visit's steps are still in the
    // report. If that was 15, the wait ends at the 40th step.
    App().WaitUntil("an ask", [&] { return CountBus("mission_step_started") > before + 24; }, 60);
    leave();
    EXPECT_EQ(CountBus("mission_finished"), 0u);
}

TEST_F(GardenPlaythrough, ARestartDuringADemonstrationStartsOneWholeNewGame) {
    Run("onboard\ntap MicroGamesWrapper/MicroGamesGame/Button");
    App().LookUntil("the menu", [&] { return App().CanTap(GardenBot::MenuTile); }, 60);
    App().Tap(GardenBot::MenuTile);
    App().LookUntil("the garden", [&] { return App().FindScript<PickAnObjectGameScript>() != nullptr; }, 60);
    // The greeting takes a few seconds; then the character carries its first object to the basket.
    App().WaitUntil("a demonstration", [&] { return CountBus("mission_step_started") > 12; }, 30);
    App().Tap("QAButton");
    App().Tap("QARestart");
    // The restart has to cancel the running mission, once. The bot then plays the new game to its
    // end, and the totals below must be those of a single full game.
    EXPECT_EQ(CountBus("mission_canceled"), 1u);
    GardenBot bot;
    bot.PlayRun(App());
    EXPECT_EQ(CountBus("correct_pickable_dropped"), 9u);
    EXPECT_EQ(CountBus("mission_finished"), 1u);
    // Objects already given stay in this list, so it still holds 12 after the run. Any left over
    // from the cancelled game would raise the number.
    EXPECT_EQ(App().FindScript<PickAnObjectGameScript>()->GetGameContent().GetPickableObjects().size(), 12u);
}

TEST_F(GardenPlaythrough, ARestartDuringAnAskForgetsTheMistakesAndTheIdleTime) {
    Run("onboard\ntap MicroGamesWrapper/MicroGamesGame/Button");
    App().LookUntil("the menu", [&] { return App().CanTap(GardenBot::MenuTile); }, 60);
    App().Tap(GardenBot::MenuTile);
    App().LookUntil("the garden", [&] { return App().FindScript<PickAnObjectGameScript>() != nullptr; }, 60);
    GardenBot bot;
    // Mistakes can be made only once the character asks, so the bot first gets the game to that
    // point.
    ASSERT_TRUE(bot.AwaitAsk(App()));
    const Vec3 basket = bot.Game(App()).GetGameContent().GetDropZone().Object().Position();
    // Each round looks for a wrong object again and drops it on the basket. The pause after it
    // lets the game take in the drop before the next one.
    for (int mistake = 0; mistake < 2; ++mistake) {
        Garden::PickableObjectScript* wrong = bot.FindLying(App(), false);
        ASSERT_NE(wrong, nullptr);
        bot.DragTo(App(), *wrong, basket);
        App().Wait(0.6);
    }
    // Both values must be above zero before the restart, or the zeros after it would prove
    // nothing.
    ASSERT_EQ(bot.Game(App()).GetCurrentMistakes(), 2);
    ASSERT_GT(bot.Game(App()).GetCurrentIdleTime(), 0);

    App().Tap("QAButton");
    App().Tap("QARestart");
    // The new game counts towards its hints from nothing, and greets the child again before it asks.
    EXPECT_EQ(bot.Game(App()).GetCurrentMistakes(), 0);
    EXPECT_EQ(bot.Game(App()).GetCurrentIdleTime(), 0);
    EXPECT_EQ(bot.Game(App()).GetSelectedObject(), nullptr);
    EXPECT_EQ(bot.Game(App()).GetGameState(), PickAnObjectGameScript::GameState::Demo);
}

TEST_F(GardenPlaythrough, ARestartStopsTheAskingPhraseAndLetsGoOfAHeldObject) {
    Run("onboard\ntap MicroGamesWrapper/MicroGamesGame/Button");
    App().LookUntil("the menu", [&] { return App().CanTap(GardenBot::MenuTile); }, 60);
    App().Tap(GardenBot::MenuTile);
    App().LookUntil("the garden", [&] { return App().FindScript<PickAnObjectGameScript>() != nullptr; }, 60);
    GardenBot bot;
    // This reference is used across both restarts below: they replace the game's objects, while
    // the script itself stays.
    PickAnObjectGameScript& game = bot.Game(App());
    // The content is fetched anew at each call, because a restart destroys the pickables that an
    // earlier list pointed to. Phrases that are not set are passed over.
    const auto anyPhrasePlaying = [&] {
        const Garden::PickAnObjectGameContentScript& content = game.GetGameContent();
        const Garden::PickAnObjectPhrases& said = content.Phrases();
        // Not the greeting, with which the new game opens at once.
        std::vector<AudioSource*> all{&said.IWillTakeVoiceOver, &said.AndIWillTakeVoiceOver,
                                      &said.HelpMeToCollectTheRestVoiceOver};
        std::ranges::copy(said.SelectVoiceOvers, std::back_inserter(all));
        std::ranges::copy(said.PositiveReactionVoiceOvers, std::back_inserter(all));
        for (const Garden::PickableObjectScript* pickable : content.GetPickableObjects()) {
            all.push_back(content.GetVoiceOverForWord(pickable->GetWord()));
        }
        return std::ranges::any_of(all, [](const AudioSource* phrase) { return phrase && phrase->IsPlaying(); });
    };
    // Looks through all loaded scenes, since the bubble need not belong to the garden's own. A
    // bubble without an image does not count, nor does one whose image or any parent is inactive.
    const auto pictureShown = [] {
        for (Scene* scene : Scenes().All()) {
            for (const DialogBubbleContentScript* bubble :
                 scene->Root().GetComponentsInChildren<DialogBubbleContentScript>()) {
                if (bubble->ContentImage && bubble->ContentImage->Object().IsActiveInHierarchy()) {
                    return true;
                }
            }
        }
        return false;
    };
    // A restart is asked for as the QA menu asks: the finger that holds an object cannot reach that menu.
    const auto restart = [&] {
        App().FindScript<Garden::GardenPickAnObjectMiniGameSetupScript>()->GenerateGameContent();
    };

    App().WaitUntil("a phrase", anyPhrasePlaying, 30);
    restart();
    EXPECT_FALSE(anyPhrasePlaying()) << "the old game's phrase stops with it";

    ASSERT_TRUE(bot.AwaitAsk(App()));
    // The picture has to be visible now for its absence after the restart to mean something.
    ASSERT_TRUE(pictureShown());
    Garden::PickableObjectScript* held = bot.FindLying(App(), false);
    ASSERT_NE(held, nullptr);
    // The object's place in the world is turned into the screen point where the finger goes down;
    // the depth is dropped.
    const Vec2 from = Vec2(Camera::Main()->WorldToScreenPoint(held->Object().Position()));
    App().Press(from);
    App().Wait(0.1);
    // The finger moves and stays down. The short waits let the game handle the press and the move
    // before the selection is checked, and the restart then comes in the middle of the drag.
    App().Move(from + Vec2(40, 40));
    App().Wait(0.1);
    ASSERT_EQ(game.GetSelectedObject(), held);
    restart();
    // Destroying the old objects empties the selection by itself; that resetting play lets go of an object that stays
    // is shown by the garden's own tests.
    EXPECT_EQ(game.GetSelectedObject(), nullptr) << "the held object is destroyed with the old game";
    EXPECT_FALSE(pictureShown());
    // The finger is still down from the old game. Neither its next move nor its release may pick
    // up an object of the new one or take it out of its demonstration.
    App().Move(from + Vec2(80, 0));
    App().Release();
    App().Wait(0.5);
    EXPECT_EQ(game.GetSelectedObject(), nullptr);
    EXPECT_EQ(game.GetGameState(), PickAnObjectGameScript::GameState::Demo);
}

TEST_F(GardenPlaythrough, TheProduceLiesOnTheSoilOfTheBedAtEveryShape) {
    // The soil of the bed in the backdrop's picture, in its pixels from the top left: the rectangle that its sloping
    // sides leave between its top and bottom edges.
    constexpr Vec2 SoilTopLeft{690, 500};
    constexpr Vec2 SoilBottomRight{2010, 1430};
    for (const IVec2& size : WindowShapes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Each window shape gets a new app on new data, so everything below is looked up again
        // inside the loop.
        StartOnFreshData({.Size = size});
        App().OpenScene(Garden::GardenGameSceneName);
        App().Wait(1);
        const Garden::GardenLayout layout = Garden::GardenLayout::Load();
        const SceneObject* garden = nullptr;
        for (Scene* scene : Scenes().All()) {
            // Keeps the first match and passes over the scenes after it.
            garden = garden ? garden : scene->Root().Find("Garden");
        }
        ASSERT_NE(garden, nullptr);
        const Image& backdrop = *garden->GetComponentInChildren<Image>();
        const Rect drawn = backdrop.DrawnBounds();
        const Vec2 picture = backdrop.GetSprite().Size();
        // Pixels count down from the top, while the drawn bounds are measured up from their lowest
        // corner, so y is turned round. In a picture 2000 pixels high, y = 500 would lie 1500
        // above the lower edge, three quarters of the way up.
        const auto onScreen = [&](Vec2 pixel) {
            return backdrop.Box().LocalToScreen(drawn.Min +
                                                Vec2(pixel.x, picture.y - pixel.y) / picture * drawn.Size());
        };
        const Vec2 topLeft = onScreen(SoilTopLeft);
        const Vec2 bottomRight = onScreen(SoilBottomRight);
        // Sorted on each axis, because the picture's top left corner need not have the smaller y
        // on the screen.
        const Rect soil{glm::min(topLeft, bottomRight), glm::max(topLeft, bottomRight)};
        const auto& pickables = App().FindScript<PickAnObjectGameScript>()->GetGameContent().GetPickableObjects();
        ASSERT_FALSE(pickables.empty());
        for (const Garden::PickableObjectScript* pickable : pickables) {
            // The place where the object was laid out, so one that has been moved since the start
            // is still judged by its bed position.
            const Vec3 centre = pickable->GetInitialPosition();
            // Half the side of the picture as drawn: a size of 2 at a scale of 0.5 would give 0.5.
            // The square around the centre is tested by two opposite corners, so the whole picture
            // has to lie on the soil and not just its middle.
            const float radius = layout.ObjectPictureSize * layout.ObjectScale / 2;
            const Vec2 low = Vec2(Camera::Main()->WorldToScreenPoint(centre - Vec3(radius, radius, 0)));
            const Vec2 high = Vec2(Camera::Main()->WorldToScreenPoint(centre + Vec3(radius, radius, 0)));
            EXPECT_TRUE(soil.Contains(low) && soil.Contains(high))
                << pickable->GetWord() << " at " << centre.x << ", " << centre.y << " lies off the soil";
        }
    }
}

TEST_F(GardenPlaythrough, TheLaunchSceneRefusesAWordWithNothingToDoAndStartsTheChosenCounts) {
    // The first row's sliders sit to the right of its toggles; a press at a slider's left end sets it to 0.
    Run("scene garden_pick_an_object_mini_game_launch_scene\nwait 1\ntap Selected\ntap Defaults\nwait 0.5\n"
        "tap 610 158\ntap 901 158\ntap Launch\nwait 2");
    const std::string refusal =
        "[PickAnObjectGardenLaunchSceneScript] OnLaunchButtonClick: At least one practice should "
        "present in the word apple!";
    // The whole text must match, and exactly once. Report lines without a text count as empty and
    // do not match.
    EXPECT_EQ(std::ranges::count_if(Report, [&](const Json& line) { return line.value("text", "") == refusal; }), 1);
    // The refusal must also keep the game from opening, not just log a line.
    EXPECT_EQ(App().FindScript<PickAnObjectGameScript>(), nullptr);

    // Back to the defaults, the word makes its default four objects.
    Run("tap Defaults\ntap Launch\nwait 2");
    auto* game = App().FindScript<PickAnObjectGameScript>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetGameContent().GetPickableObjects().size(), 4u);
}

} // namespace
} // namespace Brindle
