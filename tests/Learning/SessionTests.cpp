/*
 * Follows a learning session from start to finish: a provider picks the words, the game registers
 * impressions, and the finish event makes the script update, save and send the levels. The fixture
 * offers a game "maze" with three words, and its helpers cover each stage, with Play running them
 * all. Later tests cover predefined runs, prompts and whole series of sessions over the real
 * content. The parser tests at the end check how the group JSON is read and refused.
 */
#include "Foundation/Games/SharedEvents.h"
#include "Learning/Core/LearningDataGroupParser.h"
#include "Learning/LearningTest.h"
#include "Learning/Selection/LanguageNodesArrayProvider.h"
#include "Learning/Selection/LanguageNodesSelectors.h"
#include "Learning/Session/ImpressionEventStep.h"

namespace Brindle {
namespace {

using namespace testing;
using enum ImpressionFlagsType;

// Returns the unfinished builder, so the caller decides between success and failure. The default
// group is the one GroupJson names.
LanguageNodeImpressionBuilder Met(const std::string& word, std::vector<ImpressionFlagsType> channels = {AudioInput},
                                  const std::string& group = "Words") {
    return LanguageNodeImpressionBuilder::CreateBuilder()
        .SetGroupIdentifier(group)
        .SetLanguageNodeContentIdentifier(word)
        .SetImpressionTypes(channels);
}

class Session : public LearningTest {
protected:
    Session() {
        for (const char* word : {"apple", "ball", "cat"}) {
            Data.AddWord(word);
        }
        Data.AddGame("maze", GroupsText({GroupJson({"apple", "ball", "cat"})}));
    }

    // Each call makes a new provider, so changes to the data or the run count between two calls
    // take effect.
    LearningSessionPtr Start(std::vector<LanguageNodeRequest> requests = {}, const std::string& game = "maze") {
        const auto provider = Script().CreateMiniGameLearningAdaptivityProviderByMiniGameIdentifier(game);
        return Await(provider->Provide(std::move(requests)));
    }

    // Goes through the global event handler, the way a game reports its end, instead of calling
    // the script directly.
    void Finish(const LearningSessionPtr& session, const std::string& game = "maze") {
        Services().Resolve<IGlobalMiniGameEventHandler>().SendEvent(
            game, CommonMiniGamesLocalEvents::MiniGameSessionFinished, session);
    }

    void Play(const ImpressionList& impressions) {
        const LearningSessionPtr session = Start();
        for (const LanguageNodeImpressionEntity& impression : impressions) {
            session->RegisterImpression(impression);
        }
        Finish(session);
    }

