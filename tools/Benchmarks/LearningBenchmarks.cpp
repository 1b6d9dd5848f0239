/*
 * Times the two ends of a learning session, the choice of its words and the processing of its
 * results, for growing numbers of words. Both benchmarks build a game with the real learning
 * services over data in memory and start sessions through the adaptivity script. The second also
 * fills a session with impressions and hands it back.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Learning/Core/KnowledgeStrategies.h"
#include "Learning/Development/InMemoryLearningData.h"
#include "Learning/LearningInstaller.h"
#include "Learning/Selection/LanguageNodesArrayProvider.h"
#include "Learning/Selection/LanguageNodesSelectors.h"
#include "Learning/Session/LearningAdaptivityScript.h"

#include <benchmark/benchmark.h>

namespace Brindle {
namespace {

/// The real core over one adaptive group, whose words the child knows to random degrees.
class LargeGame {
public:
    // The members below are ready by now, so the learning data is already installed in the
    // container when the body adds the learning services.
    explicit LargeGame(std::int64_t wordCount) {
        _services.BindValue(WrapperMiniGamesDatabaseScriptableObject());
        InstallLearning(_services);

        std::vector<ParsedLanguageNode> words;
        // The list's own size names the next word, so names run from word0 without duplicates.
        while (std::ssize(words) < wordCount) {
            const std::string word = fmt::format("word{}", words.size());
            Data.AddWord(word);
            Data.StateOf(word)->KnowledgeLevels = KnowledgeLevelEntity(Random::Value());
            words.push_back({word, Random::Range(1, 6)});
        }
        auto selector = std::make_shared<SimpleLanguageNodesSelector>();
        selector->KnowledgeLevelThreshold = {KnowledgeLevelEntity(0.6f), {.Listening = true, .Reading = true}};
        // The at least four acquisition nodes and at most two retention nodes together make up
        // these six.
        selector->TotalDistinctTargetObjectsPerRun = 6;
        selector->MinAcquisitionNodesPerRun = 4;
        selector->MaxRetentionNodesPerRun = 2;
        Data.LearningInfos["game"] = std::make_shared<MiniGameLearningInfoEntity>(MiniGameLearningInfoEntity{
            "game",
            {{.Identifier = "Words",
              .GlobalLanguageNodesProvider = std::make_shared<LanguageNodesArrayProvider>(std::move(words)),
              .LanguageNodesSelector = selector,
              .KnowledgeLevelProcessor = std::make_shared<SimpleKnowledgeLevelProcessor>()}}});
    }

    LearningAdaptivityScript& Script() { return _services.Resolve<LearningAdaptivityScript>(); }

    // Goes through the lookup by identifier as well as the selection, so a timing of this covers
    // both.
    LearningSessionPtr StartSession() {
        return Script().CreateMiniGameLearningAdaptivityProviderByMiniGameIdentifier("game")->Provide().Result();
    }

private:
    // The order of the members matters: the runtime comes before the container, and the data comes
    // last because its initialiser needs the container. They are destroyed the other way round.
    Runtime _runtime;
    Container _services;

public:
    InMemoryLearningData& Data = InMemoryLearningData::InstallIn(_services);
};

void SelectSession(benchmark::State& state) {
    LargeGame game(state.range());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.StartSession());
    }
    // Gives the fit its size, here 1'000, 10'000 and 100'000 words.
    state.SetComplexityN(state.range());
}
BENCHMARK(SelectSession)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity();

void ProcessImpressions(benchmark::State& state) {
    LargeGame game(state.range());
    const LearningSessionPtr session = game.StartSession();
    // Takes every node in the data, not just those the session chose, so that the work grows with
    // the benchmark's argument instead of staying at a run's few targets.
    for (const auto& [word, node] : game.Data.Nodes) {
        session->OutputLearningInfo.OutputLearningDataGroups.front().OutputLearningDataItems.push_back(
            {node, DateTime(), {.AudioOutput = true}, ImpressionResultType::Success});
    }
    for (auto _ : state) {
        game.Script().OnMiniGameSessionFinished("game", session).Result();
        // Keeps the history from growing from one iteration to the next, which would make later
        // ones differ from earlier ones. The clearing itself is inside the timing.
        game.Data.History.clear();
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(ProcessImpressions)->RangeMultiplier(10)->Range(100, 10'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace Brindle
