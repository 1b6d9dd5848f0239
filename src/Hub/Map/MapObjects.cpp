/*
 * Loads the map's decorations from JSON into one flat list when the script awakes. A missing or
 * damaged file is logged and leaves the list empty, so the map can still show its games.
 */
#include "Hub/Map/MapObjects.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle::Hub {

namespace LoadTextFile {

std::string LoadResourceTextFile(const std::string& jsonName) {
    const std::string path = "WrapperCity/Text/" + jsonName + ".json";
    return Assets::HasFile(path) ? Assets::GetText(path) : std::string();
}

} // namespace LoadTextFile

namespace WrapperJsonParser {

// {"a": [x, y], "b": [z]} gives x, y, z. One bad entry makes the whole call throw, so a caller
// gets the full list or none.
std::vector<MapObjectDataClass> ParseWrapperJson(std::string_view jsonData) {
    std::vector<MapObjectDataClass> listOfMapObjects;
    const Json document = ParseJson(jsonData);
    // The members' names are only for people; the order of the document is the order of drawing.
    for (const auto& [name, entries] : document.items()) {
        for (const Json& entry : entries) {
            listOfMapObjects.push_back(entry.get<MapObjectDataClass>());
        }
    }
    return listOfMapObjects;
}

} // namespace WrapperJsonParser

void MapObjectsInitializerScript::Awake() {
    MapObjectsList.clear();
    const std::string text = LoadTextFile::LoadResourceTextFile("json_wrapper");
    // Caught before parsing, so that the log tells a missing file from a damaged one.
    if (text.empty()) {
        CDebug::LogError("The map's decorations are missing");
        return;
    }
    try {
        // Assigned only after the whole text is parsed; if that throws, the list stays empty
        // rather than half filled.
        MapObjectsList = WrapperJsonParser::ParseWrapperJson(text);
    } catch (const std::exception& error) {
        CDebug::LogError("The map's decorations cannot be read: {}", error.what());
    }
}

} // namespace Brindle::Hub
