/*
 * Tests single widgets on an otherwise empty canvas: the talk button with its strip of bars, the
 * counting label, the layout rebuilder, the item slot, the spoken words and the number format. The
 * fixture loads a scene with a speech configuration and keeps its canvas as Root, to which each
 * test adds the widget it needs. Changes that take effect over time or in a later frame are
 * brought about with Advance or Step before they are checked.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Ui/UiKit.h"
#include "Learning/Session/Impression.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"
#include "MiniGameFramework/TalkButton/SpeechInputUIControllerScript.h"
#include "MiniGameFramework/Widgets/LayoutRebuilderScript.h"
#include "MiniGameFramework/Widgets/SoundScripts.h"
#include "MiniGameFramework/Widgets/TextScripts.h"
#include "MiniGameFramework/Widgets/UIItem3dScript.h"
#include "Support/TouchTest.h"

namespace Brindle {
namespace {

class WidgetTest : public TouchTest {
protected:
    SpeechInputUIControllerScript& AddTalkButton(Vec2 stripSize = SpeechInputUIControllerScript::StripSize) {
        auto& input = AddSpeechInput(Root, Place::Bottom({}, {340, 340}), Place::Center(stripSize));
        Step();
        return input;
    }
    std::vector<Image*> Bars() { return Root.Find("Bars")->GetComponentsInChildren<Image>(); }

    // Has to stay above Root, because members are initialised in the order of their declaration
    // and Root is built from this scene.
    Scene& Stage = LoadScene(
        [](Scene& scene) { scene.Services().BindValue(SpeechRecognitionConfigScriptableObject{0, 16000, 5}); });
    SceneObject& Root = Ui::AddCanvas(Stage.Root(), "Canvas").Object();
};

TEST_F(WidgetTest, TheTalkButtonReportsOnlyWhileEnabledAndUncovered) {
    auto& input = AddTalkButton();
    std::string reports;
    input.AfterWalkieTalkieButtonPointerDown.Add(this, [&] { reports += "down "; });
    input.AfterWalkieTalkieButtonPointerUp.Add(this, [&] { reports += "up"; });
    Tap("TalkButton");
    input.Reset();
    // A release without a press before it. Like the tap before Reset and the tap under the block,
    // it must go unreported.
    input.OnWalkieTalkieButtonPointerUp();
    input.SetInputBlocked(true);
    Tap("TalkButton");
    EXPECT_EQ(reports, "");
    input.SetInputBlocked(false);
    Tap("TalkButton");
    EXPECT_EQ(reports, "down up");
}

TEST_F(WidgetTest, BarsGrowWithTheVoiceAndTurnGreenWithThePlayback) {
    auto& input = AddTalkButton();
    ASSERT_EQ(input.SpeechInputMaxBars(), 40);
    input.ShowSpeechInputIndicator();
    // The counts fit one bar per 2000 samples, which is 16000 * 5 / 40. So 4500 samples make two
    // bars and leave 500 over, and the next 1500 complete a third.
    input.OnRecord(std::vector(4500, 0.5f));
    EXPECT_EQ(Bars().size(), 2u);
    input.OnRecord(std::vector(1500, -1.0f));
    ASSERT_EQ(Bars().size(), 3u);
    EXPECT_EQ(Bars().back()->Box().Size().y, 168);
    // Far more than the strip can hold, so the number of bars stops at the maximum of 40.
    input.OnRecord(std::vector(100'000, 0.0f));
    EXPECT_EQ(Bars().size(), 40u);

    // Half of the playback colours half of the 40 bars, and 20 stay white.
    input.SetPlaybackPosition(0.5f);
    Step();
    EXPECT_EQ(std::ranges::count(Bars(), Palette::White, &Image::Tint), 20);

    // Showing the indicator again empties the strip. The position set next meets no bars, and it
    // must not colour those that are recorded afterwards.
    input.ShowSpeechInputIndicator();
    input.SetPlaybackPosition(1);
    input.OnRecord(std::vector(80'000, 0.0f));
    Step();
    EXPECT_EQ(std::ranges::count(Bars(), Palette::White, &Image::Tint), 40);
}

TEST_F(WidgetTest, AStripWithoutRoomDrawsNothing) {
    // Enough samples to fill a strip of normal size, so it's the missing room that keeps this one
    // empty.
    AddTalkButton({100, 100}).OnRecord(std::vector(100'000, 0.5f));
    EXPECT_TRUE(Bars().empty());
}

TEST_F(WidgetTest, ASecondCountReplacesTheFirst) {
    Label& label = Ui::AddLabel(Root, "Count", Place::Fill());
    auto& counter = label.Object().AddComponent<SmoothTextNumberChangerScript>(label);
    counter.SmoothSetValue(1000, 2000);
    Advance(0.25);
    // Interrupts the first count at a quarter of a second. The new one runs for half a second, so
    // after 0.25 it's near 12 of 24; if the first were still writing, the label would show a
    // number above 1000.
    counter.SmoothSetValue(0, 24);
    Advance(0.25);
    EXPECT_NEAR(std::stoi(label.Text()), 12, 1);
    Advance(0.3);
    EXPECT_EQ(label.Text(), "24");

    label.Object().SetActive(false);
    // The hidden label can't count up over several frames, so the final value is written at once.
    counter.SmoothSetValue(0, 7);
    EXPECT_EQ(label.Text(), "7");
}

TEST_F(WidgetTest, TheRebuilderLaysOutAHiddenPanelOneFrameAfterEachEnable) {
    auto& rebuilder = Ui::AddBox(Root, "Holder").Object().AddComponent<LayoutRebuilderScript>();
    auto& column = Ui::AddColumn(rebuilder.Object(), "Column", Place::Center({400, 0}), 10);
    column.Object().AddComponent<ContentSizeFitter>(FitAxes::Height);
    // Hidden before the row is added, so the column's height stays 0 until the rebuilder lays it
    // out in the next frame.
    column.Object().SetActive(false);
    UiRect& row = Ui::AddBox(column, "Row", Place::Center({400, 100}));
    EXPECT_EQ(column.Box().Size().y, 0);
    Step();
    EXPECT_EQ(column.Box().Size().y, 100);

    row.SetSize({400, 150});
    // Switching it off and on asks for another layout. The height is still 100 right after that
    // and becomes 150 one frame later.
    rebuilder.SetEnabled(false);
    rebuilder.SetEnabled(true);
    EXPECT_EQ(column.Box().Size().y, 100);
    Step();
    EXPECT_EQ(column.Box().Size().y, 150);
}

TEST_F(WidgetTest, ASlotShowsTheSpriteOfItsLatestWorldItem) {
    UIItem3dScript& slot = AddItemSlot(Root, "Slot", Place::Center({200, 200}));
    for (const char* sprite : {"ui/coin", "ui/padlock"}) {
        // The model is built with a world renderer, which the slot replaces with an Image showing
        // the same sprite. The second item also takes the place of the first, so one child
        // remains.
        slot.InitItem([sprite](SceneObject& parent) -> SceneObject& {
            return parent.CreateChild("Model").AddComponent<SpriteRenderer>(Assets::GetSprite(sprite)).Object();
        });
    }
    ASSERT_EQ(slot.Object().ChildCount(), 1u);
    EXPECT_EQ(slot.Object().GetComponentInChildren<Image>()->GetSprite().Name(), "ui/padlock");
    EXPECT_FALSE(slot.Object().GetComponentInChildren<SpriteRenderer>());

    Advance(0.5);
    slot.SetRotationEnabled(false);
    // The angle is above 0 because the item has been turning for half a second. It must be the
    // same after another half second with rotation off.
    const float angle = slot.Object().Child(0).LocalEulerAngles().y;
    Advance(0.5);
    EXPECT_GT(angle, 0);
    EXPECT_EQ(slot.Object().Child(0).LocalEulerAngles().y, angle);

    // A word without a template empties the slot.
    slot.InitItem(ObjectTemplate());
    // The child with its Image is still there but has no sprite, so the padlock doesn't linger.
    ASSERT_EQ(slot.Object().ChildCount(), 1u);
    EXPECT_FALSE(slot.Object().GetComponentInChildren<Image>()->GetSprite());
}

TEST_F(WidgetTest, ASpokenNodeIsReportedAsHeard) {
    SceneObject& word = Root.CreateChild("Word");
    const auto& source = word.AddComponent<AudioSource>(AudioClip::Silence("cat", 1));
    word.AddComponent<LanguageNodeAudioSourceScript>("cat");
    LanguageNodeImpressionEntity heard;
    EventBus::Listen("language_node_impression", this,
                     [&](const BusMessage& message) { heard = *message.Get<LanguageNodeImpressionEntity>(); });
    // The word is the only child, so the random choice is certain. The name given here is reported
    // as the group, while the word's own script supplies the identifier.
    Root.AddComponent<RandomChildrenLanguageNodeAudioSourceScript>("Animals").Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(heard.LanguageNodeContentIdentifier, "cat");
    EXPECT_EQ(heard.LearningDataGroupIdentifier, "Animals");
    EXPECT_EQ(heard.Flags, ImpressionFlags{.AudioOutput = true});
}

TEST(FloatNumbersFormatTest, GivesTheFractionItsOwnSize) {
    // The decimal point belongs to the fraction and takes the smaller size with it.
    EXPECT_EQ(FloatNumbersFormatUtils::FormatValueForUIText(3.14159f, 2, 80, 50),
              "<size=80>3</size><size=50>.14</size>");
}

} // namespace
} // namespace Brindle
