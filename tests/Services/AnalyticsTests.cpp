/*
 * Checks analytics from the facade down to the requests that reach a loopback server and the
 * records kept in local files. Settings are filled in before StartApp. RequestOf then triggers an
 * action and steps the app until a matching request arrives, while tests without a server read the
 * stored files or the logged events.
 */
#include "Data/Local/UserData.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Text.h"
#include "Learning/Entities/UserServices.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Storage/FileStore.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Analytics/AnonymousIdSaveController.h"
#include "ServicesTest.h"
#include "Support/LoopbackServer.h"

namespace Brindle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Appends its own type's number to a string shared by all sinks, so the string shows both who was
// called and in what order. The string must outlive the sinks, which hold a reference to it.
struct NotingSink final : IAnalytics {
    NotingSink(std::string& calls, AnalyticsType type) : Calls(calls), Bit(std::to_string(static_cast<int>(type))) {}

    void LogEventWithParam(const std::string&, const EventParameters&) override { Calls += Bit; }
    void SetAttribute(const std::string&, const std::optional<std::string>&) override { Calls += Bit; }
    void SetAttributes(const AnalyticsAttributes&) override { Calls += Bit; }

    std::string& Calls;
    std::string Bit;
};

using AnalyticsFacadeTest = EngineTest;

TEST_F(AnalyticsFacadeTest, EventsFollowTheirMaskAndAttributesReachEverySink) {
    std::string calls;
    for (const AnalyticsType type : EnumValues<AnalyticsType>()) {
        Services().BindShared<IAnalytics>(std::make_shared<NotingSink>(calls, type), std::string(EnumName(type)));
    }
    const auto analytics = Services().Create<Analytics>();
    // A sink gets an event when its bit is in the mask: 13 is 8 + 4 + 1, hence "148", while 16
    // matches no sink. The exchange empties the string so that each mask starts afresh.
    for (const auto& [mask, sinks] : {std::pair{15, "1248"}, {13, "148"}, {3, "12"}, {4, "4"}, {0, ""}, {16, ""}}) {
        analytics->LogEvent("event", static_cast<AnalyticsType>(mask));
        EXPECT_EQ(std::exchange(calls, ""), sinks);
    }
    analytics->SetAttribute("name", "value");
    analytics->SetAttributes({});
    // Two calls, each reaching all four sinks whatever their type. Here sink 2 comes first, unlike
    // the order for events.
    EXPECT_EQ(calls, "21482148");
}

class AnalyticsTest : public ServicesTest {
protected:
    /// What the server gets for the action, once the events of start-up have gone.
    LoopbackServer::Request RequestOf(const std::function<void(Analytics&)>& action, std::string_view marker) {
        action(Get<Analytics>());
        LoopbackServer::Request found;
        EXPECT_TRUE(StepInRealTimeUntil([&] {
            return std::ranges::any_of(Server.Requests(), [&](const auto& request) {
                // any_of stops at the first match, so the last request copied is the matching one.
                // On a timeout it is merely the last one looked at, and the expectation fails.
                found = request;
                return Contains(request.Target + request.Body, marker);
            });
        })) << marker;
        return found;
    }

    // One value of each kind, plus edge cases: 1 << 40 doesn't fit in 32 bits, "Text" has a
    // capital and characters that need escaping, and empty and null must be told apart.
    const EventParameters EveryKind{{"int", -2},    {"long", std::int64_t{1} << 40},
                                    {"whole", 2.0}, {"half", 0.0625},
                                    {"flag", true}, {"Text", "a&b=c @é"},
                                    {"empty", ""},  {"null", std::nullopt}};
    LoopbackServer Server;
};

