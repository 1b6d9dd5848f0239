/*
 * Plays a recording into the speech recognizer chunk by chunk and measures the real and processor
 * time this takes. The constructor loads the model, and Recognize builds a new recognizer on it
 * for the given words, feeds it until it reports the end of the utterance or the samples run out,
 * and then asks for the final result. ReadSpeechFile turns a WAV file into samples of the rate
 * that Recognize expects.
 */
#include "Platform/Development/RecordingRecognizer.h"

#include "Engine/Assets/Bytes.h"
#include "Engine/Audio/Pcm.h"
#include "Platform/Speech/UtteranceDetector.h"
#include "Platform/Storage/Disk.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <thread>

namespace Brindle {

using namespace OnDeviceNativePluginMethods;

namespace {

// The sum converts to fractional milliseconds: 1 s and 500,000,000 ns become 1500.
RecognizedRecording::Duration ProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

RecordingRecognizer::RecordingRecognizer(const std::filesystem::path& modelFolder) {
    tarvex_speech_set_log_level(0);
    _model.reset(tarvex_speech_model_new(modelFolder.c_str(), 1), tarvex_speech_model_free);
    if (!_model) {
        throw std::runtime_error("There is no speech model in " + modelFolder.string());
    }
}

RecognizedRecording RecordingRecognizer::Recognize(std::span<const float> samples, std::vector<std::string> words,
                                                   Pace pace) {
    using Clock = std::chrono::steady_clock;
    // A tenth of a second, which is 1600 samples at 16 kHz.
    constexpr std::size_t ChunkSamples = SpeechSampleRate / 10;

    words.emplace_back("[unk]");
    const std::string grammar = nlohmann::ordered_json(words).dump();
    const std::shared_ptr<RecognizerHandle> recognizer(
        tarvex_speech_recognizer_new_gram(_model.get(), SpeechSampleRate, grammar.c_str(), 1),
        tarvex_speech_recognizer_free);

    RecognizedRecording outcome;
    const RecognizedRecording::Duration processorAtStart = ProcessorTime();
    // The last chunk may be shorter: 4000 samples are fed as 1600, 1600 and 800. Empty input skips
    // the loop and goes straight to the final result.
    for (std::size_t fed = 0; fed < samples.size() && !outcome.EndSeconds;) {
        const std::span<const float> chunk = samples.subspan(fed, std::min(ChunkSamples, samples.size() - fed));
        const Bytes bytes = ToInt16Bytes(chunk);
        fed += chunk.size();
        // The wait stands for the time the microphone would need. It comes before the clock is
        // read, so it does not count as feeding time.
        if (pace == Pace::RealTime) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const Clock::time_point start = Clock::now();
        if (tarvex_speech_recognizer_accept_waveform(recognizer.get(), bytes.data(), static_cast<int>(bytes.size()),
                                                     1)) {
            // The count already includes this chunk, so the time is that of the chunk's end: an
            // end reported in the third full chunk gives 4800 / 16000 = 0.3 s.
            outcome.EndSeconds = static_cast<double>(fed) / SpeechSampleRate;
        }
        const RecognizedRecording::Duration feed = Clock::now() - start;
        outcome.SlowestFeed = std::max(outcome.SlowestFeed, feed);
        outcome.TotalFeed += feed;
    }

    outcome.FedSeconds = outcome.EndSeconds.value_or(static_cast<double>(samples.size()) / SpeechSampleRate);
    const Clock::time_point asked = Clock::now();
    const RecognizedRecording::Duration processorWhenAsked = ProcessorTime();
    // The delay and processor times are read right after this call, before the text is checked or
    // copied, so they cover little else.
    const std::shared_ptr<char> text(tarvex_speech_recognizer_final_result(recognizer.get()), std::free);
    outcome.FinalResultDelay = Clock::now() - asked;
    outcome.ProcessorTime = ProcessorTime() - processorAtStart;
    outcome.FinalResultProcessorTime = ProcessorTime() - processorWhenAsked;
    if (!text) {
        throw std::runtime_error("The speech recognizer failed");
    }
    outcome.FinalResult = text.get();
    return outcome;
}

std::vector<float> ReadSpeechFile(const std::filesystem::path& file) {
    // A file that cannot be read becomes empty input and so ends in the same exception as one that
    // does not decode.
    const std::optional<Pcm> sound = DecodeWav(ToBytes(Disk::Read(file).value_or("")));
    if (!sound) {
        throw std::runtime_error(file.string() + " is no WAV file");
    }
    return ToMono(*sound, SpeechSampleRate).Samples;
}

} // namespace Brindle
