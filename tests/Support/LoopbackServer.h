#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brindle {

/// A real HTTP server on a free port of 127.0.0.1, which notes every request. Wait for it with
/// `PlatformTest::StepInRealTimeUntil`.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        /// The path and query exactly as they were sent.
        std::string Target;
        std::map<std::string, std::string> Headers;
        std::string Body;
        /// What it was answered with; 0 when it was left hanging.
        int Status = 0;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123".
    std::string Address() const;
    std::vector<Request> Requests() const;
    std::size_t RequestCount() const;

    /// Sets the answer to all later requests, which at first is 200. Hanging ones end with 503.
    void AnswerWith(int status, std::string body = {}, std::map<std::string, std::string> headers = {});
    /// Takes requests without answering them, until `AnswerWith`.
    void Hang();

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Brindle
