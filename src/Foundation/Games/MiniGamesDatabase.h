#pragma once

#include "Foundation/Games/MiniGameId.h"

#include <vector>

namespace Brindle {

/// What the hub knows of one game.
struct MiniGameDataScriptableObject {
    std::string Name;
    std::string MiniGameImageName;
    MiniGameIdSO MiniGameIdentifier;
    std::string GamePlaySceneName;
    /// How many of the first runs use predefined words in place of adaptively chosen ones.
    int NumberOfPredefinedRuns = 0;
    /// The game's place on the map.
    float Width = 0;
    float Height = 0;
    float PositionX = 0;
    float PositionY = 0;
    float Scale = 1;
    /// The labels of the content that must be there before the game can start.
    std::vector<std::string> Dependencies;

    static constexpr auto Fields() {
        using Self = MiniGameDataScriptableObject;
        return std::tuple{Field{"Name", &Self::Name},
                          Field{"MiniGameImageName", &Self::MiniGameImageName},
                          Field{"MiniGameIdentifier", &Self::MiniGameIdentifier},
                          Field{"GamePlaySceneName", &Self::GamePlaySceneName},
                          Field{"NumberOfPredefinedRuns", &Self::NumberOfPredefinedRuns},
                          Field{"Width", &Self::Width},
                          Field{"Height", &Self::Height},
                          Field{"PositionX", &Self::PositionX},
                          Field{"PositionY", &Self::PositionY},
                          Field{"Scale", &Self::Scale},
                          Field{"Dependencies", &Self::Dependencies}};
    }
};

/// Every game that the hub offers, in map order.
struct WrapperMiniGamesDatabaseScriptableObject {
    std::vector<MiniGameDataScriptableObject> MiniGames;

    /// Reads `content/foundation/games.json`.
    static WrapperMiniGamesDatabaseScriptableObject Load();

    /// The first entry with that id, or null.
    const MiniGameDataScriptableObject* GetMiniGameById(std::string_view miniGameId) const;
    const std::vector<MiniGameDataScriptableObject>& GetListOfAllMiniGames() const { return MiniGames; }
};

} // namespace Brindle
