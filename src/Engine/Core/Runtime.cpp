/*
 * Brings the engine up, drives each frame through a fixed order of phases and component passes,
 * and takes everything down once. Nearly all state lives in process-wide globals; the Runtime
 * itself keeps only the quit flag.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Async/WaitQueue.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentScheduler.h"
#include "Engine/Scene/SceneLoader.h"

namespace Brindle {

namespace {

struct AppOwner : Owner {};

struct FrameEvents {
    // Indexed by the phase's value, so EndOfFrame has to stay the last phase.
    std::array<Event<>, static_cast<size_t>(FramePhase::EndOfFrame) + 1> ByPhase;
};

void Raise(FramePhase phase) {
    Failures::Guard([phase] { OnFrame(phase).Invoke(); });
}

} // namespace

Lifetime AppLifetime() {
    return Global<AppOwner>();
}

Event<>& OnFrame(FramePhase phase) {
    return Global<FrameEvents>().ByPhase[static_cast<size_t>(phase)];
}

Runtime::Runtime(RuntimeOptions options) {
    // The reset comes first because the seed below is itself stored in a global.
    ResetGlobals();
    Detail::StartThreads(options.Pacing);
    Random::Seed(options.Seed);
}

Runtime::~Runtime() {
    Quit();
    ResetGlobals();
}

void Runtime::RunFrame(double realSeconds) {
    auto& components = Global<ComponentScheduler>();
    auto& waits = Global<WaitQueue>();

    // The clocks move before anything else, so posted work and every phase of this frame read the
    // same time.
    Time::AdvanceFrame(realSeconds);
    Detail::RunPostedWork();
    Raise(FramePhase::Platform);
    Scenes().ApplyChanges();

    components.Start();
    Raise(FramePhase::Input);
    components.Update();
    Raise(FramePhase::Update);
    waits.Resume();
    Raise(FramePhase::Animation);
    components.LateUpdate();
    Raise(FramePhase::LateUpdate);
    Raise(FramePhase::Layout);
    Raise(FramePhase::Audio);
    Raise(FramePhase::EndOfFrame);
    waits.ResumeAtEndOfFrame();
    components.FreeDestroyed();
}

void Runtime::Quit() {
    // The flag is set before any handler runs, so a quit handler that calls Quit again, or the
    // destructor after an explicit Quit, returns at once.
    if (std::exchange(_hasQuit, true)) {
        return;
    }
    Failures::Guard([] { Application::OnQuit().Invoke(); });
    Scenes().UnloadAll();
    Detail::StopThreads();
    // The app's lifetime ends only after the scenes are unloaded and the threads stopped; the
    // persistent scene goes last.
    Global<AppOwner>().EndLifetime();
    Scenes().EndPersistentScene();
}

} // namespace Brindle
