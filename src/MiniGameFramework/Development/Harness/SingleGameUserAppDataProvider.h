#pragma once

#include "Data/Users/UserAppDataProviders.h"
#include "Engine/Core/Fields.h"

namespace Brindle {

/// Serves app-data records from `{"Entities": [{"TypeName", "DataJson"}]}`. Changes to them stay in memory.
class SingleGameUserAppDataProvider final : public IUserAppDataProvider {
public:
    /// Throws std::out_of_range for a type name that it does not know.
    explicit SingleGameUserAppDataProvider(const Json& debugUserAppDataContainer);

private:
    UserPtr CurrentUser() const override { return _debugUser; }
    Task<> Push(UserAppDataPtr) override { return CompletedTask(); }

    UserPtr _debugUser = std::make_shared<UserEntity>();
};

} // namespace Brindle
