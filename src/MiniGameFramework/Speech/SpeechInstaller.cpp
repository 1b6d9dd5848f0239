/*
 * Creates the speech services as scripts in the app's scene, reads their tuning from JSON assets
 * and binds both in the container. The container must already hold the scene, which is resolved
 * first. The full installation runs the recorder's installation itself, so a caller needs one of
 * the two functions, not both. The recordings' configuration is the one part bound as a factory,
 * because it also depends on the data folder and the settings.
 */
#include "MiniGameFramework/Speech/SpeechInstaller.h"

#include "Data/Device/IPermissionService.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Microphone.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/Scene.h"
#include "Learning/Core/IAppVersionService.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"
#include "MiniGameFramework/Speech/MazeMiniGameConfig.h"
#include "MiniGameFramework/Speech/MicrophoneRecorderScript.h"
#include "MiniGameFramework/Speech/OnDevice/SpeechRecognitionModelUnpackerScript.h"
#include "MiniGameFramework/Speech/OnDevice/SpeechRecognitionOnDeviceBridgeScript.h"
#include "MiniGameFramework/Speech/Recordings/SpeechRecognitionFileUploaderScript.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/RecordStore.h"
#include "Platform/Storage/Settings.h"

namespace Brindle {
namespace {

std::unique_ptr<ISpeechRecognitionFileHandlerConfig> LoadRecordingsConfig(Container& services) {
    auto config = Assets::GetJson("speech/recordings.json").get<SpeechRecognitionFileHandlerConfigScriptableObject>();
    // The asset names the cache folder relative to the data folder; from here on the path is
    // complete.
    config.CachePath = services.Resolve<DataFolder>().PathOf(config.CachePath.string());
    // An address in the settings wins over the one in the asset, and an empty one leaves the
    // asset's in force.
    if (const std::string& address = services.Resolve<Settings>().SpeechUploadAddress; !address.empty()) {
        config.UploadURL = address;
    }
    return std::make_unique<ISpeechRecognitionFileHandlerConfig>(std::move(config));
}

} // namespace

void InstallMicrophoneRecorder(Container& services) {
    Scene& app = services.Resolve<Scene>();
    services.BindValue(Assets::GetJson("speech/recognition.json").get<SpeechRecognitionConfigScriptableObject>());
    services.BindValue(Assets::GetJson("maze/tuning.json").get<MazeMiniGameConfigScriptableObject>());
    services.BindInstance<IMicrophoneRecorder>(app.CreateScript<MicrophoneRecorderScript>("MicrophoneRecorder"));
}

void InstallSpeechRecognition(Container& services) {
    Scene& app = services.Resolve<Scene>();
    InstallMicrophoneRecorder(services);
    services.BindFactory<ISpeechRecognitionFileHandlerConfig>(&LoadRecordingsConfig);
    services.BindValue(RecognitionWorkerFactory{OnDeviceRecognitionUtils::GetRecognitionWorker});
    services.BindInstance(app.CreateScript<SpeechRecognitionFileUploaderScript>("SpeechRecordingUploader"));
    services.BindInstance(app.CreateScript<SpeechRecognitionModelUnpackerScript>("SpeechModelUnpacker"));
    // Bound under the base type, so games ask for the bridge without knowing that recognition runs
    // on the device.
    services.BindInstance<SpeechRecognitionBridgeScript>(
        app.CreateScript<SpeechRecognitionOnDeviceBridgeScript>("SpeechRecognitionBridge"));
}

} // namespace Brindle
