#pragma once

#include "Engine/Core/Log.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"

#include <fmt/format.h>

namespace Brindle {

/// Takes the hub's place for a game that is launched alone, and only logs its events.
class StubGlobalMiniGameEventHandler final : public IGlobalMiniGameEventHandler {
public:
    void SendEvent(const std::string& miniGameIdentifier, const std::string& eventName, const std::any&) override {
        Log::Info(fmt::format("[StubGlobalMiniGameEventHandler] SendEvent: Triggered with id: {}; eventName: {}",
                              miniGameIdentifier, eventName));
    }
};

} // namespace Brindle
