/*
 * Plays the sample game through its harness and through the scene with the real learning core, by
 * touch and by the back key. The fixture's helpers carry most tests: they launch, read the cards
 * on screen, answer them in order, and wait for the scene to return. What a session leaves behind
 * is then read from the signed-in user's stored documents, not from the game. Storing goes on
 * after the last tap, so the tests wait before they read levels or the run history.
 */
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiInspection.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Session/Impression.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Device/SystemServices.h"
#include "Playthroughs/Playthrough.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

/// Plays the sample game, which asks for each word in the order of its cards.
class GameSession : public Playthrough {
protected:
    // Launch is tapped after the statistics have appeared. The scene must offer that text and a
    // user must be signed in for the stored data to be read later.
    void OpenWithTheRealCore() {
        App().OpenScene("sample_adaptivity");
        App().WaitUntil("the statistics", [&] { return App().Sees("Learning Data Group: Objects"); });
        App().TapWhenReady("Launch");
    }
    // Waits until a question is shown and the pause button can be tapped, then collects the cards
    // in the order in which the tappables are listed. That order matters: AnswerAll taps along it.
    std::vector<std::string> Cards() {
        App().WaitUntil("a question", [&] { return App().Sees("Find the") && App().CanTap("PauseLeft"); });
        std::vector<std::string> cards;
        for (const Tappable& tappable : ListTappables()) {
            if (tappable.Name.starts_with("Card_")) {
                cards.push_back(tappable.Name);
            }
        }
        return cards;
    }
    // The names are read once before the first tap, so a card that changes or vanishes during play
    // does not alter the list. As the words are asked in card order, each tap is a right answer.
    std::vector<std::string> AnswerAll() {
        const auto cards = Cards();
        for (const std::string& card : cards) {
            App().TapWhenReady(card);
        }
        return cards;
    }
    // The scene's name can change before its screens have settled, so two more seconds follow.
    void AwaitScene(std::string_view name) {
        App().WaitUntil(name, [&] { return App().ActiveSceneName() == name; });
        App().Wait(2);
    }
    // Needs a signed-in user: the id in the path is read through the user pointer without a check.
    Json Stored(const std::string& collection) {
        return App().Document("Users/" + App().Services().Resolve<ISharedDataService>().User()->Id + "/" + collection);
    }
    // Takes the full name of a card, such as "Card_cat", and compares it with the stored
    // identifier behind the same prefix. A word without a stored state gives -1, which fails the
    // checks for a raised level as well as those for a lowered one.
    double StoredReadingLevel(const std::string& card) {
        for (const Json& state : Stored("LanguageNodeStates")) {
            if ("Card_" + state.at("ContentIdentifier").get<std::string>() == card) {
                return state.at("KnowledgeLevels").at("Reading");
            }
        }
        return -1;
    }
};

TEST_F(GameSession, TheHarnessGoesThroughStartPauseResumeFinishRetryAndExit) {
    App().OpenScene("sample_harness");
    App().TapWhenReady("Launch");
    App().TapWhenReady("PauseLeft");
    EXPECT_FALSE(App().CanTap("Card_cat"));
    App().TapWhenReady("PauseResume");
    EXPECT_THAT(AnswerAll(), ElementsAre("Card_cat", "Card_dog", "Card_duck"));
    EXPECT_TRUE(App().Sees("Stars: 3") && App().Sees("Coins: 30"));

    App().TapWhenReady("EndRetry");
    // The retry is a new session with its own words: cat has gone and cow has come in.
    EXPECT_THAT(AnswerAll(), ElementsAre("Card_dog", "Card_duck", "Card_cow"));
    App().TapWhenReady("EndHome");
    AwaitScene("sample_harness");
    EXPECT_EQ(App().CountEvents("game_session_finished"), 2);
}

