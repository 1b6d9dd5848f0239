/*
 * Wraps `SpeechModel` and `Recognizer` in handles that the caller creates and frees. A model
 * handle comes first, a recognizer is built from it and fed with sound, and the final result
 * closes each utterance. Both ways of feeding sound end in the float version. A recognizer shares
 * ownership of its model, so the model handle may be freed before it.
 */
#include "Platform/Speech/OnDeviceNativePluginMethods.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Platform/Speech/Recognizer.h"
#include "Platform/Speech/SpeechModel.h"

#include <fmt/format.h>
#include <sphinxbase/err.h>

#include <cstring>
#include <map>

namespace Brindle::OnDeviceNativePluginMethods {

struct ModelHandle {
    std::shared_ptr<SpeechModel> Model;
};

struct RecognizerHandle : Recognizer {
    using Recognizer::Recognizer;
};

namespace {

// The pointers are weak so that this table keeps no model in memory: once the last handle and
// recognizer are gone, the next request for the folder loads it anew.
struct LoadedModels {
    std::map<std::string, std::weak_ptr<SpeechModel>> ByFolder;
};

template <class Call>
auto Guarded(Call call) -> decltype(call()) {
    try {
        return call();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("Speech recognizer: {}", failure.what()));
        // An empty value of whatever the call returns: null for a handle or a text, `false` and so
        // 0 for `Accept`.
        return {};
    }
}

} // namespace

void tarvex_speech_set_log_level(int level) {
    err_set_logfp(level > 0 ? stderr : nullptr);
}

ModelHandle* tarvex_speech_model_new(const char* folder, int) {
    return Guarded([&] {
        // A load that throws leaves an empty entry here, which counts as expired, so a later call
        // tries again.
        std::weak_ptr<SpeechModel>& loaded = Global<LoadedModels>().ByFolder[folder];
        const auto model = loaded.expired() ? std::make_shared<SpeechModel>(folder) : loaded.lock();
        loaded = model;
        return std::make_unique<ModelHandle>(model).release();
    });
}

void tarvex_speech_model_free(ModelHandle* model) {
    std::default_delete<ModelHandle>()(model);
}

RecognizerHandle* tarvex_speech_recognizer_new_gram(ModelHandle* model, float sampleRate, const char* grammar, int) {
    return Guarded([&] {
        if (sampleRate != SpeechSampleRate) {
            throw std::invalid_argument(fmt::format("the rate must be {} Hz, not {}", SpeechSampleRate, sampleRate));
        }
        return std::make_unique<RecognizerHandle>(model->Model, grammar).release();
    });
}

void tarvex_speech_recognizer_free(RecognizerHandle* recognizer) {
    std::default_delete<RecognizerHandle>()(recognizer);
}

int tarvex_speech_recognizer_accept_waveform(RecognizerHandle* recognizer, const std::uint8_t* bytes, int byteCount,
                                             int flag) {
    std::vector<float> samples;
    for (int index = 0; index + 1 < byteCount; index += 2) {
        // The low byte comes first: 0x00 0xC0 becomes 0xC000, which is -16384 when signed, and so
        // -0.5. An odd last byte is left out.
        samples.push_back(static_cast<std::int16_t>(bytes[index] | bytes[index + 1] << 8) / 32768.0f);
    }
    return tarvex_speech_recognizer_accept_waveform_f(recognizer, samples.data(), static_cast<int>(samples.size()),
                                                      flag);
}

int tarvex_speech_recognizer_accept_waveform_f(RecognizerHandle* recognizer, const float* samples, int sampleCount,
                                               int) {
    return Guarded([&] { return recognizer->Accept({samples, static_cast<std::size_t>(sampleCount)}); });
}

char* tarvex_speech_recognizer_final_result(RecognizerHandle* recognizer) {
    // `strdup` allocates with `malloc`, which the caller's `free` needs, and the text outlives the
    // temporary string.
    return Guarded([&] { return strdup(recognizer->TakeFinalResult().c_str()); });
}

char* tarvex_speech_recognizer_partial_result(RecognizerHandle*) {
    return strdup(R"({"partial":""})");
}

} // namespace Brindle::OnDeviceNativePluginMethods
