/*
 * Plays the garden game through simulated touches and checks the objects' states, the mission and
 * the events sent to the hub. A test loads a garden with its words, starts a mission from learning
 * data, waits until the game asks for an object and then drags one. The helpers turn world
 * positions into screen points and pick objects by the word the basket currently wants, so tests
 * need no fixed coordinates for them.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "MiniGames/Garden/GardenTestScene.h"
#include "MiniGames/Garden/Missions/GardenMissionSteps.h"
#include "MiniGames/Garden/Play/PickAnObjectEvents.h"
#include "Support/TouchTest.h"

#include <set>

namespace Brindle::Garden {
namespace {

using State = PickableObjectScript::State;

class GardenTest : public TouchTest {
protected:
    // Has to come before Start and the other helpers, which use the garden without checking that
    // it exists. The returned reference holds until the next Load.
    GardenTestScene& Load(std::vector<std::string> words) {
        LoadScene([this, words](Scene& scene) { _garden.emplace(scene, Global, words); });
        return *_garden;
    }

    std::shared_ptr<Mission> Start(const LearningData& data) {
        return _garden->Start(Scenes().Active()->Services(), data);
    }

    // An empty word counts the objects of all words.
    int CountIn(State state, const std::string& word = {}) const {
        return static_cast<int>(std::ranges::count_if(_garden->Content->GetPickableObjects(), [&](auto* pickable) {
            return pickable->GetState() == state && (word.empty() || pickable->GetWord() == word);
        }));
    }

    bool IsAsking() const { return _garden->Game->GetGameState() == PickAnObjectGameScript::GameState::Playing; }
    // Lets time pass until the greeting and any demonstrations are over; false means that no ask
    // came within the limit.
    bool AwaitAsk() {
        return AdvanceUntil([&] { return IsAsking(); }, 30);
    }

    Vec2 OnScreen(Vec3 world) const { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }

    // Finds the first object still lying that matches the basket's current word, or with false the
    // first that does not. The wanted word can change with each ask, so look it up again after a
    // right drop. Throws when none is left, which ends the test with a clear reason.
    PickableObjectScript& Lying(bool wanted) const {
        const std::string& word = _garden->Basket->GetMatcherPickableId();
        for (auto* pickable : _garden->Content->GetPickableObjects()) {
            if (pickable->GetState() == State::Lay && (pickable->GetWord() == word) == wanted) {
                return *pickable;
            }
        }
        throw std::logic_error("no such object");
    }

    void DragTo(const PickableObjectScript& pickable, Vec3 world) {
        Drag(OnScreen(pickable.Object().Position()), OnScreen(world));
    }

    Vec3 BasketPoint() const { return _garden->Basket->Object().Position(); }

    RecordingGlobalHandler Global;

private:
    std::optional<GardenTestScene> _garden;
};

TEST_F(GardenTest, EachWordGetsAnObjectForEveryDemonstrationAndAskAndARestartLeavesOneSet) {
    struct Case {
        VocabularyItemLearningData Item;
        int Objects;
    };
    GardenTestScene& garden = Load({"apple", "pear", "corn"});
    // The apple's two sevens would make 14 objects if they counted; the defaults make 4 instead.
    // The pear gets 2 + 1 = 3, and the corn none.
    const Case cases[] = {{Item("apple", 7, 7, true), 4}, {Item("pear", 2, 1), 3}, {Item("corn", 0, 0), 0}};
    LearningData data;
    for (const Case& entry : cases) {
        data.AddVocabularyItem(entry.Item);
    }
    for (int start = 0; start < 2; ++start) {
        // Cancelling at once leaves only what the generator built. The second round must replace
        // the first one's objects, not add to them.
        Start(data)->Cancel();
        Step();
        for (const Case& entry : cases) {
            EXPECT_EQ(garden.Content->GetPickableObjectsForWord(entry.Item.Word).size(), entry.Objects)
                << entry.Item.Word;
        }
    }
    // 4 + 3 + 0 = 7 objects, where a leftover set would give 14. Each word has its own entry under
    // "Words", the corn included.
    EXPECT_EQ(Scenes().Active()->Root().Find("Pickables")->ChildCount(), 7);
    EXPECT_EQ(Scenes().Active()->Root().Find("Words")->ChildCount(), 3);
}

TEST_F(GardenTest, ObjectsAreNumberedAcrossWordsOnTheGrid) {
    GardenTestScene& garden = Load({"apple", "pear"});
    for (int index = 0; index < 6; ++index) {
        garden.Content->CreatePickableObject(index < 3 ? "apple" : "pear", Sprite());
    }
    const auto& objects = garden.Content->GetPickableObjects();
    // Index 3 is the first pear, yet it takes the last column of the first row: the count goes on
    // from the apples and does not start again for a new word.
    EXPECT_EQ(objects[3]->Object().Position(), Vec3(0, 3, 0));
    EXPECT_EQ(objects[4]->Object().Position(), Vec3(-6, 1, 0));
    EXPECT_EQ(objects[5]->GetWord(), "pear");
}

TEST_F(GardenTest, TwoDemonstrationsOfOneWordTakeTwoObjectsAndLeaveTheAsksTheirOwn) {
    Load({"apple"});
    LearningData data;
    // Two asks and two demonstrations make four apples. By the first ask the demonstrations have
    // put two in the basket, and two still lie there for the child.
    data.AddVocabularyItem(Item("apple", 2, 2));
    const auto mission = Start(data);
    ASSERT_TRUE(AwaitAsk());
    EXPECT_EQ(CountIn(State::Dropped), 2);
    EXPECT_EQ(CountIn(State::Lay), 2);
    for (int ask = 0; ask < 2; ++ask) {
        DragTo(Lying(true), BasketPoint());
        // A right drop leaves the asking state within its own handling, so this cannot be met by
        // the ask just answered. The last drop is followed by no new ask, hence the second
        // condition.
        ASSERT_TRUE(AdvanceUntil([&] { return IsAsking() || mission->IsFinished(); }));
    }
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_EQ(CountIn(State::Dropped), 4);
    EXPECT_EQ(Global.Count(LocalMiniGameEvents::GameFinished), 1);
    // The bubble that asked ends on a picture, not empty.
    const auto contents = Scenes().Active()->Root().GetComponentsInChildren<DialogBubbleContentScript>();
    EXPECT_TRUE(std::ranges::any_of(contents, [](const DialogBubbleContentScript* content) {
        return content->ContentImage->Object().IsActiveInHierarchy() && content->ContentImage->GetSprite();
    }));
}

TEST_F(GardenTest, WithoutDemonstrationsTheGreetingLeadsStraightToTheFirstAsk) {
    GardenTestScene& garden = Load({"apple"});
    LearningData data;
    data.AddVocabularyItem(Item("apple", 1, 0));
    std::vector<std::string> entered;
    // Registered before Start, since starting the mission is what sends the step events. The cast
    // picks out the step in which the game itself moves an object to the basket.
    EventBus::Listen(MissionEvents::MissionStepStarted, this, [&](const BusMessage& message) {
        if (auto* const* step = message.Get<MissionStep*>()) {
            if (dynamic_cast<MovePickableToBasketStep*>(*step)) {
                entered.push_back("move");
            }
        }
    });
    Start(data);
    ASSERT_TRUE(AwaitAsk());
    EXPECT_TRUE(entered.empty());
    EXPECT_FALSE(garden.Content->Phrases().HelpMeToCollectTheRestVoiceOver.IsPlaying());
    EXPECT_EQ(CountIn(State::Dropped), 0);
}

TEST_F(GardenTest, DropsBesideTheBasketAreNoMistakesAndThreeWrongOnesShakeTheWantedObject) {
    GardenTestScene& garden = Load({"apple", "pear"});
    LearningData data;
    data.AddVocabularyItem(Item("apple", 3, 0));
    data.AddVocabularyItem(Item("pear", 3, 0));
    Start(data);
    ASSERT_TRUE(AwaitAsk());
    PickableObjectScript& wanted = Lying(true);
    const Vec3 home = wanted.Object().Position();
    // Three units above the basket's centre, well clear of a box one unit high. The object returns
    // to its place and the drop counts for nothing.
    DragTo(wanted, BasketPoint() + Vec3(0, 3, 0));
    EXPECT_EQ(wanted.GetState(), State::Lay);
    EXPECT_EQ(wanted.Object().Position(), home);
    EXPECT_EQ(garden.Game->GetCurrentMistakes(), 0);

    // The counter goes 1, 2, 0, 1: the third mistake brings the hint and starts the count again.
    // The fourth shows that the next hint needs three new ones, and leaves the counter at 1, so
    // that the right drop below has something to clear.
    for (int mistake = 1; mistake <= 4; ++mistake) {
        DragTo(Lying(false), BasketPoint());
        EXPECT_EQ(garden.Game->GetCurrentMistakes(), mistake % 3) << mistake;
    }
    EXPECT_EQ(Global.Count(LocalMiniGameEvents::WrongPickableDropped), 4);
    EXPECT_EQ(Global.Count(LocalMiniGameEvents::HintAppearedAfterFailures), 1);
    // The hint's shake ends where the object lies, also when it is picked up meanwhile.
    Advance(0.5);
    DragTo(wanted, BasketPoint() + Vec3(0, 3, 0));
    Advance(2);
    EXPECT_EQ(wanted.Object().Position(), home);

    // A right drop ends the ask inside its own handling, and clears the mistakes.
    DragTo(Lying(true), BasketPoint());
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(garden.Game->GetCurrentMistakes(), 0);
    EXPECT_EQ(CountIn(State::Dropped), 1);
}

TEST_F(GardenTest, ResettingPlayPutsBackAHeldObjectAndTheFingerMovesItNoMore) {
    GardenTestScene& garden = Load({"apple"});
    LearningData data;
    data.AddVocabularyItem(Item("apple", 2, 0));
    Start(data);
    ASSERT_TRUE(AwaitAsk());
    PickableObjectScript& held = Lying(true);
    const Vec3 home = held.Object().Position();
    // The finger goes down here and is lifted only at the end, so the reset happens in the middle
    // of a drag.
    Press(OnScreen(home));
    MoveTo(OnScreen(BasketPoint()), 3);
    ASSERT_EQ(garden.Game->GetSelectedObject(), &held);

    // A restart that kept the objects would leave this one on the finger.
    garden.Game->ResetPlay();
    EXPECT_EQ(garden.Game->GetSelectedObject(), nullptr);
    EXPECT_EQ(held.GetState(), State::Lay);
    // Back to playing, so that the object stays put because it was let go, and not merely because
    // the game takes no input.
    garden.Game->SetPlayingState();
    // Still over the basket, so an object left on the finger would be dropped into it on release.
    MoveTo(OnScreen(BasketPoint() + Vec3(0.2f, 0, 0)), 3);
    Release();
    Step();
    EXPECT_EQ(held.Object().Position(), home);
    EXPECT_EQ(CountIn(State::Dropped), 0);
}

TEST_F(GardenTest, WaitingTwentySecondsOfAskingShowsAHintAndTheClockRunsOnAcrossAsks) {
    GardenTestScene& garden = Load({"apple"});
    // Set before Start, which passes the configuration to the generator.
    garden.Configuration.IdleTimeBeforeHint = 20;
    LearningData data;
    data.AddVocabularyItem(Item("apple", 2, 0));
    Start(data);
    ASSERT_TRUE(AwaitAsk());
    Advance(15);
    EXPECT_EQ(Global.Count(LocalMiniGameEvents::HintAppearedAfterIdling), 0);
    DragTo(Lying(true), BasketPoint());
    ASSERT_TRUE(AwaitAsk());
    // 15 + 5.5 = 20.5 passes the limit of 20, while the second ask alone has lasted only 5.5. The
    // hint therefore shows that the right drop did not set the clock back.
    Advance(5.5);
    EXPECT_EQ(Global.Count(LocalMiniGameEvents::HintAppearedAfterIdling), 1);
}

} // namespace
} // namespace Brindle::Garden
