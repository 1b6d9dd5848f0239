/*
 * Recognizes speech offline from a microphone that other bridges use too. Initialize loads the
 * model into _worker, at once or after unpacking. StartRecording then makes a recognizer and
 * subscribes to the recorder, whose audio gathers in _buffer and is recognized in pieces of fixed
 * length. The answer comes in mid-stream or, failing that, from StopRecording, which also passes
 * the clip on for upload. EndRecognition undoes what StartRecording set up, however the recording
 * ends. Result handlers may call back into the bridge, so its state is settled before they run.
 */
#include "MiniGameFramework/Speech/OnDevice/SpeechRecognitionOnDeviceBridgeScript.h"

#include "Data/Device/IPermissionService.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Core/IAppVersionService.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Speech/IMicrophoneRecorder.h"
#include "MiniGameFramework/Speech/MazeMiniGameConfig.h"
#include "MiniGameFramework/Speech/OnDevice/OnDeviceNativeResults.h"
#include "MiniGameFramework/Speech/OnDevice/SpeechRecognitionModelUnpackerScript.h"
#include "MiniGameFramework/Speech/Recordings/SpeechRecognitionFileUploaderScript.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"

namespace Brindle {

void SpeechRecognitionOnDeviceBridgeScript::Construct(
    IMicrophoneRecorder& recorder, SpeechRecognitionFileUploaderScript& uploader,
    SpeechRecognitionModelUnpackerScript& unpacker, const RecognitionWorkerFactory& workerFactory,
    const MazeMiniGameConfigScriptableObject& miniGameConfig,
    const SpeechRecognitionConfigScriptableObject& speechRecognitionConfig, ISharedDataService& sharedDataService,
    IAppVersionService& appVersionService, IPermissionService& permissionService, RecordStore& records) {
    _recorder = &recorder;
    _uploader = &uploader;
    _unpacker = &unpacker;
    _workerFactory = &workerFactory;
    _miniGameConfig = &miniGameConfig;
    _speechRecognitionConfig = &speechRecognitionConfig;
    _sharedDataService = &sharedDataService;
    _appVersionService = &appVersionService;
    _permissionService = &permissionService;
    _records = &records;
    // Checked last because the getter reads _miniGameConfig. With a length of 0, the loop in
    // OnDataChunkReceived would take nothing from the buffer and never end.
    if (AccumulatedSamplesLength() <= 0 || AccumulatedSamplesLength() % 2 != 0) {
        throw std::invalid_argument("AccumulatedSamplesLength must be even and above 0");
    }
}

void SpeechRecognitionOnDeviceBridgeScript::Initialize(Lifetime owner, std::string_view locale,
                                                       ErrorHandler errorHandler, ResultHandler resultHandler) {
    // A recording may still be running for the previous handlers; it is dropped before they are
    // replaced.
    InterruptCurrentRecording();
    SpeechRecognitionBridgeScript::Initialize(std::move(owner), locale, std::move(errorHandler),
                                              std::move(resultHandler));
    _uniqueIdentifierManager = UniqueIdentifierManager::Create(*_records);
    _recorder->SetupMicrophone(RecordingSampleRate());

    _loading.Reset();
    // When the task is done, LoadModel runs within this call and its exception reaches the caller.
    // In the other branch the caller has moved on by then, so the failure is logged.
    if (const Task<> unpacking = _unpacker->EnsureUnpacking(); unpacking.IsDone()) {
        LoadModel();
    } else {
        LoadModelOnceUnpacked(_loading, unpacking);
    }
}

// The bundle is on the device, so the model is a few frames away; a child takes longer to reach the talk button.
Task<> SpeechRecognitionOnDeviceBridgeScript::LoadModelOnceUnpacked(Lifetime, Task<> unpacking) {
    co_await unpacking.Settled();
    try {
        LoadModel();
    } catch (const std::exception& failure) {
        CDebug::LogError("The speech model cannot be loaded: {}", failure.what());
    }
}

void SpeechRecognitionOnDeviceBridgeScript::LoadModel() {
    // The earlier adapter goes only afterwards, so that the model they share stays loaded.
    std::unique_ptr<IOnDeviceRecognitionWorker> worker = _workerFactory->Create(_unpacker->ModelPath());
    // If this throws, the assignment below is not reached and an earlier worker stays in use.
    worker->InitializeModel();
    _worker = std::move(worker);
    CDebug::Log("OnDevice speech recognition bridge initialized");
}

void SpeechRecognitionOnDeviceBridgeScript::StartRecording(std::vector<std::string> wordsList) {
    // There is no worker until LoadModel has succeeded, which can be some frames after Initialize
    // returned.
    if (!_worker) {
        throw std::runtime_error("Cannot start recording: the speech model is not loaded");
    }
    // A second start is the recorder's to refuse, and must not disturb the running recording.
    if (!IsRecording()) {
        // Used twice: the recognizer is set up with these words, and ParseFinalResult looks for
        // them in the answer.
        _wordsList = std::move(wordsList);
        _buffer.clear();
        _hasFailed = false;
        // The recognizer must exist before the recorder starts, because the pre-roll can arrive
        // during that call and goes straight to RecognizeChunk.
        _worker->InitializeRecognizer(OnDeviceRecognitionUtils::StringifyWords(_wordsList), RecordingSampleRate());
        // The recorder is the app's, and other bridges record through it too: only this bridge's own audio is ours.
        _recording.Reset();
        _recorder->OnDataChunkReceived.Add(_recording, this,
                                           &SpeechRecognitionOnDeviceBridgeScript::OnDataChunkReceived);
    }
    _recorder->StartRecording();
    // The pre-roll may have held a whole answer, on which the game ended the recording.
    if (IsRecording() && !_cleanupUploadPause) {
        _cleanupUploadPause = _uploader->PauseUploading();
    }
}

AudioClip SpeechRecognitionOnDeviceBridgeScript::StopRecording() {
    const AudioClip clip = _recorder->StopRecording();
    if (_hasFailed) {
        // The error was reported while streaming, and the recognizer holds no result to store.
        EndRecognition();
        return clip;
    }
    // Read before EndRecognition destroys the recognizer. If true, RecognizeChunk has already
    // dealt with the answer, so below it is stored but not reported a second time.
    const bool wasAnswered = _worker->IsFinal();
    try {
        // A copy, since FinalResults gives a reference into the worker and the text is needed
        // after EndRecognition.
        const std::string text = wasAnswered ? _worker->FinalResults() : _worker->GetFinalResults();
        // Before the handlers, which may start the next recording.
        EndRecognition();
        // Takes its own copy of the words, so a recording started by a handler can replace
        // _wordsList while the upload is still being prepared.
        HandOver(clip, text, _wordsList);
        if (!wasAnswered) {
            HandleFinalResults(text);
        }
    } catch (const std::exception& failure) {
        // Reached when the recognizer fails and also when its text cannot be parsed, in which case
        // EndRecognition has run already; running it again does no harm.
        InterruptCurrentRecording();
        ReportError({failure.what(), SpeechRecognitionErrorType::RecognitionError, -1});
    }
    return clip;
}

Task<bool> SpeechRecognitionOnDeviceBridgeScript::RequestPermissions() {
    const auto request = _permissionService->RequestPermission(PermissionType::Microphone);
    // The request object carries the answer, so it is kept across the wait and read afterwards.
    co_await request;
    co_return request->Value;
}

bool SpeechRecognitionOnDeviceBridgeScript::ArePermissionsGranted() const {
    return _permissionService->IsPermissionGranted(PermissionType::Microphone);
}

void SpeechRecognitionOnDeviceBridgeScript::InterruptCurrentRecording() {
    if (IsRecording()) {
        // The clip is thrown away: an interrupted recording is neither reported nor uploaded.
        _recorder->StopRecording();
    }
    EndRecognition();
}

bool SpeechRecognitionOnDeviceBridgeScript::IsRecording() const {
    return _recorder->IsRecording();
}

int SpeechRecognitionOnDeviceBridgeScript::RecordingSampleRate() const {
    return _speechRecognitionConfig->RecordingSampleRate;
}

int SpeechRecognitionOnDeviceBridgeScript::AccumulatedSamplesLength() const {
    return _miniGameConfig->AccumulatedSamplesLength;
}

void SpeechRecognitionOnDeviceBridgeScript::OnDestroy() {
    // The recognizer is destroyed before the model it was made from.
    EndRecognition();
    if (_worker) {
        _worker->DestroyModel();
    }
}

void SpeechRecognitionOnDeviceBridgeScript::OnDataChunkReceived(std::span<const float> samples) {
    const Bytes bytes = OnDeviceRecognitionUtils::ConvertFloatsToBytes(samples);
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
    // The length counts bytes, not samples. With a length of 4 and 10 bytes buffered, two chunks
    // are taken and 2 bytes stay; with 8 buffered, one is taken, and the other 4 wait until more
    // audio follows.
    while (std::ssize(_buffer) > AccumulatedSamplesLength()) {
        const Bytes chunk(_buffer.begin(), _buffer.begin() + AccumulatedSamplesLength());
        // The chunk is copied out and removed before it is recognized, because a handler may stop
        // the recording, which clears _buffer. The loop then finds it empty and ends.
        _buffer.erase(_buffer.begin(), _buffer.begin() + AccumulatedSamplesLength());
        // After an answer or a failure, chunks are still taken out but dropped, so the buffer does
        // not grow for the rest of the recording.
        if (!_hasFailed && !_worker->IsFinal()) {
            RecognizeChunk(chunk);
        }
    }
    OnRecord.Invoke(samples);
}

// A failure here would otherwise leave the game waiting for an answer until its own time-out.
void SpeechRecognitionOnDeviceBridgeScript::RecognizeChunk(const Bytes& chunk) {
    try {
        if (std::string text; _worker->RecognizePartial(chunk, text)) {
            HandleFinalResults(text);
        }
    } catch (const std::exception& failure) {
        // Set before the error is reported: a handler that stops the recording in response must
        // find it set, or StopRecording would ask the failed recognizer for a result.
        _hasFailed = true;
        ReportError({failure.what(), SpeechRecognitionErrorType::RecognitionError, -1});
    }
}

void SpeechRecognitionOnDeviceBridgeScript::HandleFinalResults(const std::string& text) {
    // Text that cannot be parsed throws from here; RecognizeChunk and StopRecording both catch it
    // and report it as a recognition error.
    if (const std::vector<SpeechRecognitionResult> results = ParseFinalResult(text, _wordsList); !results.empty()) {
        ReportResults(results);
    } else {
        ReportError({"Results are empty!", SpeechRecognitionErrorType::RecognitionError});
    }
}

std::vector<SpeechRecognitionResult>
SpeechRecognitionOnDeviceBridgeScript::ParseFinalResult(const std::string& text, std::span<const std::string> words) {
    const std::vector<OnDeviceNativeResultsItem> heard = ParseJson(text).get<OnDeviceNativeResults>().Result;
    std::vector<SpeechRecognitionResult> results;
    for (const std::string& word : words) {
        // Results follow the order of the expected words, and the first match decides. For the
        // words cat and dog, with Cat heard at 0.9 and dog at 0.5, the result is Cat alone, in the
        // recognizer's spelling.
        const auto item =
            std::ranges::find_if(heard, [&](const auto& each) { return EqualsIgnoringCase(each.Word, word); });
        if (item == heard.end()) {
            continue;
        }
        if (item->Confidence > ConfidenceThreshold) {
            results.push_back({item->Word, item->Confidence});
        }
        CDebug::Log("Final parse: {} ({}, {})", word, item->Word, item->Confidence);
    }
    return results;
}

// The parameters are taken by value because the coroutine waits for the app version while its
// caller carries on.
Task<> SpeechRecognitionOnDeviceBridgeScript::HandOver(AudioClip clip, std::string finalResult,
                                                       std::vector<std::string> words) {
    // Without a user there is no pseudonym to file the recording under, so it is not kept.
    const UserPtr user = _sharedDataService->User();
    if (!user) {
        co_return;
    }
    const std::string guid = _uniqueIdentifierManager->GetUniqueIdentifier(user->Id);
    // The time is taken before the wait, close to the end of the recording. The name becomes that
    // of the cached folder and its files.
    const std::string name = fmt::format("{}_{}", guid, ToUnixMilliseconds(Time::UtcNow()));
    const std::string version = co_await _appVersionService->GetAppVersion();

    const std::span<const float> samples = clip.Samples();
    _uploader->UploadRecording(
        AudioClip::FromSamples(name, {samples.begin(), samples.end()}, clip.Frequency(), clip.Channels()),
        {.GUID = guid,
         .Result = std::move(finalResult),
         .Words = "[" + Join(words, ", ") + "]",
         .AppVersion = version,
         .Device = "iPhone",
         .Platform = "iOS",
         .AudioFrequency = std::to_string(clip.Frequency()),
         .AudioChannels = std::to_string(clip.Channels())});
}

void SpeechRecognitionOnDeviceBridgeScript::EndRecognition() {
    // Unsubscribes first, so that no further audio reaches a recognizer that is about to go.
    _recording.Reset();
    _buffer.clear();
    _hasFailed = false;
    if (_worker) {
        _worker->DestroyRecognizer();
    }
    if (_cleanupUploadPause) {
        // Emptied before the call, so each pause is released once, even if EndRecognition runs
        // again.
        std::exchange(_cleanupUploadPause, {})();
    }
}

} // namespace Brindle
