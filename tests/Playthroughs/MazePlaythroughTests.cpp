#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Data/Users/UserAppDataProviders.h"
#include "Data/Users/UserAppDataServiceImpls.h"
#include "Data/Users/UserAppDataServices.h"
#include "Drive/Monkey.h"
#include "Drive/Play/MazeBot.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Key.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiInspection.h"
#include "Engine/Ui/UiRect.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Overlays/UniversalDialogScript.h"
#include "MiniGameFramework/Scripts/BasicItemScriptableObject.h"
#include "MiniGameFramework/Speech/OnDevice/SpeechRecognitionOnDeviceBridgeScript.h"
#include "MiniGameFramework/TalkButton/SpeechInputUIControllerScript.h"
#include "MiniGames/Maze/Play/GameplayProcessorScript.h"
#include "MiniGames/Maze/Scene/MazeInputData.h"
#include "MiniGames/Maze/Tutorial/MazeTutorialScript.h"
#include "MiniGames/Maze/Tutorial/TutorialGameplayProcessorScript.h"
#include "MiniGames/Maze/Ui/MazePrompts.h"
#include "MiniGames/Maze/View/MazeCardRotationScript.h"
#include "MiniGames/Maze/View/MazeDirectionalArrows.h"
#include "MiniGames/Maze/View/MazeGridView.h"
#include "MiniGames/Maze/View/MazeSprites.h"
#include "Platform/Development/SpokenWords.h"
#include "Platform/Headless/VirtualMicrophone.h"
#include "Playthroughs/Playthrough.h"

#include <algorithm>
#include <cmath>

namespace Brindle {
namespace {

using Maze::GameplayProcessorScript;
using Maze::TutorialGameplayProcessorScript;

/// Plays the maze with the real learning core and recognizer. The bot reads where the walker is and which word each
/// way has, but acts only by tapping and by speaking into the microphone.
class MazePlaythrough : public Playthrough {
protected:
    void Launch() {
        App().OpenScene("maze_adaptivity");
        App().TapWhenReady("Launch");
        App().TapWhenReady("Grant");
    }

    GameplayProcessorScript& Processor() { return Bot.Processor(App()); }
    const Maze::MazePlayerScript& Walker() { return *App().FindScript<Maze::MazePlayerScript>(); }
    const Maze::MazePromptsUIControllerScript& Bubble() {
        return *App().FindScript<Maze::MazePromptsUIControllerScript>();
    }
    bool InTheMaze(int mapNumber) { return Bot.HasStarted(App()) && Processor().MapNumber() == mapNumber; }

    bool CanTapAPopupWord() {
        return std::ranges::any_of(Processor().WaypointSignObjects(), [&](const auto& entry) {
            return App().CanTap("Failsafe_" + entry.second->ContentIdentifier);
        });
    }

    /// Two answers with a word that no way has, each judged before the next: that brings the words to tap.
    void SayAWordNotOnOfferTwice() {
        const Pcm wrong = SpeakAloud("umbrella");
        for (size_t attempt = 1; attempt <= 2; ++attempt) {
            App().TapWhenReady("TalkButton", 30);
            App().Wait(0.3);
            App().Microphone().Say(wrong);
            App().WaitUntil(
                "the judgement", [&] { return Lines("analytics", "maze_voice_input_error").size() == attempt; }, 30);
        }
    }

    /// The words to tap, and beside them the talk button again: a pause starts the quiet timers again, and the
    /// waypoint's replay then gives the button back.
    void OpenThePopupBesideTheTalkButton() {
        SayAWordNotOnOfferTwice();
        App().WaitUntil("the words to tap", [&] { return CanTapAPopupWord(); }, 30);
        App().Tap("PauseLeft");
        App().TapWhenReady("PauseResume");
        App().WaitUntil("the talk button beside the popup", [&] { return App().CanTap("TalkButton"); }, 30);
        ASSERT_TRUE(CanTapAPopupWord());
    }

    /// The talk button's strip of level bars, which is up from a press until the answer is judged.
    const CanvasGroup& LevelStrip() {
        return *App()
                    .FindScript<SpeechInputUIControllerScript>()
                    ->Object()
                    .Find("Indicator")
                    ->GetComponent<CanvasGroup>();
    }

    /// Until the first tutorial's hand is on its way to press the talk button for the child.
    TutorialGameplayProcessorScript& AwaitTheDemonstration() {
        App().WaitUntil(
            "the demonstration",
            [&] { return Bot.HasStarted(App()) && App().FindScript<Maze::MazeTutorialScript>()->IsHandShown(); }, 60);
        auto& tutorial = dynamic_cast<TutorialGameplayProcessorScript&>(Processor());
        EXPECT_EQ(tutorial.State(), TutorialGameplayProcessorScript::TutorialState::SpeechDemonstration);
        return tutorial;
    }
    bool AtTheEnd() { return Bot.IsAtTheEnd(App()); }
    static bool ASignIsShown() {
        return std::ranges::any_of(ListTappables(), [](const Tappable& control) {
            const auto* sign = control.Object ? control.Object->GetComponent<Maze::MazeWordArrowScript>() : nullptr;
            return sign && sign->IsDisplayed();
        });
    }

    /// Whether the shown sign holds its word's card.
    static bool SignHasPicture() {
        for (const Tappable& control : ListTappables()) {
            const auto* sign = control.Object ? control.Object->GetComponent<Maze::MazeWordArrowScript>() : nullptr;
            if (sign && sign->IsDisplayed()) {
                return sign->HasPicture();
            }
        }
        return false;
    }

