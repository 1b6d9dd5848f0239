#pragma once

#include "Engine/Async/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace Brindle {

struct HttpRequest {
    std::string Method = "GET";
    /// The configured http(s) address. When it is empty the request is answered locally with status 200.
    std::string Address;
    /// The path or query, appended to the address as it stands. Escape its values with `PercentEncode`.
    std::string Suffix;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    /// In real seconds, whatever clock the app runs on.
    double TimeoutSeconds = 100;
};

/// Why a request got no answer.
enum class HttpError { None, Offline, InvalidRequest, TimedOut, Transport };

struct HttpResponse {
    /// 0 without an answer.
    int Status = 0;
    std::string Body;
    HttpError Error = HttpError::None;
    /// Safe to log: it holds no query, header or body.
    std::string ErrorText;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Completes on a later frame, and never faults: every failure is in the response.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace Brindle
