/*
 * Checks the queue's bookkeeping end to end: numbered events go through the real client to a local
 * server that fails, hangs or accepts, and the numbers received plus the losses reported must add
 * up to the total. The first 1,500 are stored by a child process that is killed, so recovery from
 * disk is part of the sum. Waiting is in real time since the requests are real.
 */
#include "Engine/Core/Json.h"
#include "Platform/Http/HttpClient.h"
#include "Services/Analytics/Queue/EventQueue.h"
#include "Services/Analytics/Sinks/CustomerIOExtended.h"
#include "Support/LoopbackServer.h"
#include "Support/PlatformTest.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Brindle {
namespace {

constexpr int Capacity = 1000;

/// The customer-messaging queue and client, with a number for each event.
class NumberQueue final : public EventQueue<CustomerIOEvent> {
public:
    // Retries after a second, sends ten at a time without a pause, and gives up a request after
    // one second, which keeps the phases with a failing server short.
    NumberQueue(const std::string& address, FileStore& files, IHttpClient& http)
        : EventQueue({"numbers", Capacity, 1, 0, 10}, files),
          _client({.Address = address, .RequestTimeoutSeconds = 1}, http, files) {}

    // Advances the caller's counter, so successive calls continue the numbering without gaps or
    // repeats.
    void AddUpTo(int& next, int end) {
        for (; next < end; ++next) {
            AddEventToQueue(CreateRecord("number", {{"value", next}}));
        }
    }

    int PendingRequests = 0;
    int FailedRequests = 0;

private:
    CustomerIOEvent CreateRecord(std::string_view eventId, const EventParameters& parameters) override {
        return _client.GetTrackNonCustomerEventData(eventId, ParametersAsJson(parameters), 0, "id");
    }
    // Counts the request as pending until its answer is in, so a test can wait for a moment when
    // nothing is under way.
    Task<bool> SendEvent(CustomerIOEvent record) override {
        ++PendingRequests;
        const bool hasArrived = co_await _client.SendEventAsync(std::move(record));
        --PendingRequests;
        FailedRequests += !hasArrived;
        co_return hasArrived;
    }

    CustomerIOExtended _client;
};

class QueueDeliveryTest : public PlatformTest {
protected:
    // The restart comes first because the queue and client take services of the new engine. The
    // queue is built directly in the caller's variable and is not moved.
    NumberQueue Open(const std::string& address) {
        Restart();
        return NumberQueue(address, Get<FileStore>(), Get<IHttpClient>());
    }

    /// Another process stores 1,500 events for a server that is down, and is killed in the middle of a later pass.
    void StoreAndBeKilled() {
        // The engine is stopped before the fork because a child process gets the calling thread
        // alone, and other threads would be missing in it.
        StopEngine();
        const pid_t child = fork();
        if (child == 0) {
            NumberQueue queue = Open("http://127.0.0.1:1");
            queue.AddUpTo(Next, 1500);
            StepInRealTimeUntil([&] { return queue.FailedRequests >= 2; });
            // Gets the stored events onto the disk before the kill, which runs no destructors and
            // would lose writes still waiting.
            Get<FileStore>().Drain();
            StepInRealTimeUntil([&] { return queue.PendingRequests > 0; });
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Makes sure that the child died by a signal and did not leave in some ordinary way.
        ASSERT_TRUE(WIFSIGNALED(status));
        // The child advanced its own copy of the counter, so the parent has to catch up.
        Next = 1500;
    }

    int Next = 0;
};

TEST_F(QueueDeliveryTest, EachOfTenThousandEventsArrivesOrIsCountedAsLost) {
    constexpr int Total = 10'000;
    StoreAndBeKilled();
    LoopbackServer server;
    NumberQueue queue = Open(server.Address());
    EXPECT_GT(queue.Stored().SavedEventsCount(), Capacity);
    // Returns once something has failed and no request is open, so the server's behaviour can be
    // changed without affecting a request under way.
    const auto failOnce = [&](int end) {
        const int failedBefore = queue.FailedRequests;
        queue.AddUpTo(Next, end);
        ASSERT_TRUE(
            StepInRealTimeUntil([&] { return queue.FailedRequests > failedBefore && queue.PendingRequests == 0; }));
    };
    const auto deliver = [&] {
        server.AnswerWith(200);
        // A record being sent may not be counted as stored, so both numbers have to reach zero.
        ASSERT_TRUE(
            StepInRealTimeUntil([&] { return queue.Stored().SavedEventsCount() + queue.PendingRequests == 0; }, 90));
    };

    queue.AddUpTo(Next, 1501);
    deliver();
    server.AnswerWith(500);
    failOnce(5000);
    // Here requests fail by the client's timeout and not by an answer.
    server.Hang();
    failOnce(9500);
    deliver();
    queue.AddUpTo(Next, Total);
    deliver();

    // A set, so that an event received twice is counted once.
    std::set<int> arrived;
    // Losses not yet reported are still in the queue's count; its -1 for none must not lower the
    // sum.
    int lost = std::max(queue.Stored().GetNumberOfLostEvents(), 0);
    for (const LoopbackServer::Request& request : server.Requests()) {
        // Requests answered with anything but 200 are ignored, since the queue keeps those records
        // and sends them again. An accepted one without a value is a report of losses.
        if (const Json data = ParseJson(request.Body).at("data"); request.Status == 200 && data.contains("value")) {
            arrived.insert(data["value"].get<int>());
        } else if (request.Status == 200) {
            lost += data.at("lost_events").get<int>();
        }
    }
    // Keeps the sum below from being met by a queue that loses nearly everything and reports it.
    EXPECT_GT(arrived.size(), 2500u);
    EXPECT_EQ(std::ssize(arrived) + lost, Total);
}

} // namespace
} // namespace Brindle
