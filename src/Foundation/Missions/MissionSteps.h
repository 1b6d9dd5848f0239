#pragma once

#include "Foundation/Commands/Command.h"
#include "Foundation/Missions/Mission.h"
#include "Foundation/Tickables/SceneTickables.h"
#include "Foundation/Utils/OwnedFunction.h"

namespace Brindle {

class AudioSource;

/// Runs its action, if there is one and its owner lives, and finishes at once.
class ActionMissionStep : public MissionStep {
public:
    ActionMissionStep(Lifetime owner, std::function<void()> action);

    void Enter() override;

private:
    OwnedFunction<> _action;
};

using CallbackStep = ActionMissionStep;

/// Finishes when its command completes or fails. Leaving the step does not cancel the command.
class CommandMissionStep : public MissionStep {
public:
    explicit CommandMissionStep(CommandPtr command) : _command(std::move(command)) {}

    void Enter() override;

private:
    CommandPtr _command;
};

/// The base of the steps that the scene's registry ticks while they are entered.
class SceneTickingStep : public MissionStep, public ISceneTickable {
public:
    void Enter() override;
};

/// Waits for game time to pass.
class DelayStep : public SceneTickingStep {
public:
    explicit DelayStep(float delayTime) : _delayTime(delayTime) {}

    void Tick() override;

private:
    float _delayTime;
};

/// Plays a source and finishes when that is no longer playing.
class PlayAudioSourceStep : public SceneTickingStep {
public:
    explicit PlayAudioSourceStep(AudioSource& audioSource);

    void Enter() override;
    void Tick() override;

private:
    Handle<AudioSource> _audioSource;
};

} // namespace Brindle
