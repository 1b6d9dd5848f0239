#pragma once

#include "Engine/Assets/Bytes.h"
#include "MiniGameFramework/Speech/OnDevice/IOnDeviceRecognitionWorker.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Brindle {

class DataFolder;

/// Makes the adapter for a model folder. Bind one to put another recognizer behind the bridge.
struct RecognitionWorkerFactory {
    std::function<std::unique_ptr<IOnDeviceRecognitionWorker>(const std::filesystem::path& modelPath)> Create;
};

/// The texts, bytes and files that pass between the app and the recognizer.
namespace OnDeviceRecognitionUtils {

/// Written last, so a model folder that has it is complete.
inline constexpr std::string_view ModelDependencyHashFile = "spm_hash";

std::filesystem::path ModelPath(const DataFolder& dataFolder);

/// The grammar: `["cat","dog","[unk]"]`.
std::string StringifyWords(std::span<const std::string> wordsList);
Bytes ConvertFloatsToBytes(std::span<const float> floats);
std::unique_ptr<IOnDeviceRecognitionWorker> GetRecognitionWorker(const std::filesystem::path& modelPath);

/// Replaces the model folder with the contents of a zip archive. Throws, and leaves no marker, when the archive is
/// damaged or names a path outside the folder.
void UnpackSpeechRecognitionModel(const std::filesystem::path& modelPath, std::span<const std::uint8_t> archive,
                                  int dependencyHash);
std::optional<int> TryGetSpeechRecognitionModelDependencyHash(const std::filesystem::path& modelPath);

} // namespace OnDeviceRecognitionUtils

} // namespace Brindle
