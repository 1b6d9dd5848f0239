/*
 * Feeds the adaptivity script JSON sources in a freshly loaded scene and checks which words the
 * group holds after each restart. Use puts a new script in place, so a case that calls it twice
 * starts over, while repeated Restart calls on one script show what carries over between sessions.
 * The simplified JSON gives the starting words, and a progression, a snapshot or requested nodes
 * then change them.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "MiniGameFramework/Development/Harness/SingleGameLearningAdaptivityScript.h"
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;

// The middle entry matches no language node and is missing from every expected list, so an unknown
// word is skipped rather than failing the restart.
constexpr char Simplified[] =
    R"({"learningdatagroups": [{"identifier": "Objects", "LanguageNodes": ["cat", "no such word", "dog"]}]})";

class SingleGameLearningTest : public EngineTest {
protected:
    SingleGameLearningTest() { Services().BindValue(LoadLanguageNodeAssets()); }

    void Use(SingleGameLearningSources sources) {
        LoadScene([&](Scene& scene) {
            Script = scene.CreateScript<SingleGameLearningAdaptivityScript>("Learning", sources);
        });
    }
    std::vector<std::string> Restart(std::vector<LanguageNodeRequest> requests = {}) {
        // Result() passes on an exception from the restart, which the throwing cases below rely
        // on.
        Script->RestartAdaptivitySession(std::move(requests)).Result();
        std::vector<std::string> words;
        for (const auto& [node] :
             Script->GetInputLearningInfo()->GetLearningDataGroupByIdentifier("Objects")->LearningDataItems) {
            words.push_back(node->ContentIdentifier);
        }
        return words;
    }

    Handle<SingleGameLearningAdaptivityScript> Script;
};

TEST_F(SingleGameLearningTest, RequestedNodesTakeThePlaceOfOthersUntilTheNextRestart) {
    Use({.Simplified = Simplified});
    // The group starts as cat, dog; cow is appended and cat gives way. The request for a group
    // that does not exist has no effect.
    EXPECT_THAT(Restart({{"Objects", "cow"}, {"Elsewhere", "pig"}}), ElementsAre("dog", "cow"));
    EXPECT_THAT(Restart({{"Objects", "cat"}}), ElementsAre("cat", "cat"));
    EXPECT_THAT(Restart(), ElementsAre("cat", "dog"));
}

TEST_F(SingleGameLearningTest, AProgressionReplacesTheOldestNodesWithOnesThatTheGroupLacks) {
    const auto progression = [](int amount) {
        return fmt::format(
            R"({{"LearningDataGroups": [{{"Identifier": "Objects", "AmountToReplace": {}, "LanguageNodes": ["cat", "dog", "cow"]}}]}})",
            amount);
    };
    Use({.Simplified = Simplified, .Progression = progression(1)});
    EXPECT_THAT(Restart(), ElementsAre("cat", "dog"));
    // With an amount of 1, cat leaves and cow, the one listed word that the group lacks, joins at
    // the end. Next dog leaves and cat returns.
    EXPECT_THAT(Restart(), ElementsAre("dog", "cow"));
    EXPECT_THAT(Restart(), ElementsAre("cow", "cat"));

    Use({.Simplified = Simplified, .Progression = progression(2)});
    Restart();
    // Two words should be replaced, but beside cat and dog the list offers only cow.
    EXPECT_THROW(Restart(), std::out_of_range);
}

TEST_F(SingleGameLearningTest, ASnapshotWinsAndAMalformedOneFailsTheRestart) {
    // Both sources are set, yet only the snapshot's pig comes out.
    Use({.Snapshot = DumpJson(Assets::GetJson("harness/snapshot_to_paste.json")), .Simplified = Simplified});
    EXPECT_THAT(Restart(), ElementsAre("pig"));
    EXPECT_EQ(Script->GetInputLearningInfo()->GetLanguageNodeByGroupAndContentIdentifiers("Objects", "pig")->Priority,
              INT_MAX);

    Use({.Snapshot = "{}"});
    EXPECT_ANY_THROW(Restart());
    EXPECT_FALSE(Script->HasAdaptivity());
}

TEST_F(SingleGameLearningTest, EveryShippedGameGetsWordsForEachOfItsGroups) {
    const auto games = LoadLearningInfoAssets();
    for (const auto& game : games.MiniGameLearningInfos) {
        Use({.Simplified = SingleGameLearningSources::SimplifiedFrom(game)});
        Script->RestartAdaptivitySession().Result();
        for (const InputGroupPtr& group : Script->GetInputLearningInfo()->InputLearningDataGroups) {
            EXPECT_FALSE(group->LearningDataItems.empty()) << game.Identifier << " " << group->GroupIdentifier;
        }
    }
    Use({.Simplified =
             SingleGameLearningSources::SimplifiedFrom(*games.GetMiniGameLearningInfoByIdentifier("arphoto"))});
    EXPECT_THAT(Restart(), ::testing::UnorderedElementsAre("cat", "dog", "duck", "cow", "pig"));
}

} // namespace
} // namespace Brindle
