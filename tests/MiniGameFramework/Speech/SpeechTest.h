/*
 * Builds the speech services in the persistent scene around a virtual microphone and one object
 * that stands for the other app services. A test may set the surroundings first, then calls
 * StartSpeech and InitializeBridge, and finally reads the answers and errors that the bridge's
 * callbacks have collected. Calling StartSpeech comes first because the bridge and the microphone
 * are resolved from what it binds.
 */
#pragma once

#include "Data/Device/IPermissionService.h"
#include "Learning/Core/IAppVersionService.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"
#include "MiniGameFramework/Speech/SpeechInstaller.h"
#include "MiniGameFramework/Speech/SpeechRecognitionBridgeScript.h"
#include "Platform/Headless/VirtualMicrophone.h"
#include "Support/PlatformTest.h"

namespace Brindle {

/// Everything that speech asks of the rest of the app.
class SpeechSurroundings final : public IPermissionService,
                                 public IAppVersionService,
                                 public ISharedDataService,
                                 public IAssetsDownloader {
public:
    std::shared_ptr<AsyncActionCommand<bool>> RequestPermission(PermissionType type) override {
        // Only a request for the microphone is granted, so asking for another permission yields
        // false.
        return std::make_shared<AsyncActionCommand<bool>>(
            AppLifetime(), [type] { return TaskFromResult(type == PermissionType::Microphone); });
    }
    bool IsPermissionGranted(PermissionType) const override { return true; }
    bool IsPermissionShouldNeverAsk(PermissionType) const override { return false; }

    Task<std::string> GetAppVersion() override { return TaskFromResult<std::string>("1.2.3"); }
    Task<int> GetBuildNumber() override { return {}; }
    bool IsVersionInRange(const std::string&, const std::optional<std::string>&,
                          const std::optional<std::string>&) const override {
        return true;
    }

    const std::string& Email() const override { return _email; }
    UserPtr User() const override { return _user; }
    void SetUser(UserPtr user) override { _user = std::move(user); }
    void SetEmail(std::string) override {}

    // Read anew at each call, so a test can let the model arrive while the app is running.
    bool IsContentDownloaded(const std::string&) const override { return IsModelDownloaded; }
    bool IsContentDownloaded(const ContentLabels&) const override { return IsModelDownloaded; }
    Task<std::int64_t> GetDownloadSizeAsync(std::string) override { return {}; }
    Task<std::int64_t> GetDownloadSizeAsync(ContentLabels) override { return {}; }
    Task<std::shared_ptr<ContentDownloadProgress>> GetContentDownloadProgress(ContentLabels) override { return {}; }
    void StartContentDownload(const ContentLabels&, const std::string&) override {}
    void AddContentToDownloadQueue(const ContentLabels&, const std::string&) override {}
    void PrioritizeContentInDownloadQueue(const ContentLabels&, const std::string&) override {}

    bool IsModelDownloaded = false;

private:
    std::string _email;
    UserPtr _user = std::make_shared<UserEntity>();
};

/// The app's speech composition on the real platform, with a microphone that hears what the test says.
class SpeechTest : public PlatformTest {
protected:
    // The container refers to Surroundings and the callbacks capture this fixture, so the engine
    // has to stop before the members are destroyed. A derived fixture whose own members are in use
    // must stop it in its own destructor.
    ~SpeechTest() override { StopEngine(); }

    /// `adjust` may replace bindings.
    void StartSpeech(const Installer& adjust = {}) {
        Scenes().Persistent().Build([&](Scene& app) {
            app.Services().Bind<VirtualMicrophone>().As<IMicrophone>();
            app.Services()
                .BindInstance<IPermissionService>(Surroundings)
                .As<IAppVersionService>()
                .As<ISharedDataService>()
                .As<IAssetsDownloader>();
            InstallSpeechRecognition(app.Services());
            // Runs after the installer, so it can resolve or change what was just bound. An empty
            // function is skipped.
            if (adjust) {
                adjust(app.Services());
            }
        });
    }

    SpeechRecognitionBridgeScript& Bridge() { return Get<SpeechRecognitionBridgeScript>(); }
    VirtualMicrophone& Microphone() { return Get<VirtualMicrophone>(); }

    // The lifetime bounds the use of the bridge: when it ends, a recording that belongs to it ends
    // without an answer or an error.
    void InitializeBridge(Lifetime game) {
        Bridge().Initialize(
            std::move(game), SpeechRecognitionBridgeScript::Locale,
            [this](const SpeechRecognitionError& error) { Errors.push_back(error); },
            [this](const std::vector<SpeechRecognitionResult>& results) {
                // Stored before the event, so the answer is kept and visible to handlers even if
                // one of them throws or stops the recording.
                Answers.push_back(results);
                OnAnswer.Invoke();
            });
    }

    SpeechSurroundings Surroundings;
    std::vector<SpeechRecognitionError> Errors;
    std::vector<std::vector<SpeechRecognitionResult>> Answers;
    // Lets a test act from inside the bridge's result callback.
    Event<> OnAnswer;
};

template <class Action>
void ExpectRefusal(Action action, const std::string& message) {
    // Requires the whole message to match, not just a part, and the exception to be a
    // std::runtime_error or derived from it.
    EXPECT_THAT(action, testing::ThrowsMessage<std::runtime_error>(testing::Eq(message)));
}

} // namespace Brindle
