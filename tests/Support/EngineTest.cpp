/*
 * Runs one engine at a time for a test and moves it on frame by frame. Each start subscribes
 * recorders for log lines, reported failures and bus events, which fill the fixture's lists. The
 * waiting helpers step frames until their condition holds or the limit on engine time has passed.
 */
#include "Support/EngineTest.h"

#include "Engine/Core/Text.h"

namespace Brindle {

EngineTest::EngineTest() {
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The derived fixture is gone by now, so its listeners must not hear the app end.
    EndLifetime();
    StopEngine();
    // Checked after the engine has stopped, so a failure reported during shutdown counts too.
    EXPECT_THAT(_failures, ::testing::IsEmpty()) << "Nobody observed these failures";
}

// The recorded lists and the scene count carry over a restart.
void EngineTest::RestartEngine(RuntimeOptions options) {
    StopEngine();
    _runtime.emplace(options);
    Log::OnLine().Add(
        _recording, [this](LogLevel level, std::string_view text) { LogLines.push_back({level, std::string(text)}); });
    Failures::OnReported().Add(_recording,
                               [this](std::exception_ptr error) { _failures.push_back(Failures::Describe(error)); });
    EventBus::OnAnyEmit().Add(_recording, [this](const BusMessage& message) { BusEvents.emplace_back(message.Name); });
}

void EngineTest::StopEngine() {
    _runtime.reset();
}

void EngineTest::Step(int frames, double frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime->RunFrame(frameSeconds);
    }
}

void EngineTest::Advance(double seconds) {
    // Rounds up to whole frames: 0.02 seconds is 1.2 frames, so 2 run. The small subtraction keeps
    // a rounding error, such as 30.000000000000004, from costing an extra frame.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6)));
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first step, so one that already holds runs no frame.
    for (const double end = Time::RealTime() + limitSeconds; !condition(); Step()) {
        if (Time::RealTime() >= end) {
            return false;
        }
    }
    return true;
}

Scene& EngineTest::LoadScene(SceneBuilder build, Installer extraBindings) {
    const std::string name = "test_scene_" + std::to_string(++_sceneCount);
    Scenes().Register(name, build ? std::move(build) : [](Scene&) {});
    Await(Scenes().Load(name, LoadSceneMode::Single, std::move(extraBindings))->AsTask());
    return *Scenes().Active();
}

bool EngineTest::HasLogged(std::string_view part) const {
    return std::ranges::any_of(LogLines, [&](const LogLine& line) { return Contains(line.Text, part); });
}

bool EngineTest::HasLogged(LogLevel level, std::string_view part) const {
    return std::ranges::any_of(LogLines,
                               [&](const LogLine& line) { return line.Level == level && Contains(line.Text, part); });
}

} // namespace Brindle
