/*
 * Drives the native speech library with one model and one recognizer at a time. InitializeModel
 * must succeed before InitializeRecognizer, and that before sound is fed; otherwise the calls
 * throw. Sound goes in through Accept, and texts come back through TakeText, which frees the
 * library's memory. However an utterance ends, GetFinalResults fetches and keeps its final text.
 */
#include "MiniGameFramework/Speech/OnDevice/OnDeviceRecognitionWorkerEditorImpl.h"

#include <cstdlib>
#include <stdexcept>

namespace Brindle {

using namespace OnDeviceNativePluginMethods;

namespace {

std::string TakeText(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, std::free);
    // The check comes before the copy, since a std::string can't be made from null. The copy is
    // complete before `owned` frees the text.
    if (!owned) {
        throw std::runtime_error("The speech recognizer gave no result");
    }
    return text;
}

} // namespace

void OnDeviceRecognitionWorkerEditorImpl::InitializeModel() {
    tarvex_speech_set_log_level(0);
    if (!std::filesystem::is_directory(_modelPath)) {
        throw std::runtime_error("Model does not exist in path - " + _modelPath.string());
    }
    _model.reset(tarvex_speech_model_new(_modelPath.c_str(), 1), tarvex_speech_model_free);
    if (!_model) {
        throw std::runtime_error("Model cannot be loaded from path - " + _modelPath.string());
    }
}

void OnDeviceRecognitionWorkerEditorImpl::InitializeRecognizer(const std::string& stringifiedWords,
                                                               int recordingSampleRate) {
    // Clears the last recording's result first, so that a failure below can't leave it looking
    // like this one's.
    DestroyRecognizer();
    if (!_model) {
        throw std::runtime_error("The speech model is not loaded");
    }
    _recognizer.reset(tarvex_speech_recognizer_new_gram(_model.get(), static_cast<float>(recordingSampleRate),
                                                        stringifiedWords.c_str(), 1),
                      tarvex_speech_recognizer_free);
    if (!_recognizer) {
        throw std::runtime_error("The speech recognizer cannot be made");
    }
}

void OnDeviceRecognitionWorkerEditorImpl::DestroyRecognizer() {
    _recognizer.reset();
    _isFinal = false;
    _finalResults.clear();
}

std::string OnDeviceRecognitionWorkerEditorImpl::RecognizeFinal(std::span<const std::uint8_t> samples) {
    // Whether the utterance ended by itself doesn't matter here, as the next line ends it anyway.
    Accept(samples);
    return GetFinalResults();
}

bool OnDeviceRecognitionWorkerEditorImpl::RecognizePartial(std::span<const std::uint8_t> samples, std::string& result) {
    const bool hasEnded = Accept(samples);
    // `result` is filled either way: with the final text once the utterance has ended, else with
    // the partial one.
    result = hasEnded ? GetFinalResults() : TakeText(tarvex_speech_recognizer_partial_result(Recognizer()));
    return hasEnded;
}

std::string OnDeviceRecognitionWorkerEditorImpl::GetFinalResults() {
    _finalResults = TakeText(tarvex_speech_recognizer_final_result(Recognizer()));
    // Set after TakeText, so a missing result throws with the flag unchanged.
    _isFinal = true;
    return _finalResults;
}

RecognizerHandle* OnDeviceRecognitionWorkerEditorImpl::Recognizer() const {
    if (!_recognizer) {
        throw std::runtime_error("There is no speech recognizer");
    }
    return _recognizer.get();
}

bool OnDeviceRecognitionWorkerEditorImpl::Accept(std::span<const std::uint8_t> samples) {
    // The length is a count of bytes, not of samples: 100 samples of 16 bits are 200.
    return tarvex_speech_recognizer_accept_waveform(Recognizer(), samples.data(), static_cast<int>(samples.size()),
                                                    1) != 0;
}

} // namespace Brindle
