#include "Data/Configuration/ABTestingController.h"
#include "Engine/Core/Text.h"
#include "Engine/Text/RichText.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiInspection.h"
#include "Learning/Entities/UserServices.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Backend/Embedded/EmbeddedServices.h"
#include "Platform/Device/AppBuild.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Device/Marketing.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Platform/Device/RecordedSystem.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Storage/Preferences.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Device/Connectivity.h"
#include "Services/Device/ExpirationCheckerScript.h"
#include "Services/Links/MarketingLink.h"
#include "Services/Links/ReferralLink.h"
#include "ServicesTest.h"
#include "Support/LoopbackServer.h"

namespace Brindle {
namespace {

using testing::ElementsAre;

using LinksTest = ServicesTest;

// A link on the install path is split at "&" and "=". In the second case "bare" and the empty
// piece are dropped, "utm=1=2" gives just "1", and the repeated "utm" stays as a second entry with
// an empty value. Values keep their percent encoding. The event with mask 4 carries all parsed
// pairs and the one with mask 3 leaves out "level". With no pairs, or on another path, a single
// event without parameters remains.
TEST_F(LinksTest, TheFirstLinkIsParsedAndReportedWhateverItHolds) {
    const std::pair<const char*, std::vector<LoggedEvent>> cases[] = {
        {"/install?utm_source=x%20y&level=2",
         {{4, {{"utm_source", "x%20y"}, {"level", "2"}}}, {3, {{"utm_source", "x%20y"}}}}},
        {"/install?bare&&utm=1=2&utm=", {{4, {{"utm", "1"}, {"utm", ""}}}, {3, {{"utm", "1"}, {"utm", ""}}}}},
        {"/install", {{4, {}}}},
        {"/other?utm_source=x", {{4, {}}}},
    };
    // A fresh start for each case is needed because the first link settles the matter for that
    // run: the late link must add nothing to the events. The comparison is exact, so events of an
    // earlier case would also show.
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        StartApp();
        Await(Get<EmbeddedLinks>().Receive(std::string("https://brindle.invalid") + path));
        Await(Get<EmbeddedLinks>().Receive("https://brindle.invalid/install?utm=late"));
        EXPECT_EQ(Logged("app_marketing_link_params"), expected);
    }
    // These two checks see the run of the last case, whose path is not the install path: no
    // marketing parameters are kept, and the whole link is reported percent-encoded instead.
    EXPECT_FALSE(Get<IMarketingLink>().MarketingParams);
    EXPECT_THAT(Logged("deeplink_params"),
                ElementsAre(LoggedEvent{
                    4, {{"raw_deeplink_payload", "https%3A%2F%2Fbrindle.invalid%2Fother%3Futm_source%3Dx"}}}));
}

// The first valid referral wins. The empty link and the install link are passed over, "ann" is
// taken, and "bob" comes too late to replace it.
TEST_F(LinksTest, OneReferralIsAcceptedAndRewarded) {
    // Must be set before the start, which copies the settings into the app.
    AppSettings.WebSite = "https://example.com";
    StartApp();
    auto& auth = Get<FirebaseAuthController>();
    Await(auth.Authorize(AuthenticationOptions::Anonymous));
    // The user's own link ends in a hash over a fixed prefix followed by "Anonymous" twice, so an
    // anonymous user gets a predictable address here.
    EXPECT_EQ(Get<EmbeddedLinks>().LastRequest.Link,
              "https://example.com/referral/" + Crypto::Sha256Hex("brindlAnonymousAnonymous"));

    for (const char* link :
         {"", "https://example.com/install", "https://example.com/referral/ann", "https://example.com/referral/bob"}) {
        Await(Get<EmbeddedLinks>().Receive(link));
    }
    EXPECT_EQ(auth.InvitedBy, "ann");
    const auto save = [&] {
        return Await(Get<IReferralLink>().SaveReferralRewards(auth.CurrentUser()->UserId, "ann"));
    };
    // Failure and cancellation come before success to show that a call that did not get through
    // returns false and does not use up the reward.
    for (const CallOutcome outcome : {CallOutcome::Fail, CallOutcome::Cancel, CallOutcome::Succeed}) {
        Get<BackendControls>()[BackendCall::Function].Outcome = outcome;
        EXPECT_EQ(save(), outcome == CallOutcome::Succeed);
    }
}

// Starts the app once for each test; the tests then change the live configuration rather than the
// settings.
class RatePromptTest : public ServicesTest {
protected:
    RatePromptTest() { StartApp(); }

