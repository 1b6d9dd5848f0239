/*
 * Takes recordings from memory to disk and from disk to the server through two queues.
 * UploadRecording fills the first; Update starts a save when none is running, and the saved folder
 * joins the second queue, from which uploads start in the same way. A save and an upload may
 * overlap, but never two of a kind.
 */
#include "MiniGameFramework/Speech/Recordings/SpeechRecognitionFileUploaderScript.h"

#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Speech/Recordings/SpeechRecognitionFileHandler.h"

namespace Brindle {
namespace {

template <class T>
T Dequeue(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

void SpeechRecognitionFileUploaderScript::Construct(const ISpeechRecognitionFileHandlerConfig& config,
                                                    IHttpClient& http) {
    _config = &config;
    _http = &http;
}

void SpeechRecognitionFileUploaderScript::UploadRecording(AudioClip clip,
                                                          SpeechRecognitionFileHandlerMetadata metadata) {
    _saveQueue.push_back({std::move(clip), std::move(metadata)});
}

std::function<void()> SpeechRecognitionFileUploaderScript::PauseUploading() {
    // Each pause has its own key, so several can overlap: with 1 and 2 held, releasing 1 still
    // leaves uploads paused. Releasing the same one twice changes nothing.
    _pausers.insert(++_lastPauser);
    return [uploader = Handle<SpeechRecognitionFileUploaderScript>(this), key = _lastPauser] {
        // The function may outlive this component, and then does nothing.
        if (uploader) {
            uploader->_pausers.erase(key);
        }
    };
}

void SpeechRecognitionFileUploaderScript::Start() {
    if (_config->UploadURL.empty()) {
        std::filesystem::remove_all(_config->CachePath);
        return;
    }
    _fileHandler = std::make_unique<SpeechRecognitionFileHandler>(*_config, *_http);
    std::ranges::move(_fileHandler->GetAllCachedRecordingsPaths(), std::back_inserter(_uploadQueue));
}

void SpeechRecognitionFileUploaderScript::Update() {
    // Without a handler, recordings are dropped here, before SaveNext could use the missing
    // handler.
    if (!_fileHandler) {
        _saveQueue.clear();
    }
    if (_currentSave.IsDone() && !_saveQueue.empty()) {
        _currentSave = SaveNext();
    }
    // A pause holds back the next upload; one already running continues, and saving goes on.
    if (_currentUpload.IsDone() && !_uploadQueue.empty() && _pausers.empty()) {
        _currentUpload = UploadNext();
    }
}

Task<> SpeechRecognitionFileUploaderScript::SaveNext() {
    try {
        auto [clip, metadata] = Dequeue(_saveQueue);
        std::filesystem::path folder = co_await _fileHandler->CacheRecording(std::move(clip), std::move(metadata));
        _uploadQueue.push_back(std::move(folder));
    } catch (const std::exception& failure) {
        // Swallowed so that the task ends normally and Update can go on to the next recording.
        CDebug::LogWarning("A recording could not be stored: {}", failure.what());
    }
}

Task<> SpeechRecognitionFileUploaderScript::UploadNext() {
    try {
        // The folder leaves the queue before it is sent and is not put back on failure. If it is
        // still on disk, the next Start queues it again.
        co_await _fileHandler->Upload(Dequeue(_uploadQueue));
    } catch (const std::exception& failure) {
        CDebug::LogWarning("A recording could not be sent: {}", failure.what());
    }
}

} // namespace Brindle
