#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Brindle {

class AudioSource;

/// Plays the audio source of its object on each click of that object's button, in place of the button's own sound.
class ButtonSoundPlayScript final : public Component {
private:
    void Awake() override;
};

/// Clips to choose from.
class RandomAudioClipContainerScript final : public Component {
public:
    explicit RandomAudioClipContainerScript(std::vector<AudioClip> clips) : _clips(std::move(clips)) {}

    AudioClip GetRandomClip() const;

private:
    std::vector<AudioClip> _clips;
};

/// Plays one of the audio sources that are on and below its object when it wakes.
class RandomChildrenAudioSourcePlayScript final : public Component {
public:
    void Play() const;
    void AddAudioSource(AudioSource& source);
    AudioSource& GetRandomItem() const;

private:
    void Awake() override;

    std::vector<Handle<AudioSource>> _audioSources;
};

/// Says which language node the audio source of its object speaks.
class LanguageNodeAudioSourceScript final : public Component {
public:
    explicit LanguageNodeAudioSourceScript(std::string contentIdentifier)
        : _contentIdentifier(std::move(contentIdentifier)) {}

    const std::string& ContentIdentifier() const { return _contentIdentifier; }
    Brindle::AudioSource& AudioSource() const;

private:
    std::string _contentIdentifier;
};

/// Speaks one of the language nodes that are on and below its object when it wakes, and reports that it was heard.
class RandomChildrenLanguageNodeAudioSourceScript final : public Component {
public:
    explicit RandomChildrenLanguageNodeAudioSourceScript(std::string learningDataGroupIdentifier)
        : _learningDataGroupIdentifier(std::move(learningDataGroupIdentifier)) {}

    void Play() const;
    void AddLanguageNodeAudioSource(LanguageNodeAudioSourceScript& source) { _sources.emplace_back(source); }
    LanguageNodeAudioSourceScript& GetRandomItem() const;

private:
    void Awake() override;

    std::string _learningDataGroupIdentifier;
    std::vector<Handle<LanguageNodeAudioSourceScript>> _sources;
};

} // namespace Brindle
