/*
 * Renders a score to interleaved stereo samples. PlayParts runs the messages of all parts through
 * one FluidSynth instance, then tones are mixed into the same layer and speech into a second.
 * RenderScore balances and sums the layers, folds or trims the end, and sets the loudness last,
 * because the earlier steps change what is measured. Positions in the buffers come from
 * SampleIndex, which keeps the layers aligned.
 */
#include "Sound/ScoreRenderer.h"

#include "Engine/Audio/AudioClip.h"
#include "Sound/Mastering.h"
#include "Sound/MidiSequence.h"
#include "Sound/Tones.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

namespace Brindle {
namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr double RingOutSeconds = 3.0;
/// Puts a voice clearly above a few instruments that play together.
constexpr double SpeechLevel = 1.6;
constexpr double SynthGain = 0.6;
constexpr const char* SoundFontPath = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// Rounds to a whole frame before multiplying by the channels, so the index is even and falls on a
// left sample: 0.5 s gives 22050 frames and index 44100.
std::size_t SampleIndex(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Frequency)) * Channels;
}

class Orchestra {
public:
    Orchestra() {
        // The settings must be in place before new_fluid_synth, which reads them as it builds the
        // synth.
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", Frequency);
        fluid_settings_setnum(_settings.get(), "synth.gain", SynthGain);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        // Loads only the samples of the programs that get selected, not the whole SoundFont.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        _synth.reset(new_fluid_synth(_settings.get()));
        if (!_synth || fluid_synth_sfload(_synth.get(), SoundFontPath, 0) == FLUID_FAILED) {
            throw std::runtime_error(std::string("cannot load the SoundFont ") + SoundFontPath);
        }
    }

    void Send(const MidiMessage& message) {
        fluid_synth_t* synth = _synth.get();
        const auto [time, command, channel, first, second] = message;
        switch (command) {
        case MidiCommand::NoteOn: fluid_synth_noteon(synth, channel, first, second); break;
        case MidiCommand::NoteOff: fluid_synth_noteoff(synth, channel, first); break;
        case MidiCommand::Control: fluid_synth_cc(synth, channel, first, second); break;
        case MidiCommand::Program: fluid_synth_program_change(synth, channel, first); break;
        // Joins the two 7-bit halves again: 0 and 96 give 12288.
        case MidiCommand::Bend: fluid_synth_pitch_bend(synth, channel, first | second << 7); break;
        }
    }

    // Extends the buffer to the given time and lets the synth fill the new part, left samples at
    // even places and right ones at odd. Times must not go backwards, since the resize would then
    // cut off sound already played. The target is an absolute position, so rounding doesn't build
    // up from message to message.
    void PlayUntil(double seconds, std::vector<float>& samples) {
        const std::size_t start = samples.size();
        samples.resize(SampleIndex(seconds));
        // Messages at the same time leave no frames between them, and there is then no element at
        // start to point to.
        if (const auto frames = static_cast<int>((samples.size() - start) / Channels); frames > 0) {
            fluid_synth_write_float(_synth.get(), frames, &samples[start], 0, Channels, &samples[start], 1, Channels);
        }
    }

private:
    // Declared before the synth so that it is destroyed after it; the synth uses its settings
    // until it is deleted.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
};

std::vector<float> PlayParts(const Score& score) {
    std::vector<MidiMessage> messages;
    for (std::size_t index = 0; index < score.Parts.size(); ++index) {
        std::ranges::copy(SequencePart(score, index), std::back_inserter(messages));
    }
    if (messages.empty()) {
        return {};
    }
    // Each part is already in order, but the synth needs one timeline for all of them. Stability
    // keeps the setup messages of a part ahead of its notes.
    std::ranges::stable_sort(messages, {}, &MidiMessage::Time);

    // FluidSynth sets up shared tables and caches without a lock of its own.
    static std::mutex mutex;
    // Held until the function returns, so parts of several scores are rendered one after another
    // even when called from different threads.
    const std::scoped_lock lock(mutex);
    Orchestra orchestra;
    std::vector<float> samples;
    for (const MidiMessage& message : messages) {
        orchestra.PlayUntil(message.Time, samples);
        orchestra.Send(message);
    }
    orchestra.PlayUntil(messages.back().Time + RingOutSeconds, samples);
    return samples;
}

