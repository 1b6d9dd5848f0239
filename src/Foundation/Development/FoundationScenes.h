#pragma once

namespace Brindle {

class SceneLoader;

/// Registers the scenes "menu", "menu_tile", "mini_game_menu", "pages", "dialog", "screenshots" and "sandbox".
void RegisterFoundationScenes(SceneLoader& scenes);

} // namespace Brindle
