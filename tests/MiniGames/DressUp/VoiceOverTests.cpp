/*
 * Tests how the wardrobe's words become voice-over commands and how the dialogue box chains them.
 * The voice-over system and the learning session are replaced by doubles: one hands out commands
 * that end only when a test says so, the other returns groups that a test fills. A word goes from
 * the controller, which reports an impression on the event bus, to the recording system, which
 * keeps the command. The second fixture builds on the first and puts the dialogue box on top of
 * the same controller.
 */
#include "Engine/Ui/UiKit.h"
#include "Learning/Development/InMemoryLearningData.h"
#include "Learning/Session/Impression.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"
#include "MiniGames/DressUp/Dialogue/DressUpGameDialogueScript.h"
#include "MiniGames/DressUp/Scene/DressUpGameScript.h"
#include "MiniGames/DressUp/VoiceOvers/DressUpVoiceOverControllerScript.h"
#include "Support/EngineTest.h"

namespace Brindle::DressUp {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

/// Plays until the test finishes it.
class HeldVoiceOver final : public Command {
public:
    void Finish() { Complete(); }

private:
    // Does nothing, so a started command stays running until Finish; this lets a test cut in while
    // a word is still being said.
    void HandleStart() override {}
};

// Stands in for the voice-over system and keeps a share of each command it hands out, so a test
// can finish a command or ask for its state after the code under test has let go of it.
class RecordingVoiceOvers final : public IVoiceOverSystem {
public:
    std::vector<std::pair<std::string, std::shared_ptr<HeldVoiceOver>>> Made;

    CommandPtr CreateVoiceOver(RepleteList repletes, VoiceOverOptions) override {
        // Filed under the first replete's identifier alone. The at() throws on an empty list, so a
        // request without words fails the test instead of being recorded.
        Made.emplace_back(repletes.at(0).Source->ContentIdentifier, std::make_shared<HeldVoiceOver>());
        return Made.back().second;
    }
    void Pause() override {}
    void Resume() override {}
    Task<RepleteList> GetMostOrganicVORepletes(RepleteList repletes, std::string) override {
        return TaskFromResult(std::move(repletes));
    }
    void InterruptLastGroup(const VoiceOverInterruption&) override {}
};

// A session whose groups change only when a test edits Info. Each call returns the same shared
// object, so an edit reaches whoever holds the pointer, not just later callers.
class FixedSession final : public IMiniGameLearningAdaptivity {
public:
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

// The identifier serves as the text too, which lets a test compare the label on screen with the
// word's identifier. Pass false for a phrase, which is looked up differently from an item.
DressUpVoiceOverAndWordScriptableObject Word(std::string identifier, bool isItem = true) {
    return {identifier, identifier, 0, isItem};
}

/// The wardrobe's words from the built content, in groups that a test sets.
class DressUpVoiceOversTest : public EngineTest {
protected:
    DressUpVoiceOversTest() {
        // Must come before the groups are filled, because Group takes its nodes from this data.
        Data.LoadContent();
        Group(DressUpLearningDataGroups::Items, {"jeans", "cap"});
        // "blue" is a colour, but a session may hold it among the items too.
        Group(DressUpLearningDataGroups::Colors, {"blue", "red"});
        Group(DressUpLearningDataGroups::Types, {"bottoms"});
        Group(DressUpLearningDataGroups::AiCloset, {"choose_something_to_wear", "pick_one", "looks_great"});
        LoadScene([&](Scene& scene) { _voiceOvers = &scene.CreateScript<DressUpVoiceOverControllerScript>("Voice"); },
                  [&](Container& container) {
                      container.BindInstance<IVoiceOverSystem>(System);
                      container.BindInstance<IMiniGameLearningAdaptivity>(Session);
                  });
        // Collects group and word in the order of reporting, and checks on each impression that
        // the word counts as heard and read but not as seen in a picture.
        EventBus::Listen(MiniGameLearningAdaptivityEvents::LanguageNodeImpression, this, [this](const BusMessage& m) {
            const auto& impression = *m.Get<LanguageNodeImpressionEntity>();
            Impressions.emplace_back(impression.LearningDataGroupIdentifier, impression.LanguageNodeContentIdentifier);
            EXPECT_TRUE(impression.Flags.AudioOutput && impression.Flags.TextOutput && !impression.Flags.ImageOutput);
        });
        // Makes the controller take up the groups set above. A test that changes a group later has
        // to call this again, as the first test does.
        VoiceOvers().ResetAdaptivityGroups();
    }

    // Replaces a group of the same identifier instead of adding a second one, so a test can
    // override what the constructor set. A node that the content lacks throws at the at() call.
    void Group(const std::string& identifier, const std::vector<std::string>& nodes) {
        auto group = std::make_shared<MiniGameInputLearningDataGroup>(identifier);
        for (const std::string& node : nodes) {
            group->AddMiniGameInputLearningDataItem({Data.Nodes.at(node)});
        }
        std::erase_if(Session.Info->InputLearningDataGroups,
                      [&](const InputGroupPtr& old) { return old->GroupIdentifier == identifier; });
        Session.Info->AddMiniGameInputLearningDataGroup(group);
    }

    DressUpVoiceOverControllerScript& VoiceOvers() { return *_voiceOvers; }

