#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Cooking {

/// "cooking_game_launch_scene" opens the drink bar without the hub, to which leaving it returns, and has the button
/// that makes the game new again for the child: the tutorial, and no orders that leave things out.
void RegisterCookingDevelopmentScenes(SceneLoader& scenes);

} // namespace Brindle::Cooking
