#pragma once

#include "Foundation/Commands/Command.h"

#include <string>

namespace Brindle {

/// The network as a ping sees it.
class IPingService {
public:
    virtual ~IPingService() = default;

    /// The host's first IPv4 address. The task fails when there is none.
    virtual Task<std::string> ResolveAddress(std::string host) = 0;
    /// Succeeds when the address answers. The probe is given up when `owner` ends.
    virtual Task<> Probe(Lifetime owner, std::string address) = 0;
};

/// Measures how long a host takes to answer, look-up included. It completes on an answer or at the time-out.
class PingCommand : public Command {
public:
    static constexpr int UnsetTimeout = -1;

    PingCommand(std::shared_ptr<IPingService> service, std::string url, int timeoutMilliseconds = UnsetTimeout);

    double DurationMilliseconds() const { return _durationMilliseconds; }
    bool IsTimedOut() const { return _timeout != UnsetTimeout && _durationMilliseconds > _timeout; }

protected:
    void HandleStart() override;

private:
    Task<> Ping(Lifetime run);
    Task<> Measure(Lifetime run);

    std::shared_ptr<IPingService> _service;
    std::string _url;
    int _timeout;
    double _durationMilliseconds = 0;
};

} // namespace Brindle
