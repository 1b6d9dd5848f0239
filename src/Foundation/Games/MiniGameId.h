#pragma once

#include "Engine/Core/Fields.h"

#include <string>
#include <string_view>

namespace Brindle {

enum class GameType { None, Micro, Mini };

/// Names a game, the hub or the micro-games menu. It is a plain value: equal ids are the same game.
struct MiniGameIdSO {
    /// The id under which a game's scene binds its own: `Named<MiniGameIdSO, "MiniGameId">`.
    static constexpr char BindingId[] = "MiniGameId";

    std::string Value;
    Brindle::GameType GameType = GameType::None;

    const std::string& ToString() const { return Value; }
    bool Equals(std::string_view other) const { return Value == other; }
    bool operator==(const MiniGameIdSO&) const = default;

    static constexpr auto Fields() {
        return std::tuple{Field{"Value", &MiniGameIdSO::Value}, Field{"GameType", &MiniGameIdSO::GameType}};
    }
};

/// The ids that code refers to by name. No id contains '-', since bundle names are cut there.
struct MiniGameIdCatalogueSO {
    MiniGameIdSO Wrapper{"wrapper", GameType::None};
    MiniGameIdSO ARPhoto{"arphoto", GameType::Mini};
    MiniGameIdSO Cooking{"cooking", GameType::Mini};
    MiniGameIdSO Dressup{"dressup", GameType::Mini};
    MiniGameIdSO Maze{"maze", GameType::Mini};
    MiniGameIdSO Runner{"runner", GameType::Mini};
    MiniGameIdSO MicroGamesWrapper{"microgames", GameType::None};
    MiniGameIdSO Garden{"garden", GameType::Micro};
    MiniGameIdSO Music{"music", GameType::Micro};
};

} // namespace Brindle