TEST_F(GameSession, TheHarnessPlaysAPastedSnapshotAndIsLeftByPauseOrTheBackButton) {
    App().OpenScene("sample_harness");
    auto& clipboard = App().Services().Resolve<IClipboard>();
    // The readable snapshot goes first. Neither the text that is no JSON nor the blank one further
    // down may displace it, as the launch must still show the pig.
    for (const std::string& text :
         {DumpJson(Assets::GetJson("harness/snapshot_to_paste.json")), std::string("no JSON")}) {
        clipboard.SetText(text);
        App().TapWhenReady("Paste");
    }
    // An empty clipboard pastes nothing, without an error.
    const size_t errors = Lines("log", "error").size();
    clipboard.SetText(" \n");
    App().TapWhenReady("Paste");
    App().Wait(0.1);
    EXPECT_EQ(Lines("log", "error").size(), errors);
    App().TapWhenReady("Launch");
    EXPECT_THAT(Cards(), ElementsAre("Card_pig"));
    EXPECT_TRUE(App().Sees("Find the little pig"));
    App().TapWhenReady("PauseLeft");
    App().TapWhenReady("PauseHome");
    AwaitScene("sample_harness");

    App().OpenScene("template_harness");
    App().Wait(0.1);
    App().TapWhenReady("Launch");
    App().WaitUntil("the template", [&] { return App().Sees("MyCustomDefaultData"); });
    App().TapWhenReady("BackButton");
    AwaitScene("template_harness");
    EXPECT_FALSE(App().CanTap("BackButton"));
}

TEST_F(GameSession, TheHarnessStaysWithASnapshotItCannotReadUntilItIsCleared) {
    App().OpenScene("sample_harness");
    // The second text is valid JSON but no snapshot, so parsing alone is not enough to accept it.
    for (const char* typed : {"a cat", "{}"}) {
        App().TapWhenReady("Clear");
        App().TapWhenReady("Snapshot");
        App().Type(typed);
        // Counted just before the launch, so that the check below sees exactly the one error which
        // that launch adds.
        const size_t errors = Lines("log", "error").size();
        App().TapWhenReady("Launch");
        App().Wait(1);
        EXPECT_EQ(Lines("log", "error").size(), errors + 1) << typed;
        EXPECT_TRUE(App().CanTap("Launch")) << typed;
    }
    App().TapWhenReady("Clear");
    App().TapWhenReady("Launch");
    EXPECT_THAT(Cards(), ElementsAre("Card_cat", "Card_dog", "Card_duck"));
}

TEST_F(GameSession, FinishedRunsRaiseTheStoredLevelsAndEnterTheHistory) {
    OpenWithTheRealCore();
    // Any code may send on the bus: what carries no impression is passed over.
    EventBus::Emit(MiniGameLearningAdaptivityEvents::LanguageNodeImpression, std::string("no impression"));
    EventBus::Emit(MiniGameLearningAdaptivityEvents::LanguageNodeImpression);
    App().TapWhenReady("PauseLeft");
    App().TapWhenReady("PauseResume");
    App().Wait(2);
    const auto cards = AnswerAll();
    App().TapWhenReady("EndRetry");
    // The limit lies just above 0.2, the level that the snapshot test at the end finds restored,
    // so an untouched level does not pass.
    for (const std::string& card : cards) {
        EXPECT_GT(StoredReadingLevel(card), 0.21) << card;
    }
    AnswerAll();
    App().TapWhenReady("EndHome");
    AwaitScene("sample_adaptivity");

    const Json runs = Stored("RunHistory");
    // One run from before the retry and one from after it.
    ASSERT_THAT(runs, SizeIs(2));
    EXPECT_THAT(DumpJson(runs.front()), ::testing::HasSubstr(R"("mistakes":0)"));
    // Skips the five characters of "Card_": "Card_cat" becomes "cat".
    EXPECT_TRUE(App().Sees("Language Node: " + cards[0].substr(5)));
}

TEST_F(GameSession, ASecondFinishWithoutARestartHandsNothingOver) {
    OpenWithTheRealCore();
    AnswerAll();
    App().Wait(2);
    ASSERT_THAT(Stored("RunHistory"), SizeIs(1));
    // Sent by hand, as if the game had finished twice in one session. The history must stay at one
    // run.
    EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished);
    App().Wait(2);
    EXPECT_THAT(Stored("RunHistory"), SizeIs(1));
}

