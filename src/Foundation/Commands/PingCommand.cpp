#include "Foundation/Commands/PingCommand.h"

#include "Engine/Async/Waits.h"

namespace Brindle {

PingCommand::PingCommand(std::shared_ptr<IPingService> service, std::string url, int timeoutMilliseconds)
    : _service(std::move(service)), _url(std::move(url)), _timeout(timeoutMilliseconds) {}

void PingCommand::HandleStart() {
    CompleteAfter(Measure(WhileRunning()));
}

Task<> PingCommand::Ping(Lifetime run) {
    co_await _service->Probe(run, co_await _service->ResolveAddress(_url));
}

Task<> PingCommand::Measure(Lifetime run) {
    const double startTime = Time::RealTime();
    const Task<> answer = Ping(run);
    do {
        co_await NextFrame();
        _durationMilliseconds = (Time::RealTime() - startTime) * 1000;
    } while (!answer.IsDone() && !IsTimedOut());

    if (answer.IsDone()) {
        co_await answer;
    }
}

} // namespace Brindle
