/*
 * Drives the maze's prompt script against a session of fixed learning data and a voice-over system
 * that plays nothing and records what it is asked for. The fixture fills the session's groups from
 * the built content, binds both doubles in the scene's container and has the script take up the
 * groups. A test then asks for a prompt and compares its text, the repletes that reached the
 * system and the callbacks that came with them. Since no sound runs, a test calls the clip
 * callback itself with a clip's name, or ends the held command by hand.
 */
#include "Learning/Development/InMemoryLearningData.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGames/Maze/Content/MazeAssets.h"
#include "MiniGames/Maze/Learning/MazeLearningDataGroups.h"
#include "MiniGames/Maze/VoiceOvers/MazeVoiceOversScript.h"
#include "Support/EngineTest.h"

namespace Brindle::Maze {
namespace {

using ::testing::ElementsAre;
using Words = std::vector<std::string>;

/// Plays until the test finishes it.
class HeldCommand final : public Command {
public:
    // Starting the command does nothing, so once it runs it goes on until a test calls this or it
    // is cancelled.
    void Finish() { Complete(); }

private:
    void HandleStart() override {}
};

// Keeps the requests in the order they came and answers each with a command of its own. The record
// and the caller share that command, so a test can end or inspect through Made what the script is
// holding.
class RecordingVoiceOvers final : public IVoiceOverSystem {
public:
    struct VoiceOver {
        RepleteList Repletes;
        VoiceOverOptions Options;
        std::shared_ptr<HeldCommand> Command;
    };
    std::vector<VoiceOver> Made;

    CommandPtr CreateVoiceOver(RepleteList repletes, VoiceOverOptions options) override {
        Made.push_back({std::move(repletes), std::move(options), std::make_shared<HeldCommand>()});
        // The pointer handed out is a copy, so it outlives a later growth of Made. A reference to
        // an element of Made does not.
        return Made.back().Command;
    }
    void Pause() override {}
    void Resume() override {}
    Task<RepleteList> GetMostOrganicVORepletes(RepleteList repletes, std::string) override {
        // The list comes back as it was given, so the order a test sees is the one the script put
        // together.
        return TaskFromResult(std::move(repletes));
    }
    void InterruptLastGroup(const VoiceOverInterruption&) override {}
};

// Only Info has content here; connections, prompt types and looked-up nodes are null, so a prompt
// that a test expects to succeed has to come from the groups alone.
class FixedSession final : public IMiniGameLearningAdaptivity {
public:
    // Callers get this same object, so a group that a test replaces in it later shows for them
    // too.
    std::shared_ptr<MiniGameInputLearningInfo> Info = std::make_shared<MiniGameInputLearningInfo>();

    Task<> RestartAdaptivitySession(std::vector<LanguageNodeRequest>) override { return CompletedTask(); }
    bool HasAdaptivity() const override { return true; }
    std::shared_ptr<MiniGameInputLearningInfo> GetInputLearningInfo() const override { return Info; }
    LanguageConnectionsPtr GetConnections() const override { return nullptr; }
    std::shared_ptr<ILanguageNodePromptTypeProvider> GetPromptsTypeProvider() const override { return nullptr; }
    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string) override {
        return TaskFromResult<LanguageNodePtr>(nullptr);
    }
};

/// The maze's own words and phrases, from the built content, one node a group unless a test adds more.
class MazeVoiceOversTest : public EngineTest {
protected:
    MazeVoiceOversTest() {
        // The content must be loaded before the first group is made, as Group takes its nodes from
        // Data.
        Data.LoadContent();
        using namespace MazeLearningDataGroups;
        // A prompt group of a single node leaves the script no choice, which is why the tests can
        // expect exact texts. The introductions can hold two because they are picked by
        // identifier.
        Group(SignObjects, {"cat", "dog", "apple"});
        Group(InitialPrompts, {"i_see_a_and_a"});
        Group(WhichWayNowPrompts, {"which_way_now"});
        Group(ConfirmationsPart1, {"maze_great"});
        Group(ConfirmationsPart2, {"lets_go_to_the"});
        Group(Clarifications, {"lets_try_again"});
        Group(TryAgainPromptsPart1, {"maze_look"});
        Group(TryAgainPromptsPart2, {"i_see_a"});
        Group(TryAgainPromptsPart3, {"can_you_say_it"});
        Group(IntroductionDialogue, {"help_me_find_my_rocket", "where_is_my_rocket"});
        Group(IdleNotifications, {"press_the_button_and_say_a_word"});
        Group(Exclamations, {"we_made_it"});
        LoadScene([&](Scene& scene) { _voiceOvers = &scene.CreateScript<MazeVoiceOversScript>("VoiceOvers"); },
                  [&](Container& container) {
                      container.BindInstance<IVoiceOverSystem>(System);
                      container.BindInstance<IMiniGameLearningAdaptivity>(Session);
                  });
        // This comes after the groups are filled and the scene has bound the session, since the
        // script needs both.
        VoiceOvers().ResetAdaptivityGroups();
    }

