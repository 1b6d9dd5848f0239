/*
 * Turns the state of the network switch into a short type name, and judges from that name whether
 * the connection is good enough or absent. The Android variant narrows carrier data down to a
 * generation and otherwise falls back on the plain variant it holds.
 */
#include "Services/Device/Connectivity.h"

#include "Platform/Device/NetworkSwitch.h"

#include <array>

namespace Brindle {

namespace {

const char* GenerationOf(int subtype) {
    static constexpr std::array Generations{"2G", "2G", "3G", "2G", "3G", "3G", "2G", "3G", "3G", "3G",
                                            "2G", "3G", "4G", "3G", "3G", "2G", "3G", "4G", "4G", "5G"};
    // Subtypes count from 1 and the table from 0: subtype 13 reads index 12, "4G", and 20 reads
    // the last entry, "5G". Both 0 and 21 give "Error".
    return subtype >= 1 && subtype <= std::ssize(Generations) ? Generations[subtype - 1] : "Error";
}

} // namespace

bool ConnectivityExtensions::Is3GOrBetter(const IConnectivity& connectivity) {
    const std::string type = connectivity.GetConnectivityType();
    // "Cellular", the answer for carrier data of unknown subtype, is not in this list and so
    // counts as worse than 3G.
    return type == "3G" || type == "4G" || type == "5G" || type == "WIFI";
}

bool ConnectivityExtensions::IsOffline(const IConnectivity& connectivity) {
    return connectivity.GetConnectivityType() == "None";
}

std::string VantorConnectivity::GetConnectivityType() const {
    switch (_network.Current()) {
    case Reachability::NotReachable: return "None";
    case Reachability::CarrierData: return "Cellular";
    case Reachability::LocalNetwork: return "WIFI";
    }
    return "Error";
}

std::string AndroidConnectivity::GetConnectivityType() const {
    if (_network.Current() == Reachability::CarrierData && _network.CarrierSubtype) {
        return GenerationOf(*_network.CarrierSubtype);
    }
    return _connectivity.GetConnectivityType();
}

} // namespace Brindle
