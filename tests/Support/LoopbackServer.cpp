/*
 * Serves GET, PUT and POST requests on a loopback port with one settable answer, and notes each
 * request. Server threads run `Answer` while the test reads and changes the same state, so a mutex
 * guards the requests and the answer. Status 0 means hang: handlers wait until `AnswerWith` sets
 * another status and wakes them.
 */
#include "Support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Brindle {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        // Noted before any waiting, so a test can see a request that is still hanging.
        Requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body, Status});
        if (Status == 0) {
            // Waiting releases the mutex, so other requests can still be noted. A released request
            // gets 503 even if the new status is 200.
            Changed.wait(lock, [this] { return Status != 0; });
            response.status = 503;
            return;
        }
        response.status = Status;
        response.body = Body;
        response.headers.insert(Headers.begin(), Headers.end());
    }

    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<Request> Requests;
    int Status = 200;
    std::string Body;
    std::map<std::string, std::string> Headers;

    httplib::Server Server;
    int Port = 0;
    std::thread Thread;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    constexpr int Backlog = 256;
    httplib::Server& server = _state->Server;
    const httplib::Server::Handler answer = [this](const auto& request, auto& response) {
        _state->Answer(request, response);
    };
    server.Get(".*", answer).Put(".*", answer).Post(".*", answer);
    // A connection that is kept alive would hold one of the server's few threads.
    server.set_keep_alive_max_count(1);
    int listener = -1;
    // Catches the socket so that `listen` can be called on it again below. The callback refers to
    // a local variable, so it is removed right after binding.
    server.set_socket_options([&listener](int socket) { listener = socket; });
    _state->Port = server.bind_to_any_port("127.0.0.1");
    server.set_socket_options(nullptr);
    // With the library's own backlog of 5, a batch of requests would wait a second for the kernel's retry.
    if (_state->Port < 0 || listen(listener, Backlog) != 0) {
        throw std::runtime_error("The loopback server found no port");
    }
    _state->Thread = std::thread([&server] { server.listen_after_bind(); });
    // Returns only once the server runs, so the destructor cannot call `stop` before the loop has
    // started.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Hanging handlers must be released first, or the join would wait for them for ever.
    AnswerWith(503);
    _state->Server.stop();
    _state->Thread.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(_state->Port);
}

// Gives a copy, which stays valid while server threads add more.
std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Requests;
}

std::size_t LoopbackServer::RequestCount() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Requests.size();
}

void LoopbackServer::AnswerWith(int status, std::string body, std::map<std::string, std::string> headers) {
    const std::lock_guard lock(_state->Mutex);
    _state->Status = status;
    _state->Body = std::move(body);
    _state->Headers = std::move(headers);
    _state->Changed.notify_all();
}

void LoopbackServer::Hang() {
    AnswerWith(0);
}

} // namespace Brindle
