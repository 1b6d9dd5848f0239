#pragma once

#include "Engine/Assets/Picture.h"

#include <string>

namespace Brindle {

/// Draws plain SVG of the given size, stretched to fill `width` by `height` pixels. Throws a ContentError that blames
/// `origin`.
Picture Rasterize(const std::string& svg, int width, int height, const std::string& origin);

/// Copies `picture` to (`x`, `y`) of `page`, and repeats its edges `padding` pixels outwards, so that filtering never
/// picks up a neighbour.
void PasteWithPadding(Picture& page, const Picture& picture, int x, int y, int padding);

} // namespace Brindle
