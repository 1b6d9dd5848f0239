/*
 * Reads the garden's layout from a JSON file over the defaults, so the file needs to name only
 * what it changes.
 */
#include "MiniGames/Garden/Scene/GardenLayout.h"

#include "Engine/Assets/Assets.h"

namespace Brindle::Garden {

namespace {

Vec2 ReadPoint(const Json& json, const char* name, Vec2 fallback) {
    const auto found = json.find(name);
    // The array holds x and then y. The fallback serves a missing name only, so a point that is
    // present must have both numbers.
    return found == json.end() ? fallback : Vec2(found->at(0).get<float>(), found->at(1).get<float>());
}

template <class T>
T Read(const Json& json, const char* name, T fallback) {
    const auto found = json.find(name);
    return found == json.end() ? fallback : found->get<T>();
}

} // namespace

GardenLayout GardenLayout::Load() {
    const Json json = Assets::GetJson(File);
    GardenLayout layout;
    // Without a JSON object the defaults stand whole.
    if (!json.is_object()) {
        return layout;
    }
    layout.GridOrigin = ReadPoint(json, "GridOrigin", layout.GridOrigin);
    // The current value is its own fallback: a file with only a ColumnAmount of 5 gives 5 columns
    // and still 3 rows.
    layout.ColumnAmount = Read(json, "ColumnAmount", layout.ColumnAmount);
    layout.RowAmount = Read(json, "RowAmount", layout.RowAmount);
    layout.CellSize = Read(json, "CellSize", layout.CellSize);
    layout.BasketPosition = ReadPoint(json, "BasketPosition", layout.BasketPosition);
    layout.BasketColliderSize = ReadPoint(json, "BasketColliderSize", layout.BasketColliderSize);
    layout.ObjectPictureSize = Read(json, "ObjectPictureSize", layout.ObjectPictureSize);
    layout.ObjectScale = Read(json, "ObjectScale", layout.ObjectScale);
    return layout;
}

} // namespace Brindle::Garden
