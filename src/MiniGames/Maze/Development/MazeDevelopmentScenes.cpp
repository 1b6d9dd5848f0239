/*
 * Builds three development scenes in code: a map picker, a reset of the finished levels and a
 * speech recognition tester. The picker leaves its choice in the global
 * MazeLevelNameScriptableObject and then loads the launch scene. The other two builders add a
 * component to their panel, which hooks up its button in Start. Those components are given their
 * service through Construct, which has to come before the service is used.
 */
#include "MiniGames/Maze/Development/MazeDevelopmentScenes.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Speech/SpeechRecognitionBridgeScript.h"
#include "MiniGames/Maze/Map/MapsDatabase.h"
#include "MiniGames/Maze/Scene/MazeInputData.h"

namespace Brindle::Maze {

namespace {

constexpr char LaunchScene[] = "maze_adaptivity";

/// Makes every map unplayed again; the number of runs and the last map stay.
class MazeResetSaveScript final : public Component {
public:
    explicit MazeResetSaveScript(Button& resetSaveButton) : _resetSaveButton(resetSaveButton) {}
    void Construct(IMazeUserAppDataService& mazeUserAppDataService) {
        _mazeUserAppDataService = &mazeUserAppDataService;
    }

private:
    void Start() override {
        _resetSaveButton.OnClick.Add(this, [this] { OnResetClick(); });
    }

    // The levels are cleared before the push, so that the emptied state is what gets pushed. The
    // log line waits until the push has finished.
    Task<> OnResetClick() {
        _mazeUserAppDataService->FinishedLevels().clear();
        co_await _mazeUserAppDataService->PushChanges();
        CDebug::Log("Save data has been reset");
    }

    Button& _resetSaveButton;
    IMazeUserAppDataService* _mazeUserAppDataService = nullptr;
};

/// One button that starts and stops a recording, and the recognizer's answers in the log.
class SpeechRecognitionTesterScript final : public Component {
public:
    SpeechRecognitionTesterScript(Button& button, Label& label) : _button(button), _label(label) {}
    void Construct(SpeechRecognitionBridgeScript& speechRecognitionService) {
        _speechRecognitionService = &speechRecognitionService;
    }

private:
    void Start() override {
        _button.OnClick.Add(this, [this] { OnButtonClick(); });
        // Set up once with both callbacks, so the recordings started later by the button report to
        // the same two methods. The service must therefore be set before Start runs.
        _speechRecognitionService->Initialize(
            this, SpeechRecognitionBridgeScript::Locale,
            [this](const SpeechRecognitionError& error) { OnSpeechRecognitionError(error); },
            [this](const std::vector<SpeechRecognitionResult>& results) { OnSpeechRecognitionSuccess(results); });
    }

    void OnButtonClick() {
        // The flag still holds the state from before this click, and the label names what the next
        // click will do. The first click finds false, shows "Stop" and starts recording.
        if (_isRecording) {
            _label.SetText("Start");
            _speechRecognitionService->StopRecording();
        } else {
            _label.SetText("Stop");
            _speechRecognitionService->StartRecording(_words);
        }
        // Only clicks change the flag; an error or a result leaves both it and the label alone.
        _isRecording = !_isRecording;
    }

    void OnSpeechRecognitionError(const SpeechRecognitionError& error) {
        CDebug::LogError("Error: type - " + std::string(EnumName(error.Type)) + ", description - " + error.Description);
    }

    // Each result becomes its own JSON text, and an empty list logs just the prefix.
    void OnSpeechRecognitionSuccess(const std::vector<SpeechRecognitionResult>& results) {
        std::vector<std::string> logged;
        for (const SpeechRecognitionResult& result : results) {
            logged.push_back(DumpJson(Json(result)));
        }
        CDebug::Log("Results: " + Join(logged, ","));
    }