    // Gives a reference into the configuration of the running app, so assigning to it takes effect
    // at once. Call it again after a restart instead of keeping the reference, since the
    // controller is then another one.
    RateAppConfigData& Config() { return Get<ABTestingController>().GetConfig<RateAppConfigScriptableObject>().Data; }
    // Logs the event and tells from the growth of the launch counter whether a prompt followed.
    // Comparing with the count before lets one test ask repeatedly without resetting the recorder.
    bool Prompts(const std::string& event) {
        const int before = Get<RecordedSystem>().ReviewsLaunched;
        Get<Analytics>().LogEvent(event);
        Step(4);
        return Get<RecordedSystem>().ReviewsLaunched > before;
    }
};

// With a cool-off of 3 the first three events are counted and stay silent, and the fourth prompts.
// That fourth event leaves the count at 1, not 0, and the restart must bring the same 1 back.
TEST_F(RatePromptTest, CountsRunsOnlyWhileEnabledAndKeepsTheCount) {
    EXPECT_FALSE(Prompts("maze_run_finished"));
    // The default configuration is disabled, so the event before this line must not have been
    // counted.
    EXPECT_EQ(Config().CurrentCoolOffNumber, 0);
    Config() = {.IsEnabled = true, .AnalyticsEvents = {"maze_run_finished"}, .CoolOffNumber = 3};
    for (const bool expected : {false, false, false, true}) {
        EXPECT_EQ(Prompts("maze_run_finished"), expected);
    }
    StartApp();
    EXPECT_EQ(Config().CurrentCoolOffNumber, 1);
}

// With a cool-off of 24 hours, a prompt 23.5 hours ago still blocks and one 24 hours ago no longer
// does. A stamp that cannot be read as a date blocks nothing.
TEST_F(RatePromptTest, WaitsOutTheHours) {
    using namespace std::chrono_literals;
    // The stamp has to be written in the format the configuration stores, or the first two cases
    // would pass through the unreadable branch.
    const auto ago = [](auto span) { return FormatDateTime(Time::UtcNow() - span, "MM/dd/yyyy HH:mm:ss"); };
    for (const auto& [stamp, expected] :
         {std::pair{ago(23h + 30min), false}, {ago(24h), true}, {"xx/yy/zzzz 00:00:00", true}}) {
        Config() = {.IsEnabled = true, .AnalyticsEvents = {"moment"}, .CoolOffTime = 24, .LastCallTimeStamp = stamp};
        EXPECT_EQ(Prompts("moment"), expected) << stamp;
        // The second event is silent in all three cases: either the old stamp still blocks, or the
        // prompt just shown has set a fresh one.
        EXPECT_FALSE(Prompts("moment"));
    }
    // Without a waiting time the fresh stamp of the last prompt no longer blocks, so the event
    // reaches the review call, which is made to fail and must end in a logged error.
    Config().CoolOffTime = 0;
    Get<RecordedSystem>().FailsReview = true;
    Prompts("moment");
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Failed to call rate app flow"));
}

// Works with answers of the version server: 418 marks the build as expired, 200 clears it, and 204
// or no connection decides nothing and leaves the earlier state.
class ExpiryTest : public ServicesTest {
protected:
    /// Empty while nothing covers the screen.
    static std::string CoverText() {
        // Looks for the cover by the end of its sentence among the texts that are visible now, so
        // a cover that exists but is hidden does not count.
        for (const VisibleText& text : ListVisibleTexts()) {
            if (text.Text.ends_with("has expired.")) {
                return text.Text;
            }
        }
        return {};
    }
    static bool IsCovered() { return !CoverText().empty(); }
    // Gets one new answer handled. The step of 601 passes the window in which another check would
    // send no request; the await is in real time because the answer comes through a socket, and
    // the last step lets the screen follow.
    void CheckAfterTheWindow(int status) {
        Server.AnswerWith(status);
        Step(1, 601);
        AwaitInRealTime(Get<ExpirationCheckerScript>().CheckExpiration());
        Step();
    }
    /// The check at the start gets `status` too, whenever its answer comes.
    void StartBuild(int buildNumber, int status) {
        // The answer is set before the start because the start already asks the server.
        Server.AnswerWith(status);
        // The number is captured by value, as the function is kept and runs again at later starts,
        // after this call has returned.
        ReplacePlatform = [buildNumber](Container& platform) {
            platform.Resolve<AppBuild>().BuildNumber = buildNumber;
        };
        StartApp();
    }

