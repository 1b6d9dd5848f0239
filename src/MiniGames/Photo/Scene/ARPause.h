#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <utility>

namespace Brindle {
class IPauseComponent;
class IVoiceOverSystem;
} // namespace Brindle

namespace Brindle::Photo {

/// 1 while the game is paused. Waits, ticks and the bubble read it.
class PauseStateScript final : public Component {
public:
    int IntValue() const { return _value; }
    bool BoolValue() const { return _value > 0; }
    void SetBoolValue(bool isPaused) {
        if (std::exchange(_value, isPaused ? 1 : 0) != _value) {
            OnChanged.Invoke(isPaused);
        }
    }

    /// For what runs on game time but must stand still with the game.
    Event<bool> OnChanged;

private:
    int _value = 0;
};

/// Freezes the voice and the game's waits while the pause screen shows.
class ARPauseScreenScript final : public Component {
public:
    void Construct(IPauseComponent& pauseScreen, IVoiceOverSystem& voSystem, PauseStateScript& pauseState);

private:
    void OnEnable() override;
    void Pause();
    void Resume();

    IPauseComponent* _pauseScreen = nullptr;
    IVoiceOverSystem* _voSystem = nullptr;
    PauseStateScript* _pauseState = nullptr;
};

} // namespace Brindle::Photo
