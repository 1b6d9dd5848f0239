#pragma once

#include "Engine/Ui/UiKit.h"

namespace Brindle {

/// The layered, gently drifting sky behind menus and slides. It fills its parent and stops touches.
UiRect& AddNightSky(Ui::ParentRef parent);

/// Lets an object float up and down for as long as it lives.
void StartFloating(SceneObject& object, float height, float seconds);

} // namespace Brindle
