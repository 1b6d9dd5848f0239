#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Fields.h"

#include <filesystem>
#include <vector>

namespace Brindle {

/// Where recordings wait, and where they go.
struct SpeechRecognitionFileHandlerConfigScriptableObject {
    int MaxCacheSize = 0;
    /// While it is empty, recordings are discarded.
    std::string UploadURL;
    /// Nothing else may be kept in this folder. The content names it within the data folder.
    std::filesystem::path CachePath;

    static constexpr auto Fields() {
        using Self = SpeechRecognitionFileHandlerConfigScriptableObject;
        return std::tuple{Field{"MaxCacheSize", &Self::MaxCacheSize}, Field{"UploadURL", &Self::UploadURL},
                          Field{"CachePath", &Self::CachePath}};
    }
};

using ISpeechRecognitionFileHandlerConfig = SpeechRecognitionFileHandlerConfigScriptableObject;

/// What is sent along with a recording.
struct SpeechRecognitionFileHandlerMetadata {
    std::string GUID;
    std::string Result;
    std::string Words;
    std::string AppVersion;
    std::string Device;
    std::string Platform;
    std::string AudioFrequency;
    std::string AudioChannels;

    static constexpr auto Fields() {
        using Self = SpeechRecognitionFileHandlerMetadata;
        return std::tuple{Field{"GUID", &Self::GUID},
                          Field{"Result", &Self::Result},
                          Field{"Words", &Self::Words},
                          Field{"AppVersion", &Self::AppVersion},
                          Field{"Device", &Self::Device},
                          Field{"Platform", &Self::Platform},
                          Field{"AudioFrequency", &Self::AudioFrequency},
                          Field{"AudioChannels", &Self::AudioChannels}};
    }
};

/// The cache of recordings. Each has a folder, named after its clip, with a WAV file and a JSON file of that name.
class ISpeechRecognitionFileHandler {
public:
    virtual ~ISpeechRecognitionFileHandler() = default;

    virtual int CacheSize() const = 0;
    /// Applies the cache limit, and gives the sorted folders.
    virtual std::vector<std::filesystem::path> GetAllCachedRecordingsPaths() = 0;
    /// Sends a folder, and deletes it if both files arrived.
    virtual Task<> Upload(std::filesystem::path dirPath) = 0;
    /// Writes a recording and gives its folder, which the cache limit may have deleted again.
    virtual Task<std::filesystem::path> CacheRecording(AudioClip clip,
                                                       SpeechRecognitionFileHandlerMetadata metadata) = 0;
};

} // namespace Brindle
