#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Brindle::Hub {

/// One decoration of the map.
struct MapObjectDataClass {
    std::string Name;
    std::string ObjectType;
    /// A picture of the map's sprite folder; empty for none.
    std::string Address;
    std::string MiniGameIdentifier;
    std::string GamePlaySceneName;
    std::string ActionScript;
    float Width = 0;
    float Height = 0;
    float PositionX = 0;
    float PositionY = 0;
    float Scale = 0;

    static constexpr auto Fields() {
        using Self = MapObjectDataClass;
        return std::tuple{Field{"Name", &Self::Name},
                          Field{"ObjectType", &Self::ObjectType},
                          Field{"Address", &Self::Address},
                          Field{"MiniGameIdentifier", &Self::MiniGameIdentifier},
                          Field{"GamePlaySceneName", &Self::GamePlaySceneName},
                          Field{"ActionScript", &Self::ActionScript},
                          Field{"Width", &Self::Width},
                          Field{"Height", &Self::Height},
                          Field{"PositionX", &Self::PositionX},
                          Field{"PositionY", &Self::PositionY},
                          Field{"Scale", &Self::Scale}};
    }
};

namespace LoadTextFile {
/// One of the map's JSON texts; empty if it is missing.
std::string LoadResourceTextFile(const std::string& jsonName);
} // namespace LoadTextFile

namespace WrapperJsonParser {
/// The entries of all the document's arrays, in document order. Throws for a malformed one.
std::vector<MapObjectDataClass> ParseWrapperJson(std::string_view jsonData);
} // namespace WrapperJsonParser

/// Reads the map's decorations. There are none if their file cannot be read.
class MapObjectsInitializerScript final : public Component {
public:
    std::vector<MapObjectDataClass> MapObjectsList;

protected:
    void Awake() override;
};

} // namespace Brindle::Hub
