#pragma once

#include "Platform/Http/HttpClient.h"

#include <memory>

namespace Brindle {

class NetworkSwitch;

/// Real HTTP, moved on by each frame. libcurl is not started until a request has an address.
class CurlHttpClient final : public Owner, public IHttpClient {
public:
    explicit CurlHttpClient(NetworkSwitch& network);
    ~CurlHttpClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;

    /// False for as long as no socket can have been opened.
    bool HasStarted() const { return _session != nullptr; }

private:
    class Session;

    Task<HttpResponse> AnswerLocally(HttpResponse response);

    NetworkSwitch& _network;
    std::unique_ptr<Session> _session;
};

} // namespace Brindle
