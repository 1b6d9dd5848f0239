#pragma once

#include "MiniGameFramework/Speech/Recordings/ISpeechRecognitionFileHandler.h"

namespace Brindle {

class IHttpClient;

/// Keeps recordings on disk, and sends them by HTTP PUT.
class SpeechRecognitionFileHandler : public ISpeechRecognitionFileHandler, public Owner {
public:
    SpeechRecognitionFileHandler(const ISpeechRecognitionFileHandlerConfig& config, IHttpClient& http);

    int CacheSize() const override;
    std::vector<std::filesystem::path> GetAllCachedRecordingsPaths() override;
    Task<> Upload(std::filesystem::path dirPath) override;
    Task<std::filesystem::path> CacheRecording(AudioClip clip, SpeechRecognitionFileHandlerMetadata metadata) override;

protected:
    /// Answers whether the file arrived at the address.
    virtual Task<bool> Send(std::string address, std::filesystem::path file, std::string contents);

private:
    ISpeechRecognitionFileHandlerConfig _config;
    IHttpClient& _http;
};

} // namespace Brindle
