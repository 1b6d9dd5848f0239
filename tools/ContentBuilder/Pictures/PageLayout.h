#pragma once

#include "Pictures/Drawings.h"

namespace Brindle {

/// Where the drawings of one texture lie, in pixels of the full tier. All numbers are multiples of four, so that
/// every tier has the same layout.
struct PageLayout {
    struct Place {
        const Drawing* Of = nullptr;
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };

    int Width = 0;
    int Height = 0;
    int Padding = 0;
    std::vector<Place> Places;
};

/// The small drawings of each folder share atlases; a large one has a page to itself.
std::vector<PageLayout> LayOutPages(std::span<const Drawing> drawings);

} // namespace Brindle