    // An empty list of nodes is allowed and gives a group that exists but has nothing to choose
    // from.
    void Group(const std::string& identifier, const Words& nodes) {
        auto group = std::make_shared<MiniGameInputLearningDataGroup>(identifier);
        for (const std::string& node : nodes) {
            group->AddMiniGameInputLearningDataItem({Data.Nodes.at(node)});
        }
        // A group of the same identifier goes first, so that a test's group takes the place of the
        // constructor's and does not stand beside it.
        std::erase_if(Session.Info->InputLearningDataGroups,
                      [&](const InputGroupPtr& old) { return old->GroupIdentifier == identifier; });
        Session.Info->AddMiniGameInputLearningDataGroup(group);
    }

    // Flattens the repletes into identifiers, with two spaces before one that fills a blank: a
    // phrase with cat and dog in it gives "i_see_a_and_a", "  cat", "  dog". It goes one level
    // deep, so blanks inside a blank would not show.
    static Words Sources(const RepleteList& repletes) {
        Words words;
        for (const LanguageNodeReplete& replete : repletes) {
            words.push_back(replete.Source->ContentIdentifier);
            for (const LanguageNodeReplete& blank : replete.Blanks) {
                words.push_back("  " + blank.Source->ContentIdentifier);
            }
        }
        return words;
    }

