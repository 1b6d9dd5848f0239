#pragma once

#include "Learning/Entities/UserEntity.h"

#include <string>

namespace Brindle {

/// The signed-in user, shared across the app.
class ISharedDataService {
public:
    virtual ~ISharedDataService() = default;

    virtual const std::string& Email() const = 0;
    /// Null before sign-in. The object is replaced whenever the cloud document changes, so ask again after a wait.
    virtual UserPtr User() const = 0;
    virtual void SetUser(UserPtr user) = 0;
    virtual void SetEmail(std::string email) = 0;
};

/// Finds the user's app data of a game for code that knows only the game's id.
class IMiniGameSpecificUserAppDataProvider {
public:
    virtual ~IMiniGameSpecificUserAppDataProvider() = default;

    /// Null when the game keeps none.
    virtual UserAppDataPtr Provide(const std::string& miniGameId) = 0;
};

} // namespace Brindle