    void OpenMap(int mapNumber) {
        App().OpenScene("maze_level_picker");
        App().TapWhenReady("Level_" + std::to_string(mapNumber));
        App().TapWhenReady("Launch");
        App().TapWhenReady("Grant");
        App().WaitUntil("the map", [&] { return InTheMaze(mapNumber) && App().CanTap("TalkButton"); }, 60);
    }

    void AwaitAnswerOrEnd() { Bot.AwaitAnswerOrEnd(App()); }
    int PlayBySpeaking() { return Bot.PlayBySpeaking(App()); }

    Json Stored(const std::string& collection) {
        return App().Document("Users/" + App().Services().Resolve<ISharedDataService>().User()->Id + "/" + collection);
    }

    MazeBot Bot;
};

TEST_F(MazePlaythrough, ASpokenRunReachesTheGoalAndStoresWhatWasLearned) {
    Launch();
    const int moves = PlayBySpeaking();
    ASSERT_TRUE(AtTheEnd());
    const auto finished = Lines("analytics", "maze_run_finished");
    ASSERT_EQ(finished.size(), 1);
    // The first tutorial's hand makes the first move; every later one was spoken.
    EXPECT_EQ(finished[0]["params"]["number_of_moves"], moves + 1);
    EXPECT_EQ(finished[0]["params"]["stars"], 3);
    EXPECT_EQ(Lines("analytics", "maze_tutorial_finished").size(), 1);
    EXPECT_EQ(App().CountEvents("coins_earned"), 1);

    // A retry plays the next map.
    App().Tap("EndRetry");
    PlayBySpeaking();
    ASSERT_TRUE(AtTheEnd());
    EXPECT_EQ(Lines("analytics", "maze_run_finished").size(), 2);
    App().Wait(2);
    EXPECT_FALSE(Stored("LanguageNodeStates").empty());
    EXPECT_FALSE(Stored("RunHistory").empty());
}

TEST_F(MazePlaythrough, ASilentChildFinishesByTappingTheWords) {
    Launch();
    int moves = 0;
    for (AwaitAnswerOrEnd(); !AtTheEnd() && moves < 20; AwaitAnswerOrEnd()) {
        // Silence fails twice: the first time the child may try again, the second the words come to be tapped.
        Bot.AnswerBySilenceAndTapping(App());
        ++moves;
    }
    ASSERT_TRUE(AtTheEnd());
    EXPECT_EQ(Lines("analytics", "maze_failsafe_tapped").size(), static_cast<size_t>(moves));
    EXPECT_GE(Lines("analytics", "maze_voice_input_error").size(), static_cast<size_t>(2 * moves));
}

TEST_F(MazePlaythrough, AWordNotOnOfferTwiceBringsTheWordsToTap) {
    Launch();
    AwaitAnswerOrEnd();
    SayAWordNotOnOfferTwice();
    App().WaitUntil("the words to tap", [&] { return CanTapAPopupWord(); }, 30);
    EXPECT_TRUE(Lines("analytics", "maze_voice_input_processed").empty()) << "a word not on offer was taken";
    EXPECT_TRUE(Processor().IsAwaitingAnswer());
    EXPECT_TRUE(App().Sees("Which one?")) << "the clarification names the words and asks";

    // Each word to tap turns its own picture, and all stand still while the game is paused.
    const auto& popup = App().FindScript<Maze::MazeFailsafePopupControllerScript>()->Object();
    std::vector<const SceneObject*> pictures;
    for (const auto& entry : Processor().WaypointSignObjects()) {
        const std::string& word = entry.second->ContentIdentifier;
        const auto* picture = popup.Find("Failsafe_" + word)->Find("Item3d")->GetComponentInChildren<Image>();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetSprite().Name(), "words/" + word);
        pictures.push_back(&picture->Object());
    }
    const auto angles = [&] {
        std::vector<float> turns;
        for (const SceneObject* picture : pictures) {
            turns.push_back(picture->LocalEulerAngles().y);
        }
        return turns;
    };
    const std::vector<float> shown = angles();
    App().Wait(0.3);
    EXPECT_NE(angles(), shown);
    App().Tap("PauseLeft");
    App().Wait(0.5);
    const std::vector<float> paused = angles();
    App().Wait(1);
    EXPECT_EQ(angles(), paused) << "a picture turned while paused";
    App().TapWhenReady("PauseResume");
    App().Wait(0.5);
    EXPECT_NE(angles(), paused);
}

TEST_F(MazePlaythrough, LeavingWhileRecordingLeavesTheMicrophoneReadyForTheNextMaze) {
    Launch();
    AwaitAnswerOrEnd();
    App().Tap("TalkButton");
    App().Wait(0.5);
    App().PressKey(Key::Escape);
    App().WaitUntil("the launch scene", [&] { return App().ActiveSceneName() == "maze_adaptivity"; });
    App().Wait(1);
    EXPECT_FALSE(App().CanTap("PauseLeft")) << "the app-wide pause button went with the maze";

    App().TapWhenReady("Launch");
    AwaitAnswerOrEnd();
    EXPECT_TRUE(Bot.AnswerBySpeaking(App()));
    EXPECT_EQ(Lines("analytics", "maze_voice_input_processed").size(), 1);
}

TEST_F(MazePlaythrough, ARefusedMicrophoneLeavesTheMazeWithNoPauseButtonBehind) {
    App().OpenScene("maze_adaptivity");
    App().TapWhenReady("Launch");
    App().TapWhenReady("NeverAskAgain");
    // The first waypoint explains that the game needs the microphone, aloud for a child who cannot read yet; its only
    // way on leaves.
    App().WaitUntil("the dialog", [&] { return App().CanTap("DialogAccept"); }, 60);
    const auto& voice = *App().FindScript<UniversalDialogPopupScript>()->Object().GetComponentInChildren<AudioSource>();
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.Clip().Name(), "permissions_required");
    App().TapWhenReady("DialogAccept");
    App().WaitUntil("the launch scene", [&] { return App().ActiveSceneName() == "maze_adaptivity"; }, 30);
    App().Wait(1);
    EXPECT_FALSE(App().CanTap("PauseLeft")) << "the app-wide pause button went with the maze";
    EXPECT_TRUE(Lines("analytics", "maze_run_finished").empty());
}

