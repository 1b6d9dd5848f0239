#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Music/Midi/MidiFilePlayer.h"

namespace Brindle::Music {

/// Holds the start button back while the instruments load, a moment at most, so that the song never starts without
/// its first notes.
class InstrumentsLoadingScript final : public Component {
public:
    InstrumentsLoadingScript(const MidiFilePlayer& midiFilePlayer, SceneObject& startButton)
        : _midiFilePlayer(midiFilePlayer), _startButton(startButton) {}

protected:
    void Awake() override { _startButton.SetActive(!_midiFilePlayer.IsSynthesizerLoading()); }

    void Update() override {
        if (!_midiFilePlayer.IsSynthesizerLoading()) {
            _startButton.SetActive(true);
            SetEnabled(false);
        }
    }

private:
    const MidiFilePlayer& _midiFilePlayer;
    SceneObject& _startButton;
};

} // namespace Brindle::Music
