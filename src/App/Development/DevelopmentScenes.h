#pragma once

#include <string_view>

namespace Brindle {

/// Adds the scenes that only developers see. Call it after ComposeApp.
void RegisterDevelopmentScenes();

/// Turns the QA aids on and opens a scene. For an unknown name it throws, with a list of the known ones.
void OpenDevelopmentScene(std::string_view name);

} // namespace Brindle
