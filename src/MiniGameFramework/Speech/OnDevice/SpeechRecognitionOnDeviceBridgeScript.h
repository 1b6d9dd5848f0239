#pragma once

#include "MiniGameFramework/Speech/OnDevice/OnDeviceRecognitionUtils.h"
#include "MiniGameFramework/Speech/Recordings/UniqueIdentifierManager.h"
#include "MiniGameFramework/Speech/SpeechRecognitionBridgeScript.h"

namespace Brindle {

class IAppVersionService;
class IMicrophoneRecorder;
class IPermissionService;
class ISharedDataService;
class SpeechRecognitionFileUploaderScript;
class SpeechRecognitionModelUnpackerScript;
struct MazeMiniGameConfigScriptableObject;
struct SpeechRecognitionConfigScriptableObject;

/// Streams the microphone to the offline recognizer while the child speaks, and hands every finished recording to
/// the uploader.
class SpeechRecognitionOnDeviceBridgeScript final : public SpeechRecognitionBridgeScript {
public:
    static constexpr float ConfidenceThreshold = 0.65f;

    /// The expected words that the recognizer's final result holds above the threshold. Throws for a result that is
    /// no such JSON.
    static std::vector<SpeechRecognitionResult> ParseFinalResult(const std::string& text,
                                                                 std::span<const std::string> words);

    void Construct(IMicrophoneRecorder& recorder, SpeechRecognitionFileUploaderScript& uploader,
                   SpeechRecognitionModelUnpackerScript& unpacker, const RecognitionWorkerFactory& workerFactory,
                   const MazeMiniGameConfigScriptableObject& miniGameConfig,
                   const SpeechRecognitionConfigScriptableObject& speechRecognitionConfig,
                   ISharedDataService& sharedDataService, IAppVersionService& appVersionService,
                   IPermissionService& permissionService, RecordStore& records);

    /// Throws when the model cannot be loaded. While the model is being unpacked it is loaded once that is done, and a
    /// recording cannot start before.
    void Initialize(Lifetime owner, std::string_view locale, ErrorHandler errorHandler,
                    ResultHandler resultHandler) override;
    void StartRecording(std::vector<std::string> wordsList) override;
    AudioClip StopRecording() override;
    void SetLatestRecognitionRequestTimeout(int) override {}
    Task<bool> RequestPermissions() override;
    bool ArePermissionsGranted() const override;
    void InterruptCurrentRecording() override;
    bool IsRecording() const override;

    int RecordingSampleRate() const;
    int AccumulatedSamplesLength() const;

private:
    void OnDestroy() override;

    Task<> LoadModelOnceUnpacked(Lifetime, Task<> unpacking);
    void LoadModel();
    void OnDataChunkReceived(std::span<const float> samples);
    void RecognizeChunk(const Bytes& chunk);
    void HandleFinalResults(const std::string& text);
    Task<> HandOver(AudioClip clip, std::string finalResult, std::vector<std::string> words);
    void EndRecognition();

    IMicrophoneRecorder* _recorder = nullptr;
    SpeechRecognitionFileUploaderScript* _uploader = nullptr;
    SpeechRecognitionModelUnpackerScript* _unpacker = nullptr;
    const RecognitionWorkerFactory* _workerFactory = nullptr;
    const MazeMiniGameConfigScriptableObject* _miniGameConfig = nullptr;
    const SpeechRecognitionConfigScriptableObject* _speechRecognitionConfig = nullptr;
    ISharedDataService* _sharedDataService = nullptr;
    IAppVersionService* _appVersionService = nullptr;
    IPermissionService* _permissionService = nullptr;
    RecordStore* _records = nullptr;

    std::unique_ptr<IOnDeviceRecognitionWorker> _worker;
    std::optional<UniqueIdentifierManager> _uniqueIdentifierManager;
    std::vector<std::string> _wordsList;
    Bytes _buffer;
    std::function<void()> _cleanupUploadPause;
    bool _hasFailed = false;
    Scope _loading{this};
    /// Listens to the recorder between this bridge's own start and stop.
    Scope _recording{this};
};

} // namespace Brindle