TEST_F(MazePlaythrough, TheQAConsoleSwitchesMapsAndEndsARunOnlyOnce) {
    Launch();
    AwaitAnswerOrEnd();
    // What the QA console's two commands send.
    EventBus::Emit("qa_maze_set_level", 5);
    App().WaitUntil("map 5", [&] { return Processor().MapNumber() == 5 && App().CanTap("TalkButton"); }, 60);
    EXPECT_EQ(Lines("analytics", "maze_run_started").size(), 1) << "a switch is no new run";

    EventBus::Emit("qa_maze_next");
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    App().Wait(3);
    EXPECT_EQ(Lines("analytics", "maze_run_finished").size(), 1);
    EXPECT_EQ(App().CountEvents("coins_earned"), 1);
    EXPECT_FALSE(App().CanTap("TalkButton"));
}

TEST_F(MazePlaythrough, TheRunIsReportedInFullBeforeTheEndScreenOpens) {
    OpenMap(3);
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    const size_t launched = Find("analytics", "endgame_launched");
    ASSERT_LT(launched, Report.size());
    EXPECT_LT(Find("bus", "game_session_finished"), launched);
    EXPECT_LT(Find("analytics", "maze_run_finished"), launched);
}

TEST_F(MazePlaythrough, APauseHoldsTheTutorialsDemonstration) {
    Launch();
    auto& tutorial = AwaitTheDemonstration();
    const Maze::TileLocation start = Walker().Position;
    App().Tap("PauseLeft");
    App().Wait(15);
    EXPECT_EQ(tutorial.State(), TutorialGameplayProcessorScript::TutorialState::SpeechDemonstration);
    EXPECT_EQ(Walker().Position, start) << "the demonstration walked while paused";

    App().TapWhenReady("PauseResume");
    App().WaitUntil(
        "the demonstrated answer",
        [&] { return tutorial.State() != TutorialGameplayProcessorScript::TutorialState::SpeechDemonstration; }, 30);
    App().WaitUntil("the walk to the second waypoint", [&] { return Processor().IsAwaitingAnswer(); }, 30);
    EXPECT_FALSE(Walker().Position == start);
}

TEST_F(MazePlaythrough, APauseInTheRecordingsTailGivesThePressBackOnResume) {
    Launch();
    AwaitAnswerOrEnd();
    const auto& controls = *App().FindScript<SpeechInputUIControllerScript>();
    App().Tap("TalkButton");
    // The recording stops itself after three seconds, and the microphone half a second later.
    App().Wait(3.2);
    App().Tap("PauseLeft");
    App().Wait(2);
    EXPECT_FALSE(controls.IsWalkieTalkieEnabled()) << "the talk button keeps its state while paused";
    App().TapWhenReady("PauseResume");
    App().WaitUntil("the press given back", [&] { return App().CanTap("TalkButton"); }, 5);
    EXPECT_TRUE(Lines("analytics", "maze_voice_input_processed").empty() &&
                Lines("analytics", "maze_voice_input_error").empty())
        << "the dropped recording was judged";
}

TEST_F(MazePlaythrough, TheQAEndStopsTheTurnInFlight) {
    Launch();
    AwaitTheDemonstration();
    const Maze::TileLocation start = Walker().Position;
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    App().Wait(5);
    EXPECT_EQ(Walker().Position, start) << "the demonstration went on behind the end screen";

    // The next map; end it while the walker sets off after a spoken answer.
    App().Tap("EndRetry");
    App().WaitUntil("the next map", [&] { return InTheMaze(2) && !AtTheEnd(); }, 30);
    AwaitAnswerOrEnd();
    ASSERT_TRUE(Bot.AnswerBySpeaking(App()));
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    App().Wait(8);
    EXPECT_FALSE(Processor().IsAwaitingAnswer()) << "the walk reached a waypoint and asked over the end screen";
    EXPECT_FALSE(App().CanTap("TalkButton"));
    EXPECT_EQ(Lines("analytics", "maze_run_finished").size(), 2);
}

TEST_F(MazePlaythrough, AQAEndBeforeTheFirstAnswerCountsTheRunFromItsStart) {
    // Long enough before the run that the app's uptime cannot pass for the run's time.
    App().Wait(20);
    const double launched = Time::RealTime();
    Launch();
    App().WaitUntil("the run", [&] { return Bot.HasStarted(App()); }, 30);
    App().Wait(1);
    ASSERT_FALSE(Processor().IsAwaitingAnswer());
    const double ended = Time::RealTime();
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    const std::vector<Json> finished = Lines("analytics", "maze_run_finished");
    ASSERT_EQ(finished.size(), 1u);
    const int runTime = finished[0]["params"]["run_time"].get<int>();
    EXPECT_GT(runTime, 0);
    EXPECT_LE(runTime, std::lround((ended - launched) * 1000));
}

