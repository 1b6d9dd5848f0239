/*
 * Checks single widgets on a canvas: platform variants, configured pages, fades, buttons, the
 * dialog's character and the frame meter. The tests act by touch or by direct calls, let time pass
 * in chosen amounts, and then look at what is shown or noted. Several interrupt an animation or a
 * change of page half way, where leftovers of the first action could spoil the second.
 */
#include "Engine/Ui/UiInspection.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/DevTools/DebugStats.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/UI/Animations/AnimationScripts.h"
#include "Foundation/UI/Buttons.h"
#include "Foundation/UI/Dialog/DialogCanvasScript.h"
#include "Foundation/UI/LayoutWidgets.h"
#include "Foundation/UI/Pages/ConfigurableGroupDisplayerScript.h"
#include "TraceTest.h"

namespace Brindle {
namespace {

class WidgetTest : public TraceTest {
public:
    ConfigurableGroupDisplayerScript& AddPages() {
        return Ui::AddBox(Surface, "Pages").Object().AddComponent<ConfigurableGroupDisplayerScript>();
    }

    Scene& Stage = LoadScene();
    Canvas& Surface = Ui::AddCanvas(Stage.Root(), "Canvas");
};

TEST_F(WidgetTest, AnObjectMeantForAnotherPlatformIsHidden) {
    // Only the desktop variant is expected to stay, so the tests count as running on a desktop.
    const std::pair<RuntimePlatform, bool> cases[] = {
        {RuntimePlatform::Desktop, true}, {RuntimePlatform::Android, false}, {RuntimePlatform::IPhone, false}};
    for (const auto& [platform, shown] : cases) {
        SceneObject& object = Ui::AddBox(Surface, "Variant").Object();
        object.AddComponent<ShowOnPlatformScript>(platform);
        EXPECT_EQ(object.IsActive(), shown) << static_cast<int>(platform);
    }
}

TEST_F(WidgetTest, PagesAreWalkedByTheirButtonsAfterBadTextsWereRefused) {
    auto& pages = AddPages();
    // Broken JSON, a list at the top, no pages, and a text where a number belongs. None may keep
    // the valid setup below from working.
    for (const char* json : {"{", "[]", "{}", R"({"Pages": [{"TypeId": "one"}]})"}) {
        EXPECT_FALSE(pages.Setup(json)) << json;
    }
    // Both callbacks share one name, and the second adds to the first: hiding the page runs them
    // in order.
    pages.RegisterAction("note", this, Note("a"));
    pages.RegisterAction("note", this, Note("b"));
    // Numbers far out of range, such as 99 or 2000000000, do not get the text refused. The first
    // button's text is a localization key that shows as "Next".
    ASSERT_TRUE(pages.Setup(R"({"Pages": [
        {"Header": "One", "TypeId": 99, "ShowDots": 2000000000, "OnHide": "note",
         "Buttons": [{"Text": "Localization/pages.next", "OnTap": "next", "IconRight": 99}]},
        {"Header": "Two", "NestedPages": [{"Header": "Card", "NestedPages": [{}]}], "Buttons": [{"OnTap": "next"}]}]})"));
    Advance(0.5);
    // The trace is read before the release, because the page's button acts on the press.
    Press(FindTappable("Next")->Point);
    EXPECT_EQ(Trace, "a b");
    Release();
    Advance(0.5);
    EXPECT_TRUE(IsShown("Two") && IsShown("Card") && !IsShown("One"));
    // This button was given no text and answers to the name of its action.
    Tap("next");
    Advance(0.5);
    EXPECT_FALSE(IsShown("Two"));
    // The pages are 0 and 1, so 2 means that the last one has been passed.
    EXPECT_EQ(pages.CurrentSlideId(), 2);
}

TEST_F(WidgetTest, PageActionsCannotGoRoundInCircles) {
    for (const char* action : {"next", "previous", "skip", "close"}) {
        auto& pages = AddPages();
        // The first page asks for another move while it is being hidden. The move under way wins,
        // so one `NextSlide` ends on page 1 for every action.
        pages.Setup(ConfigurableGroupData{{{.OnHide = action}, {}, {}}});
        pages.NextSlide();
        EXPECT_EQ(pages.CurrentSlideId(), 1) << action;
    }
    // Page 0 sends to page 1, which sends back. The circle is cut on return to page 0, which stays
    // visible, and an error is logged.
    auto& pages = AddPages();
    pages.Setup(
        R"({"Pages": [{"OnShow": "next", "Header": "Back here"}, {"OnShow": "previous", "Header": "Passed"}]})");
    Advance(0.5);
    EXPECT_TRUE(IsShown("Back here") && !IsShown("Passed"));
    EXPECT_TRUE(HasLogged(LogLevel::Error, "lead back to page 0"));
}

TEST_F(WidgetTest, APanelShownAgainWhileFadingOutStays) {
    CanvasGroup& panel = Ui::AddGroup(Surface, "Panel");
    auto& pair = AnimationPairScript::AddFades(panel);
    pair.Show();
    Advance(0.4);
    pair.Hide();
    // Stops in the middle of the fade, when the panel still exists but no longer takes input.
    Advance(0.1);
    EXPECT_FALSE(panel.IsInteractable);
    pair.Show();
    // Waits well past the end of the interrupted fade, which would have switched the panel off had
    // it still been running.
    Advance(1);
    EXPECT_TRUE(panel.Object().IsActive() && panel.IsInteractable && panel.Alpha == 1);
    pair.Hide();
    Advance(0.4);
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(WidgetTest, ABasicButtonActsOnThePress) {
    auto& button = Ui::AddBox(Surface, "Go").Object().AddComponent<BasicButtonScript>();
    button.Animations = {button.Object().AddComponent<SquashAnimationScript>()};
    button.OnClick.Add(this, Note("go"));
    Press({640, 360});
    EXPECT_EQ(Trace, "go");
    Step(3);
    // The first matrix entry holds the horizontal scale. The canvas gives the value at rest, so a
    // difference shows that the squash has begun.
    EXPECT_NE(button.Object().WorldMatrix()[0].x, Surface.Object().WorldMatrix()[0].x);
}

/// Counts the clicks that it is asked for, and plays nothing.
struct ClickCounter final : IAudioManager {
    bool BackgroundMusicEnabled() const override { return true; }
    void SetBackgroundMusicEnabled(bool) override {}
    bool SoundEffectsEnabled() const override { return true; }
    void SetSoundEffectsEnabled(bool) override {}
    Task<> SetBackgroundMusic(AudioClip) override { return {}; }
    Task<> SetAmbientSound(AudioClip) override { return {}; }
    void PlaySoundEffect(const AudioClip&) override {}
    void PauseBackgroundMusic() override {}
    void ResumeBackgroundMusic() override {}
    void PlayButtonClickSound() override { ++Clicks; }

    int Clicks = 0;
};

TEST_F(WidgetTest, TheClickScriptMakesAButtonClickOnceThroughTheAudioManager) {
    // A local that the scene's services refer to, so the clicks made through them can be read
    // here.
    ClickCounter audio;
    Stage.Services().BindInstance<IAudioManager>(audio);
    Button& button = Ui::AddTextButton(Surface, "Go", Place::Center(Ui::WideButton), "Go");
    button.Object().AddComponent<UniversalButtonClickSoundScript>();
    // A box without a button has to put up with the script too.
    Ui::AddBox(Surface, "Plain").Object().AddComponent<UniversalButtonClickSoundScript>();
    Tap("Go");
    Tap("Go");
    EXPECT_EQ(audio.Clicks, 2);
    // The button must have no sound of its own, which would come on top of the manager's click.
    EXPECT_TRUE(button.PressSound.empty());
}

TEST_F(WidgetTest, TheSpeakingCharacterComesBackToRest) {
    auto& dialog = AddDialogCanvas(Stage.Root());
    dialog.ShowBubbleSpeech();
    EXPECT_TRUE(HasLogged(LogLevel::Error, "before a bubble layout was chosen"));

    dialog.SetBubbleBottomLeftContent();
    // Choosing a second layout puts the first one away.
    dialog.SetBubbleBottomRightContent();
    EXPECT_FALSE(dialog.Object().Find("BottomLeft")->IsActive());
    const SceneObject& character = *dialog.Object().Find("BottomRight")->Find("Character");
    const Vec3 rest = character.Position();
    // The second request comes while the character is still moving. Its place at that moment must
    // not be taken for the place of rest.
    for (int asks = 0; asks < 2; ++asks) {
        dialog.ShowBubbleSpeech();
        Advance(0.25);
    }
    // Confirms that the character has moved, without which the last check would pass for nothing.
    EXPECT_NE(character.Position(), rest);
    Tap("SpeechButton");
    EXPECT_THAT(BusEvents, testing::ElementsAre("bubble_speech_button_press"));
    dialog.HideBubbleSpeech();
    Step();
    EXPECT_LT(glm::distance(character.Position(), rest), 1e-3f);
}

TEST_F(WidgetTest, TheMeterCountsFramesAndCatchesUpAfterAStall) {
    const auto& stats = LoadScene(InstallDebugStats).Services().Resolve<DebugStatsScript>();
    EventBus::Emit("ShowFpsMeter", true);
    Step();
    // Before the first measurement the minimum is the largest int, so that any real rate will be
    // lower.
    EXPECT_TRUE(IsShown("Minimum FPS: 2147483647") && IsShown("Average FPS: 0"));
    // 256 frames of 1/64 second make 4 seconds. A 64th is exact in binary, so the sums carry no
    // rounding error.
    Step(64 * 4, 1.0 / 64);
    EXPECT_TRUE(IsShown("Current FPS: 64"));
    // One long frame stands for the stall, and the rate it causes becomes the new minimum.
    Step(1, 1.7);
    Step();
    EXPECT_EQ(stats.MinimumFPS(), 2);
    EventBus::Emit("ShowFpsMeter", false);
    EXPECT_FALSE(IsShown("Current FPS: 2"));
}

} // namespace
} // namespace Brindle
