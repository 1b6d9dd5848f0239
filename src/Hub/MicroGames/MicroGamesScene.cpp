#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"
#include "Hub/HubWorld.h"
#include "Hub/MicroGames/MicroGamesMenu.h"

namespace Brindle::Hub {

namespace {

constexpr char MicroGamesSceneName[] = "micro_games_scene";

void BuildMicroGamesMenu(Scene& scene) {
    scene.Services().BindValue(
        MicroGamesDataSO::Load(scene.Services().Resolve<WrapperMiniGamesDatabaseScriptableObject>()));
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "MicroGames", 0);
    GenericMenuComponentScript& menu = AddGenericMenu(canvas.Object(), Assets::GetSprite("ui/sky/starry"));
    auto* view = menu.Object().GetComponentInChildren<ScrollView>();
    menu.Object().AddComponent<MicroGamesWrapperScript>(menu, *view);
    Button& home = Ui::AddIconButton(canvas, "Home", Place::TopLeft({60, 60}, Ui::RoundButton), "home", Palette::Sun);
    home.Object().AddComponent<MicroGamesWrapperHomeScript>(home);
}

} // namespace

void RegisterMicroGamesMenu(SceneLoader& scenes) {
    scenes.Register(MicroGamesSceneName, BuildMicroGamesMenu);
}

} // namespace Brindle::Hub
