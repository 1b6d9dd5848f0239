/*
 * Plays MIDI messages through FluidSynth into a streamed audio clip. A thread of its own loads the
 * sound bank, and until then the clip's readers deliver silence. Once the bank is published in the
 * shared state, readers render from it and messages go directly to the synth. Some earlier
 * messages are held, and they are played just before the first one sent after loading. Readers
 * co-own the shared state, so a clip may outlast the synthesiser.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/SampleReader.h"
#include "Engine/Core/Log.h"
#include "Platform/Music/MidiSynthesizer.h"

#include <fluidsynth.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

namespace Brindle {
namespace {

constexpr int Frequency = AudioMixer::Frequency;
constexpr int Channels = 2;
/// The clip's nominal length: longer than any visit to a scene.
constexpr float OutputSeconds = 6 * 60 * 60;

/// The bank, once loaded. Its calls may come from any thread: the library locks each of them.
class Engine {
public:
    explicit Engine(float gain) {
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", Frequency);
        fluid_settings_setnum(_settings.get(), "synth.gain", gain);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.threadsafe-api", 1);
        // Created after the settings are filled in, since the synth takes its sample rate and its
        // locking from them at creation.
        _synth.reset(new_fluid_synth(_settings.get()));
    }

    bool Load(const std::string& path) {
        // A synth that could not be created counts as a failed load. The final 1 makes the
        // channels pick their presets anew from the loaded bank.
        return _synth && fluid_synth_sfload(_synth.get(), path.c_str(), 1) != FLUID_FAILED;
    }

    fluid_synth_t* Synth() const { return _synth.get(); }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(),
                                                                             delete_fluid_settings};
    // Declared after the settings so that it is deleted before them, as FluidSynth requires.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
};

/// What the synthesiser and its readers share, so that a reader on the audio thread may outlive the synthesiser.
struct Shared {
    std::atomic<bool> IsReady = false;
    std::atomic<bool> HasFailed = false;
    // Written once by the loader before IsReady is set, and to be touched by others only after
    // they have seen IsReady true. That order lets a plain pointer cross threads without a lock.
    std::unique_ptr<Engine> Bank;
    std::atomic<float> Volume = 1.0f;
};

class SynthReader final : public ISampleReader {
public:
    explicit SynthReader(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}

    std::size_t Read(std::span<float> samples) override {
        // Rounds down to whole frames: room for 513 samples yields 512.
        const std::size_t count = samples.size() - samples.size() % Channels;
        if (!_shared->IsReady.load(std::memory_order_acquire)) {
            std::fill_n(samples.begin(), count, 0.0f);
            return count;
        }
        const auto frames = static_cast<int>(count / Channels);
        // Both channels write to the same buffer, at offsets 0 and 1 with a stride of 2, which
        // interleaves them: frame 3 lands in samples 6 and 7.
        fluid_synth_write_float(_shared->Bank->Synth(), frames, samples.data(), 0, Channels, samples.data(), 1,
                                Channels);
        // Relaxed is enough, because no other data depends on the volume. A change is heard from
        // the next read on.
        const float volume = _shared->Volume.load(std::memory_order_relaxed);
        for (std::size_t index = 0; index < count; ++index) {
            samples[index] *= volume;
        }
        return count;
    }

    /// A live instrument has no place to move to.
    void Seek(int /*frame*/) override {}

private:
    std::shared_ptr<Shared> _shared;
};

class FluidMidiSynthesizer final : public IMidiSynthesizer {
public:
    FluidMidiSynthesizer(std::string path, float gain) : _shared(std::make_shared<Shared>()), _path(path) {
        // A full bank takes a while to read; the scene goes on meanwhile.
        _loader = std::jthread([shared = _shared, path, gain] {
            // The thread works on captured copies and the shared state, not on the synthesiser
            // object, whose later members are not yet constructed when it starts.
            auto bank = std::make_unique<Engine>(gain);
            if (!bank->Load(path)) {
                shared->HasFailed.store(true);
                return;
            }
            shared->Bank = std::move(bank);
            // The flag comes after the pointer, and its release pairs with the readers' acquire:
            // whoever sees it set also sees the bank.
            shared->IsReady.store(true, std::memory_order_release);
        });
        _output = AudioClip::FromStream("midi synthesizer", Frequency, Channels, OutputSeconds,
                                        [shared = _shared] { return std::make_unique<SynthReader>(shared); });
    }

