#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Cooking {

inline constexpr char CookingGameSceneName[] = "cooking_game_scene";

/// The drink bar: its scenery, stations, customers, HUD, hint and tutorial, wired to the scene controller.
void BuildCookingGameScene(Scene& scene);
/// As above, with a place at the counter for a customer at each point.
void BuildCookingGameScene(Scene& scene, const std::vector<Vec2>& counterPlaces);

/// Makes the cooking game's scenes known to the app.
void RegisterCookingScenes(SceneLoader& scenes);

} // namespace Brindle::Cooking