    static Words WordsOf(const LearningSessionPtr& session, const std::string& group = "Words") {
        Words words;
        for (const auto& [node] :
             session->InputLearningInfo->GetLearningDataGroupByIdentifier(group)->LearningDataItems) {
            words.push_back(node->ContentIdentifier);
        }
        return words;
    }
};

TEST_F(Session, OutcomesCompoundMoveOnlyTheirSkillsAndAreSent) {
    // Apple succeeds twice and ball fails once. The last two are to be dropped: "words" is not the
    // group "Words", as case matters, and "dog" is not a word of the data.
    Play({Met("apple").BuildSuccessfulImpression(), Met("apple", {AudioInput, TextOutput}).BuildSuccessfulImpression(),
          Met("ball", {AudioOutput, ImageOutput, TextInput}).BuildFailureImpression(),
          Met("cat", {AudioInput}, "words").BuildSuccessfulImpression(), Met("dog").BuildSuccessfulImpression()});

    // Reads the levels that were sent, not the stored ones, so the sending is checked as well.
    const auto skills = [&](const std::string& word) {
        const KnowledgeLevelEntity sent = Data.SentLevels.at(word);
        return std::vector{sent.Listening, sent.Speaking, sent.Reading, sent.Writing, sent.Understanding};
    };
    // A success adds 0.2 of what is missing to 1: Speaking goes 0.2, 0.36, 0.488. Only the second
    // impression has TextOutput, so Reading stops at 0.36.
    EXPECT_THAT(skills("apple"), Pointwise(FloatEq(), {0.2f, 0.488f, 0.36f, 0.2f, 0.2f}));
    // A failure takes off a fifth, 0.2 to 0.16, for the skills behind the three channels:
    // Listening, Understanding and Writing.
    EXPECT_THAT(skills("ball"), Pointwise(FloatEq(), {0.16f, 0.2f, 0.2f, 0.16f, 0.16f}));
    EXPECT_EQ(Data.SentLevels.size(), 2u);

    // Two impressions of apple and one of ball; the dropped ones leave no trace in the history.
    ASSERT_EQ(Data.History.size(), 3u);
    EXPECT_EQ(Data.History[0].LearningType, ImpressionLearningType::Explicit);
    const auto& statistics = Data.LearningInfos["maze"]->LearningDataGroups[0].InitialImpressionsesStatisticProvider;
    // Counts channels, not impressions: both of apple's had AudioInput, one also had TextOutput.
    EXPECT_EQ(Await(statistics->Provide({Core(), Data.Nodes["apple"]})),
              (ImpressionsStatistic{.TextOutputNumber = 1, .AudioInputNumber = 2}));
}

TEST_F(Session, StaysBusyWhileSavingAndStillSendsAfterAFailure) {
    TaskSource<> saving;
    // Only the save of ball is held open; the others complete at once.
    Data.BeforeSave = [&](const LanguageNodeStateEntity& state) {
        return state.ContentIdentifier == "ball" ? saving.GetTask() : CompletedTask();
    };
    Play({Met("apple").BuildSuccessfulImpression(), Met("ball").BuildSuccessfulImpression(),
          Met("cat").BuildSuccessfulImpression()});
    // Several frames pass and the script must still report that it is busy, because the save has
    // not ended.
    Step(3);
    EXPECT_TRUE(Script().IsProcessingMiniGameOutput());

    saving.SetError(std::runtime_error("disk full"));
    Step();
    EXPECT_FALSE(Script().IsProcessingMiniGameOutput());
    // Nodes are handled one after another. Apple was saved before the error and is still sent,
    // while cat, behind ball, is never reached and keeps its 0.2.
    EXPECT_THAT(Data.SentLevels, ElementsAre(Key("apple")));
    EXPECT_EQ(Levels("cat").Speaking, 0.2f);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "disk full"));
}

TEST_F(Session, IgnoresOtherEventsAndOutcomesWithoutNodeOrGroup) {
    const LearningSessionPtr session = Start();
    session->RegisterImpression(Met("apple").BuildSuccessfulImpression());
    // In turn a wrong event name, a payload that is no session, and a null session. None of them
    // may use up the real session, which is finished further down.
    Script().SendEvent("maze", "game_session_finished", session);
    Script().SendEvent("maze", CommonMiniGamesLocalEvents::MiniGameSessionFinished, 5);
    Finish(nullptr);
    EXPECT_THAT(Data.History, IsEmpty());

    auto& groups = session->OutputLearningInfo.OutputLearningDataGroups;
    // emplace_back returns the new copy, so only that one is renamed. Its outcome for apple must
    // not count a second time.
    groups.emplace_back(groups[0]).GroupIdentifier = "Unknown";

    // Indexed afresh, since growing the list may have moved its elements. The added item has no
    // node.
    groups[0].OutputLearningDataItems.emplace_back();
    Finish(session);
    EXPECT_EQ(Data.History.size(), 1u);
    // One success only, 0.2 to 0.36; two would give 0.488.
    EXPECT_FLOAT_EQ(Data.SentLevels["apple"].Speaking, 0.36f);
}