    LoopbackServer Server;
};

// Follows one build through 418, 204, an unreachable 200 and a reachable 200. The cover appears at
// the first and goes at the last, with the two in between changing nothing.
TEST_F(ExpiryTest, TheCoverFollowsTheLastClearAnswer) {
    Server.AnswerWith(418);
    AppSettings.BuildVersionAddress = Server.Address() + "/builds";
    StartApp();
    ASSERT_TRUE(StepInRealTimeUntil(IsCovered));
    EXPECT_EQ(CoverText(), "Please download the new version. This build(1.0.0(1)) has expired.");
    // This check falls within the window of the one made at the start, so there must still be one
    // request and one event.
    AwaitInRealTime(Get<ExpirationCheckerScript>().CheckExpiration());
    ASSERT_EQ(Server.RequestCount(), 1u);
    // Version and build number are the last two parts of the path, and the configured address is
    // the front of it.
    EXPECT_EQ(Server.Requests()[0].Method + Server.Requests()[0].Target, "GET/builds/a/1.0.0/1");
    EXPECT_EQ(Logged("wrapper_build_expired").size(), 1u);

    Server.AnswerWith(204);
    // The server now says nothing clear, so the cover can only come from the answer stored by the
    // run before.
    StartApp();
    EXPECT_TRUE(StepInRealTimeUntil(IsCovered));
    // Offline, the 200 that is waiting at the server cannot be received, and a check that fails
    // must not lift the cover.
    Get<NetworkSwitch>().GoOffline();
    CheckAfterTheWindow(200);
    EXPECT_TRUE(IsCovered());
    Get<NetworkSwitch>().GoOnline();
    CheckAfterTheWindow(200);
    EXPECT_FALSE(IsCovered());
}

// Collects the characters that carry a link and, separately, those that are underlined in the
// given blue. Equal strings mean that what looks like a link and what reacts as one are the same
// words.
TEST_F(ExpiryTest, TheLinkIsTheBrightUnderlinedWords) {
    StartApp();
    Get<ExpirationCheckerScript>().ShowMessage();
    Step();
    Label* text = Scenes().Persistent().Root().Find("ExpiredText")->GetComponent<Label>();
    // Parsed with the label's own style, so a tint or underline found below comes from the markup
    // or from that style, as on the screen.
    const RichText shown = RichText::Parse(text->Text(), text->Style());
    std::string linked;
    std::string bright;
    for (const RichCharacter& character : shown.Characters) {
        if (character.Link != RichCharacter::None) {
            linked += static_cast<char>(character.Code);
        }
        if (character.IsUnderlined && character.Tint == Color::FromRgb(0x00B1FF)) {
            bright += static_cast<char>(character.Code);
        }
    }
    EXPECT_EQ(linked, "download the new version");
    EXPECT_EQ(bright, linked);
    EXPECT_EQ(shown.Links, std::vector<std::string>{"site"});
    EXPECT_TRUE(IsCovered());
}

TEST_F(ExpiryTest, AnAnswerIsAboutTheBuildThatAskedOnly) {
    Server.AnswerWith(418);
    AppSettings.BuildVersionAddress = Server.Address() + "/builds";
    StartApp();
    ASSERT_TRUE(StepInRealTimeUntil(IsCovered));

    // A newer build starts uncovered while it has no clear answer of its own, and its own answer counts.
    StartBuild(2, 204);
    // StartBuild does not wait for the check of the start, so this further 204 makes sure that an
    // answer has been handled before the cover is looked for.
    CheckAfterTheWindow(204);
    EXPECT_FALSE(IsCovered());
    CheckAfterTheWindow(418);
    EXPECT_THAT(CoverText(), testing::HasSubstr("This build(1.0.0(2))"));

    // An answer stored without its build, as earlier builds stored it, is about none.
    Get<Preferences>().SetInt(ExpirationCheckerScript::ExpirationCheckPrefstore, 1);
    Get<Preferences>().DeleteKey(ExpirationCheckerScript::ExpirationCheckBuildPrefstore);
    StartBuild(1, 204);
    CheckAfterTheWindow(204);
    EXPECT_FALSE(IsCovered());
}

/// Takes notes of what the set-up scripts ask of the recording service.
class NotedRecording final : public ISessionRecording {
public:
    // Starting leaves a note and turns recording on, while stopping and resuming change the flag
    // without a note.
    void Start(const std::string& key) override {
        Notes.push_back("start: " + key);
        _isRecording = true;
    }
    void StopRecording() override { _isRecording = false; }
    void StartRecording() override { _isRecording = true; }
    bool IsRecording() const override { return _isRecording; }
    // A fixed address, which the "recording_started" event is expected to carry unchanged.
    std::string DashboardSessionUrl() const override { return "https://recordings.invalid/7"; }
    void TrackEvent(const std::string& name, const std::string& properties) override {
        Notes.push_back(name + ": " + properties);
    }
    void SetUserIdentifier(const std::string& userId, const std::string& properties) override {
        Notes.push_back("user " + userId + ": " + properties);
    }

