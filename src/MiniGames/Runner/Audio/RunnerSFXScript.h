#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class AudioSource;
class RandomChildrenAudioSourcePlayScript;
class Scene;
} // namespace Brindle

namespace Brindle::Runner {

/// The runner's effects. Those with several takes play one at random, so that repeats do not tire.
class RunnerSFXScript final : public Component {
public:
    RunnerSFXScript(RandomChildrenAudioSourcePlayScript& laneSwitch, RandomChildrenAudioSourcePlayScript& itemPop,
                    RandomChildrenAudioSourcePlayScript& obstacleHit, RandomChildrenAudioSourcePlayScript& fireworkBang)
        : _laneSwitch(laneSwitch), _itemPop(itemPop), _obstacleHit(obstacleHit), _fireworkBang(fireworkBang) {}

    void PlayItemCollected();
    void PlayItemWrongCollected();
    void PlayIncorrectHit();
    void PlayObstacleHitBrake();
    void PlayLaneSwitch();
    void PlayItemPop();
    void PlayNitroStart();
    void PlayNitroMiddle();
    void PlayNitroEnd();
    void StopNitroMiddle();
    void PlayTutorialStart();
    void PlayTutorialEnd();
    void PlayFireworkBang();
    /// Only the nitro's loop is held; the short effects play out.
    void Pause();
    void Resume();

private:
    void Awake() override;

    RandomChildrenAudioSourcePlayScript& _laneSwitch;
    RandomChildrenAudioSourcePlayScript& _itemPop;
    RandomChildrenAudioSourcePlayScript& _obstacleHit;
    RandomChildrenAudioSourcePlayScript& _fireworkBang;
    AudioSource* _nitroMiddle = nullptr;
    bool _wasNitroMiddlePlaying = false;
};

/// The effects' object, with a player of its own for each take of the effects that have several.
RunnerSFXScript& AddRunnerSfx(Scene& scene);

} // namespace Brindle::Runner