    InMemoryLearningData Data;
    RecordingVoiceOvers System;
    FixedSession Session;
    std::vector<std::pair<std::string, std::string>> Impressions;

private:
    DressUpVoiceOverControllerScript* _voiceOvers = nullptr;
};

// Impressions are expected from GetCommand itself, before anything is started, and asking twice
// for "blue" reports it twice. "blue" is put among the items here while it stays among the
// colours, which makes the order of the search visible.
TEST_F(DressUpVoiceOversTest, EachCommandMadeReportsItsWordInTheGroupThatHoldsIt) {
    Group(DressUpLearningDataGroups::Items, {"jeans", "blue"});
    VoiceOvers().ResetAdaptivityGroups();
    VoiceOvers().GetCommand(Word("blue"));
    VoiceOvers().GetCommand(Word("blue"));
    VoiceOvers().GetCommand(Word("bottoms"));
    VoiceOvers().GetCommand(Word("pick_one", false));
    // Items come before colours, so a word in both is the items'; a phrase is never looked for among the items.
    EXPECT_THAT(Impressions, ElementsAre(Pair("DressUpItems", "blue"), Pair("DressUpItems", "blue"),
                                         Pair("DressUpTypes", "bottoms"), Pair("DressUpAiCloset", "pick_one")));
    ASSERT_EQ(System.Made.size(), 4u);
    EXPECT_FALSE(System.Made[0].second->IsRunning()) << "the caller starts it";
}

// Three ways to miss: "crown" is in no group, "jeans" is an item but asked for as a phrase, and
// "beautiful" is a phrase that the closet's group does not hold. Each still yields a command that
// can be started and completes at once, so a sequence waiting for it does not hang.
TEST_F(DressUpVoiceOversTest, AWordThatTheSessionLacksIsLoggedAndGoesOnAtOnce) {
    const struct {
        DressUpVoiceOverAndWordScriptableObject Word;
    } cases[] = {{Word("crown")}, {Word("jeans", false)}, {Word("beautiful", false)}};
    for (const auto& missing : cases) {
        const CommandPtr command = VoiceOvers().GetCommand(missing.Word);
        command->Start();
        EXPECT_TRUE(command->IsComplete()) << missing.Word.VoiceOverContentIdentifier;
    }
    EXPECT_TRUE(Impressions.empty());
    EXPECT_TRUE(System.Made.empty());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "crown"));
}

/// The dialogue box, as the wardrobe speaks through it.
class DressUpDialogueTest : public DressUpVoiceOversTest {
protected:
    DressUpDialogueTest() {
        Scene& scene = *Scenes().Active();
        auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
        auto& box = Ui::AddBox(canvas, "DialogueBox");
        _text = &Ui::AddLabel(box, "Text", Place::Fill());
        auto& hintPanel = Ui::AddBox(canvas, "HintPanel");
        auto& hintItem = hintPanel.Object().AddComponent<DressUpGameHintItemScript>(
            Ui::AddImage(hintPanel, "Picture", Place::Fill()), Ui::AddLabel(hintPanel, "Word", Place::Fill()),
            Ui::AddBox(hintPanel, "Highlight").Object());
        auto& close = Ui::AddIconButton(hintPanel, "Close", Place::Fill(), "close");
        auto& game = scene.CreateScript<DressUpGameScript>("Game", DressUpGameScript::Sounds{});
        // The game and the controller are bound before Inject runs, so the container can already
        // supply them to the dialogue.
        scene.Services().BindInstance(game);
        scene.Services().BindInstance(VoiceOvers());
        _dialogue = &box.Object().AddComponent<DressUpGameDialogueScript>(DressUpGameDialogueScript::Parts{
            box.Object(), *_text, hintPanel.Object(), hintItem, close, Ui::AddBox(canvas, "Hint").Object()});
        scene.Services().Inject(*_dialogue);
        Step();
    }

    // Lists words in the order their commands were made, whether or not they were finished or
    // cancelled.
    std::vector<std::string> Voiced() const {
        std::vector<std::string> words;
        for (const auto& [word, command] : System.Made) {
            words.push_back(word);
        }
        return words;
    }

    DressUpGameDialogueScript& Dialogue() { return *_dialogue; }
    Label& Text() { return *_text; }

private:
    DressUpGameDialogueScript* _dialogue = nullptr;
    Label* _text = nullptr;
};

// The first line makes only "bottoms"; its second word waits for that command to end. The second
// line cancels it and makes "jeans" as Made[1]. Finishing the cancelled command afterwards must
// not bring out "pick_one", while finishing "jeans" makes "choose_something_to_wear" as the third
// entry.
TEST_F(DressUpDialogueTest, ALineCutOffInItsFirstWordNeverSaysItsSecond) {
    Dialogue().UpdateDialogueTextAndPlayVoiceLine({Word("bottoms"), Word("pick_one", false)}, DialogueWord::First);
    Dialogue().UpdateDialogueTextAndPlayVoiceLine({Word("jeans"), Word("choose_something_to_wear", false)},
                                                  DialogueWord::First);
    EXPECT_TRUE(System.Made[0].second->IsCancelled());
    System.Made[0].second->Finish();
    System.Made[1].second->Finish();
    EXPECT_THAT(Voiced(), ElementsAre("bottoms", "jeans", "choose_something_to_wear"));
    EXPECT_EQ(Text().Text(), "choose_something_to_wear");

    // A line of one word is said once.
    Dialogue().UpdateDialogueTextAndPlayVoiceLine({Word("looks_great", false)}, DialogueWord::First);
    // The previous line's second word was never finished, so this line also cuts in on a running
    // command. Its own end must add no further entry.
    System.Made.back().second->Finish();
    EXPECT_THAT(Voiced(), ElementsAre("bottoms", "jeans", "choose_something_to_wear", "looks_great"));
}

} // namespace
} // namespace Brindle::DressUp
