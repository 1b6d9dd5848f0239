/*
 * Builds the shared tile dictionary from JSON and sorts tile ids into types by numeric range. Load
 * reads the shipped file and hands it to FromJson, which overwrites the defaults that the file
 * names. TypeOf then answers from those bounds on every call.
 */
#include "MiniGames/Maze/Map/TileDictionary.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"

namespace Brindle::Maze {
namespace {

// Half-open: `first` belongs to the range and `end` does not.
bool IsIn(int id, int first, int end) {
    return first <= id && id < end;
}

} // namespace

// With the default bounds 100 is an Obstacle and 200 a Graphic, while 99 and 199 lie in no range
// and come out as Void.
MazeTileType TileDictionaryScriptableObject::TypeOf(int tileId) const {
    // The ranges may overlap in a badly made dictionary, so their order decides.
    if (IsIn(tileId, SystemMinTileId, SystemMaxTileId)) {
        return MazeTileType::System;
    }
    if (IsIn(tileId, ObstacleMinTileId, ObstacleMaxTileId)) {
        return MazeTileType::Obstacle;
    }
    if (IsIn(tileId, GraphicsMinTileId, GraphicsMaxTileId)) {
        return MazeTileType::Graphic;
    }
    return MazeTileType::Void;
}

TileDictionaryScriptableObject TileDictionaryScriptableObject::FromJson(const Json& json) {
    TileDictionaryScriptableObject dictionary;
    // A key that is absent leaves the member's default in place, so a file may name just what
    // differs. The generic parameter serves numbers and strings alike.
    const auto read = [&](const char* name, auto& value) {
        if (const auto found = json.find(name); found != json.end()) {
            found->get_to(value);
        }
    };
    read("SystemMinTileId", dictionary.SystemMinTileId);
    read("SystemMaxTileId", dictionary.SystemMaxTileId);
    read("GraphicsMinTileId", dictionary.GraphicsMinTileId);
    read("GraphicsMaxTileId", dictionary.GraphicsMaxTileId);
    read("ObstacleMinTileId", dictionary.ObstacleMinTileId);
    read("ObstacleMaxTileId", dictionary.ObstacleMaxTileId);
    read("StartTileId", dictionary.StartTileId);
    read("GoalTileId", dictionary.GoalTileId);
    read("DefaultGroundTile", dictionary.DefaultGroundTile);
    read("DefaultWaypointTile", dictionary.DefaultWaypointTile);
    read("DefaultPathTile", dictionary.DefaultPathTile);
    read("SurroundingSuperTile", dictionary.SurroundingSuperTile);
    if (const auto size = json.find("SurroundingSuperTileSize"); size != json.end()) {
        // The size is a list, X before Y; at() throws when it has fewer than two entries.
        dictionary.SurroundingSuperTileSize = {size->at(0).get<int>(), size->at(1).get<int>()};
    }
    if (const auto tiles = json.find("Tiles"); tiles != json.end()) {
        for (const auto& [key, sprite] : tiles->items()) {
            const std::optional<int> id = ParseNumber<int>(key);
            if (!id) {
                throw std::runtime_error(fmt::format("Tiles: \"{}\" is no tile id", key));
            }
            dictionary.Tiles[*id] = sprite.get<std::string>();
        }
    }
    return dictionary;
}

TileDictionaryScriptableObject TileDictionaryScriptableObject::Load() {
    return FromJson(Assets::GetJson(File));
}

} // namespace Brindle::Maze
