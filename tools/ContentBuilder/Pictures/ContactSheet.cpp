/*
 * Lays out the chosen sprites in a grid inside one large SVG document and rasterizes that once.
 * Drawings resolves each sprite to SVG text, which is put into its cell, scaled and given a label
 * below.
 */
#include "Pictures/ContactSheet.h"

#include "Pictures/Drawings.h"
#include "Pictures/Raster.h"
#include "Pictures/SvgEditing.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <sstream>

namespace Brindle {
namespace {

constexpr int SheetWidth = 1920;
constexpr int Margin = 8;
constexpr int LabelHeight = 22;

/// A middle tone, on which both white icons and dark outlines show.
constexpr std::string_view Backdrop =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
    width="{}" height="{}"><rect width="100%" height="100%" fill="#7C86B2"/></svg>)";
constexpr std::string_view Label =
    R"(<text x="{}" y="{}" fill="#FFF" font-family="Andika" font-size="14" text-anchor="middle"/>)";

} // namespace

Picture DrawContactSheet(const ContentBuild& build, std::string_view prefix) {
    const Drawings drawings(build);
    std::vector<std::string> paths = drawings.SpritePaths();
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
    if (paths.empty()) {
        throw ContentError(std::string(prefix), "no sprite's path begins so");
    }
    const int count = static_cast<int>(paths.size());
    // Makes more columns than rows: 10 sprites give the root of 16, so 4 columns with cells of
    // 1920 / 4 = 480. A single sprite would get 2 columns, which the minimum holds to 1.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.6))));
    const int cell = SheetWidth / columns;
    // The division rounds up to whole rows: (10 + 3) / 4 = 3, so the sheet is 3 * (480 + 22) =
    // 1506 high.
    const int height = (count + columns - 1) / columns * (cell + LabelHeight);

    const std::string origin = "the contact sheet";
    pugi::xml_document document;
    pugi::xml_node sheet = AppendSvg(document, fmt::format(Backdrop, SheetWidth, height), origin);
    for (int index = 0; index < count; ++index) {
        const int left = index % columns * cell;
        const int top = index / columns * (cell + LabelHeight);
        const Drawing drawing = drawings.Resolve(paths[index]);
        const pugi::xml_node picture = AppendSvg(sheet, drawing.Svg, drawing.Origin);
        // All pictures share one document, where equal ids from two of them would clash.
        PrefixIds(picture, fmt::format("cell{}-", index));

        const Vec2 natural = drawing.Description.Size;
        // Fits the longer side into the cell less its margins, but enlarges at most twice. In a
        // cell of 480, a sprite of 512 by 256 becomes 464 by 232, and one of 100 by 100 becomes
        // 200 by 200.
        const Vec2 size =
            natural * std::min(2.0f, static_cast<float>(cell - 2 * Margin) / std::max(natural.x, natural.y));
        const Vec2 corner = Vec2(left, top) + (Vec2(static_cast<float>(cell)) - size) / 2.0f;
        for (const auto& [name, value] :
             {std::pair{"x", corner.x}, {"y", corner.y}, {"width", size.x}, {"height", size.y}}) {
            SetAttribute(picture, name, fmt::to_string(value));
        }
        const std::string label = fmt::format(Label, left + cell / 2, top + cell + LabelHeight / 2);
        sheet.append_buffer(label.data(), label.size());
        // Set as text of the node, so that special characters are escaped. The label drops the
        // folders that the prefix covers: "words/cat" shows as "cat" for the prefix "words/", but
        // in full for "wor", which reaches no slash.
        sheet.last_child().text() = paths[index].substr(paths[index].rfind('/', prefix.size()) + 1).c_str();
    }
    std::ostringstream svg;
    sheet.print(svg, "", pugi::format_raw);
    return Rasterize(svg.str(), SheetWidth, height, origin);
}

} // namespace Brindle
