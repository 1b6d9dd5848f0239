#include "Drive/Monkey.h"
#include "Drive/Play/PhotoBot.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiInspection.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGames/Photo/Scene/ARSessionScript.h"
#include "MiniGames/Photo/Ui/ARFeedbackViews.h"
#include "MiniGames/Photo/Ui/ARSpeechBubbleScript.h"
#include "MiniGames/Photo/View/ARCameraScript.h"
#include "MiniGames/Photo/View/ARViewportScript.h"
#include "Platform/Device/RecordedSystem.h"
#include "Playthroughs/Playthrough.h"

namespace Brindle {
namespace {

using Photo::ARObjectPtr;
using Photo::ARSessionScript;

/// Plays the photo game with the real learning core. The bot reads where the animals stand, but turns the view only by
/// dragging and takes photos only with the photo button.
class PhotoPlaythrough : public Playthrough {
protected:
    void Launch() {
        App().OpenScene("arphoto_adaptivity");
        App().TapWhenReady("Launch");
        App().WaitUntil("the photo game", [&] { return Bot.HasStarted(App()); });
    }

    ARSessionScript& Session() { return Bot.Session(App()); }
    std::string_view StateName() {
        const auto* state = Session().ActiveState();
        return state ? state->Name() : "";
    }
    void AwaitState(std::string_view name, double limit = 30) {
        App().LookUntil(std::string(name), [&] { return StateName() == name; }, limit);
    }
    std::string BubbleText() { return App().FindScript<Photo::ARSpeechBubbleScript>()->ShownText(); }

    /// The tutorial's guided photo, by input.
    void PlayTheTutorial() {
        App().LookUntil(
            "the guided photo's search",
            [&] {
                const std::string_view state = StateName();
                return state == "ARTutorialTargetIsVisibleState" || state == "ARTutorialDirectionalHintState" ||
                       state == "ARTutorialTargetIsInFocusState";
            },
            30);
        ASSERT_TRUE(Bot.TurnTowards(App(), *Session().TutorialTarget()));
        AwaitState("ARTutorialTargetIsInFocusState", 10);
        Bot.TakePhoto(App());
    }

    /// A shown object that is not the one asked for.
    ARObjectPtr AnotherObject() {
        for (const ARObjectPtr& object : *Session().InputObjects()) {
            if (object != Session().CurrentTarget() && object->Scenenode().IsActive()) {
                return object;
            }
        }
        return nullptr;
    }

    size_t Count(std::string_view analyticsEvent) const { return Lines("analytics", analyticsEvent).size(); }

    /// A press and a release in two frames: quicker than a tap, as a child's hammering is.
    void Jab(std::string_view name) {
        const auto controls = ListTappables();
        const auto found = std::ranges::find(controls, name, &Tappable::Name);
        ASSERT_NE(found, controls.end()) << name;
        App().Press(found->Point);
        App().Release();
    }

    size_t Interruptions(std::string_view type) const {
        return std::ranges::count_if(Lines("analytics", "ar_voiceover_interrupted"), [&](const Json& line) {
            return line["params"]["interrupted_voiceover_type"] == type;
        });
    }

    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const VisibleText& text : ListVisibleTexts()) {
            texts.push_back(text.Text);
        }
        return texts;
    }

    bool HasLogged(std::string_view part) const {
        return std::ranges::any_of(Report, [&](const Json& line) {
            return line.contains("log") && line.value("text", "").find(part) != std::string::npos;
        });
    }

    Json Stored(const std::string& collection) {
        return App().Document("Users/" + App().Services().Resolve<ISharedDataService>().User()->Id + "/" + collection);
    }

    PhotoBot Bot;
};

