#pragma once

#include "Engine/Audio/AudioGroup.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"

#include <array>
#include <map>
#include <optional>

namespace Brindle {

enum class PlaybackState { Playing, Paused, Ended };

/// One play of one clip. Whoever started it changes these fields, and the mixer follows at the end of the frame.
struct Playback {
    AudioClip Clip;
    AudioGroup Group = AudioGroup::Effects;
    float Volume = 1.0f;
    float VolumeScale = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    PlaybackState State = PlaybackState::Playing;
    double Position = 0.0;
    /// Set after moving Position by hand.
    bool HasJumped = false;
};

/// Moves every playback along the engine's clock, and mirrors them in a mixer if there is an output. Without one,
/// which is how it starts, nothing is decoded or mixed. While the app is paused, all sounds wait. Reach it with
/// `Global<AudioSystem>()`.
class AudioSystem : public Owner {
public:
    AudioSystem();

    /// Replaces the output, or with null removes it. Sounds under way go on from where they are.
    void SetOutput(std::unique_ptr<IAudioOutput> output);

    void Add(std::shared_ptr<Playback> playback);
    /// Heard by whoever needs to know what sounds and when, such as a recording that is checked afterwards.
    Event<const Playback&>& OnAdded() { return _added; }
    /// Loads a clip once, and keeps it.
    const AudioClip& KeptClip(std::string_view path);

    void SetDecibels(AudioGroup group, float decibels);
    float Decibels(AudioGroup group) const;

private:
    struct Entry {
        std::shared_ptr<Playback> Sound;
        std::optional<AudioMixer::TrackId> Track;
    };

    void Advance(double seconds);
    void UpdateMixer();
    void UpdateTrack(Entry& entry);
    float Gain(AudioGroup group) const;

    std::vector<Entry> _entries;
    std::map<std::string, AudioClip, std::less<>> _keptClips;
    std::array<float, 4> _decibels{};
    Event<const Playback&> _added;
    std::unique_ptr<AudioMixer> _mixer;
    /// After the mixer, so that it stops pulling before the mixer goes.
    std::unique_ptr<IAudioOutput> _output;
};

} // namespace Brindle