    // Loading cannot be broken off, so destroying the synthesiser early waits until the bank has
    // been read or has failed.
    ~FluidMidiSynthesizer() override { _loader.join(); }

    bool IsReady() const override { return _shared->IsReady.load(std::memory_order_acquire); }
    bool IsLoading() const override { return !IsReady() && !_shared->HasFailed.load(); }

    void Send(int status, int first, int second) override {
        if (!IsReady()) {
            Hold(status, first, second);
            return;
        }
        // The exchange empties the list, so held messages are played once, in their order, and
        // ahead of the new one, which may be a note that needs their instrument.
        for (const Message& held : std::exchange(_held, {})) {
            Play(held);
        }
        Play({status, first, second});
    }

    void SoundOff() override {
        if (IsReady()) {
            // The channel -1 stands for all channels.
            fluid_synth_all_sounds_off(_shared->Bank->Synth(), -1);
        }
    }

    void SetVolume(float volume) override { _shared->Volume.store(std::clamp(volume, 0.0f, 1.0f)); }

    AudioClip Output() const override { return _output; }

private:
    struct Message {
        int Status;
        int First;
        int Second;
    };

    /// Before the bank is there, notes are dropped, but the choice of instruments and their settings, sent at the
    /// start of a song, are kept for it.
    void Hold(int status, int first, int second) {
        // A failed load is reported from here, once, when the next message arrives.
        if (_shared->HasFailed.load() && !std::exchange(_hasToldFailure, true)) {
            Log::Error("The sound bank " + _path + " cannot be read; the song plays without its instruments.");
        }
        // The upper four bits give the kind and the lower four the channel: 0xC3 is a program
        // change on channel 3. Control changes, program changes and pitch bends are held, up to
        // the limit; later ones are dropped.
        const int kind = status & 0xF0;
        if ((kind == 0xB0 || kind == 0xC0 || kind == 0xE0) && _held.size() < MostHeld) {
            _held.push_back({status, first, second});
        }
    }

    void Play(const Message& message) {
        const int status = message.Status;
        const int first = message.First;
        const int second = message.Second;
        fluid_synth_t* synth = _shared->Bank->Synth();
        const int channel = status & 0x0F;
        switch (status & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth, channel, first); break;
        case 0x90: fluid_synth_noteon(synth, channel, first, second); break;
        case 0xA0: fluid_synth_key_pressure(synth, channel, first, second); break;
        case 0xB0: fluid_synth_cc(synth, channel, first, second); break;
        case 0xC0: fluid_synth_program_change(synth, channel, first); break;
        case 0xD0: fluid_synth_channel_pressure(synth, channel, first); break;
        // A pitch bend arrives as two 7-bit halves, the low one first: 0 and 64 make 8192, the
        // centre.
        case 0xE0: fluid_synth_pitch_bend(synth, channel, first | (second << 7)); break;
        default: break;
        }
    }

    static constexpr std::size_t MostHeld = 512;

    std::shared_ptr<Shared> _shared;
    std::string _path;
    std::vector<Message> _held;
    bool _hasToldFailure = false;
    AudioClip _output;
    std::jthread _loader;
};

} // namespace

std::span<const std::string> MidiSoundBankPaths() {
    // The small bank first: it loads in a moment and keeps the game well inside its memory.
    static const std::array<std::string, 3> paths{"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                                  "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                                  "/usr/share/sounds/sf2/default-GM.sf2"};
    return paths;
}

std::unique_ptr<IMidiSynthesizer> CreateMidiSynthesizer(std::span<const std::string> soundBankPaths, float musicGain) {
    for (const std::string& path : soundBankPaths) {
        std::error_code error;
        // With an error code the check does not throw, so an unreachable path just leads to the
        // next. Only the file's presence is tested; whether it loads shows later, on the loader
        // thread.
        if (std::filesystem::is_regular_file(path, error)) {
            return std::make_unique<FluidMidiSynthesizer>(path, musicGain);
        }
    }
    Log::Error("No General MIDI sound bank is installed; the song plays from its recording.");
    return nullptr;
}

} // namespace Brindle