TEST_F(Session, OffersOnlyNodesThatExistAreVisibleAndSuitTheVersion) {
    Data.AddWord("hidden")->Visibility = VisibilityType::Disabled;
    Data.AddWord("future")->AppVersionRange.Min = "1.0.1";
    // Bounds are inclusive and "1.0" sorts before "1.0.0", so a running version such as 1.0.0 is
    // too old for "future" and too new for "past".
    Data.AddWord("past")->AppVersionRange = {.Max = "1.0"};
    Json phrases = GroupJson({"cat", "hidden", "ghost", "future", "past", "apple"});
    phrases["Identifier"] = "Phrases";
    phrases["LanguageNodesSelector"] = {{"Type", "AsIsLanguageNodesSelector"}};
    // Takes the place of the game that the fixture added under the same name.
    Data.AddGame("maze", GroupsText({GroupJson({"apple"}), phrases}));

    // A request pairs a group with a word. Ball is not listed in "Words" but exists, so it is
    // offered, ahead of the listed apple; "phantom" does not exist and only causes a warning.
    const LearningSessionPtr session = Start({{"Words", "phantom"}, {"Words", "ball"}, {"Phrases", "ball"}});
    EXPECT_THAT(WordsOf(session), ElementsAre("ball", "apple"));
    // The as-is selector keeps the listed order and takes no notice of the request for ball.
    EXPECT_THAT(WordsOf(session, "Phrases"), ElementsAre("cat", "apple"));
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "ghost"));
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "phantom"));
    // Looking up a missing word must not create a state for it.
    EXPECT_FALSE(Data.States.contains("ghost"));
    EXPECT_TRUE(session->Connections->IsPropertyOf("red", "apple"));
}

TEST_F(Session, FirstRunsArePredefinedOnlyForGamesThatCountThemAndThatTheHubKnows) {
    const auto runs = std::make_shared<MazeUserAppDataEntity>();
    // Without app data there is no run count, so the usual selection gives all three words.
    EXPECT_THAT(WordsOf(Start()), SizeIs(3));
    Data.AppDataByGame = {{"maze", runs}, {"chess", runs}};
    // With the run count at its start, maze offers only the word of the first priority, although
    // the total is 3.
    EXPECT_THAT(WordsOf(Start()), ElementsAre("apple"));
    Data.AddGame("chess", GroupsText({GroupJson({"apple", "ball", "cat"})}));
    // Chess has the same run data and the same words, yet gets the usual selection.
    EXPECT_THAT(WordsOf(Start({}, "chess")), SizeIs(3));
    // The map shares this object, so the change is seen at once; by run 9 the predefined runs are
    // over.
    runs->NumberOfRun = 9;
    EXPECT_THAT(WordsOf(Start()), SizeIs(3));
}

TEST_F(Session, SupportFadesAsTheHighestFlaggedSkillRises) {
    using enum LanguageNodePromptType;
    const auto provider = Start()->PromptsTypeProvider;
    const auto promptFor = [&](KnowledgeLevelFlags flags) {
        return Await(provider->ProvidePromptType(Data.Nodes["apple"], flags));
    };
    // Listening stays at 0.2, so Speaking is the highest flagged skill throughout. The upper
    // bounds belong to the lower step: 0.45 still fades the image and 0.8 still shows text, while
    // 0.46 and 0.81 move on.
    for (const auto& [speaking, type] : {std::pair{0.2f, ImageTextVoiceOver},
                                         {0.3f, FadeImageTextVoiceOver},
                                         {0.45f, FadeImageTextVoiceOver},
                                         {0.46f, TextVoiceOver},
                                         {0.8f, TextVoiceOver},
                                         {0.81f, VoiceOver}}) {
        Levels("apple").Speaking = speaking;
        EXPECT_EQ(promptFor({.Listening = true, .Speaking = true}), type) << speaking;
    }
    // Speaking is at 0.81 by now but not flagged, so Listening at 0.2 decides. With no flags at
    // all the fullest support is given.
    EXPECT_EQ(promptFor({.Listening = true}), ImageTextVoiceOver);
    EXPECT_EQ(promptFor({}), ImageTextVoiceOver);
}

TEST_F(Session, AMissionStepReportsItsImpressionOnTheBus) {
    LoadScene();
    ImpressionList heard;
    EventBus::Listen("language_node_impression", this,
                     [&](const BusMessage& message) { heard.push_back(*message.Get<LanguageNodeImpressionEntity>()); });
    const LanguageNodeImpressionEntity impression = Met("apple").BuildFailureImpression();
    const auto mission = std::make_shared<Mission>();
    mission->Add<ImpressionEventStep>(impression).StartMission();
    // No frame is stepped in between: the step reports and ends within StartMission.
    EXPECT_THAT(heard, ElementsAre(impression));
    EXPECT_TRUE(mission->IsFinished());
}

