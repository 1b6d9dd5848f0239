/*
 * Gives objects a sound on a button click, or one picked at random from a set. The two random
 * players gather sources on waking, and more can be added by hand. Play then draws one through
 * GetRandomItem. The language node player works the same way, but also emits an impression naming
 * the node whose audio it started.
 */
#include "MiniGameFramework/Widgets/SoundScripts.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Utils/ListUtils.h"
#include "Learning/Session/Impression.h"

namespace Brindle {

void ButtonSoundPlayScript::Awake() {
    auto& button = Object().GetOrAddComponent<Button>();
    // The button's own press sound is emptied, or a click would sound twice.
    button.PressSound.clear();
    button.OnClick.Add(&Object().GetOrAddComponent<AudioSource>(), &AudioSource::Play);
}

AudioClip RandomAudioClipContainerScript::GetRandomClip() const {
    return ListUtils::GetRandomItem(_clips);
}

void RandomChildrenAudioSourcePlayScript::Awake() {
    for (AudioSource* source : Object().GetComponentsInChildren<AudioSource>()) {
        AddAudioSource(*source);
    }
}

void RandomChildrenAudioSourcePlayScript::Play() const {
    GetRandomItem().Play();
}

void RandomChildrenAudioSourcePlayScript::AddAudioSource(AudioSource& source) {
    _audioSources.emplace_back(source);
}

AudioSource& RandomChildrenAudioSourcePlayScript::GetRandomItem() const {
    return *ListUtils::GetRandomItem(_audioSources);
}

// The method shares its name with the engine class, so the class must be written with its
// namespace here.
AudioSource& LanguageNodeAudioSourceScript::AudioSource() const {
    return Object().GetOrAddComponent<Brindle::AudioSource>();
}

void RandomChildrenLanguageNodeAudioSourceScript::Awake() {
    for (auto* source : Object().GetComponentsInChildren<LanguageNodeAudioSourceScript>()) {
        AddLanguageNodeAudioSource(*source);
    }
}

void RandomChildrenLanguageNodeAudioSourceScript::Play() const {
    // One draw serves both the sound and the report; a second draw could report a node other than
    // the one heard.
    const LanguageNodeAudioSourceScript& source = GetRandomItem();
    source.AudioSource().Play();
    EmitImpression(LanguageNodeImpressionBuilder::CreateBuilder()
                       .SetGroupIdentifier(_learningDataGroupIdentifier)
                       .SetLanguageNodeContentIdentifier(source.ContentIdentifier())
                       .SetImpressionTypes({ImpressionFlagsType::AudioOutput})
                       .BuildSuccessfulImpression());
}

LanguageNodeAudioSourceScript& RandomChildrenLanguageNodeAudioSourceScript::GetRandomItem() const {
    return *ListUtils::GetRandomItem(_sources);
}

} // namespace Brindle
