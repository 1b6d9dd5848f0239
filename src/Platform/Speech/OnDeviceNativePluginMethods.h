#pragma once

#include <cstdint>
#include <string_view>

/// The speech recognizer's entry points. They keep to C, so that another recognizer can take its place: nothing
/// throws, a failure is logged and gives a null pointer or 0, and returned texts are the caller's to `free`. Call them
/// from one thread. The flags are reserved; pass 1.
namespace Brindle::OnDeviceNativePluginMethods {

inline constexpr std::string_view NativePluginSource = "libtarvex-speech";

struct ModelHandle;
struct RecognizerHandle;

extern "C" {

/// Above 0, the decoder writes its own diagnostics to the standard error.
void tarvex_speech_set_log_level(int level);

/// A folder is loaded once, however many handles to it are alive.
ModelHandle* tarvex_speech_model_new(const char* folder, int flag);
void tarvex_speech_model_free(ModelHandle* model);

/// `grammar` is a JSON array of lower-case words, such as `["cat","dog","[unk]"]`. The rate must be 16000.
RecognizerHandle* tarvex_speech_recognizer_new_gram(ModelHandle* model, float sampleRate, const char* grammar,
                                                    int flag);
void tarvex_speech_recognizer_free(RecognizerHandle* recognizer);

/// Take mono sound, as 16-bit little-endian values or as floats in -1..1. Non-zero when the utterance has ended.
int tarvex_speech_recognizer_accept_waveform(RecognizerHandle* recognizer, const std::uint8_t* bytes, int byteCount,
                                             int flag);
int tarvex_speech_recognizer_accept_waveform_f(RecognizerHandle* recognizer, const float* samples, int sampleCount,
                                               int flag);

/// Ends the utterance: `{"text":"cat","result":[{"start":0.6,"end":1.0,"conf":0.93,"word":"cat"}]}`. The items are
/// the words heard, in order; speech outside the grammar is "[unk]".
char* tarvex_speech_recognizer_final_result(RecognizerHandle* recognizer);
/// Always `{"partial":""}`: words are judged only once they are complete.
char* tarvex_speech_recognizer_partial_result(RecognizerHandle* recognizer);
}

} // namespace Brindle::OnDeviceNativePluginMethods
