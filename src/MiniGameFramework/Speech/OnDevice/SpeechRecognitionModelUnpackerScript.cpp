/*
 * Puts the speech model on disk from a downloaded asset bundle. Start either begins the work or
 * subscribes to the downloader, and EnsureUnpacking lets others begin it or wait for it. Both
 * paths lead to UnpackWhenLoaded, whose task is kept in _unpacking so that two runs never write
 * the same folder at once.
 */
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

Task<> SpeechRecognitionModelUnpackerScript::EnsureUnpacking() {
    // IsDone comes first: while a run is under way, callers get that same task. A run that left no
    // model also counts as done, so a later call tries again.
    if (_unpacking.IsDone() && !IsUnpacked() && _assetsDownloader->IsContentDownloaded(std::string(ContentLabel))) {
        _unpacking = UnpackWhenLoaded();
    }
    return _unpacking;
}

void SpeechRecognitionModelUnpackerScript::Start() {
    if (_assetsDownloader->IsContentDownloaded(std::string(ContentLabel))) {
        EnsureUnpacking();
    } else {
        _assetsDownloader->OnContentDownloaded.Add(this, &SpeechRecognitionModelUnpackerScript::OnContentDownloaded);
    }
}

void SpeechRecognitionModelUnpackerScript::OnContentDownloaded(const std::vector<std::string>& labels) {
    // Downloads of other content arrive here too, hence the search for the label. Whether the
    // model is already in place is left to UnpackWhenLoaded.
    if (std::ranges::find(labels, ContentLabel) != labels.end() && _unpacking.IsDone()) {
        _unpacking = UnpackWhenLoaded();
    }
}

Task<> SpeechRecognitionModelUnpackerScript::UnpackWhenLoaded() {
    const AssetBundlePtr bundle = co_await AssetBundlesManager::GetBundle(std::string(AssetBundleName));
    // Asked after the wait, just before writing. Without a bundle the task still finishes, and
    // IsUnpacked stays the way to tell whether there is a model.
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
        // A bundle without the archive gets here as empty Bytes with length 0. A failure is logged
        // and goes no further, so those who wait on the task see it finish either way.
        OnDeviceRecognitionUtils::UnpackSpeechRecognitionModel(_modelPath, archive, static_cast<int>(archive.size()));
    } catch (const std::exception& failure) {
        CDebug::LogError("The speech model could not be unpacked: {}", failure.what());
    }
}

} // namespace Brindle
