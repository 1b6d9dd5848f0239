/*
 * Drives the controls of the UI kit scene with simulated touches, keys and wheel turns and checks
 * what they answer. Every test gets its own scene from the fixture, finds controls by object name,
 * and reads results from the control itself, from the scene's Status label or from the Calls list
 * that Record fills. Positions come from the layout at the moment of asking, so a test that
 * resizes, scrolls or animates has to look them up again afterwards. Several tests compare what
 * FindTappable reports with what a tap at that place then does.
 */
#include "Engine/Core/Global.h"
#include "Engine/Development/UiKitScene.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Ui/UiInspection.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "Support/TouchTest.h"

namespace Brindle {
namespace {

using testing::ElementsAre;

class ControlTest : public TouchTest {
protected:
    // The object must exist and carry a T, as neither lookup is checked before it is dereferenced.
    template <class T>
    T& Find(std::string_view name) {
        return *World.Root().Find(name)->GetComponent<T>();
    }
    // The share runs from the Min corner, the lower left, to the opposite one: {0.1, 0.5} is a
    // tenth of the way in from the left at half height.
    Vec2 PointOn(std::string_view name, Vec2 share = Vec2(0.5f)) {
        const Rect bounds = Find<UiRect>(name).ScreenBounds();
        return bounds.Min + bounds.Size() * share;
    }
    std::string Status() { return Find<Label>("Status").Text(); }

    // Calls is shared by all recorded buttons and does not say which one was meant, so a test that
    // records two could not tell them apart.
    void Record(Button& button) {
        button.OnPointerDown.Add(this, [this] { Calls.push_back("down"); });
        button.OnPointerUp.Add(this, [this] { Calls.push_back("up"); });
        button.OnClick.Add(this, [this] { Calls.push_back("click"); });
    }

