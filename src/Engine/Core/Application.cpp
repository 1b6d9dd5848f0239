/*
 * Keeps the app's pause, focus, quit, frame rate and development state in one State object reached
 * through Global. Pause and focus raise their events only on a real change. RequestQuit just sets
 * the flag that IsQuitRequested reports and does not raise OnQuit.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"

namespace Brindle::Application {

namespace {

struct Flag {
    void Set(bool value) {
        // The new value is stored before the listeners run, so a listener that asks sees it, and
        // setting the same value again from there raises nothing.
        if (std::exchange(Value, value) != value) {
            Failures::Guard([&] { Changed.Invoke(value); });
        }
    }

    bool Value = false;
    Event<bool> Changed;
};

struct State {
    Flag Paused;
    // Starts as true, so a first SetFocused(true) is no change.
    Flag Focused{true};
    Event<> Quit;
    bool IsQuitRequested = false;
    bool IsDevelopment = false;
    int TargetFrameRate = 60;
};

} // namespace

Event<bool>& OnPauseChanged() {
    return Global<State>().Paused.Changed;
}

bool IsPaused() {
    return Global<State>().Paused.Value;
}

void SetPaused(bool isPaused) {
    Global<State>().Paused.Set(isPaused);
}

Event<bool>& OnFocusChanged() {
    return Global<State>().Focused.Changed;
}

bool IsFocused() {
    return Global<State>().Focused.Value;
}

void SetFocused(bool isFocused) {
    Global<State>().Focused.Set(isFocused);
}

Event<>& OnQuit() {
    return Global<State>().Quit;
}

void RequestQuit() {
    Global<State>().IsQuitRequested = true;
}

bool IsQuitRequested() {
    return Global<State>().IsQuitRequested;
}

int TargetFrameRate() {
    return Global<State>().TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // A fresh State supplies the default, so 0 or -5 gives 60.
    Global<State>().TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : State().TargetFrameRate;
}

bool IsDevelopment() {
    return Global<State>().IsDevelopment;
}

void EnableDevelopment() {
    Global<State>().IsDevelopment = true;
}

} // namespace Brindle::Application
