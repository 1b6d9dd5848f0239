/*
 * Times the logging of one analytics event together with the frame that follows it. The whole app
 * is composed in a temporary folder, many untimed events bring the queues to the wanted state, and
 * then the same step is measured. Two variants differ only in settings and network.
 */
#include "App/Composition.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneLoader.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Platform/Headless/VirtualMicrophone.h"
#include "Platform/Storage/Settings.h"
#include "Services/Analytics/Analytics.h"

#include <benchmark/benchmark.h>

namespace Brindle {
namespace {

constexpr double FrameSeconds = 1.0 / 30;

enum class Queues { Local, Full };

/// One event to all four sinks in the real composition, with the frame that follows, in which the queues do their part.
void LogAnEvent(benchmark::State& state, Queues queues) {
    // Declared before the runtime and so destroyed after it, which keeps the folder there until
    // the runtime has gone.
    const TemporaryFolder folder;
    Runtime runtime({});
    Log::OnLine().Add(AppLifetime(), [] {});
    ComposeApp({.Kind = PlatformKind::Test, .DataPath = folder.Path()}, [&](Container& container) {
        container.Bind<IMicrophone, VirtualMicrophone>();
        if (queues == Queues::Full) {
            Settings& settings = container.Resolve<Settings>();
            // Set during composition, before Analytics is resolved below.
            settings.EventPrefix = settings.CustomerMessagingAddress = "http://127.0.0.1:1";
            container.Resolve<NetworkSwitch>().GoOffline();
        }
    });
    auto& analytics = Scenes().Persistent().Services().Resolve<Analytics>();
    const auto logAndStep = [&] {
        analytics.LogEventWithParam("maze_voice_input_processed",
                                    {{"word_recognized", "apple"}, {"ux_delay", 240}, {"voice_input_length", 1.25}});
        runtime.RunFrame(FrameSeconds);
    };
    // At 30 frames a second these untimed events cover 40 seconds of engine time.
    for (int event = 0; event < 1200; ++event) {
        logAndStep();
    }
    for (auto _ : state) {
        logAndStep();
    }
}

// With the iterations fixed, each variant has logged 1200 + 5000 = 6200 events by its end, so both
// are measured over the same stretch.
BENCHMARK_CAPTURE(LogAnEvent, WithDefaultSettings, Queues::Local)->Unit(benchmark::kMicrosecond)->Iterations(5000);
BENCHMARK_CAPTURE(LogAnEvent, WithBothQueuesFull, Queues::Full)->Unit(benchmark::kMicrosecond)->Iterations(5000);

} // namespace
} // namespace Brindle