    Scene& World = LoadScene(BuildUiKitScene);
    std::vector<std::string> Calls;
};

TEST_F(ControlTest, EveryControlIsWhollyInReachOnEveryScreenShape) {
    for (const IVec2& size : {IVec2(1024, 768), IVec2(1280, 720), IVec2(2560, 1080)}) {
        Global<Screen>().Resize(size.x, size.y);
        Step();
        for (const char* name : {"play", "close", "Continue", "Unlock", "Name", "Slider", "Tile0", "Help"}) {
            const std::optional<Tappable> found = FindTappable(name);
            ASSERT_TRUE(found) << name;
            EXPECT_EQ(found->State, TapState::Reachable) << name;
            // A control cut off by an edge or a mask would report a smaller size than its own
            // rectangle, so equal sizes mean that all of it is in reach.
            EXPECT_NEAR(glm::distance(found->ScreenBounds.Size(), Find<UiRect>(name).ScreenBounds().Size()), 0, 0.1)
                << name;
        }
    }
    EXPECT_TRUE(IsShown("The UI kit"));
    EXPECT_FALSE(HasLogged(LogLevel::Error, ""));
}

TEST_F(ControlTest, AButtonClicksOnlyWhenReleasedOverItselfNearWhereItWasPressed) {
    Record(Find<Button>("Continue"));
    // A slide along the button goes beyond a tap's slack, though it never leaves the button.
    Drag(PointOn("Continue", {0.1f, 0.5f}), PointOn("Continue", {0.9f, 0.5f}));
    // This slide covers 4% of the width, within the slack, and is the one gesture of the four that
    // adds a click.
    Drag(PointOn("Continue", {0.48f, 0.5f}), PointOn("Continue", {0.52f, 0.5f}));
    Drag(PointOn("Continue"), PointOn("play"));
    // Pressing elsewhere and releasing here adds nothing, so the seven calls come from the first
    // three drags: two, three and two.
    Drag(PointOn("play"), PointOn("Continue"));
    EXPECT_THAT(Calls, ElementsAre("down", "up", "down", "up", "click", "down", "up"));
}

TEST_F(ControlTest, AButtonThatIsSwitchedOffWhileHeldStillComesUp) {
    Button& button = Find<Button>("Continue");
    Record(button);
    Press(PointOn("Continue"));
    // The hold began while the button was enabled, so the release still brings its up event, but
    // no click. The tap and the direct Click() that follow add nothing at all.
    button.SetInteractable(false);
    Release();
    Tap("Continue");
    button.Click();
    EXPECT_THAT(Calls, ElementsAre("down", "up"));
    EXPECT_EQ(FindTappable("Continue")->State, TapState::Disabled);
}

TEST_F(ControlTest, AButtonMayDestroyItselfInAnyOfItsEvents) {
    // Each round destroys a different button in a different event, and the steps after the tap
    // would bring out any use of the destroyed object.
    for (const auto& [name, event] :
         {std::pair{"play", &Button::OnPointerDown}, {"pause", &Button::OnPointerUp}, {"home", &Button::OnClick}}) {
        Button& button = Find<Button>(name);
        (button.*event).Add(this, [&button] { button.Object().Destroy(); });
        Tap(name);
        Step(2);
        EXPECT_FALSE(FindTappable(name));
    }
    // The scene still reports the click on home, although another listener of that same event
    // destroys the button.
    EXPECT_EQ(Status(), "Tapped home");
}

TEST_F(ControlTest, ThePressMotionLeavesTheObjectsScaleAlone) {
    Button& button = Find<Button>("play");
    button.Object().SetLocalScale(1.2f);
    Press(PointOn("play"));
    Advance(0.3);
    // The motion is kept in the box's own FeedbackScale. If it were written to the local scale, a
    // button scaled to 1.2 by its owner would lose that value on the first press.
    EXPECT_LT(button.Box().FeedbackScale, 0.95f);
    EXPECT_EQ(button.Object().LocalScale().x, 1.2f);
    Release();
    Advance(1);
    EXPECT_EQ(button.Box().FeedbackScale, 1);
}

TEST_F(ControlTest, TheToggleSliderAndLinkAnswerInput) {
    Tap("Unlock");
    Tap("Locked");
    EXPECT_EQ(Status(), "Tapped Locked");

    Slider& slider = Find<Slider>("Slider");
    // The drag ends at the bottom of the screen, so the slider has to keep following a pointer
    // that has left it, and stops at the top of its range.
    Drag(PointOn("Slider"), {1280, 0});
    EXPECT_EQ(slider.Value(), 1);
    slider.SetRange(0, 10, SliderSteps::WholeNumbers);
    // A tap at 0.52 of a range of ten is about 5.2 and rounds to 5. The knob then stands in the
    // middle, where the value is, and not under the finger.
    Tap(PointOn("Slider", {0.52f, 0.5f}));
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_NEAR(slider.Knob()->ScreenCenter().x, PointOn("Slider").x, 0.1);

    const Label& links = Find<Label>("Links");
    const auto tapCharacter = [&](int index) {
        Tap(links.Box().LocalToScreen(links.Layout().CharacterBounds(index).Center()));
    };
    tapCharacter(0);
    EXPECT_EQ(Status(), "Tapped Locked");
    // The first character is plain text and leaves the status as it was, while the last but one
    // belongs to the link.
    tapCharacter(links.Layout().CharacterCount() - 2);
    EXPECT_EQ(Status(), "Followed stars");
}

TEST_F(ControlTest, ATextFieldEditsWholeCharactersAndHidesPasswords) {
    Type("lost");
    Tap("Name");
    // The line break is dropped without ending the edit. Left then puts the caret before the "!",
    // Backspace removes the whole two-byte é, and Delete later takes the "!", which leaves
    // "Zoë<b>" with its tag shown as typed.
    Type("Zoé\n!");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Type("ë<b>");
    PressKey(Key::Delete);
    EXPECT_TRUE(IsShown("Zoë<b>"));
    EXPECT_FALSE(IsShown("Your name"));

    auto& password = Find<TextField>("Password");
    password.CharacterLimit = 4;
    // Tab moves the focus from Name to Password. The limit counts characters and not bytes: "sécr"
    // is four characters in five bytes, and shows as four dots.
    PressKey(Key::Tab);
    Type("sécret");
    Tap("play");
    Type("lost");
    EXPECT_EQ(password.Text(), "sécr");
    EXPECT_TRUE(IsShown("••••"));

    // A tap at the far left puts the caret before the first character, so the "A" lands in front.
    Tap(PointOn("Name", {0.01f, 0.5f}));
    Type("A");
    PressKey(Key::Enter);
    EXPECT_EQ(Find<TextField>("Name").Text(), "AZoë<b>");
    EXPECT_EQ(Status(), "Hello, AZoë<b>");
}

TEST_F(ControlTest, TheCaretStaysInViewInALongText) {
    Tap("Name");
    Type(std::string(80, 'w'));
    const SceneObject& field = Find<TextField>("Name").Object();
    for (const Key key : {Key::End, Key::Home}) {
        PressKey(key);
        EXPECT_TRUE(
            UiRect::Of(*field.Find("Window")).ContainsScreenPoint(UiRect::Of(*field.Find("Caret")).ScreenCenter()));
    }
}

TEST_F(ControlTest, ADragInAScrollViewIsNoTapAndCoastsToTheEnd) {
    auto& view = Find<ScrollView>("Tiles");
    Record(Find<Button>("Tile5"));
    Drag(PointOn("Tile5"), PointOn("Tile5") + Vec2(0, 150), 4);
    EXPECT_THAT(Calls, ElementsAre("down", "up"));
    // The offset is read right after release, when the view is not yet halfway. The rest of the
    // way is covered by coasting alone.
    EXPECT_LT(view.Offset().y, view.MaximumOffset().y / 2);
    Advance(3);
    EXPECT_NEAR(view.Offset().y, view.MaximumOffset().y, 0.01);

    // Tiles that have left the view are out of reach.
    Tap(PointOn("Tile8"));
    EXPECT_EQ(Status(), "Try the controls");
    Tap("Tile23");
    EXPECT_EQ(Status(), "Tapped Tile23");

    Input::FeedWheel({0, 50});
    Step();
    EXPECT_EQ(view.Offset().y, 0);
    view.Reveal(Find<UiRect>("Tile17"));
    // An empty share gives the lower left corner, so this compares bottom edges: the view scrolls
    // down just far enough to show the whole tile.
    EXPECT_NEAR(PointOn("Tile17", {}).y, PointOn("Tiles", {}).y, 0.1);
}

TEST_F(ControlTest, ASpotlightPassesTouchesThroughItsHolesOnlyAlsoAfterAResize) {
    Tap("Help");
    // The spotlight is already open when the screen changes, so its holes have to move with the
    // controls they show.
    Global<Screen>().Resize(1024, 768);
    Tap("play");
    EXPECT_EQ(Status(), "Try the controls");
    Tap("hint");
    EXPECT_EQ(Status(), "Tapped hint");
}

TEST_F(ControlTest, ATappableFoundByNameIsOneThatCanBeReachedIfAnyIs) {
    Tap("Help");
    // Now two objects are called "play": the scene's own, under the spotlight, and this one on a
    // canvas of order 5 above it.
    Button& front = Ui::AddIconButton(Ui::AddCanvas(World.Root(), "Front", 5), "play",
                                      Place::BottomLeft({40, 40}, Ui::SmallButton), "play");
    Step();
    const std::optional<Tappable> play = FindTappable("play");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->Object, &front.Object());
    EXPECT_EQ(play->State, TapState::Reachable);