TEST_F(MazePlaythrough, ANewMapStopsAWalkUnderWay) {
    // The second tutorial has a turn loop of its own, which nothing drops again once the new map's is set up.
    OpenMap(2);
    GameplayProcessorScript& tutorial = Processor();
    ASSERT_TRUE(Bot.AnswerBySpeaking(App()));
    App().WaitUntil("the walk", [&] { return !Walker().IsIdle(); }, 30);
    // What a new set-up does first; it then waits for the learning core, which here answers at once.
    tutorial.EndRunFlows();
    App().Wait(5);
    EXPECT_TRUE(Walker().IsIdle()) << "the walk went on after its flows were dropped";
    EXPECT_FALSE(tutorial.IsAwaitingAnswer()) << "the dropped walk's end asked its map's question";

    EventBus::Emit("qa_maze_set_level", 5);
    App().WaitUntil("map 5's first question", [&] { return InTheMaze(5) && App().CanTap("TalkButton"); }, 60);
    ASSERT_NE(&Processor(), &tutorial);
    App().Wait(3);
    EXPECT_FALSE(tutorial.IsAwaitingAnswer());
    const Maze::TileLocation cell = Maze::MazeGridHolderScript::ToTilemapCoordinates(Walker().Position);
    const Vec3 tile = Maze::MazeGridHolderScript::GetWorldPositionForTile(cell.X, cell.Y);
    EXPECT_LT(glm::distance(Walker().Object().Position(), tile), 0.01f) << "the walker is not on its tile";
    EXPECT_TRUE(Processor().IsAwaitingAnswer());
}

TEST_F(MazePlaythrough, TheLevelPickersChoiceIsForOneMazeOnly) {
    App().OpenScene("maze_level_picker");
    App().TapWhenReady("Level_5");
    App().TapWhenReady("Launch");
    App().TapWhenReady("Grant");
    App().WaitUntil("map 5", [&] { return InTheMaze(5); }, 60);

    App().PressKey(Key::Escape);
    App().WaitUntil("the launch scene", [&] { return App().ActiveSceneName() == "maze_adaptivity"; });
    App().TapWhenReady("Launch");
    App().WaitUntil("a maze", [&] { return Bot.HasStarted(App()) && Processor().MapNumber() != 0; }, 60);
    EXPECT_EQ(Processor().MapNumber(), 1) << "the child's next map, not the picked one";
}

TEST_F(MazePlaythrough, ReplayingAOneWayQuestionShowsTheCardAndPutsItBackOnTheSign) {
    // Every map starts in a corridor: its first question offers one way.
    App().OpenScene("maze_level_picker");
    App().TapWhenReady("Level_3");
    App().TapWhenReady("Launch");
    App().TapWhenReady("Grant");
    App().WaitUntil("map 3", [&] { return InTheMaze(3) && App().CanTap("TalkButton"); }, 60);
    ASSERT_EQ(Processor().WaypointSignObjects().size(), 1u);
    const auto hasPicture = [] { return SignHasPicture(); };
    App().WaitUntil("the card on its sign", hasPicture, 5);

    // The word is said again as its sign goes, not once it has gone.
    const Maze::MazeWordArrowScript& sign =
        App().FindScript<Maze::MazeDirectionalArrowsControllerScript>()->GetDirectionArrow(
            Processor().WaypointSignObjects().begin()->first);
    std::optional<bool> signUpAsTheVoiceStarts;
    Owner listener;
    Global<AudioSystem>().OnAdded().Add(&listener, [&](const Playback& sound) {
        if (sound.Group == AudioGroup::Voice && !signUpAsTheVoiceStarts) {
            signUpAsTheVoiceStarts = sign.Object().IsActive();
        }
    });
    App().Tap("Portrait");
    App().WaitUntil("the word said again", [&] { return signUpAsTheVoiceStarts.has_value(); }, 5);
    EXPECT_TRUE(*signUpAsTheVoiceStarts) << "the word was said again only once its sign had gone";
    App().WaitUntil("the card out again", [&] { return !hasPicture(); }, 5);
    // A word's picture of the usual 512 pixels stands about three and a third units tall in the world, which a card
    // draws at 120 to the unit.
    const std::string word = Processor().WaypointSignObjects().begin()->second->ContentIdentifier;
    ASSERT_EQ(Assets::GetSprite("words/" + word).Size(), Vec2(512));
    const SceneObject& cards = App().FindScript<Maze::MazeCardUIScript>()->Object();
    App().WaitUntil("the card", [&] { return cards.Find("Card_" + word) != nullptr; }, 5);
    const SceneObject* card = cards.Find("Card_" + word);
    const Vec2 picture = card->Find("Container")->GetComponent<UiRect>()->Size();
    EXPECT_NEAR(picture.x, 400, 0.5f);
    EXPECT_NEAR(picture.y, 400, 0.5f);
    App().WaitUntil("the card back on its sign", hasPicture, 20);
    EXPECT_TRUE(App().CanTap("TalkButton"));
}

/// The cards shown now, as the child sees them.
std::vector<Rect> ShownCards(const Maze::MazeCardUIScript& cards) {
    std::vector<Rect> shown;
    for (const SceneObject* card : cards.Object().Children()) {
        if (card->Name().starts_with("Card_") && card->IsActiveInHierarchy()) {
            shown.push_back(card->GetComponent<UiRect>()->ScreenBounds());
        }
    }
    return shown;
}

