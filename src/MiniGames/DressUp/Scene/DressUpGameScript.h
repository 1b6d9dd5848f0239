#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle::DressUp {

/// What the wardrobe is doing, which decides what presses and hints may do.
enum class GameState { Waiting, Normal, Tutorial, Hint };

/// Holds the game state and plays the wardrobe's click sounds.
class DressUpGameScript final : public Component {
public:
    struct Sounds {
        std::vector<AudioClip> Clicks;
        std::vector<AudioClip> WrongClicks;
        std::vector<AudioClip> SuccessClicks;
    };

    explicit DressUpGameScript(Sounds sounds) : _sounds(std::move(sounds)) {}

    /// One value for the whole process, so that it outlives the scene.
    static GameState CurrentGameState;

    /// A click that comes while another still plays is dropped.
    void PlayClickSound();
    void PlayWrongClickSound();
    void PlaySuccessClickSound();

private:
    Sounds _sounds;
    bool _clickSoundIsPlaying = false;
};

} // namespace Brindle::DressUp