TEST_F(PhotoPlaythrough, MissesAndWaitingGiveHintsAndCorrectionsAndCountAsAttempts) {
    Launch();
    PlayTheTutorial();
    ASSERT_EQ(Session().Gallery().Count(), 1);
    EXPECT_EQ(Count("ar_photo_taken"), 0u) << "the guided photo is no photo of play";
    EXPECT_EQ(Session().Attempts().Left(), 3) << "the guided photo is one of the five";

    // Turned away and waiting: the prompt runs out, a spoken direction follows, then the arrow.
    AwaitState("ARInitialTargetPromptState");
    const ARObjectPtr first = Session().CurrentTarget();
    Bot.DragBy(App(), Bot.AnglesTo(App(), *first).x + 180, 0);
    AwaitState("ARDirectionalHint1State", 15);
    EXPECT_EQ(Count("ar_hint1_shown"), 1u);
    AwaitState("ARDirectionalHint2State", 15);
    EXPECT_EQ(Count("ar_hint2_shown"), 1u);
    App().Wait(6);
    EXPECT_TRUE(App().FindScript<Photo::ARHintArrowScript>()->IsShown()) << "the arrow waits for the child";

    // A photo of the sky holds nothing: a correction, and the same animal is asked for again.
    Bot.DragBy(App(), 0, 60);
    Bot.TakePhoto(App());
    auto taken = Lines("analytics", "ar_photo_taken");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]["params"]["is_correct"], false);
    EXPECT_EQ(taken[0]["params"]["hint_shown"], true);
    EXPECT_EQ(Session().CurrentTarget(), first);
    // After a miss the arrow follows the prompt at once, without the spoken direction.
    AwaitState("ARDirectionalHint2State", 15);
    EXPECT_EQ(Count("ar_hint1_shown"), 1u);
    EXPECT_EQ(Count("ar_hint2_shown"), 2u);

    // A photo of another animal names both.
    const ARObjectPtr other = AnotherObject();
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(Bot.TurnTowards(App(), *other));
    Bot.TakePhoto(App());
    taken = Lines("analytics", "ar_photo_taken");
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1]["params"]["is_correct"], false);
    EXPECT_EQ(Session().CurrentTarget(), first);

    // The two photos left are right ones.
    Bot.PlayRun(App());
    ASSERT_TRUE(Bot.IsAtTheEnd(App()));
    EXPECT_EQ(Session().Gallery().Count(), 5);
    EXPECT_EQ(Session().Gallery().GetCorrectAmount(), 3);
    const auto finished = Lines("analytics", "ar_run_finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["params"]["correct_photos"], 3);
    EXPECT_EQ(finished[0]["params"]["stars"], 2);
    EXPECT_EQ(finished[0]["params"]["coins"], 11);

    // A retry brings new animals and no tutorial.
    App().Tap("EndRetry");
    App().LookUntil("the retry's prompt", [&] { return StateName() == "ARInitialTargetPromptState"; });
    const auto started = Lines("analytics", "ar_run_started");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1]["params"]["source"], "endgame");
    EXPECT_EQ(Session().Gallery().Count(), 0);
    Bot.PlayRun(App());
    ASSERT_TRUE(Bot.IsAtTheEnd(App()));
    EXPECT_EQ(Lines("analytics", "ar_run_finished")[1]["params"]["stars"], 3);
    App().Wait(2);
    EXPECT_FALSE(Stored("LanguageNodeStates").empty());
    EXPECT_EQ(Stored("RunHistory").size(), 2u);
}

TEST_F(PhotoPlaythrough, ATapOnTheAnimalAskedForIsReportedAndADragThatTurnsTheViewFromItIsNot) {
    Launch();
    PlayTheTutorial();
    AwaitState("ARInitialTargetPromptState");
    const ARObjectPtr target = Session().CurrentTarget();
    ASSERT_TRUE(Bot.TurnTowards(App(), *target));
    SceneObject& animal = target->Scenenode();
    App().Tap(animal.Name());
    ASSERT_EQ(Count("ar_target_tapped"), 1u);

    // The world follows the finger, so the animal stays under it all the way: only the way moved tells a turn.
    const Vec2 from = FindTappable(animal.Name())->Point;
    const Vec2 to = from + Vec2(200, 0);
    App().Press(from);
    for (int step = 1; step <= 10; ++step) {
        App().Move(Lerp(from, to, static_cast<float>(step) / 10));
    }
    ASSERT_EQ(PressTargetOf(HitTest(to).Object), &animal) << "the view did not turn with the finger";
    App().Release();
    App().Wait(0.5);
    EXPECT_EQ(Count("ar_target_tapped"), 1u) << "a turn of the view was taken for a tap";
}

