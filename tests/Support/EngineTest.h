#pragma once

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brindle {

/// A running engine on the virtual clock. The fixture is an Owner, so a test can listen with `this` and have coroutine
/// methods. A failure that nobody observed fails the test, unless the test takes it with TakeFailures.
class EngineTest : public ::testing::Test, public Owner {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the app and starts a fresh engine, as a new process would.
    void RestartEngine(RuntimeOptions options = {});

    /// Ends the app. A fixture calls this in its destructor if the app refers to the fixture's members.
    void StopEngine();

    void Step(int frames = 1, double frameSeconds = FrameSeconds);
    void Advance(double seconds);

    /// Steps until the condition holds. Answers false if it does not within the limit.
    bool AdvanceUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Steps until the task is done, and gives its result or throws its error.
    template <class T>
    T Await(Task<T> task, double limitSeconds = 30) {
        AdvanceUntil([&] { return task.IsDone(); }, limitSeconds);
        return task.Result();
    }

    /// The app-wide container.
    Container& Services() { return Scenes().Persistent().Services(); }

    /// Loads a scene made by `build` in place of the present one, and runs its first frame.
    Scene& LoadScene(SceneBuilder build = {}, Installer extraBindings = {});

    bool HasLogged(std::string_view part) const;
    bool HasLogged(LogLevel level, std::string_view part) const;
    std::vector<std::string> TakeFailures() { return std::exchange(_failures, {}); }

    struct LogLine {
        LogLevel Level;
        std::string Text;
    };
    std::vector<LogLine> LogLines;

    /// The name of every bus event so far.
    std::vector<std::string> BusEvents;

private:
    std::vector<std::string> _failures;
    Owner _recording;
    std::optional<Runtime> _runtime;
    int _sceneCount = 0;
};

} // namespace Brindle
