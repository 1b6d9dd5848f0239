#include "MiniGameFramework/Speech/OnDevice/SpeechRecognitionModelUnpackerScript.h"

#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"
#include "MiniGameFramework/Speech/OnDevice/OnDeviceRecognitionUtils.h"

#include <algorithm>

namespace Brindle {

void SpeechRecognitionModelUnpackerScript::Construct(IAssetsDownloader& assetsDownloader,
                                                     const DataFolder& dataFolder) {
    _assetsDownloader = &assetsDownloader;
    _modelPath = OnDeviceRecognitionUtils::ModelPath(dataFolder);
}

void SpeechRecognitionModelUnpackerScript::EnsureUnpacked() {
    if (IsUnpacked() || !_assetsDownloader->IsContentDownloaded(std::string(ContentLabel))) {
        return;
    }
    try {
        Unpack(*AssetBundle::Open(AssetBundleName));
    } catch (const BundleError& failure) {
        CDebug::LogError(failure.what());
    }
}

void SpeechRecognitionModelUnpackerScript::Start() {
    if (_assetsDownloader->IsContentDownloaded(std::string(ContentLabel))) {
        UnpackWhenLoaded();
    } else {
        _assetsDownloader->OnContentDownloaded.Add(this, &SpeechRecognitionModelUnpackerScript::OnContentDownloaded);
    }
}

void SpeechRecognitionModelUnpackerScript::OnContentDownloaded(const std::vector<std::string>& labels) {
    if (std::ranges::find(labels, ContentLabel) != labels.end()) {
        UnpackWhenLoaded();
    }
}

Task<> SpeechRecognitionModelUnpackerScript::UnpackWhenLoaded() {
    const AssetBundlePtr bundle = co_await AssetBundlesManager::GetBundle(std::string(AssetBundleName));
    if (bundle && !IsUnpacked()) {
        Unpack(*bundle);
    }
}

bool SpeechRecognitionModelUnpackerScript::IsUnpacked() const {
    return OnDeviceRecognitionUtils::TryGetSpeechRecognitionModelDependencyHash(_modelPath).has_value();
}

void SpeechRecognitionModelUnpackerScript::Unpack(const AssetBundle& bundle) const {
    try {
        const Bytes archive = bundle.Load<Bytes>(SpeechRecognitionModelArchive).value_or(Bytes());
        OnDeviceRecognitionUtils::UnpackSpeechRecognitionModel(_modelPath, archive, static_cast<int>(archive.size()));
    } catch (const std::exception& failure) {
        CDebug::LogError("The speech model could not be unpacked: {}", failure.what());
    }
}

} // namespace Brindle
