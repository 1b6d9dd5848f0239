#pragma once

#include "Engine/Async/Task.h"
#include "Learning/Entities/UserEntity.h"

namespace Brindle {

class IBackendFunctions;

/// Asks the backend where the user is.
class IGeoDataService {
public:
    virtual ~IGeoDataService() = default;

    /// A call that fails is logged, and gives an empty record.
    virtual Task<UserGeoData> GetUsersGeoDataWithMaxMindAsync(std::string id) = 0;
    /// Has the signed-in user's document updated, and only logs the outcome.
    virtual Task<> UpdateUsersGeoData() = 0;
};

class GeoDataServiceFirebaseImpl final : public IGeoDataService, public Owner {
public:
    explicit GeoDataServiceFirebaseImpl(IBackendFunctions& functions) : _functions(functions) {}

    Task<UserGeoData> GetUsersGeoDataWithMaxMindAsync(std::string id) override;
    Task<> UpdateUsersGeoData() override;

private:
    IBackendFunctions& _functions;
};

} // namespace Brindle
