#pragma once

#include <string>

namespace Brindle {

/// What the host offers a game.
class IWrapperAPI {
public:
    virtual ~IWrapperAPI() = default;

    virtual std::string CurrentUserId() const = 0;
    virtual void LoadWrapperScene() = 0;
};

} // namespace Brindle
