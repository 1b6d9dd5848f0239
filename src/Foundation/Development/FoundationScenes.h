#pragma once

namespace Brindle {

class SceneLoader;

/// Registers the scenes "menu", "menu_tile", "mini_game_menu", "pages", "dialog" and "screenshots".
void RegisterFoundationScenes(SceneLoader& scenes);

} // namespace Brindle