TEST_F(Session, EveryGameOfTheContentGetsFullSessionsFromItsFirstRunOn) {
    Data.LoadContent();
    // One run counter serves all games and is set back to 0 for each of them by the loop below.
    const auto runs = std::make_shared<MazeUserAppDataEntity>();
    for (const auto& [game, info] : Data.LearningInfos) {
        Data.AppDataByGame[game] = runs;
        for (runs->NumberOfRun = 0; runs->NumberOfRun < 4; ++runs->NumberOfRun) {
            const LearningSessionPtr session = Start({}, game);
            for (const MiniGameLearningDataGroup& group : info->LearningDataGroups) {
                // The cast also matches selectors derived from the simple one. Those must reach
                // their total; for other kinds one word is enough.
                const auto* adaptive = dynamic_cast<SimpleLanguageNodesSelector*>(group.LanguageNodesSelector.get());
                EXPECT_GE(std::ssize(WordsOf(session, group.Identifier)),
                          adaptive ? adaptive->TotalDistinctTargetObjectsPerRun : 1)
                    << game << " " << group.Identifier;
            }
        }
    }
    // A selector that has to fill a shortfall warns, as does a listed word that does not exist, so
    // silence means that the content is complete.
    EXPECT_FALSE(HasLogged(LogLevel::Warning, ""));
}

TEST_F(Session, OverThirtySessionsLearntWordsGiveWayAndMissedOnesComeBack) {
    Data.LoadContent();
    const auto runs = std::make_shared<MazeUserAppDataEntity>();
    Data.AppDataByGame["maze"] = runs;
    // This session is never finished, so it changes no levels and only names the two words to
    // follow.
    const Words firstRun = WordsOf(Start({}, "maze"), "SignObjects");
    const std::string hard = firstRun[0];
    const std::string easy = firstRun[1];

    std::map<std::string, int> sessionsWith;
    // The loop plays the game's part and counts the runs itself, so the series passes from the
    // predefined runs into the usual selection.
    for (; runs->NumberOfRun < 30; ++runs->NumberOfRun) {
        const LearningSessionPtr session = Start();
        const Words words = WordsOf(session, "SignObjects");
        // Each session must have as many words as the first, and no word twice.
        ASSERT_EQ(std::set(words.begin(), words.end()).size(), firstRun.size());
        for (const std::string& word : words) {
            ++sessionsWith[word];
            const LanguageNodeImpressionBuilder said = Met(word, {AudioInput}, "SignObjects");
            // The hard word always fails and every other word always succeeds, once in each
            // session that offers it.
            session->RegisterImpression(word == hard ? said.BuildFailureImpression()
                                                     : said.BuildSuccessfulImpression());
        }
        Finish(session);
    }
    // Above 0.6 a word counts as known and competes for retention places. With the coefficients of
    // GroupJson four successes would do: 0.36, 0.488, 0.59, 0.67.
    EXPECT_GE(Data.SentLevels[easy].Speaking, 0.6f);
    EXPECT_LT(Data.SentLevels[hard].Speaking, 0.05f);
    // The missed word stays new and must return in at least 24 of the 30 sessions, the learnt one
    // in at most half of them. Their gap shows that the levels feed back into the selection.
    EXPECT_GE(sessionsWith[hard], 24);
    EXPECT_LE(sessionsWith[easy], 15);
    EXPECT_GE(sessionsWith.size(), 24u);
}

using GroupsParser = EngineTest;

