/*
 * Starts one game on its own, with substitutes for the services around it. OnAttach builds a panel
 * with a snapshot field and a launch button, which stays off until the sign-in script reports a
 * user. Launching checks the snapshot, hides the panel and pushes the game's scene with a callback
 * that binds the navigation, the snapshot and the substitutes. The text of the field is what
 * pasting, clearing and launching share.
 */
#include "MiniGameFramework/Development/Harness/SingleGameLauncherScript.h"

#include "Data/DataInstaller.h"
#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Navigation/ScenesNavigationDefaultImpl.h"
#include "MiniGameFramework/Development/Harness/SingleGameLearningAdaptivityScript.h"
#include "MiniGameFramework/Development/Harness/SingleGameScreens.h"
#include "MiniGameFramework/Development/Harness/SingleGameServices.h"
#include "MiniGameFramework/Development/Harness/SingleGameUserAppDataProvider.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGameFramework/Speech/IMicrophoneRecorder.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"
#include "Platform/Device/SystemServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Brindle {

// The container must already provide the Scene. The substitutes that are components share one
// "Harness" object there, so they last no longer than that object.
void InstallSingleGameSubstitutes(Container& services, const SingleGameLearningSources& sources) {
    SceneObject& harness = services.Resolve<Scene>().CreateObject("Harness");
    services.BindInstance<IWrapperAPI>(harness.AddComponent<SingleGameWrapperScript>());
    services.BindInstance<IGameplayController>(harness.AddComponent<SingleGameGameplayControllerScript>());
    services.BindInstance<IAudioManager>(harness.AddComponent<SingleGameAudioManager>());
    services.BindInstance<SpeechRecognitionBridgeScript>(
        harness.AddComponent<SingleGameSpeechRecognitionBridgeScript>());
    services.BindInstance<IPauseComponent>(harness.AddComponent<SingleGamePauseComponent>());
    services.BindInstance<IUniversalDialog>(harness.AddComponent<SingleGameUniversalDialog>());
    // One component answers for both interfaces, so whoever resolves either of them reaches the
    // same object and state.
    services
        .BindInstance<IMiniGameLearningAdaptivity>(harness.AddComponent<SingleGameLearningAdaptivityScript>(sources))
        .As<IGlobalMiniGameEventHandler>();

    // Kept in a variable because the end screen is bound itself and also supplies the clothes
    // provider.
    auto& endScreen = harness.AddComponent<SingleGameEndGameComponent>();
    services.BindInstance<IEndGameComponent>(endScreen);
    services.BindInstance(endScreen.ClothesProvider());

    services.Bind<IMiniGameMenuSettingsProvider, SingleGameMenuSettingsProvider>();
    services.Bind<IMenuItemDataProvider, SingleGameMenuItemDataProvider>();
    services.BindShared<IUserAppDataProvider>(
        std::make_shared<SingleGameUserAppDataProvider>(Assets::GetJson("harness/app_data.json")));
    InstallUserAppDataServices(services);
}

namespace {

// The game's snapshot parser reads its records from a pasted snapshot.
void BindAppDataSnapshot(Container& services, const std::string& snapshot) {
    const std::optional<Json> parsed = TryParseJson(snapshot);
    // Anything but an object with a "MiniGameData" object binds nothing and raises no error, so an
    // empty snapshot is allowed. For example, {"MiniGameData": {"a": 1}} binds {"a": 1}, while
    // {"MiniGameData": []} binds nothing. The key is checked before it is indexed, since a const
    // Json must not be indexed by a missing key.
    if (parsed && parsed->is_object() && parsed->contains("MiniGameData") && (*parsed)["MiniGameData"].is_object()) {
        services.BindShared<IMiniGameSpecificUserAppDataSnapshotProvider>(
            std::make_shared<MiniGameSpecificUserAppDataSnapshotProvider>((*parsed)["MiniGameData"]));
    }
}

} // namespace

void SingleGameLauncherScript::Construct(SceneLoader& sceneLoader, IClipboard& clipboard) {
    _sceneLoader = &sceneLoader;
    _clipboard = &clipboard;
}