    Button& _button;
    Label& _label;
    SpeechRecognitionBridgeScript* _speechRecognitionService = nullptr;
    bool _isRecording = false;
    // Passed to StartRecording. The title in BuildRecognitionTester names the same five words, so
    // change both together.
    std::vector<std::string> _words{"apple", "banana", "orange", "mango", "watermelon"};
};

// Returns the panel, not the canvas, so that the builders can hang their controls beneath the
// title.
Image& AddPanelWithTitle(Scene& scene, const std::string& title, Vec2 size) {
    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& panel = Ui::AddPanel(canvas, "Panel", Place::Center(size));
    Ui::AddTitle(panel, "Title", Place::TopBand(180, {Ui::PanelMargin, 60}), title);
    return panel;
}

void BuildLevelPicker(Scene& scene) {
    auto& panel = AddPanelWithTitle(scene, "Which maze?", {2200, 1300});
    auto& grid = Ui::AddGrid(panel, "Levels", Place::Fill({Ui::PanelMargin, 260, Ui::PanelMargin, 220}), {300, 170},
                             {40, 40}, 6);
    // Captures nothing and works on a global, so the button handlers can keep copies of it after
    // this function has returned.
    const auto pick = [](std::string name, bool forQA) {
        auto& levelName = Global<MazeLevelNameScriptableObject>();
        // Both fields are written on each pick, so nothing remains of an earlier choice, and
        // before Load, so that the launched scene can find them.
        levelName.LevelName = std::move(name);
        levelName.BuildForQA = forQA;
        Scenes().Load(LaunchScene);
    };
    // The loop keeps the temporary database alive only until it ends, which is why each handler
    // takes its own copy of the map's name.
    for (const MapAssetsItem& map : MapsDatabaseScriptableObject::Load().MapAssetsItems) {
        // Takes what follows the last underscore: "csv_lvl_12" gives "12". A name without one is
        // used whole, because npos + 1 wraps round to 0.
        const std::string number = map.Name.substr(map.Name.find_last_of('_') + 1);
        Ui::AddTextButton(grid, "Level_" + number, Place::Sized({300, 170}), number,
                          map.MapType == MapAssetsItemType::Default ? Palette::Leaf : Palette::Sun)
            .OnClick.Add(grid, [pick, name = map.Name] { pick(name, true); });
    }
    // Leaves the name empty, so no particular map is asked for.
    Ui::AddTextButton(panel, "NextMap", Place::Bottom({0, 70}, Ui::WideButton), "Next map", Palette::Sky)
        .OnClick.Add(panel, [pick] { pick({}, false); });
}

void BuildSaveReset(Scene& scene) {
    auto& panel = AddPanelWithTitle(scene, "Play every maze again", {1600, 800});
    auto& reset = Ui::AddTextButton(panel, "Reset", Place::Center({0, -60}, Ui::WideButton), "Reset", Palette::Coral);
    panel.Object().AddComponent<MazeResetSaveScript>(reset);
}

void BuildRecognitionTester(Scene& scene) {
    auto& panel = AddPanelWithTitle(scene, "Say apple, banana, orange, mango or watermelon", {2000, 800});
    auto& button = Ui::AddTextButton(panel, "Record", Place::Center({0, -60}, Ui::WideButton), "Start", Palette::Leaf);
    // The tester rewrites the button's own text. The pointer is dereferenced below, so the button
    // must have a Label among its children.
    auto* label = button.Object().GetComponentInChildren<Label>();
    panel.Object().AddComponent<SpeechRecognitionTesterScript>(button, *label);
}

} // namespace

// The builders are passed as functions and not called here; the names must match those used to
// load the scenes.
void RegisterMazeDevelopmentScenes(SceneLoader& scenes) {
    scenes.Register("maze_level_picker", BuildLevelPicker);
    scenes.Register("maze_save_reset", BuildSaveReset);
    scenes.Register("speech_recognition_tester", BuildRecognitionTester);
}

} // namespace Brindle::Maze