TEST_F(MazePlaythrough, TheTutorialsThreeCardsStandClearOfEachOtherAndOfTheBubbleAtEveryShape) {
    for (const IVec2& size : WindowShapes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        StartOnFreshData({.Size = size});
        Launch();
        App().WaitUntil("a question of three words", [&] {
            const auto* cards = App().FindScript<Maze::MazeCardUIScript>();
            return cards && cards->CardCount() == 3;
        });
        // The third card has come to its place.
        App().Wait(0.5);
        const std::vector<Rect> cards = ShownCards(*App().FindScript<Maze::MazeCardUIScript>());
        ASSERT_EQ(cards.size(), 3u);
        const Rect bubble =
            UiRect::Of(*App().FindScript<Maze::MazePromptsUIControllerScript>()->Object().Find("Bubble"))
                .ScreenBounds();
        const Rect screen{{0, 0}, Vec2(size)};
        for (size_t index = 0; index < cards.size(); ++index) {
            EXPECT_FALSE(cards[index].Overlaps(bubble)) << "card " << index << " covers the bubble";
            EXPECT_EQ(cards[index].Intersection(screen), cards[index]) << "card " << index << " is cut off";
            for (size_t other = index + 1; other < cards.size(); ++other) {
                EXPECT_FALSE(cards[index].Overlaps(cards[other])) << "cards " << index << " and " << other;
            }
        }
    }
}

TEST_F(MazePlaythrough, AnAnswerThatCutsAReplayShortSendsTheReplayedCardToItsSign) {
    OpenMap(3);
    ASSERT_EQ(Processor().WaypointSignObjects().size(), 1u);
    const auto& cards = *App().FindScript<Maze::MazeCardUIScript>();
    const std::string word = Processor().WaypointSignObjects().begin()->second->ContentIdentifier;
    App().WaitUntil("the first card on its sign", [&] { return ShownCards(cards).empty(); }, 10);

    // The child answers, and while the answer is judged taps the portrait to hear the question again.
    App().Tap("TalkButton");
    App().Wait(0.3);
    App().Microphone().Say(SpeakAloud(word));
    App().Wait(4);
    App().Tap("Portrait");
    App().WaitUntil("the replayed card", [&] { return !ShownCards(cards).empty(); }, 5);
    App().WaitUntil("the answer", [&] { return !Processor().IsAwaitingAnswer(); }, 30);
    ASSERT_FALSE(ShownCards(cards).empty()) << "the replay was over before the answer; this run proves nothing";
    // The confirmation is still speaking and the walker has not set off.
    App().Wait(1);
    EXPECT_TRUE(ShownCards(cards).empty()) << "the replayed card stays up during the confirmation";
}

TEST_F(MazePlaythrough, ReplayingAOneWayQuestionSaysTheSameThreePartsAgain) {
    // Each voice clip as it starts, with the bubble's text at that moment.
    App().OpenScene("maze_level_picker");
    std::vector<std::pair<std::string, std::string>> said;
    Owner listener;
    Global<AudioSystem>().OnAdded().Add(&listener, [&](const Playback& sound) {
        if (sound.Group == AudioGroup::Voice) {
            said.emplace_back(Bubble().Text(), sound.Clip.Name());
        }
    });
    OpenMap(3);
    ASSERT_EQ(Processor().WaypointSignObjects().size(), 1u);
    const std::string question = Bubble().Text();
    std::vector<std::string> asked;
    for (const auto& [text, clip] : said) {
        if (text == question) {
            asked.push_back(clip);
        }
    }
    ASSERT_FALSE(asked.empty());

    // Asked again and again, the three parts are drawn once: the same clips and the same words in the bubble.
    for (int replay = 1; replay <= 3; ++replay) {
        said.clear();
        App().Tap("Portrait");
        App().WaitUntil("the replay", [&] { return said.size() >= asked.size(); }, 10);
        App().WaitUntil("the card back on its sign", [&] { return SignHasPicture(); }, 20);
        std::vector<std::string> replayed;
        for (const auto& spoken : said) {
            replayed.push_back(spoken.second);
        }
        EXPECT_EQ(replayed, asked) << "replay " << replay;
        EXPECT_EQ(Bubble().Text(), question) << "replay " << replay;
    }
}

TEST_F(MazePlaythrough, ThePictureInASignTurnsWhileTheGameRuns) {
    OpenMap(3);
    const auto turningSign = [&]() -> const Maze::MazeWordArrowScript* {
        for (const Tappable& control : ListTappables()) {
            const auto* sign = control.Object ? control.Object->GetComponent<Maze::MazeWordArrowScript>() : nullptr;
            if (sign && sign->IsDisplayed() && sign->HasPicture()) {
                return sign;
            }
        }
        return nullptr;
    };
    App().WaitUntil("a picture on its sign", [&] { return turningSign() != nullptr; }, 10);
    const auto angle = [&] { return turningSign()->PictureRotation().Angle(); };
    float turned = 0;
    for (int look = 0; look < 20; ++look) {
        const float before = angle();
        App().Wait(0.25);
        // The turn wraps round at its widest, so only steps that did not wrap count.
        if (angle() > before) {
            turned += angle() - before;
        }
        EXPECT_LE(std::abs(angle()), Maze::MazeCardRotationScript::WidestTurn) << "the picture turned unreadable";
    }
    EXPECT_NEAR(turned, 5 * Maze::MazeCardRotationScript::DefaultRotationSpeed, 25);

    App().Tap("PauseLeft");
    App().Wait(0.5);
    const float paused = angle();
    App().Wait(2);
    EXPECT_EQ(angle(), paused) << "the picture turned while paused";
    App().TapWhenReady("PauseResume");
    App().Wait(1);
    EXPECT_NE(angle(), paused);
}