void SingleGameLauncherScript::OnAttach() {
    using Self = SingleGameLauncherScript;
    auto& canvas = Ui::AddCanvas(*this, "Canvas");
    _canvas = &canvas.Object();
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& panel = Ui::AddPanel(canvas, "Panel", Place::Center({2000, 1100}));
    Ui::AddTitle(panel, "Title", Place::TopBand(150, Ui::PanelMargin), _miniGameScene);
    _input = &Ui::AddTextField(panel, "Snapshot", Place::Center({0, 170}, {1640, 150}), "Session snapshot (optional)");
    Ui::AddTextButton(panel, "Paste", Place::Center({-400, -50}, Ui::WideButton), "Paste", Palette::Sky)
        .OnClick.Add(this, &Self::OnPasteSnapshotButtinClick);
    Ui::AddTextButton(panel, "Clear", Place::Center({400, -50}, Ui::WideButton), "Clear", Palette::Coral)
        .OnClick.Add(this, &Self::OnClearSnapshotButtonClick);
    auto& launch =
        Ui::AddTextButton(panel, "Launch", Place::Bottom({0, 130}, Ui::WideButton), "Launch", Palette::Leaf, "play");
    launch.OnClick.Add(this, &Self::OnLaunchButtonClick);
    // A game's start menu reads the child's progress from the learning store, which needs a signed-in user.
    launch.SetInteractable(false);
    GetScene().CreateScript<DevelopmentSignInScript>("SignIn").OnUserRetrieved.Add(
        this, [&launch] { launch.SetInteractable(true); });
}

void SingleGameLauncherScript::OnPasteSnapshotButtinClick() {
    const std::string text = _clipboard->Text();
    // An empty clipboard pastes nothing, and is no error.
    if (std::ranges::all_of(text, [](unsigned char character) { return std::isspace(character) != 0; })) {
        return;
    }
    try {
        // Parsing and dumping again checks the text and indents it by two. If parsing fails, the
        // field keeps what it had and the failure is only logged.
        _input->SetText(DumpJson(ParseJson(text), 2));
    } catch (const std::runtime_error& failure) {
        Log::Error(failure.what());
    }
}

void SingleGameLauncherScript::OnClearSnapshotButtonClick() {
    _input->SetText("");
}

void SingleGameLauncherScript::OnLaunchButtonClick() {
    // A typed snapshot that cannot be read would fail the game's first session, with the game already on screen.
    if (const std::string& snapshot = _input->Text(); !snapshot.empty()) {
        try {
            // Called for its exceptions alone; the result is dropped. A failure returns before the
            // canvas is hidden, so the snapshot can be corrected and launched again.
            SingleGameLearningAdaptivityScript::ParseSnapshot(snapshot);
        } catch (const std::exception& failure) {
            Log::Error(fmt::format("The session snapshot cannot be read: {}", failure.what()));
            return;
        }
    }
    _canvas->SetActive(false);
    const auto navigation = std::make_shared<ScenesNavigationDefaultImpl>(*_sceneLoader);
    // The launcher goes on the stack before the game is pushed, so that it lies beneath the game.
    navigation->PutSceneToStack(GetScene().Name());
    // The callback holds copies and does not capture this, because a Single load replaces the
    // launcher's scene and the callback must not depend on the launcher or its text field. The
    // shared pointer keeps the navigation alive as well.
    const auto extraBindings = [navigation, snapshot = _input->Text(), sources = _sources](Container& services) {
        services.BindShared<IScenesNavigation>(navigation);
        // The snapshot is bound even when it is empty, under an id that sets it apart from other
        // strings.
        services.BindValue(snapshot, SingleGameLearningAdaptivityScript::SnapshotBindingId);
        BindAppDataSnapshot(services, snapshot);
        InstallSingleGameSubstitutes(services, sources);
    };
    navigation->PushSceneWithExtraBindings(_miniGameScene, extraBindings, LoadSceneMode::Single);
}

} // namespace Brindle
