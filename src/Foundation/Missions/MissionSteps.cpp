/*
 * Each Enter starts some work, and Finish follows at once, from a command's event or from a tick.
 * Listeners and tick registrations are tied to WhileEntered, so they end with the step.
 */
#include "Foundation/Missions/MissionSteps.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"

namespace Brindle {

ActionMissionStep::ActionMissionStep(Lifetime owner, std::function<void()> action)
    : _action(action ? owner : Lifetime(), action) {}

void ActionMissionStep::Enter() {
    // Taken before the action, which may itself cancel or restart the mission; the step must not
    // finish then.
    const Lifetime entered = WhileEntered();
    if (_action) {
        _action();
    }
    if (entered.IsAlive()) {
        Finish();
    }
}

void CommandMissionStep::Enter() {
    // Both listeners are added before Start, so a command that ends inside that call is still
    // heard.
    _command->OnComplete.Add(WhileEntered(), this, &CommandMissionStep::Finish);
    _command->OnFail.Add(WhileEntered(), this, &CommandMissionStep::Finish);
    _command->Start();
}

void SceneTickingStep::Enter() {
    SceneTickables::GetInstance().Register(WhileEntered(), *this);
}

void DelayStep::Tick() {
    // A delay of 1.0 with frames of 0.4 finishes on the third tick, at about -0.2.
    _delayTime -= Time::DeltaTime();
    if (_delayTime <= 0) {
        Finish();
    }
}

PlayAudioSourceStep::PlayAudioSourceStep(AudioSource& audioSource) : _audioSource(audioSource) {}

void PlayAudioSourceStep::Enter() {
    if (_audioSource) {
        _audioSource->Play();
    }
    SceneTickingStep::Enter();
}

void PlayAudioSourceStep::Tick() {
    if (!_audioSource || !_audioSource->IsPlaying()) {
        Finish();
    }
}

} // namespace Brindle