TEST_F(MazePlaythrough, ASessionSnapshotRestoresTheMapItWasTakenIn) {
    auto& snapshots = App().Services().Resolve<SessionSnapshotsController>();
    snapshots.SnapshotsRecordingEnabled = true;
    OpenMap(3);
    // A snapshot is saved when its session finishes.
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    App().Wait(1);
    const auto names = snapshots.GetSavedSnapshotsNames();
    ASSERT_EQ(names.size(), 1u);
    const Json snapshot = Json::parse(snapshots.GetSavedSnapshotAsString(names[0]));
    EXPECT_EQ(snapshot["MiniGameData"]["LastPlayedMapName"], "csv_lvl_3");

    snapshots.LoadAndCacheSnapshotByName(names[0]);
    App().OpenScene("maze_adaptivity");
    App().TapWhenReady("Launch");
    App().WaitUntil("a maze", [&] { return Bot.HasStarted(App()) && Processor().MapNumber() != 0; }, 60);
    EXPECT_EQ(Processor().MapNumber(), 3) << "the snapshot's map, not the child's next one";
}

TEST_F(MazePlaythrough, TheSaveResetPlaysEveryMazeAgain) {
    Launch();
    AwaitTheDemonstration();
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    App().Wait(1);

    App().OpenScene("maze_save_reset");
    App().TapWhenReady("Reset");
    App().Wait(1);
    App().OpenScene("maze_adaptivity");
    App().TapWhenReady("Launch");
    App().WaitUntil("a maze", [&] { return Bot.HasStarted(App()) && Processor().MapNumber() != 0; }, 60);
    EXPECT_EQ(Processor().MapNumber(), 1) << "the first map again, not the next one";
}

TEST_F(MazePlaythrough, TheRecognitionTesterHearsAWord) {
    App().OpenScene("speech_recognition_tester");
    App().TapWhenReady("Record");
    App().Wait(0.3);
    App().Microphone().Say(SpeakAloud("banana"));
    App().Wait(2);
    App().Tap("Record");
    App().Wait(1);
    const auto heard = std::ranges::count_if(Report, [](const Json& line) {
        const std::string text = line.value("text", "");
        return text.find("Results:") != std::string::npos && text.find("banana") != std::string::npos;
    });
    EXPECT_EQ(heard, 1);
}

TEST_F(MazePlaythrough, AMapThatNoneHasLeavesTheSceneInsteadOfStartingARun) {
    App();
    Global<Maze::MazeLevelNameScriptableObject>() = {.LevelName = "csv_lvl_999", .BuildForQA = true};
    App().OpenScene("maze_adaptivity");
    App().TapWhenReady("Launch");
    App().WaitUntil("the launch scene again", [&] { return App().ActiveSceneName() == "maze_adaptivity"; }, 30);
    App().Wait(1);
    EXPECT_TRUE(Lines("analytics", "maze_run_started").empty());
    EXPECT_FALSE(App().CanTap("PauseLeft"));
}

TEST_F(MazePlaythrough, AnAnswerDuringAReplayEndsTheReplay) {
    OpenMap(3);
    const Pcm answer = SpeakAloud(Bot.BestWord(App()));
    // The answer is judged about half a second after the recording's three seconds; the replay is asked for just
    // before, so it is still speaking when the answer is taken.
    App().Tap("TalkButton");
    App().Wait(0.3);
    App().Microphone().Say(answer);
    App().Wait(2.6);
    App().Tap("Portrait");
    App().WaitUntil("the answer", [&] { return !Processor().IsAwaitingAnswer(); }, 30);
    // The replay hid the sign as it began; nothing may show it again on the way to the next waypoint.
    bool walked = false;
    for (double waited = 0; waited < 30 && !(walked && Walker().IsIdle()); waited += 0.1) {
        walked = walked || !Walker().IsIdle();
        if (ASignIsShown() || App().CanTap("TalkButton")) {
            ADD_FAILURE() << "the answered waypoint came back " << (walked ? "in mid-walk" : "before the walk");
            break;
        }
        App().Wait(0.1);
    }
    EXPECT_TRUE(walked);
}

TEST_F(MazePlaythrough, AResumeOverTheEndScreenStartsNoReminder) {
    OpenMap(3);
    EventBus::Emit("qa_maze_next");
    // The pause button stays until the closing words are said.
    App().TapWhenReady("PauseLeft", 2);
    App().TapWhenReady("PauseResume");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    // Longer than the waypoint replay's twelve seconds of quiet.
    App().Wait(15);
    EXPECT_FALSE(ASignIsShown()) << "the waypoint was asked again over the end screen";
    EXPECT_FALSE(App().CanTap("TalkButton")) << "the waypoint was asked again over the end screen";
    EXPECT_FALSE(Processor().IsAwaitingAnswer());
}

TEST_F(MazePlaythrough, ARecordingAfterAnInterruptedOneRunsItsFullLength) {
    OpenMap(3);
    App().Tap("TalkButton");
    App().Wait(1);
    App().Tap("PauseLeft");
    App().Wait(0.5);
    App().TapWhenReady("PauseResume");
    // Pressed again before the first recording's three seconds are up: its timer must not end this one.
    App().TapWhenReady("TalkButton", 5);
    // Silence, so that nothing but a timer ends the recording.
    const auto& bridge = *App().FindScript<SpeechRecognitionOnDeviceBridgeScript>();
    App().Wait(2.6);
    EXPECT_TRUE(bridge.IsRecording()) << "the first recording's timer ended this one";
    App().WaitUntil("the end of the recording", [&] { return !bridge.IsRecording(); }, 2);
}

