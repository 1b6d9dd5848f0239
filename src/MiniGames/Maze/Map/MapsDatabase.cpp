/*
 * Reads the list of maps from JSON and finds a map by its name; the list holds just the path of a
 * map's text, which GetCSVMapString fetches when called.
 */
#include "MiniGames/Maze/Map/MapsDatabase.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"

#include <algorithm>

namespace Brindle::Maze {

std::string MapAssetsItem::GetCSVMapString() const {
    return Assets::GetText(CSVMap);
}

const MapAssetsItem& MapsDatabaseScriptableObject::GetLevel(std::string_view levelName) const {
    const auto named = [&](const MapAssetsItem& item) { return item.Name == levelName; };
    const auto count = std::ranges::count_if(MapAssetsItems, named);
    // None and several both fail: two maps of one name give a message starting with "2 maps".
    if (count != 1) {
        throw std::runtime_error(fmt::format("{} maps are called {}", count, levelName));
    }
    return *std::ranges::find_if(MapAssetsItems, named);
}

MapsDatabaseScriptableObject MapsDatabaseScriptableObject::FromJson(const Json& json) {
    return json.get<MapsDatabaseScriptableObject>();
}

MapsDatabaseScriptableObject MapsDatabaseScriptableObject::Load() {
    return FromJson(Assets::GetJson(File));
}

} // namespace Brindle::Maze
