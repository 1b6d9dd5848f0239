/*
 * Sends requests through libcurl's multi interface, so that the main thread does not wait for the
 * network: each frame moves the running transfers on and completes the tasks of those that have
 * ended. A request with an empty address, an invalid one, or one made offline is answered locally
 * a frame later. The first request past these checks creates the session and registers the frame
 * callback. If the network goes off, the next frame fails whatever is still on its way.
 */
#include "Platform/Http/CurlHttpClient.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Text.h"
#include "Platform/Device/NetworkSwitch.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace Brindle {

namespace {

constexpr std::size_t MaximumResponseBytes = 4 << 20;
constexpr long MaximumRedirects = 5;

template <typename T, auto Release>
using Held = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

HttpResponse Failure(HttpError error, std::string text) {
    return {.Error = error, .ErrorText = std::move(text)};
}

HttpResponse OfflineFailure() {
    return Failure(HttpError::Offline, "There is no network");
}

bool HasScheme(std::string_view address, std::string_view scheme) {
    return EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
}

bool IsOneLine(std::string_view text) {
    // The explicit length of 3 keeps the zero byte in the set. It has to be refused too, because
    // libcurl reads C strings and would cut the text there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Requests also come from queue files, and a line break in one would let it write headers of its own.
bool IsValid(const HttpRequest& request) {
    return (HasScheme(request.Address, "http://") || HasScheme(request.Address, "https://")) &&
           IsOneLine(request.Address + request.Suffix) && !request.Method.empty() &&
           std::ranges::all_of(request.Method, [](char letter) { return letter >= 'A' && letter <= 'Z'; }) &&
           std::ranges::all_of(request.Headers,
                               [](const auto& header) { return IsOneLine(header.first + header.second); });
}

/// One request on its way. libcurl refers to its members, so it never moves.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
        if (!_easy) {
            throw std::bad_alloc();
        }
        SetAddress();
        SetContent();
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out would wait for a hanging name look-up, on the main thread.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.TimeoutSeconds * 1000));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi, _easy.get());
    }
    Transfer(const Transfer&) = delete;
    // libcurl wants an easy handle removed from its multi handle before it is cleaned up. This
    // body runs before the members are destroyed, which gives that order.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool Is(CURL* easy) const { return _easy.get() == easy; }

    HttpResponse TakeResponse(CURLcode code) {
        // Only a transfer that broke down is a failure here. A 404 arrives with CURLE_OK and is
        // returned as a status.
        if (code != CURLE_OK) {
            return Failure(code == CURLE_OPERATION_TIMEDOUT ? HttpError::TimedOut : HttpError::Transport,
                           curl_easy_strerror(code));
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.Status = static_cast<int>(status), .Body = std::move(_received)};
    }

    TaskSource<HttpResponse> Result;

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void SetAddress() {
        Set(CURLOPT_URL, (_request.Address + _request.Suffix).c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Bodies and credentials go only to the configured address.
        if (_request.Method == "GET" && _request.Headers.empty()) {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MaximumRedirects);
            // A request that began on https cannot be redirected to plain http.
            Set(CURLOPT_REDIR_PROTOCOLS_STR, HasScheme(_request.Address, "https://") ? "https" : "http,https");
        }
    }

    void SetContent() {
        if (_request.Method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            // Unlike its string options, libcurl does not copy this data, so the body has to stay
            // untouched in the request until the transfer ends. The size is set explicitly so that
            // a body may contain zero bytes.
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
        }
        for (const auto& [name, value] : _request.Headers) {
            AddHeader(name + ": " + value);
        }
        // Empty values hold back the headers that libcurl would add by itself.
        AddHeader("Content-Type:");
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    // Appending returns the head of the list, so ownership is released to the call and taken back
    // from its result.
    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->_received;
        // Returning another number than was handed in makes libcurl abort the transfer, so a body
        // above 4 << 20 = 4194304 bytes ends as a transport failure.
        return received.append(bytes, count).size() <= MaximumResponseBytes ? count : 0;
    }

    CURLM* _multi;
    HttpRequest _request;
    std::string _received;
    Held<curl_slist, curl_slist_free_all> _headers;
    // Declared last and so destroyed first, while the headers and the body it points to still
    // exist.
    Held<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

} // namespace

class CurlHttpClient::Session {
public:
    Task<HttpResponse> Start(HttpRequest request) {
        return _transfers.emplace_back(_multi.get(), std::move(request)).Result.GetTask();
    }

    void Poll() {
        if (_transfers.empty()) {
            return;
        }
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            const auto transfer =
                std::ranges::find_if(_transfers, [&](const Transfer& each) { return each.Is(message->easy_handle); });
            // The result is read from the message before the transfer is erased, as removing its
            // handle invalidates the message.
            Finish(transfer, transfer->TakeResponse(message->data.result));
        }
    }

    void DropAll() {
        // The count is taken beforehand, so a request that is added while these complete is not
        // dropped with them.
        for (std::size_t left = _transfers.size(); left > 0; --left) {
            Finish(_transfers.begin(), OfflineFailure());
        }
    }

private:
    void Finish(std::list<Transfer>::iterator transfer, HttpResponse response) {
        // The source is copied out and the transfer erased before the result is set, so code that
        // runs on completion finds the list already in order.
        const TaskSource<HttpResponse> result = transfer->Result;
        _transfers.erase(transfer);
        result.SetResult(std::move(response));
    }

    // Members are destroyed in reverse: the transfers leave the multi handle, then that is cleaned
    // up, and the library last.
    CurlLibrary _library;
    Held<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    std::list<Transfer> _transfers;
};

CurlHttpClient::CurlHttpClient(NetworkSwitch& network) : _network(network) {}

// Defined here because deleting the session needs its complete type.
CurlHttpClient::~CurlHttpClient() = default;

Task<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
    // Comes before the validity check, which an empty address would fail, and gives the same
    // answer offline.
    if (request.Address.empty()) {
        return AnswerLocally({.Status = 200});
    }
    if (!IsValid(request)) {
        return AnswerLocally(Failure(HttpError::InvalidRequest, "The request is no valid http or https request"));
    }
    if (!_network.IsOnline()) {
        return AnswerLocally(OfflineFailure());
    }
    if (!_session) {
        _session = std::make_unique<Session>();
        OnFrame(FramePhase::Platform).Add(this, [this] {
            _network.IsOnline() ? _session->Poll() : _session->DropAll();
        });
    }
    return _session->Start(std::move(request));
}

Task<HttpResponse> CurlHttpClient::AnswerLocally(HttpResponse response) {
    co_await NextFrame();
    co_return response;
}

} // namespace Brindle