TEST_F(MazePlaythrough, AnAnswerTakenWhileThePopupIsOpenClosesIt) {
    OpenMap(3);
    OpenThePopupBesideTheTalkButton();
    ASSERT_TRUE(Bot.AnswerBySpeaking(App()));
    EXPECT_FALSE(CanTapAPopupWord()) << "the popup stayed open with the old words";
}

TEST_F(MazePlaythrough, APopupWordTappedWhileRecordingEndsTheRecordingUnheard) {
    OpenMap(3);
    OpenThePopupBesideTheTalkButton();
    const auto& bridge = *App().FindScript<SpeechRecognitionOnDeviceBridgeScript>();
    const size_t judged = Lines("analytics", "maze_voice_input_error").size();
    App().Tap("TalkButton");
    App().Wait(1);
    ASSERT_TRUE(bridge.IsRecording());
    ASSERT_EQ(LevelStrip().Alpha, 1);
    App().Tap("Failsafe_" + Processor().WaypointSignObjects().begin()->second->ContentIdentifier);
    App().Step();
    EXPECT_FALSE(bridge.IsRecording()) << "the recording went on into the walk";
    App().Wait(0.5);
    EXPECT_EQ(LevelStrip().Alpha, 0) << "the level strip stayed up over the walk";

    App().WaitUntil(
        "the next waypoint", [&] { return Processor().IsAwaitingAnswer() && App().CanTap("TalkButton"); }, 60);
    EXPECT_EQ(Lines("analytics", "maze_voice_input_error").size(), judged) << "the tapped-over recording was judged";
    EXPECT_TRUE(Lines("analytics", "maze_voice_input_processed").empty()) << "the tapped-over recording was judged";
    App().Tap("TalkButton");
    App().Wait(0.5);
    EXPECT_TRUE(bridge.IsRecording()) << "the next waypoint's press started no recording";
}

TEST_F(MazePlaythrough, ATapDuringTheClarificationEndsIt) {
    OpenMap(3);
    SayAWordNotOnOfferTwice();
    // Tapped as soon as it shows, before the clarification has named it.
    const std::string word = Processor().WaypointSignObjects().begin()->second->ContentIdentifier;
    App().TapWhenReady("Failsafe_" + word, 30);
    const size_t named = Lines("analytics", "maze_failsafe_shown").size();
    App().Wait(5);
    EXPECT_EQ(Lines("analytics", "maze_failsafe_shown").size(), named) << "the clarification went on over the walk";
    EXPECT_FALSE(CanTapAPopupWord());
    EXPECT_EQ(LevelStrip().Alpha, 0) << "the level strip stayed up over the walk";
}

TEST_F(MazePlaythrough, APopupWordThatCanBeTappedAnswersFromTheMomentThePopupOpens) {
    OpenMap(3);
    // On to a waypoint of several ways, whose words stand apart from the popup's middle.
    for (int answers = 0; Processor().WaypointSignObjects().size() < 2; ++answers) {
        ASSERT_LT(answers, 5) << "no waypoint of several ways";
        ASSERT_TRUE(Bot.AnswerBySpeaking(App()));
        App().WaitUntil(
            "the next waypoint", [&] { return Processor().IsAwaitingAnswer() && App().CanTap("TalkButton"); }, 60);
    }
    SayAWordNotOnOfferTwice();
    // The last word stands farthest from the middle. It is tapped on the first frame that it can be.
    const std::string word = Processor().WaypointSignObjects().rbegin()->second->ContentIdentifier;
    App().WaitUntil("the words to tap", [&] { return App().CanTap("Failsafe_" + word); }, 30);
    App().Tap("Failsafe_" + word);
    App().Step();
    const auto tapped = Lines("analytics", "maze_failsafe_tapped");
    ASSERT_EQ(tapped.size(), 1u) << "the tap on a word that could be tapped was lost";
    EXPECT_EQ(tapped[0]["params"]["word_tapped"], word);
}

TEST_F(MazePlaythrough, AQALevelThatNoneHasLeavesTheRunAsItWas) {
    OpenMap(3);
    const GameplayProcessorScript* before = &Processor();
    const int map = Processor().MapNumber();
    EventBus::Emit("qa_maze_set_level", 999);
    // The question stays asked throughout: the old map is not started again.
    for (int look = 0; look < 50 && Processor().IsAwaitingAnswer(); ++look) {
        App().Wait(0.1);
    }
    EXPECT_EQ(Lines("analytics", "maze_run_started").size(), 1) << "a run started on the old map";
    EXPECT_EQ(&Processor(), before);
    EXPECT_EQ(Processor().MapNumber(), map);
    EXPECT_TRUE(Processor().IsAwaitingAnswer());
    EXPECT_TRUE(App().CanTap("TalkButton"));
}

/// The maze's record, whose saves all fail, as when the backend refuses them.
class FailingMazeSaves final : public IMazeUserAppDataService {
public:
    explicit FailingMazeSaves(IUserAppDataProvider& provider) : _record(provider) {}

    bool Initialized() const override { return _record.Initialized(); }
    Task<> PushChanges() override {
        ++_pushes;
        return FailedTask(std::make_exception_ptr(std::runtime_error("the backend refused the write")));
    }
    int NumberOfRun() const override { return _record.NumberOfRun(); }
    void SetNumberOfRun(int value) override { _record.SetNumberOfRun(value); }
    std::vector<std::string>& FinishedLevels() const override { return _record.FinishedLevels(); }
    void SetFinishedLevels(std::vector<std::string> value) override { _record.SetFinishedLevels(std::move(value)); }
    std::string LastPlayedMapName() const override { return _record.LastPlayedMapName(); }
    void SetLastPlayedMapName(std::string value) override { _record.SetLastPlayedMapName(std::move(value)); }

