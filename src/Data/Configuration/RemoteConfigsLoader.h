#pragma once

#include "Platform/Backend/BackendServices.h"

namespace Brindle {

class IRemoteConfigsLoader {
public:
    virtual ~IRemoteConfigsLoader() = default;

    /// Empty until a fetch has ended.
    virtual const RemoteValueMap& Parameters() const = 0;
    virtual Task<> SetDefaultParameters() = 0;
    /// Starts a fetch and waits for it, but not for long. A late one is still applied.
    virtual Task<> LoadParameters() = 0;

    /// A fetch has ended, in whatever way.
    Event<> OnParametersLoaded;
};

/// Loads the backend's remote values.
class FirebaseRemoteConfigsLoader final : public IRemoteConfigsLoader, public Owner {
public:
    explicit FirebaseRemoteConfigsLoader(IRemoteValues& remoteValues) : _remoteValues(remoteValues) {}

    const RemoteValueMap& Parameters() const override { return _parameters; }
    Task<> SetDefaultParameters() override;
    Task<> LoadParameters() override;

private:
    Task<> FetchAndApply();

    IRemoteValues& _remoteValues;
    RemoteValueMap _parameters;
};

} // namespace Brindle
