/*
 * Connects the engine's sound output and microphone to SDL audio devices. SdlDevice owns one
 * device and passes its blocks to a handler on SDL's thread: the output lets the mixer fill them,
 * and the microphone copies them into a ring. Failure to open is no exception but a state to be
 * asked for, upon which output is left out and recording falls back to a silent virtual
 * microphone.
 */
#include "Platform/Desktop/SdlAudio.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Log.h"
#include "Platform/Headless/VirtualMicrophone.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <optional>

namespace Brindle {
namespace {

constexpr Uint16 BlockFrames = 1024;

enum class Direction { Output, Capture };

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a screenful of its own when there is no card, and the one warning below says all that matters. SDL
/// loads the library itself, so this takes the same copy and leaves it loaded.
void QuietenAlsa() {
    // A static's initialiser runs once, even when several threads arrive together, so later
    // devices skip this.
    static const bool once = [] {
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
                setHandler(&IgnoreAlsaError);
            }
        }
        return true;
    }();
    static_cast<void>(once);
}

/// An SDL device that passes blocks of float samples to a function on SDL's thread, from Start until it is destroyed.
class SdlDevice {
public:
    using BlockHandler = std::function<void(std::span<float>)>;

    // Does not throw when SDL fails: _id stays 0 and the reason is kept for Error. SDL holds this
    // object's address for its callback, so the object must stay where it is, and copying is ruled
    // out.
    SdlDevice(Direction direction, int frequency, Uint8 channels) {
        QuietenAlsa();
        _hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Capture asks for half the block, for less delay: at 16,000 Hz, 512 frames are 32 ms.
        const SDL_AudioSpec wanted{.freq = frequency,
                                   .format = AUDIO_F32SYS,
                                   .channels = channels,
                                   .samples = direction == Direction::Capture ? Uint16{BlockFrames / 2} : BlockFrames,
                                   .callback = &OnBlock,
                                   .userdata = this};
        if (_hasSubsystem) {
            // The final 0 allows no deviation from the wanted format, so SDL converts where the
            // hardware differs and the handler can rely on float samples.
            _id = SDL_OpenAudioDevice(nullptr, direction == Direction::Capture, &wanted, nullptr, 0);
        }
        if (_id == 0) {
            _error = SDL_GetError();
        }
    }
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
    ~SdlDevice() {
        // Closing ends the callbacks, so it must come before the handler and the subsystem go.
        if (IsOpen()) {
            SDL_CloseAudioDevice(_id);
        }
        if (_hasSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool IsOpen() const { return _id != 0; }
    const std::string& Error() const { return _error; }

    void Start(BlockHandler handler) {
        // SDL opens a device paused, so the handler is in place before the first block can call
        // it.
        _handler = std::move(handler);
        SDL_PauseAudioDevice(_id, 0);
    }

private:
    static void OnBlock(void* self, Uint8* bytes, int size) {
        // SDL gives the size in bytes: 1024 stereo frames are 8192 bytes, hence 2048 floats.
        static_cast<SdlDevice*>(self)->_handler({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    BlockHandler _handler;
    std::string _error;
    SDL_AudioDeviceID _id = 0;
    bool _hasSubsystem = false;
};

class SdlAudioOutput final : public IAudioOutput {
public:
    const SdlDevice& Device() const { return _device; }

    void Start(AudioMixer& mixer) override {
        // The mixer is held by reference and used on SDL's thread, so it must outlive the started
        // device.
        _device.Start([&mixer](std::span<float> samples) { mixer.Mix(samples); });
    }

private:
    SdlDevice _device{Direction::Output, AudioMixer::Frequency, AudioMixer::Channels};
};

class SdlMicrophone final : public IMicrophone {
public:
    // True even without hardware, since Start then records silence.
    bool IsConnected() const override { return true; }

    void Start(int frequency, int seconds) override {
        // The old device must be closed before the ring is reset, or its thread could still be
        // writing there.
        Stop();
        // Once a device has failed to open, _silence stays set, so later starts neither try the
        // hardware nor warn again.
        if (!_silence && !OpenDevice(frequency, seconds)) {
            _silence.emplace();
        }
        if (_silence) {
            _silence->Start(frequency, seconds);
        }
    }

    void Stop() override {
        // The ring is left alone, so what was recorded can still be read after stopping.
        _device.reset();
        if (_silence) {
            _silence->Stop();
        }
    }

    const CaptureRing& Capture() const override { return _silence ? _silence->Capture() : _ring; }

private:
    bool OpenDevice(int frequency, int seconds) {
        if (!_device.emplace(Direction::Capture, frequency, 1).IsOpen()) {
            Log::Warning(fmt::format("No microphone ({}); recordings will be silent.", _device->Error()));
            _device.reset();
            return false;
        }
        // Sized before the device starts to write: 16,000 Hz for 10 seconds makes room for 160,000
        // samples.
        _ring.Reset(frequency, frequency * seconds);
        _device->Start([this](std::span<float> samples) { _ring.Write(samples); });
        return true;
    }

    // Declared before the device so that it is destroyed after it; the callback writes here until
    // the device is closed.
    CaptureRing _ring;
    std::optional<SdlDevice> _device;
    std::optional<VirtualMicrophone> _silence;
};

} // namespace

std::unique_ptr<IAudioOutput> OpenSdlAudioOutput() {
    auto output = std::make_unique<SdlAudioOutput>();
    if (!output->Device().IsOpen()) {
        Log::Warning(fmt::format("No sound device ({}); the app will be silent.", output->Device().Error()));
        return nullptr;
    }
    return output;
}

std::unique_ptr<IMicrophone> MakeSdlMicrophone() {
    return std::make_unique<SdlMicrophone>();
}

} // namespace Brindle
