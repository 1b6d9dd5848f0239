/*
 * Runs the HTTP client against servers on the loopback interface and checks what arrives there and
 * what comes back. Exchange waits in real time because a real transfer takes it, while the plain
 * Await serves where an answer needs no network traffic. Several tests hold a request open with
 * Hang and then end it from another side.
 */
#include "Platform/Device/NetworkSwitch.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Http/PercentEncoding.h"
#include "Support/LoopbackServer.h"
#include "Support/PlatformTest.h"

namespace Brindle {
namespace {

class HttpTest : public PlatformTest {
protected:
    Task<HttpResponse> Send(HttpRequest request) { return Get<IHttpClient>().Send(std::move(request)); }
    HttpResponse Exchange(HttpRequest request) { return AwaitInRealTime(Send(std::move(request))); }
};

TEST_F(HttpTest, SendsExactlyTheRequestAndGivesAnyStatus) {
    LoopbackServer server;
    server.AnswerWith(418, "expired");
    const HttpResponse response = Exchange({.Address = server.Address(), .Suffix = "/a?b=" + PercentEncode("c &@é")});
    EXPECT_EQ(response.Status, 418);
    EXPECT_EQ(response.Body, "expired");
    EXPECT_FALSE(response.IsSuccess());

    // Zero bytes show that the body is sent by its length and not cut at the first terminator.
    const std::string body(100'000, '\0');
    Exchange({.Method = "PUT", .Address = server.Address(), .Body = body});
    Exchange({.Method = "POST", .Address = server.Address(), .Headers = {{"Content-Type", "application/json"}}});
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Target, "/a?b=c%20%26%40%C3%A9");
    EXPECT_EQ(requests[1].Method, "PUT");
    EXPECT_TRUE(requests[1].Body == body);
    // libcurl adds a form content type to a posted body by itself, so its absence has to be
    // checked.
    EXPECT_FALSE(requests[1].Headers.contains("Content-Type"));
    EXPECT_EQ(requests[2].Headers.at("Content-Type"), "application/json");
}

TEST_F(HttpTest, EmptyUnsafeAndOfflineRequestsAreAnsweredWithoutTheNetwork) {
    const Task<HttpResponse> local = Send({.Suffix = "?event=start"});
    // Even a request without an address is answered after Send has returned, not inside it.
    EXPECT_FALSE(local.IsDone());
    EXPECT_EQ(Await(local).Status, 200);

    const std::string address = "http://127.0.0.1:1";
    for (const HttpRequest& unsafe : {HttpRequest{.Address = "file:///etc/passwd"},
                                      {.Method = "GET / HTTP/1.1\r\nX:", .Address = address},
                                      {.Address = address, .Headers = {{"A", "b\r\nC: d"}}}}) {
        EXPECT_EQ(Await(Send(unsafe)).Error, HttpError::InvalidRequest);
    }
    Get<NetworkSwitch>().GoOffline();
    EXPECT_EQ(Await(Send({.Address = address})).Error, HttpError::Offline);
    // This stands last so that it covers all the requests above.
    EXPECT_FALSE(Get<CurlHttpClient>().HasStarted());
}

TEST_F(HttpTest, AHangingRequestEndsByTimeOutOrByTheNetworkSwitch) {
    EXPECT_EQ(Exchange({.Address = "http://127.0.0.1:1"}).Error, HttpError::Transport);
    LoopbackServer server;
    server.Hang();
    const Task<HttpResponse> patient = Send({.Address = server.Address()});
    // The short time limit ends only its own request; the patient one stays open until the switch
    // goes off.
    EXPECT_EQ(Exchange({.Address = server.Address(), .TimeoutSeconds = 0.1}).Error, HttpError::TimedOut);
    EXPECT_FALSE(patient.IsDone());
    Get<NetworkSwitch>().GoOffline();
    EXPECT_EQ(Await(patient).Error, HttpError::Offline);
}

TEST_F(HttpTest, CredentialsDoNotFollowARedirect) {
    LoopbackServer server;
    LoopbackServer elsewhere;
    server.AnswerWith(307, "", {{"Location", elsewhere.Address()}});
    EXPECT_EQ(Exchange({.Address = server.Address(), .Headers = {{"Authorization", "Basic x"}}}).Status, 307);
    // This must come before the next exchange, which carries no credentials and therefore follows
    // the redirect to this server.
    EXPECT_EQ(elsewhere.RequestCount(), 0u);
    EXPECT_EQ(Exchange({.Address = server.Address()}).Status, 200);
}

TEST_F(HttpTest, ASceneOrTheAppMayEndWhileARequestIsPending) {
    LoopbackServer server;
    server.Hang();
    bool wasResumed = false;
    Scene& scene = LoadScene();
    const Task<HttpResponse> request = Send({.Address = server.Address()});
    request.Then(scene.Services(), [&] { wasResumed = true; });
    // The request must have reached the server before the scene goes, or it might not be in flight
    // yet.
    ASSERT_TRUE(StepInRealTimeUntil([&] { return server.RequestCount() == 1; }));
    LoadScene();
    server.AnswerWith(200);
    // The task outlives the scene and gets the 503 of a released hang, while the callback bound to
    // the scene stays silent.
    EXPECT_EQ(AwaitInRealTime(request).Status, 503);
    EXPECT_FALSE(wasResumed);

    server.Hang();
    const Task<HttpResponse> abandoned = Send({.Address = server.Address()});
    ASSERT_TRUE(StepInRealTimeUntil([&] { return server.RequestCount() == 2; }));
    StopEngine();
    EXPECT_TRUE(abandoned.IsCancelled());
}

TEST(PercentEncodingTest, KeepsWhatItIsToldAndToleratesBrokenEscapes) {
    EXPECT_EQ(PercentEncode("a@b/c", "@"), "a@b%2Fc");
    // %2f and %C3%A9 decode; %zz has no hex digits and %4 is cut short, so both stay as written.
    EXPECT_EQ(PercentDecode("%2f%C3%A9%zz%4"), "/é%zz%4");
}

} // namespace
} // namespace Brindle
