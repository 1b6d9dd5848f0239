/*
 * Checks the maze's content and adds it to the build. The tiles come first, because the dictionary
 * read from them decides which tile ids the maps may use. Each map is then parsed, compared with
 * the dictionary and tried out as a model before it is added. Last comes the list of sign words,
 * if the learning content has a file of maze groups. A failed check throws and so ends the step.
 */
#include "Maze/MazeStep.h"

#include "Engine/Core/Json.h"
#include "MiniGames/Maze/Map/MapsDatabase.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Map/TileParser.h"

#include <algorithm>
#include <set>

namespace Brindle {
namespace {

using namespace Maze;

constexpr char MazeGroups[] = "learning/games/maze.json";
constexpr char Words[] = "learning/words.json";

// Reads the tile dictionary, requires a sprite for each of its entries, and returns it for the
// checks of the maps.
std::shared_ptr<const TileDictionaryScriptableObject> AddTiles(ContentBuild& build) {
    const std::string file = TileDictionaryScriptableObject::File;
    build.Take(file, "");
    const Json json = Blaming(file, [&] { return ParseJson(build.Read(file)); });
    auto dictionary = std::make_shared<const TileDictionaryScriptableObject>(
        Blaming(file, [&] { return TileDictionaryScriptableObject::FromJson(json); }));
    for (const std::string& sprite : {dictionary->DefaultGroundTile, dictionary->DefaultPathTile,
                                      dictionary->DefaultWaypointTile, dictionary->SurroundingSuperTile}) {
        // Tested before the sprite is required, so that the message tells of the missing setting
        // and not of a sprite without a name.
        if (sprite.empty()) {
            throw ContentError(file, "each default tile and the surrounding tile needs a sprite");
        }
        build.RequireSprite(sprite, file);
    }
    for (const auto& [id, sprite] : dictionary->Tiles) {
        build.RequireSprite(sprite, file);
    }
    // Adds the JSON as it was parsed and written out again, so the layout of the source text is
    // not kept.
    build.Add(file, ToBytes(DumpJson(json)));
    return dictionary;
}

// Throws unless the text is a grid whose tile ids all have a sprite and from which a map model can
// be built.
void CheckMap(const std::string& file, const std::string& text,
              const std::shared_ptr<const TileDictionaryScriptableObject>& dictionary) {
    std::optional<TileGrid> grid = TileParser().TryParseFromCSV(text, dictionary);
    if (!grid) {
        throw ContentError(file, "is not a rectangle of comma-separated tile ids");
    }
    // Has to come before the model is built, which takes the grid away. It also gives the better
    // message, with the id and the place of the tile.
    for (const MazeTileModel& tile : grid->All()) {
        if (!dictionary->Tiles.contains(tile.TileId())) {
            throw ContentError(file,
                               fmt::format("tile id {} at ({}, {}) has no sprite in {}", tile.TileId(),
                                           tile.Location().X, tile.Location().Y, TileDictionaryScriptableObject::File));
        }
    }
    try {
        // Building the model is the whole check: its constructor throws if the map will not do,
        // and the model itself is dropped.
        MazeMapModel map(std::move(*grid));
    } catch (const std::exception& error) {
        throw ContentError(file, fmt::format("cannot be solved: {}", error.what()));
    }
}

// Checks and adds each map that the database lists, then the database itself, so a bad map stops
// the step before the list is added.
void AddMaps(ContentBuild& build, const std::shared_ptr<const TileDictionaryScriptableObject>& dictionary) {
    const std::string file = MapsDatabaseScriptableObject::File;
    build.Take(file, "");
    const Json json = Blaming(file, [&] { return ParseJson(build.Read(file)); });
    const auto database = Blaming(file, [&] { return MapsDatabaseScriptableObject::FromJson(json); });
    if (database.MapAssetsItems.empty()) {
        throw ContentError(file, "lists no map");
    }
    std::set<std::string> names;
    for (const MapAssetsItem& item : database.MapAssetsItems) {
        // Only the names are compared here; insert returns false in its second part for a name
        // that is already in the set.
        if (!names.insert(item.Name).second) {
            throw ContentError(file, fmt::format("two maps are called {}", item.Name));
        }
        if (!build.Exists(item.CSVMap)) {
            throw ContentError(file, fmt::format("{} has no map text {}", item.Name, item.CSVMap));
        }
        build.Take(item.CSVMap, "");
        const std::string text = build.Read(item.CSVMap);
        CheckMap(item.CSVMap, text, dictionary);
        // Adds the very text that was checked, with nothing rewritten.
        build.Add(item.CSVMap, ToBytes(text));
    }
    build.Add(file, ToBytes(DumpJson(json)));
}

/// The words of the maze's "SignObjects", as the learning step chooses them: by tag, and those listed.
void AddSignObjects(ContentBuild& build) {
    const Json signObjects = build.ReadJson(MazeGroups).at("Groups").at("SignObjects");
    const std::string tag = signObjects.value("Tag", "");
    std::vector<std::string> words = signObjects.value("Words", std::vector<std::string>());
    const Json vocabulary = build.ReadJson(Words);
    for (const auto& [word, entry] : vocabulary.items()) {
        const std::vector<std::string> tags = entry.value("Tags", std::vector<std::string>());
        // An empty tag chooses nothing, so that only the listed words remain. The second count
        // keeps out a word that is both listed and tagged: with "cat" listed and both "cat" and
        // "dog" tagged, the result is "cat", "dog".
        if (!tag.empty() && std::ranges::count(tags, tag) > 0 && std::ranges::count(words, word) == 0) {
            words.push_back(word);
        }
    }
    build.Add("maze/sign_objects.json", ToBytes(DumpJson(words)));
}

} // namespace

void AddMaze(ContentBuild& build) {
    // The tile dictionary stands for the whole maze: without it, maps and sign words are left out
    // too.
    if (!build.Exists(TileDictionaryScriptableObject::File)) {
        return;
    }
    const auto dictionary = AddTiles(build);
    AddMaps(build, dictionary);
    if (build.Exists(MazeGroups)) {
        AddSignObjects(build);
    }
}

} // namespace Brindle
