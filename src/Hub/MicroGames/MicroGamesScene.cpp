#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"
#include "Foundation/UI/Menu/ScrollingGrid.h"
#include "Hub/HubWorld.h"
#include "Hub/MicroGames/MicroGameButtonScript.h"
#include "Hub/MicroGames/MicroGamesMenu.h"

namespace Brindle::Hub {

namespace {

constexpr char MicroGamesSceneName[] = "micro_games_scene";

/// Three rows of tiles fit on the shortest screen, so that the placeholders of a short list are never cut off.
constexpr float TileSize = 380;
constexpr float TileSpacing = 48;

void BuildMicroGamesMenu(Scene& scene) {
    scene.Services().BindValue(
        MicroGamesDataSO::Load(scene.Services().Resolve<WrapperMiniGamesDatabaseScriptableObject>()));
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "MicroGames", 0);
    UiRect& backdrop = Ui::AddBox(canvas, "Backdrop");
    backdrop.BlocksTouches = true;
    // Inside the big top of the map, so that the menu is a place of its own.
    Ui::AddBackground(backdrop, "microgames/tent");

    ScrollView& view = Ui::AddScrollView(canvas, "Tiles", Place::Fill());
    SceneObject& content = view.Content().Object();
    auto& layout = content.AddComponent<GridLayout>(Vec2(TileSize), Vec2(TileSpacing));
    const auto centre = [&view, &layout] {
        const float rows = 3 * TileSize + 2 * TileSpacing;
        layout.Padding.Top = layout.Padding.Bottom = std::max((view.Box().Size().y - rows) / 2, TileSpacing);
    };
    centre();
    view.Box().OnResized.Add(layout, centre);
    auto& grid = content.AddComponent<ParvelGenericScrollingGridScript>();
    grid.Mode = HorizontalMode::FlexiblePadding;
    auto config = MicroGameTiles();
    config.DefaultSize = Vec2(TileSize);
    auto& menu = view.Object().AddComponent<GenericMenuComponentScript>(grid, std::move(config));
    auto& wrapper = view.Object().AddComponent<MicroGamesWrapperScript>(menu, view);
    Button& home = Ui::AddIconButton(canvas, "Home", Place::TopLeft({60, 60}, Ui::RoundButton), "home", Palette::Sun);
    home.Object().AddComponent<MicroGamesWrapperHomeScript>(home, wrapper);
}

} // namespace

void RegisterMicroGamesMenu(SceneLoader& scenes) {
    scenes.Register(MicroGamesSceneName, BuildMicroGamesMenu);
}

} // namespace Brindle::Hub