TEST_F(GroupsParser, ReadsPrioritiesAndThresholds) {
    // The repeated "a" shows the difference between the two forms: a plain list keeps both, the
    // prioritized one only the first.
    Json listed = GroupJson({"a", "b", "a"});
    Json prioritized = listed;
    prioritized["GlobalLanguageNodesProvider"]["LanguageNodesPrioritized"] =
        ParseJson(R"([{"Id": "a", "Priority": 7}, {"Id": "b", "Priority": "5"}, {"Id": "a", "Priority": 1}])");
    // Type 3 is Reading with a level of its own. The entry from GroupJson gives none, so Speaking
    // gets 0.6.
    prioritized["LanguageNodesSelector"]["KnowledgeLevelThresholdSet"].push_back(
        {{"KnowledgeLevelFlagsType", 3}, {"KnowledgeLevel", 0.3}});
    const auto groups = LearningDataGroupParser::ParseLearningDataGroups(GroupsText({listed, prioritized}));

    const auto nodesOf = [&](int index) {
        // Casting to a reference throws if the parser made another kind of provider, so a wrong
        // type cannot pass unnoticed.
        return dynamic_cast<LanguageNodesArrayProvider&>(*groups.at(index).GlobalLanguageNodesProvider).ParsedNodes();
    };
    // In a plain list the place is the priority, counted from 1.
    EXPECT_THAT(nodesOf(0), ElementsAre(FieldsAre("a", 1), FieldsAre("b", 2), FieldsAre("a", 3)));
    // The prioritized list wins over the plain one that is also present. The priority "5" is
    // accepted as text, and the second "a" is logged and dropped, so 7 stands.
    EXPECT_THAT(nodesOf(1), ElementsAre(FieldsAre("a", 7), FieldsAre("b", 5)));
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Node with content id a already parsed"));

    const auto threshold =
        dynamic_cast<SimpleLanguageNodesSelector&>(*groups[1].LanguageNodesSelector).KnowledgeLevelThreshold;
    EXPECT_THAT(threshold.KnowledgeLevelFlags, FieldsAre(false, true, true, false, false));
    EXPECT_EQ(threshold.KnowledgeLevel.Speaking, 0.6f);
    EXPECT_EQ(threshold.KnowledgeLevel.Reading, 0.3f);
}

TEST_F(GroupsParser, NamesEachMistakeAndChangesNothing) {
    // Each row gives the place to overwrite, the new value and a piece of the expected message.
    // Strategy and learning type names are case-sensitive, and 99999999999 does not fit a 32-bit
    // id. Index 1 of the thresholds is one past the only entry, so it adds a second one.
    const std::tuple<const char*, const char*, const char*> mistakes[] = {
        {"/LanguageNodesSelector/Type", R"("simpleLanguageNodesSelector")", "unknown strategy \"simple"},
        {"/KnowledgeLevelProcessor/Type", R"("Magic")", "unknown strategy \"Magic"},
        {"/GlobalLanguageNodesProvider", "{}", "'Type' not found"},
        {"/GlobalLanguageNodesProvider/LanguageNodesPrioritized", R"([{"Id": "a", "Priority": 1.5}])", "Priority"},
        {"/LearningType", R"("explicit")", "unknown learning type"},
        {"/ExternalId", "99999999999", "ExternalId"},
        {"/LanguageNodesSelector/KnowledgeLevelThresholdSet/1", R"({"KnowledgeLevelFlagsType": 0})", "not a skill"},
        {"/LanguageNodesSelector/KnowledgeLevelThresholdSet/1", R"({"KnowledgeLevelFlagsType": 2})", "two thresholds"}};
    MiniGameLearningInfoEntity info;
    const std::string good = GroupsText({GroupJson({"a"})});
    // A good text is loaded first, so that there is something a failed call could damage.
    info.SetLearningDataGroups(good);
    for (const auto& [place, value, reason] : mistakes) {
        Json bad = GroupJson({"a"});
        bad[Json::json_pointer(place)] = ParseJson(value);
        // The valid group "b" comes first: the message must count from 1 and name group 2, and "b"
        // must not be kept when its neighbour fails.
        EXPECT_THAT([&] { info.SetLearningDataGroups(GroupsText({GroupJson({"b"}), bad})); },
                    ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("group 2"), HasSubstr(reason))));
    }
    for (const char* text : {"", "{", "[]", "{}", R"({"LearningDataGroups": 3})"}) {
        EXPECT_THROW(info.SetLearningDataGroups(text), std::invalid_argument) << text;
    }
    // After all the failures both the text and the parsed groups are still those of the good call,
    // so parsing has to finish before anything is replaced.
    EXPECT_EQ(info.LearningDataGroupsJson, good);
    EXPECT_EQ(info.LearningDataGroups.size(), 1u);
}

} // namespace
} // namespace Brindle
