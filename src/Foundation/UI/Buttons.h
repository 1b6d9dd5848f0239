#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Ui/Controls/Control.h"

#include <vector>

namespace Brindle {

class AnimationScript;
class IAudioManager;

/// A button that acts as soon as the finger goes down.
///
/// No screen of ours has one yet: their buttons act on the release, so that a child can still slide off a press that
/// was not meant.
class BasicButtonScript final : public Control {
public:
    Event<> OnClick;
    std::vector<Handle<AnimationScript>> Animations;

    /// Played through the audio manager, in place of the usual press sound.
    void SetSfx(AudioClip sfx);

    void Construct(IAudioManager* audioManager) { _audioManager = audioManager; }
    void HandlePointerDown(const PointerEvent& event) override;

private:
    IAudioManager* _audioManager = nullptr;
    AudioClip _sfx;
};

/// Makes the Button on its object click through the audio manager, in place of its own press sound.
///
/// No scene carries it: a Button's own press sound is the same click as the audio manager's, played in the effects
/// group that the child's sound switch mutes, so sending it through the manager would change nothing that is heard.
class UniversalButtonClickSoundScript final : public Component {
public:
    void Construct(IAudioManager& audioManager);
};

} // namespace Brindle
