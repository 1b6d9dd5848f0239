#pragma once

#include "Data/Contracts/IAppAnalytics.h"
#include "Platform/Backend/BackendServices.h"

namespace Brindle {

class RecordStore;

/// Behaviour that is tuned per user group: saved on the device, and overwritten by remote values after each fetch.
class IABConfig {
public:
    virtual ~IABConfig() = default;

    /// Takes over those remote values that are present.
    virtual void Initialize(const RemoteValueMap& parameters) = 0;
    /// False, with the data unchanged, when nothing readable is stored.
    virtual bool Load() = 0;
    virtual void Save() = 0;
    virtual void Delete() = 0;
    virtual const std::string& Id() const = 0;
    virtual std::optional<AnalyticsAttributes> GetAttributesForAnalytics() const { return std::nullopt; }
};

/// A configuration whose data is one record. It is instantiated, for each record, in ABConfigs.cpp.
template <class T>
class ABConfigBaseScriptableObject : public IABConfig {
public:
    T Data;

    bool Load() override;
    void Save() override;
    void Delete() override;
    const std::string& Id() const override { return _id; }

protected:
    ABConfigBaseScriptableObject(RecordStore& store, std::string id) : _store(store), _id(std::move(id)) {}

private:
    RecordStore& _store;
    std::string _id;
};

} // namespace Brindle