TEST_F(AnalyticsTest, TheMakersEndpointGetsTheWholeQuery) {
    AppSettings.EventPrefix = Server.Address() + "/track";
    StartApp();
    Get<ISharedDataService>().SetUser(std::make_shared<UserEntity>(
        UserEntity{.Id = "u1", .InstallLinkParams = {{"utm_source", "x y"}, {"level", "2"}}}));
    // Taken before the event is logged and compared to the millisecond, so the app's clock must
    // not advance between here and the action.
    const int64_t loggedAt = ToUnixMilliseconds(Time::UtcNow());
    const auto request = RequestOf(
        [&](Analytics& analytics) {
            analytics.SetAttributes({{"zone", "old"}, {"born", FromCivil({2026, 3, 1, 9, 5})}});
            analytics.SetAttribute("zone", "new");
            analytics.LogEventWithParam("kinds", EveryKind);
        },
        "event=kinds");

    EXPECT_EQ(request.Method, "GET");
    // The query rounds 0.0625 to 0.063, sends the empty value as "empty=" and leaves out the null
    // one. The later "zone" replaces the older, and of the install link's parameters only
    // utm_source appears. Only the start is compared, because the lag at the end varies.
    EXPECT_THAT(
        request.Target,
        testing::StartsWith(fmt::format(
            "/track?event=kinds&int=-2&long=1099511627776&whole=2&half=0.063&flag=1&Text=a%26b%3Dc%20%40%C3%A9&empty="
            "&user_id=u1&utm_source=x%20y&gpa_v=&gps_v=&zone=new&born=03%2F01%2F2026%2009%3A05%3A00&fps=0&device_id={}"
            "&disk_free_mb=10000&platform=android&android_signup_flow=entering_dressup&build=1&connection_type=WIFI"
            "&event_time={}&reporting_lag=",
            Get<IDeviceInformation>().Description().Id, loggedAt)));
}

