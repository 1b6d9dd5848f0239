/*
 * Times one Runtime frame with ten thousand registered tickables, and reports an error if the last
 * of them missed a frame.
 */
#include "Engine/Core/Runtime.h"
#include "Foundation/Tickables/SceneTickables.h"

#include <benchmark/benchmark.h>

namespace Brindle {
namespace {

struct Counter final : Owner, ISceneTickable {
    void Tick() override { ++Ticks; }
    int Ticks = 0;
};

/// A whole frame, which must take at most 0.1 ms.
void TenThousandTickables(benchmark::State& state) {
    Runtime runtime;
    std::vector<std::unique_ptr<Counter>> counters(10'000);
    for (auto& counter : counters) {
        counter = std::make_unique<Counter>();
        SceneTickables::GetInstance().Register(counter.get());
    }
    for ([[maybe_unused]] const auto iteration : state) {
        runtime.RunFrame(1.0 / 60);
    }
    // One tick per frame is expected: after 600 iterations the last counter must read 600, or the
    // time measured was not that of whole frames.
    if (counters.back()->Ticks != state.iterations()) {
        state.SkipWithError("Not every frame ticked");
    }
}
BENCHMARK(TenThousandTickables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Brindle