    InMemoryLearningData Data;
    RecordingVoiceOvers System;
    FixedSession Session;
    MazeVoiceOversScript& VoiceOvers() { return *_voiceOvers; }

private:
    // Set while the scene is being built, so VoiceOvers() may be called only after LoadScene.
    MazeVoiceOversScript* _voiceOvers = nullptr;
};

TEST_F(MazeVoiceOversTest, AsksAtAJunctionAboutItsWordsInOrder) {
    Words heard;
    const InitialPrompt prompt =
        Await(VoiceOvers().GetInitialPrompt({"cat", "dog"}, [&](const std::string& word) { heard.push_back(word); }));
    EXPECT_EQ(prompt.Command->Text(), "I see a cat, and a dog. Which way now?");
    ASSERT_EQ(System.Made.size(), 1u);
    EXPECT_THAT(Sources(System.Made[0].Repletes), ElementsAre("i_see_a_and_a", "  cat", "  dog", "which_way_now"));
    EXPECT_TRUE(prompt.Command->IsRunning() == false && !System.Made[0].Command->IsRunning()) << "not yet started";

    // The first clip's name holds neither word and must report nothing; the second holds "dog" and
    // reports that word alone.
    System.Made[0].Options.OnAudioClipPartPlayStart.Call("6-3-1_6-3-2-c^^1");
    System.Made[0].Options.OnAudioClipPartPlayStart.Call("1-44^dog^1");
    EXPECT_THAT(heard, ElementsAre("dog"));
}

TEST_F(MazeVoiceOversTest, ARepeatedQuestionKeepsItsSecondSentence) {
    // With three sentences to choose from, a replay that ignored the one passed in would soon
    // differ: drawn evenly, five replays would all match by chance once in 243 times.
    Group(MazeLearningDataGroups::WhichWayNowPrompts, {"which_way_now", "where_do_we_go", "which_way_shall_we_go"});
    const InitialPrompt first = Await(VoiceOvers().GetInitialPrompt({"cat"}, {}));
    for (int replay = 0; replay < 5; ++replay) {
        const InitialPrompt again = Await(VoiceOvers().GetInitialPrompt({"cat"}, {}, first.WhichWayNow));
        EXPECT_EQ(again.WhichWayNow.Source, first.WhichWayNow.Source);
        EXPECT_EQ(again.Command->Text(), first.Command->Text());
    }
}

TEST_F(MazeVoiceOversTest, ReportsEveryWordWhoseIdentifierIsInTheClipsName) {
    Words heard;
    // Words match as part of the clip's name and without regard to case. "cats" contains both
    // "cat" and "cats", so one clip reports two words, in the order of the list. "dog" reports
    // "Dog" in the caller's spelling, and the last name matches none.
    const ClipCallback callback = VoiceOvers().GetSignObjectPlayCallback(
        {"cat", "cats", "Dog"}, [&](const std::string& word) { heard.push_back(word); });
    callback.Call("9-12^cats^1");
    callback.Call("9-13^dog^1");
    callback.Call("7-300-1^^1");
    EXPECT_THAT(heard, ElementsAre("cat", "cats", "Dog"));
}

TEST_F(MazeVoiceOversTest, ConfirmsTheChosenWordHighlightedInLowerCase) {
    const MazeVoiceOverPtr confirmation = Await(VoiceOvers().GetConfirmationCommand("dog"));
    EXPECT_EQ(confirmation->Text(), "Great! Let's go to the <lowercase><color=#4F9CC4>dog</color></lowercase>");
    // The praise and the invitation come from two groups and are spoken in that order; the chosen
    // word fills the blank of the second. The tags belong to the text only, not to the
    // identifiers.
    EXPECT_THAT(Sources(System.Made.back().Repletes), ElementsAre("maze_great", "lets_go_to_the", "  dog"));
}

TEST_F(MazeVoiceOversTest, RepeatsASingleOptionPromptUnchanged) {
    const TryAgainPrompt prompt = VoiceOvers().GetTryAgainPromptCommand("apple");
    // The node is "i_see_a", yet the text reads "an apple": the article is fitted to the word,
    // while the replete keeps the node's identifier.
    EXPECT_EQ(prompt.Command->Text(), "Look! I see an apple. Can you say it?");
    EXPECT_THAT(Sources(System.Made.back().Repletes), ElementsAre("maze_look", "i_see_a", "  apple", "can_you_say_it"));

    // Handing the three parts back must rebuild the same prompt, with its blank filled again. The
    // first request is then at the front of Made and the second at the back.
    const TryAgainPrompt again =
        VoiceOvers().GetTryAgainPromptCommand("apple", prompt.Part1, prompt.Part2, prompt.Part3);
    EXPECT_EQ(again.Command->Text(), prompt.Command->Text());
    EXPECT_EQ(Sources(System.Made.back().Repletes), Sources(System.Made.front().Repletes));
}

TEST_F(MazeVoiceOversTest, ClarifiesWithTheWordsOrWithoutThem) {
    Words heard;
    const MazeVoiceOverPtr clarification = Await(VoiceOvers().GetClarificationPromptCommand(
        {"cat", "dog", "apple"}, [&](const std::string& word) { heard.push_back(word); }));
    EXPECT_EQ(clarification->Text(), "Let's try again. The cat? The dog? The apple? Which one?");
    // The three words fill blanks of one replete, so a single voice-over asks about all of them.
    EXPECT_THAT(Sources(System.Made.back().Repletes), ElementsAre("lets_try_again", "  cat", "  dog", "  apple"));
    System.Made.back().Options.OnAudioClipPartPlayStart.Call("1-2^apple^1");
    EXPECT_THAT(heard, ElementsAre("apple"));

    // The failsafe uses the same phrase but has no words to offer: the questions about them drop
    // out of the text, and the replete goes out with no blanks.
    EXPECT_EQ(VoiceOvers().GetFailsafePromptCommand()->Text(), "Let's try again. Which one?");
    EXPECT_TRUE(System.Made.back().Repletes.front().Blanks.empty());
}

TEST_F(MazeVoiceOversTest, SpeaksTheGoalsIntroductionByItsIdentifier) {
    EXPECT_EQ(VoiceOvers().GetIntroductionDialogueCommand("where_is_my_rocket")->Text(),
              "Where is my rocket? Let's find it!");
    // An identifier that the group lacks throws; no other introduction is spoken in its place.
    EXPECT_THROW(VoiceOvers().GetIntroductionDialogueCommand("where_is_my_car"), std::invalid_argument);
    const IdleNotification idle = VoiceOvers().GetIdleNotification();
    EXPECT_EQ(VoiceOvers().GetIdleNotification(idle.Idle).Command->Text(), idle.Command->Text());
}

TEST_F(MazeVoiceOversTest, APromptsTaskEndsWithItAndNeverAfterACancel) {
    // Two prompts of the same kind are needed, as one is played to its end and the other is
    // cancelled on the way.
    const MazeVoiceOverPtr finished = VoiceOvers().GetExclamationCommand();
    const MazeVoiceOverPtr cancelled = VoiceOvers().GetExclamationCommand();
    int completions = 0;
    finished->OnComplete.Add(this, [&] { ++completions; });
    const Task<> done = VoiceOvers().PlayPromptAsync(finished);
    const Task<> dropped = VoiceOvers().PlayPromptAsync(cancelled);
    // The voice-over runs as soon as the prompt is played, before any frame has passed.
    EXPECT_TRUE(System.Made[0].Command->IsRunning());
    Step();
    // A frame alone must not end the task; it waits for the voice-over, which is still held.
    EXPECT_FALSE(done.IsDone());

    System.Made[0].Command->Finish();
    // Cancelling goes down to the voice-over and leaves the task cancelled, not done, so code that
    // awaits the prompt can tell the two apart.
    cancelled->Cancel();
    Step();
    EXPECT_TRUE(done.IsDone());
    EXPECT_FALSE(done.Error());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(System.Made[1].Command->IsRunning()) << "the voice-over stops with its prompt";
    EXPECT_TRUE(dropped.IsCancelled());
}

TEST_F(MazeVoiceOversTest, FailsForAGroupThatTheSessionLacksOrThatIsEmpty) {
    // Two different lacks are set up: this group stays but holds no node, while the second part of
    // the confirmation is taken out of the session altogether.
    Group(MazeLearningDataGroups::Exclamations, {});
    std::erase_if(Session.Info->InputLearningDataGroups, [](const InputGroupPtr& group) {
        return group->GroupIdentifier == MazeLearningDataGroups::ConfirmationsPart2;
    });
    VoiceOvers().ResetAdaptivityGroups();
    EXPECT_THROW(VoiceOvers().GetExclamationCommand(), std::invalid_argument);
    // The exclamation is made at once and throws from the call itself. The confirmation comes
    // through a task, so its failure is kept there and has to be read from Error().
    const Task<MazeVoiceOverPtr> confirmation = VoiceOvers().GetConfirmationCommand("dog");
    Step();
    EXPECT_TRUE(confirmation.Error());
    // Neither failure may leave half a prompt behind: the system was never asked for a voice-over.
    EXPECT_TRUE(System.Made.empty());
}

TEST_F(MazeVoiceOversTest, ShowsAWordByTheTextOfItsNodeInTheSession) {
    // An empty template for each object will do, as the test looks at words and not at what is
    // drawn.
    const SignObjectsDatabaseScriptableObject database =
        SignObjectsDatabaseScriptableObject::Load([](const std::string&) { return ObjectTemplate(); });
    ASSERT_GE(database.SignObjectItems().size(), 40u);
    const BasicItemScriptableObject* dog = database.GetItem("dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(GetText(*dog, Session), "dog");
    // The zebra is in the database, but the text is taken from the session, whose sign objects are
    // cat, dog and apple. Such an item gives an empty text and no error.
    EXPECT_EQ(GetText(*database.GetItem("zebra"), Session), "") << "not among this session's words";
    EXPECT_EQ(database.GetItem("Dog"), nullptr);
}

} // namespace
} // namespace Brindle::Maze
