/*
 * Leads the child through the first visit as a mission of steps that run one after another. The
 * steps open a hint, choose bottoms, then jeans, buy them if needed and put on the blue pair. A
 * step dims the screen around a target or shows a hand at it; after the child's tap it presses the
 * real button itself, and the following step builds on what that press opened. Each step is a
 * coroutine wrapped in a class that decides on entry whether to pass it over and finishes it when
 * the coroutine ends.
 */
#include "MiniGames/DressUp/Tutorial/DressUpGameTutorialMission.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Missions/Mission.h"
#include "MiniGames/DressUp/Dialogue/DressUpGameDialogueScript.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameSetupSceneScript.h"
#include "MiniGames/DressUp/Tutorial/DressUpGameTutorialScript.h"
#include "MiniGames/DressUp/Wardrobe/InventoryCanvasScript.h"

namespace Brindle::DressUp {

namespace {

using Generator = DressUpGameTutorialMissionGenerator;
using Hand = DressUpGameTutorialScript::Hand;
constexpr char UseAHint[] = "Let's use a hint!";

/// What every step of the tutorial is given.
struct Tools {
    // Each step keeps a copy of these references, so all three scripts must outlive the mission.
    DressUpMiniGameSetupSceneScript& Controller;
    InventoryCanvasScript& Inventory;
    DressUpGameTutorialScript& Tutorial;
};

/// A step that may be passed over: when its condition holds on entry it finishes at once.
class DressUpMissionStep : public MissionStep {
public:
    explicit DressUpMissionStep(Tools tools) : _tools(tools) {}

    // The condition is tested on entry and not when the mission is made, so it sees what earlier
    // steps have changed, such as jeans bought a moment ago.
    void Enter() final {
        if (ShouldSkip()) {
            Finish();
            return;
        }
        // The task is not awaited: Enter returns while the step's work goes on, and the mission
        // moves on only at Finish.
        Run(WhileEntered());
    }

protected:
    virtual bool ShouldSkip() const { return false; }
    /// The step's work; it ends with Finish. Its waits end when the step is cancelled.
    virtual Task<> Run(Lifetime entered) = 0;

    // Hears only what is sent after this call, so an event that came earlier does not count and
    // the wait goes on for the next one.
    Task<> AwaitEvent(Lifetime entered, const char* event) {
        bool heard = false;
        EventBus::Listen(event, entered, [&heard](const BusMessage&) { heard = true; });
        co_await WaitUntil(entered, [&heard] { return heard; });
    }

    // Turns the callback into something a step can await. The flag is set whether the callback
    // comes at once or after an animation, so both cases end the wait.
    Task<> AwaitHandHidden(Lifetime entered) {
        bool hidden = false;
        _tools.Tutorial.HideTutorialHand([&hidden] { hidden = true; });
        co_await WaitUntil(entered, [&hidden] { return hidden; });
    }

    /// The wardrobe's button with that word now on screen.
    UIInventoryItemScript* Item(std::string_view word) const { return _tools.Inventory.GetInventoryItem(word); }

    // Looks among all items by id, whether or not they are on screen, unlike Item, which finds a
    // button by its word.
    InventoryItemPtr Saved(std::string_view id) const { return _tools.Controller.GetItemDataFromDictionaryWithID(id); }
    bool JeansAreOwned() const {
        // Every state but CanBeBought counts as owned. An unknown id gives false, so the buying
        // steps are then not passed over.
        const InventoryItemPtr jeans = Saved(Generator::JeansId);
        return jeans && jeans->ClothingItemState != ClothingItemStates::CanBeBought;
    }
    bool BlueJeansAreWorn() const {
        // Stricter than being owned: a blue pair that is bought but not worn still gets its steps.
        const InventoryItemPtr blue = Saved(Generator::BlueJeansId);
        return blue && blue->ClothingItemState == ClothingItemStates::Equipped;
    }

    Tools _tools;
};

/// A step made of one coroutine, so that the table of steps reads as the tutorial does.
class ScriptedStep final : public DressUpMissionStep {
public:
    using Body = std::function<Task<>(ScriptedStep&, Lifetime)>;
    using Skip = std::function<bool(const ScriptedStep&)>;

    // Without a skip condition the step is never passed over.
    ScriptedStep(Tools tools, Body body, Skip skip = {})
        : DressUpMissionStep(tools), _body(std::move(body)), _skip(std::move(skip)) {}

