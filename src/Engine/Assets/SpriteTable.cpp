/*
 * Stores the sprite table as a JSON object with one array for each sprite. Columns fixes the order
 * of the values for both reading and writing, so changing it changes the stored format.
 */
#include "Engine/Assets/SpriteTable.h"
#include "Engine/Core/Json.h"

#include <fmt/format.h>
#include <tuple>

namespace Brindle {
namespace {

/// The fields of a row in their stored order.
auto Columns(auto& row) {
    auto& [name, size, pivot, border, region, isOpaque] = row.Description;
    return std::tie(name, row.Page, isOpaque, size.x, size.y, pivot.x, pivot.y, border.Left, border.Top, border.Right,
                    border.Bottom, region.Left, region.Top, region.Right, region.Bottom);
}

} // namespace

std::string SpriteTable::PageFileName(int page, PictureTier tier) {
    // The tier's number is part of the stored name: page 3 at Half is ".pages/3-1.png".
    return fmt::format(".pages/{}-{}.png", page, static_cast<int>(tier));
}

SpriteTable SpriteTable::FromText(std::string_view text) {
    SpriteTable table;
    const auto rows = nlohmann::json::parse(text);
    for (const auto& item : rows.items()) {
        std::size_t column = 0;
        // The comma fold runs left to right, so `column` steps through the array in the order of
        // Columns. A row that is too short makes `at` throw.
        std::apply([&](auto&... field) { (item.value().at(column++).get_to(field), ...); },
                   Columns(table.Rows[item.key()]));
    }
    return table;
}

std::string SpriteTable::ToText() const {
    auto rows = nlohmann::json::object();
    for (const auto& [name, row] : Rows) {
        rows[name] = std::apply([](const auto&... field) { return nlohmann::json::array({field...}); }, Columns(row));
    }
    return rows.dump();
}

} // namespace Brindle
