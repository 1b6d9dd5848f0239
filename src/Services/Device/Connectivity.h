#pragma once

#include <string>

namespace Brindle {

class NetworkSwitch;

/// Tells which network the device is on.
class IConnectivity {
public:
    virtual ~IConnectivity() = default;

    /// "None", "Cellular", "WIFI", "2G", "3G", "4G", "5G" or "Error".
    virtual std::string GetConnectivityType() const = 0;
};

namespace ConnectivityExtensions {
bool Is3GOrBetter(const IConnectivity& connectivity);
bool IsOffline(const IConnectivity& connectivity);
} // namespace ConnectivityExtensions

/// Knows only whether and how the network can be reached.
class VantorConnectivity final : public IConnectivity {
public:
    explicit VantorConnectivity(const NetworkSwitch& network) : _network(network) {}

    std::string GetConnectivityType() const override;

private:
    const NetworkSwitch& _network;
};

/// Also names the generation of a carrier's network, where the system tells its subtype.
class AndroidConnectivity final : public IConnectivity {
public:
    explicit AndroidConnectivity(const NetworkSwitch& network) : _network(network), _connectivity(network) {}

    std::string GetConnectivityType() const override;

private:
    const NetworkSwitch& _network;
    VantorConnectivity _connectivity;
};

} // namespace Brindle
