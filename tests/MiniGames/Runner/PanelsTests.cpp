/*
 * Builds a prompt panel and a session bar from plain UI boxes, images and labels, then checks what
 * a child would see on them. The fixture's scene loader makes the object tree and keeps pointers
 * to the two scripts under test. Each test puts words in through a mission step or the session
 * script and lets frames or time pass. It then finds the objects by name and reads whether they
 * are active and which sprite they carry. The names given while building are therefore part of the
 * contract with the lookups in the tests.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiRect.h"
#include "MiniGameFramework/Widgets/UIItem3dScript.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"
#include "MiniGames/Runner/Missions/RunnerMissionSteps.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"
#include "MiniGames/Runner/Ui/RunnerUIScript.h"
#include "Support/EngineTest.h"

namespace Brindle::Runner {
namespace {

/// The prompt panel and the session bar's slots, with the game's own word templates.
class RunnerPanelsTest : public EngineTest {
protected:
    RunnerPanelsTest() {
        LoadScene([this](Scene& scene) {
            // The sound script is bound first, so that it is among the scene's services before
            // either UI script is added.
            scene.Services().BindInstance(AddRunnerSfx(scene));
            auto& canvas = Ui::AddCanvas(scene.Root(), "Hud");
            auto& panel = Ui::AddBox(canvas, "PromptPanel", Place::TopLeft({40, 260}, {900, 260}));
            // The container takes the same place and size as the question mark below, so the two
            // would overlap if both were active.
            UiRect& container = Ui::AddBox(panel, "Item3dContainer", Place::Left({24, 0}, {210, 210}));
            UIItem3dScript& item = AddItemSlot(container.Object(), "Item3d", Place::Fill());
            Image& question = Ui::AddImage(panel, "QuestionMark", Place::Left({24, 0}, {210, 210}), "runner/question");
            Label& message = Ui::AddLabel(panel, "PromptText", Place::Fill());
            Prompts = &panel.Object().AddComponent<RaceThroughPromptsUIScript>(panel.Object(), container.Object(), item,
                                                                               question.Object(), message);
            auto& bar = Ui::AddBox(canvas, "SessionBar", Place::Top({0, 30}, {1700, 200}));
            auto& slots = Ui::AddBox(bar, "Slots", Place::Right({40, 0}, {900, 150}));
            Session = &bar.Object().AddComponent<RaceThroughSessionUIScript>(
                Ui::AddLabel(bar, "Time", Place::Left({}, {300, 160})),
                Ui::AddImage(bar, "Progress", Place::Left({340, 0}, {150, 150})), std::vector<Image*>{}, slots);
        });
    }

    // An unknown word gives an empty template instead of failing, which is how a test gets a word
    // without a picture.
    ObjectTemplate Prefab(const std::string& word) const {
        const auto* item = Items.GetItemDataByContentIdentifier(word);
        return item ? item->ItemPrefab : ObjectTemplate();
    }

    /// The picture in a slot, "" for an empty one.
    static std::string PictureIn(const SceneObject& slot) {
        // The object passed in must have a child named Item3d, since the result of Find is
        // dereferenced at once. A missing image and an image without a sprite both give "".
        const auto* image = slot.Find("Item3d")->GetComponentInChildren<Image>();
        return image && image->GetSprite() ? image->GetSprite().Name() : "";
    }

    RunnerItemsScriptableObject Items = RunnerItemsScriptableObject::Load();
    RaceThroughPromptsUIScript* Prompts = nullptr;
    RaceThroughSessionUIScript* Session = nullptr;
};

TEST_F(RunnerPanelsTest, ThePanelShowsTheAskedWordsItemAsMuchAsItsStateHelps) {
    struct Case {
        RaceThroughLearningState State;
        bool ShowsItem;
        bool ShowsQuestionMark;
    };
    SceneObject& panel = Prompts->Object();
    for (const Case& each : {Case{RaceThroughLearningState::ImageVoiceText, true, false},
                             {RaceThroughLearningState::VoiceText, false, true},
                             {RaceThroughLearningState::VoiceTextNoQuestion, false, false},
                             {RaceThroughLearningState::Tutorial, true, false}}) {
        // The step is a temporary that is gone at the end of this statement, so whatever Enter()
        // starts has to live on in the panel. The panel is reused from case to case, so each state
        // must also undo what the one before it showed.
        ShowItemPanelStep(each.State, *Prompts, "I want a car!", Prefab("car")).Enter();
        Step();
        EXPECT_EQ(panel.Find("Item3dContainer")->IsActive(), each.ShowsItem) << static_cast<int>(each.State);
        EXPECT_EQ(panel.Find("QuestionMark")->IsActive(), each.ShowsQuestionMark) << static_cast<int>(each.State);
    }
    EXPECT_EQ(PictureIn(*panel.Find("Item3dContainer")), "words/car") << "the template's picture, not a model";

    // The fading state shows the item first and then gives way to the question mark.
    ShowItemPanelStep(RaceThroughLearningState::FadeImageVoiceText, *Prompts, "I want a book!", Prefab("book")).Enter();
    // The change is pinned between two moments: after 1 the item is still there, and after 3 in
    // all the question mark has come.
    Advance(1);
    EXPECT_EQ(PictureIn(*panel.Find("Item3dContainer")), "words/book");
    EXPECT_FALSE(panel.Find("QuestionMark")->IsActive());
    Advance(2);
    EXPECT_TRUE(panel.Find("QuestionMark")->IsActive());
}

TEST_F(RunnerPanelsTest, SlotsAskUntilTheirWordIsCaughtAndAWordWithoutAPictureLeavesItsSlotEmpty) {
    Session->GenerateItemsSlots(3);
    Step();
    ASSERT_EQ(Session->SlotCount(), 3);
    Session->ShowItemWithPrefab(1, Prefab("apple"));
    Session->ShowItemWithPrefab(2, Prefab("no-such-word"));
    // The numbers passed here are the indices that Slot() takes, so with three slots 3 is one past
    // the end. The call must change nothing: slot 2 is still expected to be without a picture
    // below, so the apple was not pushed into the last slot.
    Session->ShowItemWithPrefab(3, Prefab("apple"));
    Advance(0.5);
    for (int index = 0; index < 3; ++index) {
        const SceneObject& slot = Session->Slot(index).Object();
        // Slot 0 got no item and still asks. Slot 2 got an empty template, yet it counts as shown
        // and drops its question mark.
        EXPECT_EQ(slot.Find("QuestionMark")->IsActive(), index == 0) << index;
        EXPECT_EQ(Session->Slot(index).IsItemShown(), index != 0) << index;
    }
    EXPECT_EQ(PictureIn(Session->Slot(1).Object()), "words/apple");
    EXPECT_EQ(PictureIn(Session->Slot(2).Object()), "");

    // Each item turns in its slot.
    const SceneObject& apple = *Session->Slot(1).Object().Find("Item3d")->Children().front();
    const float angle = apple.LocalEulerAngles().y;
    Advance(0.3);
    EXPECT_NE(apple.LocalEulerAngles().y, angle);
}

} // namespace
} // namespace Brindle::Runner