TEST_F(GameSession, ImpressionsAreStoredAlsoWhenTheSceneIsLeftAtOnce) {
    OpenWithTheRealCore();
    const auto cards = Cards();
    // With a slow store, the scene is long gone when the levels are worked out.
    App().Services().Resolve<BackendControls>()[BackendCall::Read].DelaySeconds = 0.5;
    // Set after the cards have been read, so the launch itself is not slowed.
    App().Services().Resolve<BackendControls>()[BackendCall::Write].DelaySeconds = 0.5;
    AnswerAll();
    App().PressKey(Key::Escape);
    AwaitScene("sample_adaptivity");
    // Leaves room for about thirty delayed calls in a row, at 0.5 s each.
    App().Wait(15);

    for (const std::string& card : cards) {
        EXPECT_GT(StoredReadingLevel(card), 0.21) << card;
    }
    EXPECT_FALSE(App().CanTap("EndHome"));
    EXPECT_TRUE(App().CanTap("Launch"));
}

TEST_F(GameSession, ThePauseExitHandsOverThePartialSessionAndTheBackKeyLeavesNothingBehind) {
    OpenWithTheRealCore();
    const auto cards = Cards();
    // The first word is being asked, so the second card is a wrong answer, and the level that
    // drops is the first word's. The check accepts 0.01 to 0.19, which is below 0.2 and also rules
    // out the -1 of a missing state.
    App().TapWhenReady(cards[1]);
    App().TapWhenReady("PauseLeft");
    App().TapWhenReady("PauseHome");
    AwaitScene("sample_adaptivity");
    EXPECT_NEAR(StoredReadingLevel(cards[0]), 0.1, 0.09) << "a wrong answer lowers it";

    App().TapWhenReady("Launch");
    App().TapWhenReady("PauseLeft");
    App().Wait(1);
    // Set while the pause screen is open, so that Escape leaves the game from there. The flag must
    // be down again afterwards, or it would carry over into the next session.
    App().Services().Resolve<IPauseComponent>().SetStraightExit(true);
    App().PressKey(Key::Escape);
    AwaitScene("sample_adaptivity");
    EXPECT_TRUE(App().CanTap("Launch"));
    EXPECT_FALSE(App().CanTap("PauseLeft") || App().CanTap("PauseResume"));
    EXPECT_FALSE(App().Services().Resolve<IPauseComponent>().StraightExit());
    // The one run is that of the first, partial session; the second visit, without an answer, adds
    // none.
    EXPECT_THAT(Stored("RunHistory"), SizeIs(1));
}

TEST_F(GameSession, ARecordedSnapshotBringsBackItsWordsAndLevelsAlsoInTheHarness) {
    auto& snapshots = App().Services().Resolve<SessionSnapshotsController>();
    // Switched on before the launch, so that this session is recorded.
    snapshots.SnapshotsRecordingEnabled = true;
    OpenWithTheRealCore();
    const auto cards = AnswerAll();
    App().Wait(2);
    const auto names = snapshots.GetSavedSnapshotsNames();
    ASSERT_THAT(names, SizeIs(1));
    // Makes sure that the level has risen. Without this, finding 0.2 after the retry would not
    // show that the snapshot had put it back.
    ASSERT_GT(StoredReadingLevel(cards[0]), 0.21);

    snapshots.LoadAndCacheSnapshotByName(names[0]);
    App().TapWhenReady("EndRetry");
    EXPECT_EQ(Cards(), cards);
    App().Wait(2);
    EXPECT_NEAR(StoredReadingLevel(cards[0]), 0.2, 0.001);

    // The same snapshot now travels as text over the clipboard, into a scene that has to read the
    // words from it.
    App().Services().Resolve<IClipboard>().SetText(snapshots.GetSavedSnapshotAsString(names[0]));
    App().OpenScene("sample_harness");
    App().TapWhenReady("Paste");
    App().TapWhenReady("Launch");
    EXPECT_EQ(Cards(), cards);
}

} // namespace
} // namespace Brindle
