#include "Foundation/Games/LocalMiniGameEventHandler.h"

#include "Foundation/Logging/CDebug.h"

namespace Brindle {

void LocalMiniGameEventHandler::Construct(IGlobalMiniGameEventHandler* globalMiniGameEventHandler,
                                          Named<MiniGameIdSO, "MiniGameId"> miniGameIdentifier) {
    _globalMiniGameEventHandler = globalMiniGameEventHandler;
    _miniGameIdentifier = *miniGameIdentifier;
}

void LocalMiniGameEventHandler::SendEvent(const std::string& eventName, const std::any& data) {
    if (!_globalMiniGameEventHandler) {
        CDebug::Log("_globalMiniGameEventHandler is not set!");
        return;
    }
    _globalMiniGameEventHandler->SendEvent(_miniGameIdentifier.Value, eventName, data);
}

} // namespace Brindle