TEST_F(PhotoPlaythrough, PauseFreezesTheBubbleAndLeavingTheTutorialKeepsItForNextTime) {
    Launch();
    App().LookUntil("the first prompt", [&] { return !BubbleText().empty(); });
    const std::string prompt = BubbleText();
    EXPECT_TRUE(App().Services().Resolve<RecordedSystem>().IsKeptAwake);
    App().Tap("PauseRight");
    const SceneObject& animal = Session().TutorialTarget()->Scenenode().GetComponentInChildren<Animator>()->Object();
    App().Wait(0.5);
    const Vec3 pausedScale = animal.LocalScale();
    App().Wait(12);
    EXPECT_EQ(StateName(), "ARTutorialInitialTargetPromptState") << "the bubble's time stands still";
    EXPECT_EQ(BubbleText(), prompt);
    EXPECT_EQ(animal.LocalScale(), pausedScale) << "the animals stand still too";
    App().TapWhenReady("PauseResume");
    App().Wait(0.5);
    EXPECT_NE(animal.LocalScale(), pausedScale);
    AwaitState("ARTutorialTargetIsVisibleState", 10);

    App().Tap("PauseRight");
    App().TapWhenReady("PauseHome");
    App().WaitUntil("the launch scene", [&] { return App().ActiveSceneName() == "arphoto_adaptivity"; });
    EXPECT_FALSE(App().Services().Resolve<RecordedSystem>().IsKeptAwake) << "the screen may sleep again";
    App().TapWhenReady("Launch");
    App().WaitUntil("the photo game", [&] { return Bot.HasStarted(App()); });
    AwaitState("ARTutorialInitialTargetPromptState");
}

TEST_F(PhotoPlaythrough, APhotoDuringTheGuidedPromptLeavesOneStateWhenItsVoiceEnds) {
    Launch();
    AwaitState("ARTutorialInitialTargetPromptState");
    // Pressed while the prompt still speaks: the prompt's late end must not wake it again.
    App().Tap("PhotoButton");
    AwaitState("ARTutorialTargetIsVisibleState", 2);
    App().Wait(6);
    App().Tap("PromptButton");
    App().Wait(0.5);
    EXPECT_EQ(StateName(), "ARTutorialInitialTargetPromptState");
    EXPECT_EQ(Session().ActiveStateCount(), 1);
    App().Wait(8);
    EXPECT_LE(Session().ActiveStateCount(), 1);
}

TEST_F(PhotoPlaythrough, TheGuidedPhotoIsOnePhotoWhateverIsPressedWhileItDevelops) {
    Launch();
    App().LookUntil("the guided photo's search", [&] { return Session().TutorialTarget() != nullptr; });
    ASSERT_TRUE(Bot.TurnTowards(App(), *Session().TutorialTarget()));
    AwaitState("ARTutorialTargetIsInFocusState", 10);
    Owner listener;
    int pictures = 0;
    App().FindScript<Photo::ARCameraScript>()->OnPhotoCaptured.Add(&listener,
                                                                   [&](const Photo::CapturedPhoto&) { ++pictures; });
    // The second photo press and the prompt press come while the first picture develops.
    Jab("PhotoButton");
    Jab("PhotoButton");
    Jab("PromptButton");
    AwaitState("ARInitialTargetPromptState", 20);
    EXPECT_EQ(Session().Gallery().Count(), 1);
    EXPECT_EQ(Session().Gallery().GetCorrectAmount(), 1);
    App().Wait(1);
    EXPECT_LE(pictures, 1) << "one flash and one shutter for one photo";

    // Play does not tell the aim of an attempt; when told, the cross shows the mark for a second.
    const Image* aim = App().FindScript<Photo::ARAimIndicatorScript>()->Object().GetComponent<Image>();
    const Sprite cross = aim->GetSprite();
    Session().SpottingAttempted.Invoke(false);
    EXPECT_FALSE(aim->GetSprite() == cross);
    App().Wait(1.2);
    EXPECT_TRUE(aim->GetSprite() == cross);
}

TEST_F(PhotoPlaythrough, ARetryVoicesAndReportsThroughItsNewLearningProcessor) {
    Launch();
    PlayTheTutorial();
    Bot.PlayRun(App());
    ASSERT_TRUE(Bot.IsAtTheEnd(App()));
    App().Tap("EndRetry");
    AwaitState("ARInitialTargetPromptState");
    const size_t before = Interruptions("Prompt");
    // A photo while the new run's first prompt still speaks: its feedback cuts the prompt off and says so.
    App().Tap("PhotoButton");
    App().LookUntil("the feedback", [&] { return Session().Gallery().Count() == 1; });
    EXPECT_EQ(Interruptions("Prompt"), before + 1);
}

