#pragma once

#include "Engine/Core/Math.h"

namespace Brindle::Garden {

/// Where the garden's parts stand, in world units. The grid and the basket keep clear of the character's bubble and
/// the back button on every window shape.
struct GardenLayout {
    static constexpr char File[] = "garden/layout.json";

    Vec2 GridOrigin{-5.8f, 2.6f};
    int ColumnAmount = 4;
    int RowAmount = 3;
    float CellSize = 1.95f;
    Vec2 BasketPosition{2.2f, -3.1f};
    Vec2 BasketColliderSize{2.4f, 1.2f};
    /// The picture is drawn this small and the object scaled up, so that the collider's radius covers it.
    float ObjectPictureSize = 0.4f;
    float ObjectScale = 3.5f;

    static GardenLayout Load();
};

} // namespace Brindle::Garden
