/*
 * Registers a scene for trying out cut scenes, with a row of buttons for each avatar and a button
 * for each cut scene. A tap goes to the picker, which stores the gender, runs a
 * CutsceneLoadAndPlayCommand and hides the view on completion. The builder only creates the picker
 * and wires the buttons to it, so the picker's Construct must have run before the first tap.
 */
#include "Hub/Development/CutsceneScenes.h"

#include "Data/Local/UserData.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/Cutscenes/CutsceneData.h"
#include "Hub/Cutscenes/CutsceneLoadCommands.h"
#include "Hub/Cutscenes/CutscenePlayerScript.h"
#include "Services/Analytics/Analytics.h"

namespace Brindle::Hub {

namespace {

/// Plays the chosen cut scene for the chosen avatar, and hides the view when it ends.
class CutscenePickerScript final : public Component {
public:
    void Construct(CutscenesDataProvider& dataProvider, CutscenePlayerScript& player, CutsceneControllerScript& view,
                   Analytics& analytics, UserData& userData) {
        _dataProvider = &dataProvider;
        _player = &player;
        _view = &view;
        _analytics = &analytics;
        _userData = &userData;
    }

    // The gender is not passed to the command but goes through the user data, where GetGender
    // finds it as long as the shared service is not initialized. After that the service's gender
    // wins, and both rows play the same version.
    void Play(std::string id, CharacterTypes gender) {
        // Without a signed-in user, the avatar saved on this device decides.
        _userData->CityWrapper.SetGender(gender);
        _show = std::make_shared<CutsceneLoadAndPlayCommand>(std::move(id), *_dataProvider, *_player, *_analytics);
        // Added before Start, because a cut scene with nothing to play completes at once and a
        // later handler could miss it. The play command leaves its view up, so it is hidden here.
        _show->OnComplete.Add(this, [this] { _view->HideCutScenesWrapper(); });
        _show->Start();
    }

private:
    CutscenesDataProvider* _dataProvider = nullptr;
    CutscenePlayerScript* _player = nullptr;
    CutsceneControllerScript* _view = nullptr;
    Analytics* _analytics = nullptr;
    UserData* _userData = nullptr;
    // Keeps a reference to the latest command after Play has returned; the next tap replaces it.
    std::shared_ptr<CutsceneLoadAndPlayCommand> _show;
};

void BuildCutscenesScene(Scene& scene) {
    auto& picker = scene.CreateScript<CutscenePickerScript>("CutscenePicker");
    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& panel = Ui::AddPanel(canvas, "Panel", Place::Center({2200, 1300}));
    Ui::AddTitle(panel, "Title", Place::TopBand(160, {Ui::PanelMargin, 70}), "Cut scenes");
    auto& rows = Ui::AddColumn(panel, "Choices", Place::Fill({Ui::PanelMargin, 260, Ui::PanelMargin, 80}), 60);
    const std::pair<const char*, std::string> shows[] = {
        {"Intro", CutSceneIds::Intro},     {"Maze", CutSceneIds::Maze},     {"Runner", CutSceneIds::Runner},
        {"Cooking", CutSceneIds::Cooking}, {"Photo", CutSceneIds::ARPhoto},
    };
    // Two avatars with five cut scenes each give ten buttons.
    for (const auto& [avatar, gender, portrait] :
         {std::tuple{"Girl", CharacterTypes::Female, "characters/girl_portrait"},
          {"Boy", CharacterTypes::Male, "characters/boy_portrait"}}) {
        auto& row = Ui::AddRow(rows, avatar, Place::Sized({2000, 260}), 30);
        Ui::AddImage(row, "Portrait", Place::Sized({220, 220}), portrait);
        for (const auto& [caption, id] : shows) {
            // The id and the gender are captured by copy, because the loop's variables and the
            // array are gone by the time of a tap. The avatar in front of the caption keeps the
            // names apart, as in "GirlMaze" and "BoyMaze".
            Ui::AddTextButton(row, std::string(avatar) + caption, Place::Sized({330, 170}), caption, Palette::Sky)
                .OnClick.Add(&picker, [&picker, id, gender] { picker.Play(id, gender); });
        }
    }
}

} // namespace

void RegisterCutsceneScenes(SceneLoader& scenes) {
    scenes.Register("cutscenes", BuildCutscenesScene);
}

} // namespace Brindle::Hub