// Adds each mono sample to both channels, growing the sound with silence where it is too short.
// Entries 0 and 1 take mono sample 0, entries 2 and 3 take sample 1.
void AddMono(Pcm& sound, double start, std::span<const float> mono, double gain) {
    const std::size_t offset = SampleIndex(start);
    sound.Samples.resize(std::max(sound.Samples.size(), offset + mono.size() * Channels));
    for (std::size_t index = 0; index < mono.size() * Channels; ++index) {
        sound.Samples[offset + index] += mono[index / Channels] * static_cast<float>(gain);
    }
}

void AddSpeeches(Pcm& sound, std::span<const ScoreSpeech> speeches, const VoiceSynthesizer& voices) {
    std::vector<SpokenLine> lines;
    std::ranges::transform(speeches, std::back_inserter(lines), &ScoreSpeech::Line);
    // The loop below matches files to speeches by index, so they must come back in the order of
    // the lines.
    std::vector<Bytes> files = voices.Synthesize(lines);
    for (std::size_t index = 0; index < speeches.size(); ++index) {
        const AudioClip clip = AudioClip::FromVorbis("", std::move(files[index]));
        const Pcm spoken{{clip.Samples().begin(), clip.Samples().end()}, clip.Frequency(), clip.Channels()};
        AddMono(sound, speeches[index].Start, ToMono(spoken, Frequency).Samples, SpeechLevel * speeches[index].Gain);
    }
}

// Adds what lies past the loop's end to its start, as if the round before were still ringing. For
// a 2 s loop the length is 176400, so entry 180000 is added to entry 3600; a tail longer than the
// loop wraps more than once. A shorter sound is padded with silence. The length must not be 0
// because of the modulo, which the parser ensures for loops.
void FoldIntoLoop(Pcm& sound, double seconds) {
    const std::size_t length = SampleIndex(seconds);
    for (std::size_t index = length; index < sound.Samples.size(); ++index) {
        sound.Samples[index % length] += sound.Samples[index];
    }
    sound.Samples.resize(length);
}

} // namespace

ScoreLayers RenderScoreLayers(const Score& score, const VoiceSynthesizer& voices) {
    ScoreLayers layers{{PlayParts(score), Frequency, Channels}, {{}, Frequency, Channels}};
    for (const ScoreTone& tone : score.Tones) {
        // Only a loop passes its length on; 0 stands for a sound that doesn't repeat.
        AddMono(layers.Music, tone.Start, SynthesizeTone(tone, Frequency, score.IsLoop ? score.Length : 0.0), 1.0);
    }
    AddSpeeches(layers.Words, score.Speeches, voices);
    return layers;
}

Pcm RenderScore(const Score& score, const VoiceSynthesizer& voices) {
    ScoreLayers layers = RenderScoreLayers(score, voices);
    // Words sung or spoken over music keep the step that a voice-over keeps over the game's music; the whole is
    // brought to the score's loudness afterwards, which keeps that step.
    if (!layers.Words.Samples.empty()) {
        SetLoudness(layers.Music, MusicLoudness);
        SetLoudness(layers.Words, VoiceLoudness);
    }
    Pcm sound = std::move(layers.Music);
    // The transform stops at the shorter range, so without this, speech that outlasts the music
    // would be cut.
    sound.Samples.resize(std::max(sound.Samples.size(), layers.Words.Samples.size()));
    std::ranges::transform(layers.Words.Samples, sound.Samples, sound.Samples.begin(), std::plus{});
    // An empty sound also counts as silent, since all_of holds for an empty range.
    if (std::ranges::all_of(sound.Samples, [](float sample) { return std::abs(sample) < 1e-4f; })) {
        throw std::runtime_error("sound '" + score.Name + "' is silent; are its notes in its instrument's range?");
    }
    if (score.IsLoop) {
        FoldIntoLoop(sound, score.Length);
    } else {
        TrimEnd(sound, 42.0, 0.05);
        // Padding follows the trim, so silence asked for by a written length is kept. A sound that
        // rings longer than its length is not cut to it.
        sound.Samples.resize(std::max(sound.Samples.size(), SampleIndex(score.Length)));
    }
    SetLoudness(sound, score.Loudness);
    return sound;
}

} // namespace Brindle
