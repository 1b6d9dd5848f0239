#include "Data/Cloud/NodeStateCacheFormat.h"
#include "Data/Cloud/NodeStateStore.h"
#include "Data/Documents/ProgressAdapters.h"
#include "Platform/Backend/Embedded/BackendDatabase.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/WriteFaults.h"

#include <benchmark/benchmark.h>

namespace Brindle {
namespace {

NodeStateCacheFormat::Entries ManyStates(std::int64_t count) {
    NodeStateCacheFormat::Entries users;
    for (std::int64_t node = 0; node < count; ++node) {
        const std::string identifier = std::to_string(node);
        users["child"][identifier] = {
            .State = std::make_shared<LanguageNodeStateEntity>(identifier, KnowledgeLevelEntity(0.5f))};
    }
    return users;
}

/// What a start costs before the first game can ask for its words: the stored text back to node states.
void LoadNodeStates(benchmark::State& state) {
    const std::string stored = Crypto::ToBase64(NodeStateCacheFormat::Encode(ManyStates(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(NodeStateCacheFormat::Decode(Crypto::FromBase64(stored)));
    }
}
BENCHMARK(LoadNodeStates)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// What the frame pays when a send stores the cache; the file is written off the main thread.
void StoreNodeStates(benchmark::State& state) {
    const NodeStateCacheFormat::Entries users = ManyStates(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Crypto::ToBase64(NodeStateCacheFormat::Encode(users)));
    }
}
BENCHMARK(StoreNodeStates)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A backend on a folder of its own.
struct Backend {
    TemporaryFolder Temporary;
    DataFolder Folder{Temporary.Path()};
    WriteFaults Faults;
    BackendDatabase Database{Folder, Faults};
    DocumentTable Table{Database};

    void AddNodeStates(std::int64_t count) {
        for (std::int64_t node = 0; node < count; ++node) {
            Table.Add("Users/child/LanguageNodeStates",
                      LanguageNodeStateAdapter::Serialize({std::to_string(node), KnowledgeLevelEntity(0.5f)}));
        }
    }
};

/// The refresh that follows every start: the child's whole collection read and converted.
void RefreshNodeStates(benchmark::State& state) {
    Backend backend;
    backend.AddNodeStates(state.range(0));
    for (auto _ : state) {
        for (const DocumentSnapshot& document : backend.Table.GetAll("Users/child/LanguageNodeStates")) {
            benchmark::DoNotOptimize(LanguageNodeStateAdapter::Deserialize(document.Fields));
        }
    }
}
BENCHMARK(RefreshNodeStates)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// What the refresh does in one frame: the last page of the collection read and converted.
void RefreshNodeStatesPage(benchmark::State& state) {
    Backend backend;
    backend.AddNodeStates(state.range(0));
    const std::string collection = "Users/child/LanguageNodeStates";
    const std::vector<DocumentSnapshot> all = backend.Table.GetAll(collection);
    const std::string before = all.at(all.size() - NodeStateStore::RefreshPageSize - 1).Id;
    for (auto _ : state) {
        for (const DocumentSnapshot& document :
             backend.Table.GetPage(collection, before, NodeStateStore::RefreshPageSize)) {
            benchmark::DoNotOptimize(LanguageNodeStateAdapter::Deserialize(document.Fields));
        }
    }
}
BENCHMARK(RefreshNodeStatesPage)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A send looks up each node's document before it writes it.
void FindNodeState(benchmark::State& state) {
    Backend backend;
    backend.AddNodeStates(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(backend.Table.GetWhereEqual("Users/child/LanguageNodeStates",
                                                             LanguageNodeStateAdapter::ContentIdentifierField, "5000"));
    }
}
BENCHMARK(FindNodeState)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// Adding a run must not grow dearer with the runs before it.
void AddRun(benchmark::State& state) {
    Backend backend;
    DocumentTable& table = backend.Table;
    const DocumentMap run{{"AppVersion", "1.0.0"}, {"MiniGameId", "maze"}, {"RunData", nullptr}};
    for (std::int64_t earlier = 0; earlier < state.range(0); ++earlier) {
        table.Add("Users/child/RunHistory", run);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.Add("Users/child/RunHistory", run));
    }
}
BENCHMARK(AddRun)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brindle
