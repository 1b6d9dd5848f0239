#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindle {

class SceneObject;

struct VisibleText {
    std::string Name;
    /// Without its tags.
    std::string Text;
    Rect ScreenBounds;
};

/// `Settling`: it or what holds it is still being moved or scaled into place, so that a tap might end beside it.
enum class TapState { Reachable, Settling, Covered, Disabled };

struct Tappable {
    SceneObject* Object = nullptr;
    std::string Name;
    /// The names from the root down, joined by "/".
    std::string Path;
    /// The first text on or below the object.
    std::string Text;
    Rect ScreenBounds;
    TapState State = TapState::Covered;
    /// Where the hit test reaches the object, as near its middle as possible; for a covered one, its middle.
    Vec2 Point;
};

/// The labels that are on the screen and neither faded out, clipped away nor scaled to nothing. Some may lie under
/// other things.
std::vector<VisibleText> ListVisibleTexts();
/// The controls and world objects on the screen that take presses.
std::vector<Tappable> ListTappables();
/// Finds a tappable by its name, the end of its path ("Dialog/Close") or its text, preferring one that is reachable.
std::optional<Tappable> FindTappable(std::string_view name);

} // namespace Brindle