    const std::optional<Tappable> close = FindTappable("RoundButtons/close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->State, TapState::Covered);
    // With no reachable spot to offer, Point falls back to the middle of the bounds.
    EXPECT_EQ(close->Point, close->ScreenBounds.Center());
    EXPECT_EQ(FindTappable("Continue")->Text, "Continue");
    EXPECT_FALSE(FindTappable("close button"));
}

TEST_F(ControlTest, AControlIsReachableOnlyWhereATapLandsOnItEvenWhileItPopsIntoPlace) {
    // A popup that grows from nothing, with a word well off its middle: it slides outward as the popup grows.
    auto& popup = Ui::AddBox(Ui::AddCanvas(World.Root(), "Top", 5), "Popup", Place::Center({2000, 700}));
    // At full size the word spans 500 to 900 units right of the popup's middle, at half size 250
    // to 450. Its middle at half size, 350, lies outside the word once the scale passes 0.7, so a
    // point reported too early would miss.
    Record(Ui::AddImageButton(popup, "Word", Place::Center({700, 0}, {400, 400}), {}));
    popup.Object().SetLocalScale(0.0f);
    Tweens::Scale(popup.Object(), 1.0f, 0.4f).SetEase(Ease::OutBack);
    int taps = 0;
    for (int frame = 0; frame < 60 && taps == 0; ++frame) {
        Step();
        if (const auto word = FindTappable("Word"); word && word->State == TapState::Reachable) {
            Tap(word->Point);
            ++taps;
        }
    }
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(Calls, ElementsAre("down", "up", "click")) << "a tap where it was reported reachable was lost";

    // Idle motion that never ends holds nothing back.
    Calls.clear();
    // The swing to 1.04 moves the word's middle from 700 to 728, far less than its half width of
    // 200.
    Tweens::Scale(popup.Object(), 1.04f, 0.5f).SetLoops(Tween::Forever, LoopType::Yoyo);
    Step();
    const auto word = FindTappable("Word");
    ASSERT_TRUE(word);
    EXPECT_EQ(word->State, TapState::Reachable);
    Tap(word->Point);
    EXPECT_THAT(Calls, ElementsAre("down", "up", "click"));
}

TEST_F(ControlTest, GroupsSwitchInteractionAndHitTestingSeparately) {
    auto& cover = Ui::AddGroup(Ui::AddCanvas(World.Root(), "Top", 5), "Cover");
    Record(Ui::AddImageButton(cover, "Big", Place::Fill(), {}));
    // A group that is not interactable still stops touches, so the tap reaches neither Big nor the
    // play button beneath. Clearing BlocksTouches lets the next one through.
    cover.IsInteractable = false;
    Tap(PointOn("play"));
    EXPECT_EQ(Status(), "Try the controls");
    cover.BlocksTouches = false;
    Tap(PointOn("play"));
    EXPECT_EQ(Status(), "Tapped play");
    EXPECT_TRUE(Calls.empty());

    Tweens::Fade(Find<UiRect>("SafeArea").Object().AddComponent<CanvasGroup>(), 0, 0.2f);
    Advance(0.3);
    EXPECT_TRUE(ListVisibleTexts().empty());
}

} // namespace
} // namespace Brindle