TEST_F(AnalyticsTest, OnlyStatus200CountsAndTheLagGrowsWhileARecordWaits) {
    // 204 is a success in HTTP, yet the record must be sent again.
    Server.AnswerWith(204);
    AppSettings.EventPrefix = Server.Address();
    StartApp();
    ASSERT_TRUE(StepInRealTimeUntil([&] { return Server.RequestCount() >= 2; }));
    const auto requests = Server.Requests();
    // The lag is the last parameter, so cutting after the final "=" leaves the part that both
    // attempts share. The first attempt must be that part followed by 0.
    const auto lag = requests[1].Target.rfind('=') + 1;
    EXPECT_EQ(requests[0].Target, requests[1].Target.substr(0, lag) + "0");
    EXPECT_GE(ParseNumber<int>(requests[1].Target.substr(lag)), 30'000);
}

TEST_F(AnalyticsTest, CustomerMessagingGetsAnonymousAndCustomerRequests) {
    AppSettings = {.CustomerMessagingAddress = Server.Address(),
                   .CustomerMessagingSiteId = "site",
                   .CustomerMessagingKey = "secret"};
    StartApp();
    const std::string id = Get<AnonymousIdSaveController>().Id();
    const auto now = [] { return ToUnixMilliseconds(Time::UtcNow()) / 1000; };

    // With this email the event goes to the common address and carries the anonymous id. The
    // attribute set next must never be sent, which the loop at the end checks over all requests.
    Get<UserData>().CityWrapper.SetEmail("Anonymous");
    Get<Analytics>().SetAttribute("dropped", "yes");
    auto time = now();
    auto request = RequestOf([&](Analytics& analytics) { analytics.LogEventWithParam("kinds", EveryKind); }, "kinds");
    EXPECT_EQ(request.Method + request.Target, "POST/api/v1/events");
    EXPECT_EQ(request.Headers["Authorization"], "Basic c2l0ZTpzZWNyZXQ=");
    EXPECT_EQ(request.Headers["Content-Type"], "application/json");
    // Unlike the query, the JSON body keeps 0.0625 exact, writes null as null and turns the key
    // "Text" into "text".
    EXPECT_EQ(
        request.Body,
        fmt::format(R"({{"name":"kinds","data":{{"int":-2,"long":1099511627776,"whole":2.0,"half":0.0625,)"
                    R"("flag":true,"text":"a&b=c @é","empty":"","null":null}},"timestamp":{},"anonymous_id":"{}"}})",
                    time, id));

    // The email becomes part of the path, so its "/" and "#" are escaped, while "@" stays. In the
    // body it is written as it is.
    Get<UserData>().CityWrapper.SetEmail("a/b#c@d.e");
    time = now();
    request = RequestOf([](Analytics& analytics) { analytics.LogEventWithParam("bare", {}); }, "bare");
    EXPECT_EQ(request.Target, "/api/v1/customers/a%2Fb%23c@d.e/events");
    EXPECT_EQ(request.Body, fmt::format(R"({{"name":"bare","timestamp":{}}})", time));

    request = RequestOf(
        [](Analytics& analytics) { analytics.SetAttributes({{"user_id", "u"}, {"born", FromUnixMilliseconds(5000)}}); },
        "born");
    EXPECT_EQ(request.Method + request.Target, "PUT/api/v1/customers/a%2Fb%23c@d.e");
    // The user_id attribute is left out and the email serves as id. The date goes as a text in
    // whole seconds: 5000 ms becomes "5".
    EXPECT_EQ(request.Body, fmt::format(R"({{"anonymous_id":"{}","born":"5","id":"a/b#c@d.e"}})", id));

    Server.AnswerWith(400);
    request = RequestOf(
        [](Analytics& analytics) {
            // Of the two "utm" values the later one wins. Its byte is not valid UTF-8 and becomes
            // the replacement character, and NaN, which JSON can't express, becomes null.
            analytics.LogEventWithParam("odd", {{"utm", "first"}, {"utm", "\xff"}, {"nan", std::nan("")}});
        },
        "odd");
    EXPECT_THAT(request.Body, HasSubstr("{\"utm\":\"\uFFFD\",\"nan\":null}"));
    EXPECT_TRUE(
        StepInRealTimeUntil([&] { return HasLogged("[CustomerIO] bad request with content: " + request.Body); }));
    // Rejected requests are logged with their body, but neither the key nor the Authorization
    // value may show up in the log.
    EXPECT_FALSE(HasLogged("secret") || HasLogged("c2l0ZTpzZWNyZXQ"));
    for (const auto& sent : Server.Requests()) {
        EXPECT_THAT(sent.Body, Not(HasSubstr("dropped")));
    }
}

TEST_F(AnalyticsTest, StoredCustomerRecordsGoOnlyToTheAddressThatIsConfiguredNow) {
    LoopbackServer earlier;
    // The failing answer keeps the event in storage, where the second start finds it.
    earlier.AnswerWith(500);
    AppSettings.CustomerMessagingAddress = earlier.Address();
    StartApp();
    Get<Analytics>().LogEvent("stored");
    // Stopping before the event is in the file would leave the second start nothing to send.
    ASSERT_TRUE(StepInRealTimeUntil(
        [&] { return Contains(Get<FileStore>().Read("customerio_events.bin").value_or(""), "stored"); }));
    StopEngine();
    const size_t seenEarlier = earlier.RequestCount();

    AppSettings.CustomerMessagingAddress = Server.Address();
    StartApp();
    // The action is empty, so the request can only come from the stored record.
    EXPECT_EQ(RequestOf([](Analytics&) {}, "stored").Target, "/api/v1/events");
    EXPECT_EQ(earlier.RequestCount(), seenEarlier);
}

TEST_F(AnalyticsTest, TheBackendSinkKeepsItsOwnRules) {
    StartApp();
    // Clears what start-up has written, so that the exact list of lines below holds.
    Get<FileStore>().Delete("Analytics/firebase.jsonl");
    auto& analytics = Get<Analytics>();
    analytics.LogEventWithParam("ga_bad-name", {{"flag", true}, {"count", 2}});
    analytics.SetAttribute("utm_source", "x");
    analytics.SetAttribute("email", "a@b.c");
    analytics.SetAttributes({{"email", "a@b.c"}, {"utm_source", "y"}});
    // Set alone, utm_source is renamed to custom_source; set in a group it keeps its name. The
    // email is dropped both ways. The last, empty element comes from the newline that ends the
    // file.
    EXPECT_THAT(Split(Get<FileStore>().Read("Analytics/firebase.jsonl").value_or(""), '\n'),
                ElementsAre(R"({"event":"ga_bad-name","params":{"flag":"True","count":2}})",
                            R"({"property":"custom_source","value":"x"})", R"({"property":"utm_source","value":"y"})",
                            ""));
    // The name breaks two rules and each is logged as an error, yet the event is still written
    // above.
    EXPECT_TRUE(HasLogged(LogLevel::Error, "forbidden prefix: ga_bad-name"));
    EXPECT_TRUE(HasLogged(LogLevel::Error, "forbidden character(s): ga_bad-name"));
}

TEST_F(AnalyticsTest, WithDefaultSettingsNoConnectionIsOpened) {
    StartApp();
    Await(Get<FirebaseAuthController>().Authorize(AuthenticationOptions::Anonymous));
    Get<Analytics>().LogEvent("kept_here");
    Advance(2);
    EXPECT_FALSE(Get<CurlHttpClient>().HasStarted());
    // Without a connection each of the three sinks still keeps the event in its own local file.
    for (const char* sink : {"tarvex", "customerio", "firebase"}) {
        EXPECT_THAT(Get<FileStore>().Read(fmt::format("Analytics/{}.jsonl", sink)).value_or(""),
                    HasSubstr("kept_here"));
    }
}

TEST_F(AnalyticsTest, EmittersReportStartsAndBusEvents) {
    StartApp();
    // One start gives two events: 13 and 2 share no bit and together make 15, so the device
    // details go to all sinks but 2, which gets the bare event.
    EXPECT_THAT(Logged("app_cold_start"),
                testing::UnorderedElementsAre(LoggedEvent{13, {{"device_model", "Headless"}, {"os_version", "Linux"}}},
                                              LoggedEvent{2, {}}));
    EXPECT_THAT(Logged("recording_started"), ElementsAre(LoggedEvent{15, {{"recording_url", ""}}}));
    Application::SetPaused(true);
    EXPECT_THAT(Logged("app_restored_from_background"), IsEmpty());
    Application::SetPaused(false);
    EXPECT_EQ(Logged("app_restored_from_background").size(), 1u);

    SceneObject& emitters = *Scenes().Persistent().Root().Find("AnalyticsEmitters");
    // Switching the emitters off and on must not subscribe them twice, or each event below would
    // be logged twice.
    emitters.SetActive(false);
    emitters.SetActive(true);
    EventBus::EmitGroup("pause_resume_button_tapped", {"maze", 7});
    // The duration is missing here, so nothing is logged. The same goes for the second voice-over
    // event below, which lacks full_file_id.
    EventBus::EmitGroup("pause_resume_button_tapped", {"maze"});
    EventBus::EmitGroup("ar_photo_taken", {true, false, true});
    using Texts = std::map<std::string, std::string>;
    EventBus::Emit("app_voice_over_played", Texts{{"file_part_id", "a"}, {"full_file_id", "b"}});
    EventBus::Emit("app_voice_over_played", Texts{{"file_part_id", "a"}});
    EXPECT_THAT(Logged("pause_resume_button_tapped"),
                ElementsAre(LoggedEvent{15, {{"game_name", "maze"}, {"pause_duration", 7}}}));
    // The three flags are told apart by position only, and the differing middle value would reveal
    // a swap with either neighbour.
    EXPECT_THAT(Logged("ar_photo_taken"),
                ElementsAre(LoggedEvent{15, {{"is_correct", true}, {"hint_shown", false}, {"object_in_range", true}}}));
    EXPECT_THAT(Logged("app_voice_over_played"),
                ElementsAre(LoggedEvent{4, {{"file_part_id", "a"}, {"full_file_id", "b"}}}));
}

} // namespace
} // namespace Brindle