    using DressUpMissionStep::AwaitEvent;
    using DressUpMissionStep::AwaitHandHidden;
    using DressUpMissionStep::BlueJeansAreWorn;
    using DressUpMissionStep::Item;
    using DressUpMissionStep::JeansAreOwned;
    const Tools& Use() const { return _tools; }

private:
    // The first test is needed because calling an empty std::function throws.
    bool ShouldSkip() const override { return _skip && _skip(*this); }
    Task<> Run(Lifetime entered) override {
        // Finish is called here for every body, so a body must not call it itself. One that
        // returns early, as ChooseWithHand does without a button, still lets the tutorial go on.
        co_await _body(*this, entered);
        Finish();
    }

    Body _body;
    Skip _skip;
};

Task<> PrepareForTutorial(ScriptedStep& step, Lifetime entered) {
    step.Use().Tutorial.PlayChooseSomethingToWearVoiceClip(1);
    step.Use().Tutorial.StartTutorial();
    co_await step.AwaitEvent(entered, DressUpGameTutorialEvents::TutorialVoiceLineFinish);
}

Task<> HighlightHintButton(ScriptedStep& step, Lifetime entered) {
    step.Use().Tutorial.HighlightArea(0.25f, {}, step.Use().Inventory.GetHintButton().Box(), 0.4f);
    // Waits as long as the 0.25 given to HighlightArea, so that the hand of the next step comes
    // after the circle.
    co_await Delay(0.25);
    (void)entered;
}

Task<> ShowTutorialHandOnHint(ScriptedStep& step, Lifetime entered) {
    step.Use().Inventory.ShowDialogue(UseAHint);
    step.Use().Tutorial.ShowTutorialHand(step.Use().Inventory.GetHintButton().Box(), Hand::Vertical);
    co_await step.AwaitEvent(entered, DressUpGameTutorialEvents::TutorialTaskFinish);
    step.Use().Tutorial.HideHighlightImage(0.5f, {});
    co_await step.AwaitHandHidden(entered);
    // The child tapped the tutorial's own button, so the real one is pressed here. Its handler
    // shows the hints, which the next step lights up, and this waits until the hand is gone.
    step.Use().Inventory.GetHintButton().Click();
}

Task<> HighlightHintPanel(ScriptedStep& step, Lifetime) {
    co_await Delay(0.1);
    DressUpGameTutorialScript& tutorial = step.Use().Tutorial;
    tutorial.CreateCutOutTexture();
    // Two openings in one dimming, the wardrobe and the hint panel. They are cut before
    // HighlightCutOutArea so that they are there when the dimming shows.
    tutorial.CutOutArea(&step.Use().Inventory.InventoryBGImage().Box());
    tutorial.CutOutArea(&step.Use().Inventory.HintBGImage().Box());
    tutorial.HighlightCutOutArea(0.5f, {});
}

Task<> HighlightBottomsHintItem(ScriptedStep& step, Lifetime entered) {
    co_await Delay(5.1);
    DressUpGameTutorialScript& tutorial = step.Use().Tutorial;
    bool faded = false;
    tutorial.HideHighlightCutOutArea(0.5f, [&faded] { faded = true; });
    // The old openings must have faded before a new texture replaces them, or they would jump
    // while still visible.
    co_await WaitUntil(entered, [&faded] { return faded; });
    tutorial.CreateCutOutTexture();
    // Cuts only the first opening and does not light it yet. The next step adds the wardrobe's
    // button to the same texture and then shows both together, so these two steps belong together.
    tutorial.CutOutArea(step.Use().Inventory.GetBottomHintScenenode().GetComponent<UiRect>());
    step.Use().Inventory.ChangeHintItemToBottoms();
}

Task<> HighlightBottomsInventoryItem(ScriptedStep& step, Lifetime) {
    co_await Delay(0.1);
    UIInventoryItemScript* bottoms = step.Item(Generator::Bottoms);
    step.Use().Tutorial.CutOutArea(bottoms ? &bottoms->GetButton().Box() : nullptr);
    step.Use().Tutorial.HighlightCutOutArea(0.5f, {});
}

/// Points the horizontal hand at a button, and works the button once the child taps.
Task<> ChooseWithHand(ScriptedStep& step, Lifetime entered, std::string word) {
    UIInventoryItemScript* item = step.Item(word);
    if (!item) {
        CDebug::LogError("The tutorial finds no button \"" + word + "\"");
        co_return;
    }
    // The wardrobe may rebuild its buttons during the waits below, so the button is held by a
    // handle and tested again before the click.
    Handle<UIInventoryItemScript> button = *item;
    step.Use().Tutorial.ShowTutorialHand(item->GetButton().Box(), Hand::Horizontal);
    co_await step.AwaitEvent(entered, DressUpGameTutorialEvents::TutorialTaskFinish);
    step.Use().Tutorial.HideHighlightCutOutArea(0.5f, {});
    co_await step.AwaitHandHidden(entered);
    if (button) {
        button->GetButton().Click();
    }
}

// The word is taken by value because it is read after the delay, when a reference to the caller's
// string could be gone. The button is looked up only then too, since the click of the step before
// has just changed what the wardrobe shows. With first set, the button moves to the front of the
// list, as is done for the jeans.
Task<> HighlightInventoryItem(ScriptedStep& step, Lifetime, std::string word, bool first) {
    co_await Delay(0.1);
    UIInventoryItemScript* item = step.Item(word);
    if (item && first) {
        item->Object().SetSiblingIndex(0);
    }
    step.Use().Tutorial.CreateCutOutTexture();
    step.Use().Tutorial.CutOutArea(item ? &item->GetButton().Box() : nullptr);
    step.Use().Tutorial.HighlightCutOutArea(0.5f, {});
}

Task<> HighlightYesButton(ScriptedStep& step, Lifetime) {
    co_await Delay(0.1);
    step.Use().Tutorial.HighlightArea(0.25f, {}, step.Use().Inventory.GetBuyButton().Box(), 0.25f);
    co_await Delay(0.25);
}

Task<> BuyJeans(ScriptedStep& step, Lifetime entered) {
    step.Use().Tutorial.ShowTutorialHand(step.Use().Inventory.GetBuyButton().Box(), Hand::Vertical);
    co_await step.AwaitEvent(entered, DressUpGameTutorialEvents::TutorialTaskFinish);
    // Zero removes the circle at once, with no fade left running when the purchase goes through.
    step.Use().Tutorial.HideHighlightImage(0, {});
    co_await step.AwaitHandHidden(entered);
    step.Use().Inventory.GetBuyButton().Click();
}

Task<> FinishTutorial(ScriptedStep& step, Lifetime) {
    step.Use().Tutorial.FinishTutorial();
    step.Use().Controller.FinishTutorial();
    // Makes this function a coroutine although it waits for nothing; without it no task would be
    // returned.
    co_return;
}

} // namespace

// The table's order is the tutorial's order. Of the 14 steps, the two for buying are passed over
// when the jeans are owned and the two for the blue pair when it is worn, so a child with both
// sees 10. The last step has no condition, so the tutorial is closed in either case.
std::shared_ptr<Mission> DressUpGameTutorialMissionGenerator::GenerateMission() const {
    const Tools tools{_controller, _inventory, _tutorial};
    const auto jeansOwned = [](const ScriptedStep& step) { return step.JeansAreOwned(); };
    const auto blueWorn = [](const ScriptedStep& step) { return step.BlueJeansAreWorn(); };
    const auto mission = std::make_shared<Mission>();
    mission->SetId("dressup_tutorial");
    mission->Add<ScriptedStep>(tools, PrepareForTutorial)
        .Add<ScriptedStep>(tools, HighlightHintButton)
        .Add<ScriptedStep>(tools, ShowTutorialHandOnHint)
        .Add<ScriptedStep>(tools, HighlightHintPanel)
        .Add<ScriptedStep>(tools, HighlightBottomsHintItem)
        .Add<ScriptedStep>(tools, HighlightBottomsInventoryItem)
        .Add<ScriptedStep>(tools,
                           [](ScriptedStep& step, Lifetime entered) { return ChooseWithHand(step, entered, Bottoms); })
        .Add<ScriptedStep>(tools, [](ScriptedStep& step,
                                     Lifetime entered) { return HighlightInventoryItem(step, entered, Jeans, true); })
        .Add<ScriptedStep>(tools,
                           [](ScriptedStep& step, Lifetime entered) { return ChooseWithHand(step, entered, Jeans); })
        .Add<ScriptedStep>(tools, HighlightYesButton, jeansOwned)
        .Add<ScriptedStep>(tools, BuyJeans, jeansOwned)
        .Add<ScriptedStep>(
            tools,
            [](ScriptedStep& step, Lifetime entered) { return HighlightInventoryItem(step, entered, Blue, false); },
            blueWorn)
        .Add<ScriptedStep>(
            tools, [](ScriptedStep& step, Lifetime entered) { return ChooseWithHand(step, entered, Blue); }, blueWorn)
        .Add<ScriptedStep>(tools, FinishTutorial);
    return mission;
}

} // namespace Brindle::DressUp
