#include "MiniGames/Photo/Play/PhotoCommands.h"

#include "Engine/Core/Time.h"
#include "MiniGames/Photo/Scene/ARPause.h"

namespace Brindle::Photo {

Command::Command() : _tickables(&SceneTickables::GetInstance()) {}

Command& Command::Execute() {
    _isExecuting = true;
    OnExecute();
    return *this;
}

void Command::Complete(bool success) {
    if (!_isExecuting) {
        return;
    }
    _isExecuting = false;
    UnregisterAsTickable();
    OnComplete(success);
    Completed.Invoke(success);
}

void Command::Terminate(bool success) {
    if (!_isExecuting) {
        return;
    }
    OnTerminate();
    Complete(success);
}

void Command::Tick() {
    // A registration queued in the frame of the completion still ticks once; an ended command ignores it.
    if (_isExecuting) {
        OnTick();
    }
}

void Command::RegisterAsTickable() {
    _tickables->Register(_ticks, *this);
}

// Ending the run's scope drops its entry even when the registration is still queued, so a run started and ended in
// one frame never leaves a second entry for the next run.
void Command::UnregisterAsTickable() {
    _ticks.Reset();
}

void WaitForSecondsCommand::OnExecute() {
    RegisterAsTickable();
    _startTime = Time::GameTime();
}

void WaitForSecondsCommand::OnTick() {
    if (_pauseState) {
        _startTime += Time::DeltaTime() * _pauseState->IntValue();
    }
    if (Time::GameTime() >= _startTime + Seconds) {
        Complete(true);
    }
}

} // namespace Brindle::Photo
