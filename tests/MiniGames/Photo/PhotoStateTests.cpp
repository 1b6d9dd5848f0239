/*
 * Drives the photo game's states, wait command and speech bubble frame by frame and checks what
 * they report back. A state gets its parameters as fields and is then entered; it raises
 * OnExitEvent when it leaves, and several tests count those calls. Waits and bubble requests run
 * on the time that Advance lets pass and stand still while the pause script is set, so the seconds
 * in a test have to be summed without the paused ones.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Photo/Play/PhotoCommands.h"
#include "MiniGames/Photo/Play/PlayStates.h"
#include "MiniGames/Photo/Play/TutorialStates.h"
#include "MiniGames/Photo/Scene/ARPause.h"
#include "MiniGames/Photo/Ui/ARSpeechBubbleScript.h"
#include "MiniGames/Photo/View/ARViewportScript.h"
#include "Support/EngineTest.h"

namespace Brindle::Photo {
namespace {

using PhotoStateTest = EngineTest;

TEST_F(PhotoStateTest, AStateWithMissingParametersIsNotEnteredAndEachIsNamed) {
    ARTargetSpottingState spotting;
    int exits = 0;
    // Counts exits to show that neither the refused Enter nor the Exit on an inactive state raises
    // the event.
    spotting.OnExitEvent.Add(this, [&] { ++exits; });
    EXPECT_FALSE(spotting.Enter());
    EXPECT_FALSE(spotting.IsActive());
    // No field was set, so the check has to go through all the parameters and log each one instead
    // of stopping at the first that is missing.
    for (const char* missing : {"Target", "Camera", "Raycaster", "Gallery", "GalleryPanel"}) {
        EXPECT_TRUE(HasLogged(LogLevel::Error, std::string("<color=orange>") + missing + "</color> parameter"))
            << missing;
    }
    EXPECT_TRUE(HasLogged("Entering <color=orange>ARTargetSpottingState</color> was aborted"));
    // A feedback needs its bubble, but not its words.
    ARNoTargetSpottingState feedback;
    EXPECT_FALSE(feedback.Enter());
    EXPECT_TRUE(
        HasLogged("<color=orange>ARNoTargetSpottingState</color> was aborted since <color=orange>SpeechBubble"));
    EXPECT_FALSE(HasLogged("<color=orange>Feedback"));
    // Plain values are never missing, and a state that is not active ignores a late exit.
    ARObjectsPlacementState placement;
    EXPECT_TRUE(placement.CheckParametersAssignment() == false);
    spotting.Exit();
    EXPECT_EQ(exits, 0);
}

TEST_F(PhotoStateTest, AStateExitsOnceAndItsVisitsListenersEndWithIt) {
    auto attempts = std::make_shared<Attempts>(5);
    ARContinuationAvailabilityCheckState check;
    check.Attempts = attempts;
    int exits = 0;
    check.OnExitEvent.Add(this, [&] {
        ++exits;
        // The session's handler runs inside the exit, and may enter the state again.
        if (exits == 1) {
            attempts->SetLeft(0);
            // This nested Enter runs while the outer Enter is still on the stack, so the state
            // must already be ready for a new visit when it raises its exit event.
            check.Enter();
        }
    });
    EXPECT_TRUE(check.Enter());
    // The check ends within Enter itself, so both visits are over when the outer call returns: the
    // first with 5 attempts, the nested one with 0. The flag below has to hold the answer of the
    // second visit.
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(check.ContinuationAvailable);
    EXPECT_FALSE(check.IsActive());
    // SetLeft clamps to the number given at construction, so 9 becomes 5.
    attempts->SetLeft(9);
    EXPECT_EQ(attempts->Left(), 5) << "attempts stay within their number";
}

TEST_F(PhotoStateTest, PausedTimeDoesNotCountTowardsAWait) {
    PauseStateScript* pause = nullptr;
    LoadScene([&](Scene& scene) { pause = &scene.CreateScript<PauseStateScript>("Pause"); });
    WaitForSecondsCommand wait(3.5f, pause);
    std::vector<bool> completions;
    wait.Completed.Add(this, [&](bool success) { completions.push_back(success); });
    wait.Execute();
    Advance(1);
    pause->SetBoolValue(true);
    Advance(10);
    pause->SetBoolValue(false);
    // Unpaused time is now 1 + 2.4 = 3.4 s, just short of 3.5. The next 0.2 s bring it to 3.6 and
    // complete the wait.
    Advance(2.4);
    EXPECT_TRUE(completions.empty()) << "13.4 s in";
    Advance(0.2);
    EXPECT_EQ(completions, std::vector<bool>{true});
    wait.Terminate(false);
    EXPECT_EQ(completions.size(), 1u) << "an ended wait ignores a terminate";

    wait.Execute();
    // Terminating a running wait completes it at once and hands the given flag to the listeners,
    // here false.
    wait.Terminate(false);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    // Five seconds are longer than the whole wait, so a terminated run that still ticked would
    // show up as a third completion.
    Advance(5);
    EXPECT_EQ(completions.size(), 2u);

    // A run started and ended within one frame must leave nothing behind that ticks the next run a second time.
    wait.Execute();
    wait.Terminate(false);
    wait.Execute();
    Advance(1);
    pause->SetBoolValue(true);
    Advance(3);
    pause->SetBoolValue(false);
    Advance(2.4);
    // The third entry is the false from the run terminated at once. The run now under way has 1 +
    // 2.4 = 3.4 s of unpaused time and must still be waiting.
    EXPECT_EQ(completions.size(), 3u) << "paused time counted twice";
    Advance(0.2);
    EXPECT_EQ(completions, (std::vector<bool>{true, false, false, true}));
}

TEST_F(PhotoStateTest, AStateThatLeavesInTheFrameItRegisteredForTicksIsNeverTickedAfterwards) {
    PauseStateScript* pause = nullptr;
    ARViewportScript* viewport = nullptr;
    Button* prompt = nullptr;
    ARObjectPtr target;
    LoadScene([&](Scene& scene) {
        pause = &scene.CreateScript<PauseStateScript>("Pause");
        auto& camera = scene.CreateObject("Eye").AddComponent<Camera>();
        camera.Mode = Projection::Perspective;
        auto& canvas = Ui::AddCanvas(scene.Root(), "Hud");
        auto& frame = Ui::AddBox(canvas, "Viewfinder", Place::Center({500, 500}));
        viewport = &scene.CreateScript<ARViewportScript>("Viewport", camera, frame);
        prompt = &Ui::AddIconButton(canvas, "Prompt", Place::BottomRight({0, 0}, {200, 200}), "play");
        // Behind the camera: a tick would find the target lost.
        SceneObject& cat = scene.CreateObject("cat").SetLocalPosition({0, 0, -2});
        auto node = std::make_shared<LanguageNodeEntity>();
        node->ContentIdentifier = "cat";
        target = std::make_shared<ARObject>(cat.AddComponent<ARObjectScript>("cat"), node, Sprite(),
                                            LanguageNodePromptType::TextVoiceOver);
    });
    ARTutorialTargetIsVisibleState visible;
    visible.PauseState = pause;
    visible.Viewport = viewport;
    visible.Target = target;
    visible.PromptButton = prompt;
    ASSERT_TRUE(visible.Enter());
    // The click ends the visit before a single frame has passed since Enter, so a tick
    // registration made there has to be dropped before it is ever served.
    prompt->Click();
    ASSERT_FALSE(visible.IsActive());
    Step(3);
    // A tick that a frame under way still delivers must not run either.
    visible.Tick();
    EXPECT_FALSE(visible.TargetLost) << "an exited state looked for its target";
    EXPECT_TRUE(visible.InitialPromptRequested);

    // Entered again, it ticks as before.
    ASSERT_TRUE(visible.Enter());
    // Without a click the ticks do run this time: they find the object at z = -2 behind the
    // camera, set TargetLost and end the visit.
    Step(2);
    EXPECT_TRUE(visible.TargetLost);
    EXPECT_FALSE(visible.IsActive());
}

// Builds a speech bubble with its label and picture on a canvas, together with the pause script
// that can halt it. SetUp loads a new scene for each test, so no request carries over from one to
// the next.
class PhotoBubbleTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene([&](Scene& scene) {
            Pause = &scene.CreateScript<PauseStateScript>("Pause");
            // The bubble's constructor takes no pause script, so the pause is bound in the scene's
            // services, and this happens before the bubble is created.
            scene.Services().BindInstance(*Pause);
            auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
            auto& holder = Ui::AddBox(canvas, "Holder");
            auto& group = Ui::AddGroup(holder, "Bubble");
            auto& label = Ui::AddLabel(group, "Text", Place::Fill());
            auto& area = Ui::AddImage(group, "Area", Place::Fill());
            auto& picture = Ui::AddImage(area, "Picture", Place::Fill());
            Bubble = &holder.Object().AddComponent<ARSpeechBubbleScript>(group, label, picture, area.Object());
        });
    }

    // Both point to scripts that live in the loaded scene; the fixture does not own them.
    ARSpeechBubbleScript* Bubble = nullptr;
    PauseStateScript* Pause = nullptr;
};

TEST_F(PhotoBubbleTest, RequestsShowInTurnForTheirWholeTimeAndPauseStopsThem) {
    std::vector<std::string> ended;
    Bubble->RequestExposure("first", 2, [&] { ended.push_back("first"); });
    // Asked for while the first request is still pending, this one queues behind it, and its 3 s
    // start only once the first has ended.
    Bubble->RequestExposure("second", 3, [&] { ended.push_back("second"); });
    Step();
    EXPECT_EQ(Bubble->ShownText(), "first");
    Advance(1);
    Pause->SetBoolValue(true);
    Advance(5);
    Pause->SetBoolValue(false);
    EXPECT_TRUE(ended.empty());
    // The first request has now had 1 + 1.1 = 2.1 s of its 2 s, as the 5 paused seconds do not
    // count.
    Advance(1.1);
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    Step();
    EXPECT_EQ(Bubble->ShownText(), "second");
    Advance(3.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(Bubble->IsShown());
}

TEST_F(PhotoBubbleTest, AFeedbackWithoutWordsIsStillShownForItsTimeAndLeaves) {
    ARWrongTargetSpottingState feedback;
    // Only the bubble is set and the words are left out, which must neither stop the entry nor cut
    // the showing short.
    feedback.SpeechBubble = Bubble;
    int exits = 0;
    feedback.OnExitEvent.Add(this, [&] { ++exits; });
    EXPECT_TRUE(feedback.Enter());
    Advance(3.9);
    EXPECT_EQ(exits, 0);
    // Brings the total to 4.1 s. The exit has to fall between 3.9 and 4.1 s, and exactly once.
    Advance(0.2);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(feedback.IsActive());
}

TEST_F(PhotoBubbleTest, ACancelledRequestNeverCallsBackAndTheShownTextStays) {
    int callbacks = 0;
    const ExposureRequestPtr shown = Bubble->RequestExposure("shown", 2, [&] { ++callbacks; });
    const ExposureRequestPtr queued = Bubble->RequestExposure("queued", 2, [&] { ++callbacks; });
    Step();
    EXPECT_TRUE(Bubble->Cancel(queued));
    EXPECT_TRUE(Bubble->Cancel(shown));
    // A request can be cancelled once; after that the bubble no longer knows it and Cancel returns
    // false.
    EXPECT_FALSE(Bubble->Cancel(shown));
    // Longer than both 2 s requests together, so a callback that survived its cancel would have
    // run by now.
    Advance(5);
    EXPECT_EQ(callbacks, 0);
    // Cancel drops the request and its callback but leaves the screen alone, so the text stays
    // until another request replaces it.
    EXPECT_TRUE(Bubble->IsShown());
    EXPECT_EQ(Bubble->ShownText(), "shown");

    // A callback may ask for the next request at once: the chain of a prompt and its hint.
    Bubble->RequestExposure("prompt", 1, [&] { Bubble->RequestExposure("hint", 1, [&] { ++callbacks; }); });
    // The prompt's 1 s ends here and its callback queues the hint while the bubble is still
    // finishing the prompt. The Step that follows lets the bubble take the hint up.
    Advance(1.2);
    Step();
    EXPECT_EQ(Bubble->ShownText(), "hint");
    Advance(1.2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PhotoBubbleTest, APictureThatFadesGoesAfterTwoSecondsAndTheSharedPictureLives) {
    Picture pixels(4, 4);
    const Sprite avatar = Sprite::FromPicture(pixels, "avatar");
    Bubble->RequestExposure("fading", avatar, 7.5f, true, {});
    Step();
    // The picture has a shorter clock than its request: still there at 1.9 s, used up at 2.1 s,
    // while the bubble itself stays for 7.5 s and is gone by 8.1 s.
    Advance(1.9);
    EXPECT_TRUE(Bubble->CurrentRequest()->Image());
    Advance(0.2);
    EXPECT_TRUE(Bubble->CurrentRequest()->ImageTimeLeft() == 0);
    Advance(6);
    EXPECT_FALSE(Bubble->IsShown());

    // The object's next prompt shows its picture again.
    Bubble->RequestExposure("again", avatar, 7.5f, false, {});
    Step();
    ASSERT_TRUE(Bubble->CurrentRequest());
    // Both requests use the same sprite, so ending the first fade must not release or alter it.
    EXPECT_TRUE(Bubble->CurrentRequest()->Image() == avatar);
}

} // namespace
} // namespace Brindle::Photo
