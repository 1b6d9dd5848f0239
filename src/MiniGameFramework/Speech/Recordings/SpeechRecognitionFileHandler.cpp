/*
 * Keeps each recording as a folder in the cache until it has been sent. CacheRecording writes the
 * two files and trims the cache; Upload sends them and deletes the folder on success. No index is
 * kept: the folders on disk are the state, listed anew each time, so recordings survive a restart.
 */
#include "MiniGameFramework/Speech/Recordings/SpeechRecognitionFileHandler.h"

#include "Engine/Core/Json.h"
#include "MiniGameFramework/Speech/Recordings/Wavstow.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Storage/Disk.h"

#include <algorithm>

namespace Brindle {
namespace {

using Path = std::filesystem::path;

Path FileOf(const Path& folder, std::string_view extension) {
    // For the folder cache/x_1 and ".wav" this gives cache/x_1/x_1.wav. The extension is appended,
    // so a dot within the name does no harm.
    return folder / folder.filename().concat(extension);
}

std::vector<Path> SortedFolders(const Path& cache) {
    std::vector<Path> folders;
    std::error_code ignored;
    // With the error code, a cache folder that is missing gives an empty list instead of an
    // exception. Loose files are passed over.
    for (const auto& entry : std::filesystem::directory_iterator(cache, ignored)) {
        if (entry.is_directory(ignored)) {
            folders.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, and RebalanceCache relies on this one.
    std::ranges::sort(folders);
    return folders;
}

// Names end with the time, so it is the newest recordings that go.
void RebalanceCache(const ISpeechRecognitionFileHandlerConfig& config) {
    for (std::vector<Path> folders = SortedFolders(config.CachePath); std::ssize(folders) > config.MaxCacheSize;
         folders.pop_back()) {
        // With a limit of 2 and the folders a_1, a_2 and a_3, a_3 is deleted. A limit of 0 empties
        // the cache.
        std::filesystem::remove_all(folders.back());
    }
}

} // namespace

SpeechRecognitionFileHandler::SpeechRecognitionFileHandler(const ISpeechRecognitionFileHandlerConfig& config,
                                                           IHttpClient& http)
    : _config(config), _http(http) {
    Disk::MakeFolders(_config.CachePath);
}

int SpeechRecognitionFileHandler::CacheSize() const {
    return static_cast<int>(SortedFolders(_config.CachePath).size());
}

std::vector<Path> SpeechRecognitionFileHandler::GetAllCachedRecordingsPaths() {
    RebalanceCache(_config);
    return SortedFolders(_config.CachePath);
}

Task<> SpeechRecognitionFileHandler::Upload(Path dirPath) {
    // The file name is appended to the address, so a slash must stand between them.
    const std::string address = _config.UploadURL.ends_with('/') ? _config.UploadURL : _config.UploadURL + '/';
    bool hasArrived = true;
    for (const Path& file : {FileOf(dirPath, ".wav"), FileOf(dirPath, ".json")}) {
        std::optional<std::string> contents = Disk::Read(file);
        // The cache limit may have deleted the folder while it waited in the queue; there is
        // nothing left to send then.
        if (!contents) {
            co_return;
        }
        // The second file is sent even if the first failed. One failure is enough to keep the
        // folder, and both files are sent again when it is next uploaded.
        hasArrived &= co_await Send(address, file, std::move(*contents));
    }
    if (hasArrived) {
        std::filesystem::remove_all(dirPath);
    }
}

// On the main thread, like the uploads that read and delete the same folders. A recording is a few hundred kilobytes.
Task<Path> SpeechRecognitionFileHandler::CacheRecording(AudioClip clip, SpeechRecognitionFileHandlerMetadata metadata) {
    const Path folder = _config.CachePath / clip.Name();
    Wavstow::Save(FileOf(folder, ".wav"), clip);
    Disk::Replace(FileOf(folder, ".json"), DumpJson(metadata));
    RebalanceCache(_config);
    co_return folder;
}

Task<bool> SpeechRecognitionFileHandler::Send(std::string address, Path file, std::string contents) {
    const HttpResponse response = co_await _http.Send({.Method = "PUT",
                                                       .Address = std::move(address),
                                                       .Suffix = PercentEncode(file.filename().string()),
                                                       .Body = std::move(contents)});
    co_return response.IsSuccess();
}

} // namespace Brindle