    std::vector<std::string> Notes;

private:
    bool _isRecording = false;
};

/// Takes notes of what the set-up scripts ask of the attribution service, which knows the store's version only.
class NotedAttribution final : public IAttribution {
public:
    void Start(const std::string& key) override { Notes.push_back("start: " + key); }
    // Notes the number of values and not their content, so "af_login: 0" stands for an event
    // without values.
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        Notes.push_back(name + ": " + std::to_string(values.size()));
    }
    void CheckInstallReferrer() override { Notes.emplace_back("referrer"); }
    // Any other package has no version, which the set-up must log as an empty value.
    std::optional<std::string> PackageVersionName(const std::string& package) const override {
        return package == "com.android.vending" ? std::optional<std::string>("36.1") : std::nullopt;
    }
    void SetCustomerUserId(const std::string& userId) override { Notes.push_back("customer: " + userId); }

    std::vector<std::string> Notes;
};

// Puts both keys and both fakes in place without starting the app, so that a test chooses when the
// set-up runs.
class MarketingSetUpTest : public ServicesTest {
protected:
    MarketingSetUpTest() {
        AppSettings.SessionRecordingKey = "recording-key";
        AppSettings.AttributionKey = "attribution-key";
        // The real binding is removed before the fake is bound under the same interface. This runs
        // again at each start, and the same two objects are bound again.
        ReplacePlatform = [this](Container& platform) {
            platform.Unbind<ISessionRecording>();
            platform.BindInstance<ISessionRecording>(Recording);
            platform.Unbind<IAttribution>();
            platform.BindInstance<IAttribution>(Attribution);
        };
    }

    // Owned by the fixture and not by the app, so the notes pile up across restarts until a test
    // clears them.
    NotedRecording Recording;
    NotedAttribution Attribution;
};

// Before there is a user, the recording gets its start and the device id and nothing else, however
// long the app runs. The user's note follows once the shared data has a user.
TEST_F(MarketingSetUpTest, TheRecordingWaitsForTheUserAndTheReferrerIsCheckedOnlyAtTheFirstLaunch) {
    using testing::Contains;
    using testing::Not;
    StartApp();
    const std::string deviceId = Get<IDeviceInformation>().Description().Id;
    EXPECT_THAT(Recording.Notes, ElementsAre("start: recording-key", "device_id_tracked: " + deviceId));
    EXPECT_THAT(Logged("recording_started"),
                ElementsAre(LoggedEvent{15, {{"recording_url", "https://recordings.invalid/7"}}}));

    Step(3);
    EXPECT_EQ(Recording.Notes.size(), 2u);
    Get<ISharedDataService>().SetUser(std::make_shared<UserEntity>(UserEntity{.Id = "u7"}));
    Step(3);
    EXPECT_THAT(Recording.Notes, ElementsAre(testing::_, testing::_,
                                             fmt::format(R"(user u7: {{"DeviceId":"{}","UserId":"u7"}})", deviceId)));

    EXPECT_THAT(Attribution.Notes, testing::IsSupersetOf({"start: attribution-key", "af_login: 0", "referrer"}));
    EXPECT_TRUE(HasLogged("SetAttribute -> gpa_v value -> 36.1"));
    EXPECT_TRUE(HasLogged("SetAttribute -> gps_v value -> "));
    // Cleared so that the notes below come from the second start alone: the login event is sent
    // again, the referrer check is not.
    Attribution.Notes.clear();
    StartApp();
    EXPECT_THAT(Attribution.Notes, Contains("af_login: 0"));
    EXPECT_THAT(Attribution.Notes, Not(Contains("referrer")));
}

// The subtype matters on carrier data alone: 1 is "2G" there but is ignored on the local network,
// and 13 is ignored when nothing is reachable. Without a subtype the name is the general
// "Cellular", which does not count as fast. The values 0 and 21, at either end of the known ones,
// give "Error".
TEST(ConnectivityTest, NamesTheNetwork) {
    using enum Reachability;
    const std::tuple<Reachability, std::optional<int>, const char*, bool> cases[] = {
        {LocalNetwork, 1, "WIFI", true},  {NotReachable, 13, "None", false}, {CarrierData, {}, "Cellular", false},
        {CarrierData, 0, "Error", false}, {CarrierData, 1, "2G", false},     {CarrierData, 13, "4G", true},
        {CarrierData, 20, "5G", true},    {CarrierData, 21, "Error", false},
    };
    NetworkSwitch network;
    const AndroidConnectivity connectivity(network);
    for (const auto& [reachability, subtype, name, isFast] : cases) {
        network.Set(reachability);
        network.CarrierSubtype = subtype;
        EXPECT_EQ(connectivity.GetConnectivityType(), name);
        EXPECT_EQ(ConnectivityExtensions::Is3GOrBetter(connectivity), isFast);
    }
}

} // namespace
} // namespace Brindle
