/*
 * Prepares what the recognizer works with: the word grammar, the sound as 16-bit bytes, the
 * adapter, and the model folder with a marker file that holds the hash it was unpacked for.
 */
#include "MiniGameFramework/Speech/OnDevice/OnDeviceRecognitionUtils.h"

#include "Engine/Audio/Pcm.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "MiniGameFramework/Speech/OnDevice/OnDeviceRecognitionWorkerEditorImpl.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Unzip.h"

namespace Brindle::OnDeviceRecognitionUtils {

std::filesystem::path ModelPath(const DataFolder& dataFolder) {
    return dataFolder.PathOf("SpeechRecognitionModel");
}

std::string StringifyWords(std::span<const std::string> wordsList) {
    Json grammar = Json::array();
    for (const std::string& word : wordsList) {
        grammar.push_back(ToLower(word));
    }
    // Added even when the word list is empty, so the grammar has at least this entry.
    grammar.push_back("[unk]");
    return DumpJson(grammar);
}

Bytes ConvertFloatsToBytes(std::span<const float> floats) {
    return ToInt16Bytes(floats);
}

std::unique_ptr<IOnDeviceRecognitionWorker> GetRecognitionWorker(const std::filesystem::path& modelPath) {
    return std::make_unique<OnDeviceRecognitionWorkerEditorImpl>(modelPath);
}

void UnpackSpeechRecognitionModel(const std::filesystem::path& modelPath, std::span<const std::uint8_t> archive,
                                  int dependencyHash) {
    // The old folder goes first, marker included. If Unzip then throws, no old hash is left to
    // vouch for a half-unpacked model.
    std::filesystem::remove_all(modelPath);
    Unzip(archive, modelPath);
    Disk::Replace(modelPath / ModelDependencyHashFile, std::to_string(dependencyHash));
}

std::optional<int> TryGetSpeechRecognitionModelDependencyHash(const std::filesystem::path& modelPath) {
    // A missing marker is read as empty text, and space around the number is trimmed off.
    return ParseNumber<int>(Trim(Disk::Read(modelPath / ModelDependencyHashFile).value_or("")));
}

} // namespace Brindle::OnDeviceRecognitionUtils
