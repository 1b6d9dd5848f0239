#pragma once

#include "Engine/Core/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Maze {

/// Which turn loop plays a map.
enum class MapAssetsItemType : int { Default = 0, Tutorial = 1, TutorialV2 = 2 };

struct MapAssetsItem {
    /// "csv_lvl_" and the map's number.
    std::string Name;
    /// The content path of the map's text.
    std::string CSVMap;
    MapAssetsItemType MapType = MapAssetsItemType::Default;

    /// Only the first kind of tutorial counts.
    bool IsTutorial() const { return MapType == MapAssetsItemType::Tutorial; }
    std::string GetCSVMapString() const;

    static constexpr auto Fields() {
        return std::tuple{Field{"Name", &MapAssetsItem::Name}, Field{"CSVMap", &MapAssetsItem::CSVMap},
                          Field{"MapType", &MapAssetsItem::MapType}};
    }
};

/// The maps in the order of play.
struct MapsDatabaseScriptableObject {
    static constexpr char File[] = "maze/maps.json";

    std::vector<MapAssetsItem> MapAssetsItems;

    /// Throws `std::runtime_error` unless exactly one map has that name.
    const MapAssetsItem& GetLevel(std::string_view levelName) const;

    static MapsDatabaseScriptableObject FromJson(const Json& json);
    static MapsDatabaseScriptableObject Load();

    static constexpr auto Fields() {
        return std::tuple{Field{"MapAssetsItems", &MapsDatabaseScriptableObject::MapAssetsItems}};
    }
};

} // namespace Brindle::Maze
