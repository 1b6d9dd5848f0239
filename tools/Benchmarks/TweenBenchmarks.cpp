/*
 * Times a Runtime frame that advances a thousand endless tweens, half of them moving an object and
 * half scaling one.
 */
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneLoader.h"

#include <benchmark/benchmark.h>

namespace Brindle {
namespace {

void ThousandTweens(benchmark::State& state) {
    Runtime runtime;
    for (int index = 0; index < 1000; ++index) {
        SceneObject& object = Scenes().Persistent().CreateObject("Moving");
        // Durations run from 1 s to 1.999 s (index 500 gives 1.5 s), which spreads the turning
        // points over different frames.
        const float seconds = 1 + static_cast<float>(index) / 1000;
        (index % 2 == 0 ? Tweens::LocalMove(object, Vec2(5, 5), seconds) : Tweens::Scale(object, 2, seconds))
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    for ([[maybe_unused]] auto frame : state) {
        runtime.RunFrame(1.0 / 60);
    }
}
BENCHMARK(ThousandTweens)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Brindle
