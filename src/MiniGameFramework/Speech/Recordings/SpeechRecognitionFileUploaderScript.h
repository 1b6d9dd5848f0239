#pragma once

#include "Engine/Scene/Component.h"
#include "MiniGameFramework/Speech/Recordings/ISpeechRecognitionFileHandler.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace Brindle {

class IHttpClient;

/// Stores recordings and sends them, one at a time; those left from an earlier run go first. A failure costs only that
/// recording. Without an upload address nothing is stored, and what was is deleted.
class SpeechRecognitionFileUploaderScript final : public Component {
public:
    void Construct(const ISpeechRecognitionFileHandlerConfig& config, IHttpClient& http);

    /// The clip's name becomes the recording's.
    void UploadRecording(AudioClip clip, SpeechRecognitionFileHandlerMetadata metadata);

    /// Holds back new uploads until the returned function is called.
    [[nodiscard]] std::function<void()> PauseUploading();

private:
    struct Recording {
        AudioClip Clip;
        SpeechRecognitionFileHandlerMetadata Metadata;
    };

    void Start() override;
    void Update() override;
    Task<> SaveNext();
    Task<> UploadNext();

    const ISpeechRecognitionFileHandlerConfig* _config = nullptr;
    IHttpClient* _http = nullptr;
    std::unique_ptr<ISpeechRecognitionFileHandler> _fileHandler;
    std::deque<Recording> _saveQueue;
    std::deque<std::filesystem::path> _uploadQueue;
    Task<> _currentSave;
    Task<> _currentUpload;
    std::set<int> _pausers;
    int _lastPauser = 0;
};

} // namespace Brindle