TEST_F(PhotoPlaythrough, ItsLaunchSceneStartsTheGameWithTheBindingsItNeedsAndItsToolsWork) {
    App().OpenScene("ar_photo_launch_scene");
    App().TapWhenReady("Launch");
    App().WaitUntil("the photo game", [&] { return Bot.HasStarted(App()); });
    EXPECT_EQ(App().ActiveSceneName(), "ar_photo_game_scene");
    EXPECT_FALSE(HasLogged("_globalMiniGameEventHandler is not set!")) << "game_launched reaches the learning core";
    EXPECT_EQ(Count("ar_run_started"), 1u);
    AwaitState("ARTutorialInitialTargetPromptState");
    EXPECT_THAT(ShownTexts(), testing::Contains("MY DATA FROM LAUNCH SCENE"));

    // F turns the view to the animal asked for.
    App().LookUntil("the guided photo's search", [&] {
        return StateName() == "ARTutorialTargetIsVisibleState" || StateName() == "ARTutorialDirectionalHintState";
    });
    App().PressKey(Key::F);
    App().Wait(1);
    const auto* viewport = App().FindScript<Photo::ARViewportScript>();
    EXPECT_TRUE(viewport->IsInFocus(Session().TutorialTarget().get()));

    // The guided photo, then back to the launch scene, whose reset brings the tutorial back.
    AwaitState("ARTutorialTargetIsInFocusState", 10);
    Bot.TakePhoto(App());
    App().LookUntil("the end of the tutorial", [&] { return StateName() == "ARInitialTargetPromptState"; });
    App().Tap("PauseRight");
    App().TapWhenReady("PauseHome");
    App().WaitUntil("the launch scene", [&] { return App().ActiveSceneName() == "ar_photo_launch_scene"; });
    App().TapWhenReady("ResetProgress");
    App().Wait(1);
    App().TapWhenReady("Launch");
    App().WaitUntil("the photo game", [&] { return Bot.HasStarted(App()); });
    AwaitState("ARTutorialInitialTargetPromptState");
}

TEST_F(PhotoPlaythrough, FromTheMapTheFirstRunTeachesAndTheSecondDoesNot) {
    Run("onboard\nplay arphoto");
    EXPECT_EQ(Count("ar_photo_taken"), 4u) << "the guided photo is the first of five";
    Run("play arphoto");
    EXPECT_EQ(Count("ar_photo_taken"), 9u);
    const auto finished = Lines("analytics", "ar_run_finished");
    ASSERT_EQ(finished.size(), 2u);
    for (const Json& run : finished) {
        EXPECT_EQ(run["params"]["correct_photos"], 5);
        EXPECT_EQ(run["params"]["coins"], 16);
    }
    EXPECT_EQ(App().CountEvents("coins_earned"), 2);
    App().Wait(2);
    EXPECT_EQ(Stored("RunHistory").size(), 2u);
    EXPECT_FALSE(Stored("LanguageNodeStates").empty());
}

TEST_F(PhotoPlaythrough, TwoMinutesOfRandomInputTakePhotosAndKeepOneStateAtATime) {
    Launch();
    const double end = Time::RealTime() + 120;
    while (Time::RealTime() < end) {
        // Random taps find the pause button's way out now and then; a child would come back. The launch scene starts
        // each visit with the guided photo, which takes more aim than random taps have.
        if (!Bot.HasStarted(App())) {
            if (App().ActiveSceneName() == "arphoto_adaptivity") {
                App().TapWhenReady("Launch");
            }
            App().Wait(1);
            continue;
        }
        const std::string_view state = StateName();
        if (state == "ARTutorialSuccessfullSpottingState") {
            App().Wait(0.5);
            continue;
        }
        if (state.starts_with("ARTutorial")) {
            PlayTheTutorial();
            continue;
        }
        RunMonkey(App(), 10);
        if (Bot.HasStarted(App())) {
            EXPECT_LE(Session().ActiveStateCount(), 1);
        }
    }
    EXPECT_GE(Count("ar_photo_taken"), 3u) << "the photo button is pressed in play, not only paused and left";
}

} // namespace
} // namespace Brindle
