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

    /// Unpacks at once if the bundle is on the device, for a game that starts in the app's very first frames.
    void EnsureUnpacked();

private:
    void Start() override;
    void OnContentDownloaded(const std::vector<std::string>& labels);
    Task<> UnpackWhenLoaded();
    bool IsUnpacked() const;
    void Unpack(const AssetBundle& bundle) const;

    IAssetsDownloader* _assetsDownloader = nullptr;
    std::filesystem::path _modelPath;
};

} // namespace Brindle
