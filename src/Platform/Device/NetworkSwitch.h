#pragma once

#include <optional>

namespace Brindle {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// The app's one idea of the network, which the backend and HTTP follow. It reports Wi-Fi until a test or the drive
/// tool switches it; the real network is never asked, since the app needs none.
class NetworkSwitch {
public:
    Reachability Current() const { return _current; }
    bool IsOnline() const { return _current != Reachability::NotReachable; }

    void Set(Reachability reachability) { _current = reachability; }
    void GoOnline() { Set(Reachability::LocalNetwork); }
    void GoOffline() { Set(Reachability::NotReachable); }

    /// The radio technology of a carrier's network by its number, if known.
    std::optional<int> CarrierSubtype;

private:
    Reachability _current = Reachability::LocalNetwork;
};

} // namespace Brindle
