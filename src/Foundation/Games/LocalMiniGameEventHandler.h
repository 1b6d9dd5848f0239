#pragma once

#include "Engine/Injection/Container.h"
#include "Foundation/Games/MiniGameId.h"

#include <any>

namespace Brindle {

/// The hub's end of a running game's events.
class IGlobalMiniGameEventHandler {
public:
    virtual ~IGlobalMiniGameEventHandler() = default;

    virtual void SendEvent(const std::string& miniGameIdentifier, const std::string& eventName,
                           const std::any& data) = 0;
};

/// Sends a game's events to the hub, with the game's id. There is one in each game scene.
class LocalMiniGameEventHandler final {
public:
    void Construct(IGlobalMiniGameEventHandler* globalMiniGameEventHandler,
                   Named<MiniGameIdSO, "MiniGameId"> miniGameIdentifier);

    /// A game that runs without the hub loses the event, with a log line.
    void SendEvent(const std::string& eventName, const std::any& data = {});

private:
    IGlobalMiniGameEventHandler* _globalMiniGameEventHandler = nullptr;
    MiniGameIdSO _miniGameIdentifier;
};

} // namespace Brindle
