/*
 * Makes one kind of button act on pointer down, with its animations and sound, and sends the
 * clicks of an ordinary Button to the audio manager.
 */
#include "Foundation/UI/Buttons.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/UI/Animations/AnimationScripts.h"

namespace Brindle {

void BasicButtonScript::SetSfx(AudioClip sfx) {
    _sfx = std::move(sfx);
    PressSound.clear();
}

void BasicButtonScript::HandlePointerDown(const PointerEvent& event) {
    Control::HandlePointerDown(event);
    OnClick.Invoke();
    for (const auto& animation : Animations) {
        if (animation) {
            animation->Play();
        }
    }
    // Construct takes a pointer that may be null, and the clip may be unset.
    if (_audioManager && _sfx) {
        _audioManager->PlaySoundEffect(_sfx);
    }
}

void UniversalButtonClickSoundScript::Construct(IAudioManager& audioManager) {
    if (auto* button = Object().GetComponent<Button>()) {
        button->PressSound.clear();
        // The listener holds the manager by reference, so the manager must outlive the
        // subscription.
        button->OnClick.Add(this, [&audioManager] { audioManager.PlayButtonClickSound(); });
    }
}

} // namespace Brindle