    int Pushes() const { return _pushes; }

private:
    MazeUserAppDataServiceImpl _record;
    int _pushes = 0;
};

TEST_F(MazePlaythrough, AFailedSaveStillShowsTheEndScreenAndLetsTheChildLeave) {
    std::shared_ptr<FailingMazeSaves> saves;
    Start({.Overrides = [&saves](Container& container) {
        container.Unbind<IMazeUserAppDataService>();
        container.BindFactory<IMazeUserAppDataService>([&saves](Container& app) {
            saves = std::make_shared<FailingMazeSaves>(app.Resolve<IUserAppDataProvider>());
            return saves;
        });
    }});
    OpenMap(3);
    ASSERT_TRUE(saves);
    const int earlierPushes = saves->Pushes();
    auto& shared = App().Services().Resolve<ISharedUserAppDataService>();
    const auto playedSeconds = [&] { return shared.GetMiniGameGameplayStatsData("maze").InGameSeconds; };
    ASSERT_EQ(playedSeconds(), 0);
    EventBus::Emit("qa_maze_next");
    App().WaitUntil("the end screen", [&] { return AtTheEnd(); }, 30);
    EXPECT_GT(saves->Pushes(), earlierPushes) << "the end of the run asked for no save";
    const auto logged = std::ranges::count_if(Lines("log", "error"), [](const Json& line) {
        return line.value("text", "").find("Could not save the maze's progress") != std::string::npos;
    });
    EXPECT_EQ(logged, 1);
    // The refused push has ended before anyone awaits it; the end screen still opens after the session's end.
    EXPECT_LT(Find("bus", "game_session_finished"), Find("analytics", "endgame_launched"));
    // Completing the run is what stores its played time.
    App().Wait(1);
    EXPECT_GT(playedSeconds(), 0) << "the run was not completed";
    EXPECT_EQ(Lines("analytics", "maze_run_finished").size(), 1);

    App().TapWhenReady("EndHome");
    App().WaitUntil("the launch scene", [&] { return App().ActiveSceneName() == "maze_adaptivity"; }, 30);
}

/// Random input in the maze for two minutes, on a seed of its own.
class MazeMonkey : public MazePlaythrough, public ::testing::WithParamInterface<int> {
protected:
    /// Random taps find the ways out now and then; a child would come back.
    void ComeBack() {
        if (App().ActiveSceneName() != "maze_adaptivity") {
            App().OpenScene("maze_adaptivity");
        }
        App().TapWhenReady("Launch");
        App().TryWaitUntil([&] { return Bot.HasStarted(App()) || App().CanTap("Grant"); }, 10);
        if (App().CanTap("Grant")) {
            App().Tap("Grant");
        }
    }

    /// Something to do besides pausing or tapping the world: an answer, a popup word, a dialog, the end screen.
    static bool OffersAWayOn() {
        return std::ranges::any_of(ListTappables(), [](const Tappable& control) {
            return control.State == TapState::Reachable && !control.Path.starts_with("Maze/") &&
                   !control.Path.starts_with("PauseButtons/") && control.Name != "Portrait" &&
                   control.Name != "ConsoleTapArea";
        });
    }
};

TEST_P(MazeMonkey, TwoMinutesOfRandomInputAlwaysLeaveAWayOn) {
    Start({.Seed = static_cast<uint64_t>(GetParam())});
    Launch();
    const double end = Time::RealTime() + 120;
    while (Time::RealTime() < end) {
        if (!Bot.HasStarted(App())) {
            ComeBack();
            continue;
        }
        // A child who has paused comes back to the game before anything else; Escape still leaves now and then.
        RunMonkey(App(), 10, [&] {
            if (App().CanTap("PauseResume")) {
                App().Tap("PauseResume");
            }
        });
        // However the maze was left by random input, it does not wait for the child with nothing to press.
        if (Bot.HasStarted(App()) &&
            !App().TryWaitUntil([&] { return !Bot.HasStarted(App()) || OffersAWayOn(); }, 60)) {
            ADD_FAILURE() << "Nothing to press but the pause. " << App().DescribeScreen();
            break;
        }
    }
    EXPECT_GE(Lines("analytics", "maze_walkie_talkie_tapped").size(), 1u) << "the talk button was pressed in play";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MazeMonkey, ::testing::Values(1, 2, 3));

TEST_F(MazePlaythrough, TheGameSceneOpenedOnItsOwnPlaysWithTheChildsWords) {
    // The launch scene signs the child in; the game scene is then opened by itself, as in development.
    App().OpenScene("maze_adaptivity");
    App().WaitUntil("the child", [&] { return App().Services().Resolve<ISharedDataService>().User() != nullptr; });
    App().OpenScene("maze_game_scene");
    App().TapWhenReady("Grant");
    AwaitAnswerOrEnd();
    ASSERT_FALSE(AtTheEnd());
    EXPECT_TRUE(Bot.AnswerBySpeaking(App()));
    EXPECT_EQ(Lines("analytics", "maze_run_started").size(), 1);
}

TEST_F(MazePlaythrough, TheHarnessPlaysTheMazeWithItsOwnWords) {
    // The harness brings its own session, so the game must not ask the learning core as well.
    App().OpenScene("maze_harness");
    App().TapWhenReady("Launch");
    AwaitAnswerOrEnd();
    ASSERT_FALSE(AtTheEnd());
    EXPECT_TRUE(App().CanTap("TalkButton"));
}

} // namespace
} // namespace Brindle
