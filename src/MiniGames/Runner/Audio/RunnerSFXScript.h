#pragma once

#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Brindle {
class AudioSource;
}

namespace Brindle::Runner {

/// The runner's effects. Those with several takes play one at random, so that repeats do not tire.
class RunnerSFXScript final : public Component {
public:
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
    static void PlayOneOf(const std::vector<std::string>& takes);

    AudioSource* _nitroMiddle = nullptr;
    bool _wasNitroMiddlePlaying = false;
};

} // namespace Brindle::Runner
