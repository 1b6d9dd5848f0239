#include "Foundation/Games/MiniGamesDatabase.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"

namespace Brindle {

WrapperMiniGamesDatabaseScriptableObject WrapperMiniGamesDatabaseScriptableObject::Load() {
    const Json games = Assets::GetJson("foundation/games.json");
    if (games.is_null()) {
        return {};
    }
    return {games.get<std::vector<MiniGameDataScriptableObject>>()};
}

const MiniGameDataScriptableObject*
WrapperMiniGamesDatabaseScriptableObject::GetMiniGameById(std::string_view miniGameId) const {
    const auto found =
        std::ranges::find_if(MiniGames, [&](const auto& game) { return game.MiniGameIdentifier.Equals(miniGameId); });
    return found == MiniGames.end() ? nullptr : &*found;
}

} // namespace Brindle
