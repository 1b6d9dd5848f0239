/*
 * Holds the native model and recognizer, with the latest final answer beside them. The bridge
 * loads the model once and makes a recognizer for each recording; IsFinal and FinalResults then
 * read the state kept here, without a native call.
 */
#pragma once

#include "MiniGameFramework/Speech/OnDevice/IOnDeviceRecognitionWorker.h"
#include "Platform/Speech/OnDeviceNativePluginMethods.h"

#include <filesystem>
#include <memory>

namespace Brindle {

/// The adapter to the native recognizer. It owns the handles, and turns the recognizer's failures into exceptions.
class OnDeviceRecognitionWorkerEditorImpl final : public IOnDeviceRecognitionWorker {
public:
    explicit OnDeviceRecognitionWorkerEditorImpl(std::filesystem::path modelPath) : _modelPath(std::move(modelPath)) {}

    bool IsFinal() const override { return _isFinal; }
    // A reference into this adapter: a caller that needs the text after DestroyRecognizer takes a
    // copy first, as StopRecording does.
    const std::string& FinalResults() const override { return _finalResults; }

    void InitializeModel() override;
    // Drops this adapter's share; the model stays loaded for as long as another holder has one.
    void DestroyModel() override { _model.reset(); }
    void InitializeRecognizer(const std::string& stringifiedWords, int recordingSampleRate) override;
    void DestroyRecognizer() override;

    std::string RecognizeFinal(std::span<const std::uint8_t> samples) override;
    bool RecognizePartial(std::span<const std::uint8_t> samples, std::string& result) override;
    std::string GetFinalResults() override;

private:
    OnDeviceNativePluginMethods::RecognizerHandle* Recognizer() const;
    bool Accept(std::span<const std::uint8_t> samples);

    std::filesystem::path _modelPath;
    std::shared_ptr<OnDeviceNativePluginMethods::ModelHandle> _model;
    // Declared after _model, so it is destroyed before it.
    std::shared_ptr<OnDeviceNativePluginMethods::RecognizerHandle> _recognizer;
    bool _isFinal = false;
    std::string _finalResults;
};

} // namespace Brindle
