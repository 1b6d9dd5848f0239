#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Brindle {

class AssetBundle;
class DataFolder;
class IAssetsDownloader;

/// Unpacks the speech model into the data folder, once for each installation, as soon as its bundle is there.
class SpeechRecognitionModelUnpackerScript final : public Component {
public:
    static constexpr std::string_view AssetBundleName = "speechrecognition";
    static constexpr std::string_view ContentLabel = "speechrecognition";
    static constexpr std::string_view SpeechRecognitionModelArchive = "model.zip";

    void Construct(IAssetsDownloader& assetsDownloader, const DataFolder& dataFolder);

    const std::filesystem::path& ModelPath() const { return _modelPath; }

    /// The unpacking under way, or a finished task. When the bundle is on the device and the model is not in place, it
    /// starts one: for a game that starts in the app's very first frames.
    Task<> EnsureUnpacking();

private:
    void Start() override;
    void OnContentDownloaded(const std::vector<std::string>& labels);
    Task<> UnpackWhenLoaded();
    bool IsUnpacked() const;
    void Unpack(const AssetBundle& bundle) const;

    IAssetsDownloader* _assetsDownloader = nullptr;
    std::filesystem::path _modelPath;
    Task<> _unpacking;
};

} // namespace Brindle
