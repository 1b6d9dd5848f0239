/*
 * Starts the whole app on the embedded backend and checks the order, timing and outcome of its
 * start-up steps. Small sign-in, tuner and analytics services are bound ahead of the installers
 * and note into one StepRecorder, while the backend's steps are recognised from log lines. A start
 * counts as done when the "app_cold_start" event reaches the recorder, which tests wait for with
 * AdvanceUntil. Levers given to StartApp delay or fail backend calls, and a second StartApp shows
 * what the first one left on disk.
 */
#include "Data/Configuration/ABTestingController.h"
#include "Data/Contracts/AppServices.h"
#include "Data/Contracts/IAppAnalytics.h"
#include "Data/DataInstaller.h"
#include "Data/StartUp/FirebaseInitializer.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Time.h"
#include "Foundation/FoundationInstaller.h"
#include "Foundation/Logging/Crashlytics.h"
#include "Learning/LearningInstaller.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Storage/RecordStore.h"
#include "Platform/Storage/WriteFaults.h"
#include "Support/PlatformTest.h"

namespace Brindle {

namespace {

/// Notes when start-up reaches each of the layers above.
class StepRecorder final : public IAppAnalytics {
public:
    struct Step {
        std::string Name;
        double Seconds;
    };

    // Analytics events are noted by id among the steps, so an unexpected event would break the
    // comparisons of the whole list just as a wrong order would.
    void LogEvent(const std::string& eventId, AnalyticsType) override { Note(eventId); }
    void SetAttributes(const AnalyticsAttributes&) override {}
    void Note(std::string name) { Steps.push_back({std::move(name), Time::RealTime()}); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Step& step : Steps) {
            names.push_back(step.Name);
        }
        return names;
    }

    // Grows across restarts, since it belongs to the fixture and StartApp does not clear it. That
    // is why tests wait for a count of 2 cold starts after a second StartApp.
    std::vector<Step> Steps;
};

class SignIn final : public ISignInController {
public:
    explicit SignIn(StepRecorder& steps) : _steps(steps) {}
    // Leaves a note and does nothing else, so a list without "sign-in" means that start-up never
    // asked for it.
    void Initialize() override { _steps.Note("sign-in"); }
    void SignOut() override {}
    AuthenticationOptions CurrentAuthOption() const override { return AuthenticationOptions::Anonymous; }

private:
    StepRecorder& _steps;
};

class Tuner final : public IPerformanceTuner {
public:
    explicit Tuner(StepRecorder& steps) : _steps(steps) {}
    void Initialize() override {
        _steps.Note("frame rate");
        // Crash reporting must still be off when the tuner is initialized. If it is on, the extra
        // name makes the exact comparison of steps fail.
        if (Crashlytics::IsEnabled()) {
            _steps.Note("crash reporting too early");
        }
    }

private:
    StepRecorder& _steps;
};

class StartUpTest : public PlatformTest {
protected:
    // The engine has to stop here, in the body, while Steps and the two services still exist: the
    // app's services refer to them, and members are destroyed before the base class's destructor
    // runs.
    ~StartUpTest() override { StopEngine(); }

    /// `levers` set the backend's behaviour, which a restart puts at rest.
    void StartApp(const std::function<void(BackendControls&)>& levers = {}) {
        Restart();
        // Applied before the scene is built, so that the backend check at the start of the app
        // already meets them.
        if (levers) {
            levers(Get<BackendControls>());
        }
        Scenes().Persistent().Build([this](Scene& app) {
            app.Services().BindInstance<ISignInController>(_signIn);
            app.Services().BindInstance<IPerformanceTuner>(_tuner);
            app.Services().BindInstance<IAppAnalytics>(Steps);
            InstallFoundation(app.Services());
            InstallLearning(app.Services());
            InstallData(app.Services());
            InstallDataScripts(app);
        });
        _started = Time::RealTime();
        // The steps below the app's own are told apart by what they log, and by what the backend holds by then.
        Log::OnLine().Add(this, [this](LogLevel, std::string_view line) {
            if (line.find("Firebase dependency status") != std::string_view::npos) {
                Steps.Note("backend check");
            } else if (line.find("FetchAndActivateSync begin") != std::string_view::npos) {
                // A value known before the fetch has brought anything can only come from the
                // defaults. If they were set too late, "remote defaults" would be absent from the
                // list.
                if (Get<IRemoteValues>().AllValues().contains("review_cool_off_time")) {
                    Steps.Note("remote defaults");
                }
                Steps.Note("fetch");
            }
        });
    }

    // True once any start in this test has finished, so it suits only the first one; later starts
    // are told apart by counting.
    bool ColdStartLogged() { return std::ranges::count(Steps.Names(), "app_cold_start") > 0; }
    // Seconds from the build of the app to the first note of that name, or -1 if there is none,
    // which no expected time comes near. The first note and _started belong together only as long
    // as the app has been started once.
    double SecondsTo(std::string_view step) const {
        for (const StepRecorder::Step& each : Steps.Steps) {
            if (each.Name == step) {
                return each.Seconds - _started;
            }
        }
        return -1;
    }

    StepRecorder Steps;

private:
    // Declared after Steps, which therefore outlives the two services that refer to it.
    SignIn _signIn{Steps};
    Tuner _tuner{Steps};
    double _started = 0;
};

} // namespace

TEST_F(StartUpTest, RunsItsStepsInOrderWithTheFetchedValues) {
    StartApp();
    ASSERT_TRUE(AdvanceUntil([&] { return ColdStartLogged(); }));

    EXPECT_EQ(Steps.Names(), (std::vector<std::string>{"backend check", "remote defaults", "fetch", "sign-in",
                                                       "frame rate", "app_cold_start"}));
    // Crash reporting is checked one step after the cold start event, whereas the tuner has
    // checked that it was off earlier.
    Step();
    EXPECT_TRUE(Crashlytics::IsEnabled());
    EXPECT_EQ(Get<FirebaseInitializer>().CurrentStatus(), FirebaseInitializer::Status::Initialized);
    auto& configs = Get<ABTestingController>();
    EXPECT_TRUE(configs.WasConfigLoaded<MicroGamesAvailabilityConfigSO>());
    // The true comes from the fetch; with no value served for it, the record in the last test
    // holds false.
    EXPECT_TRUE(configs.GetConfig<MicroGamesAvailabilityConfigSO>().Data.AreEnabled);
}

TEST_F(StartUpTest, GoesOnAfterOneSecondWhenRemoteValuesAreLate) {
    StartApp([](BackendControls& backend) { backend[BackendCall::Fetch].DelaySeconds = 3; });
    ASSERT_TRUE(AdvanceUntil([&] { return ColdStartLogged(); }));

    // The fetch needs 3 seconds, yet sign-in begins after about 1: the wait is cut off, while the
    // fetch itself goes on and is seen to arrive further down.
    EXPECT_NEAR(SecondsTo("sign-in"), 1.0, 0.1);
    EXPECT_TRUE(HasLogged("Remote config FetchAndActivateSync timed out"));
    auto& configs = Get<ABTestingController>();
    EXPECT_FALSE(configs.WasConfigLoaded<MicroGamesAvailabilityConfigSO>());

    // The late values still arrive, and each configuration is then ready.
    bool announced = false;
    configs.OnConfigLoaded.Add(this, [&](IABConfig* config) {
        // Keeps its true once set, because the other configurations are announced through the same
        // event and would otherwise overwrite it.
        announced = announced || dynamic_cast<MicroGamesAvailabilityConfigSO*>(config) != nullptr;
    });
    ASSERT_TRUE(AdvanceUntil([&] { return announced; }, 5));
    EXPECT_TRUE(configs.GetConfig<MicroGamesAvailabilityConfigSO>().Data.AreEnabled);

    // Saved, so that the next start has them before any fetch.
    StartApp([](BackendControls& backend) { backend[BackendCall::Fetch].Outcome = CallOutcome::Fail; });
    // Checked before time is advanced: the saved configuration is there as soon as the app is
    // built, and the failing fetch cannot have supplied it.
    EXPECT_TRUE(Get<ABTestingController>().WasConfigLoaded<MicroGamesAvailabilityConfigSO>());
    EXPECT_TRUE(Get<ABTestingController>().GetConfig<MicroGamesAvailabilityConfigSO>().Data.AreEnabled);
    ASSERT_TRUE(AdvanceUntil([&] { return std::ranges::count(Steps.Names(), "app_cold_start") == 2; }));
}

TEST_F(StartUpTest, ABackendThatCannotStartSkipsSignInAndFailsWaitingReads) {
    StartApp([](BackendControls& backend) {
        // Both results have to be bad. With only the check failing, the fix succeeds and the app
        // starts as usual, as the next test shows.
        backend.CheckResult = DependencyStatus::UnavailableOther;
        backend.FixResult = DependencyStatus::UnavailableOther;
    });
    ASSERT_TRUE(AdvanceUntil([&] { return ColdStartLogged(); }));

    // Only "sign-in" drops out; the remaining steps still run, so the app opens without a backend.
    EXPECT_EQ(Steps.Names(),
              (std::vector<std::string>{"backend check", "remote defaults", "fetch", "frame rate", "app_cold_start"}));
    EXPECT_EQ(Get<FirebaseInitializer>().CurrentStatus(), FirebaseInitializer::Status::Failed);
    EXPECT_TRUE(
        HasLogged(LogLevel::Error, "Failed to initialize firebase, initializing of auth controller is cancelled"));
    EXPECT_TRUE(HasLogged("App initialization: finished"));
    const Task<IDocumentStore*> store = Get<FirebaseInitializer>().Firestore();
    // The task has already failed instead of staying pending, so code that waits for the store
    // gets an error and does not wait forever.
    EXPECT_TRUE(store.IsFailed());
}

TEST_F(StartUpTest, AFixedBackendStartsAsUsual) {
    StartApp([](BackendControls& backend) { backend.CheckResult = DependencyStatus::UnavailableOther; });
    ASSERT_TRUE(AdvanceUntil([&] { return ColdStartLogged(); }));
    EXPECT_EQ(Steps.Names(), (std::vector<std::string>{"backend check", "remote defaults", "fetch", "sign-in",
                                                       "frame rate", "app_cold_start"}));
}

TEST_F(StartUpTest, ConfigurationsThatCannotBeSavedAreStillReady) {
    // The delay brings the configurations in after the cold start, which leaves time to add the
    // listener and make writes fail first.
    StartApp([](BackendControls& backend) { backend[BackendCall::Fetch].DelaySeconds = 3; });
    ASSERT_TRUE(AdvanceUntil([&] { return ColdStartLogged(); }));

    std::set<std::string> announced;
    Get<ABTestingController>().OnConfigLoaded.Add(this, [&](IABConfig* config) { announced.insert(config->Id()); });
    Get<WriteFaults>().FailAll();
    ASSERT_TRUE(AdvanceUntil([&] { return !announced.empty(); }, 5));
    Step(2);
    // Lifted before the restart, so that only the saving of the late configurations is affected.
    Get<WriteFaults>().Clear();

    // All five are announced although their writes failed, so being ready does not depend on being
    // saved.
    EXPECT_EQ(announced,
              (std::set<std::string>{"ab_login", "ab_microgames", "ab_minigame_menu", "ab_onboarding", "ab_rate_app"}));
    EXPECT_TRUE(Get<ABTestingController>().WasConfigLoaded<MiniGameMenuABConfigScriptableObject>());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Could not write"));
    TakeFailures();

    // Nothing reached the disk, so the next start has only the defaults until its own fetch.
    StartApp([](BackendControls& backend) { backend[BackendCall::Fetch].Outcome = CallOutcome::Fail; });
    EXPECT_FALSE(Get<ABTestingController>().WasConfigLoaded<MicroGamesAvailabilityConfigSO>());
    ASSERT_TRUE(AdvanceUntil([&] { return std::ranges::count(Steps.Names(), "app_cold_start") == 2; }));
}

} // namespace Brindle

namespace Brindle {

TEST_F(StartUpTest, TheSavedConfigurationsHoldTheirRecordsAndADamagedOneCountsAsMissing) {
    // Serves a single value: "a;b" is split at the semicolon and stored as ["a", "b"] in
    // ab_rate_app. The other fields expected below were not served.
    StartApp([](BackendControls& backend) { backend.ServedValues = {{"review_analytics_events", {"a;b"}}}; });
    ASSERT_TRUE(AdvanceUntil([&] { return ColdStartLogged(); }));
    Step(2);

    const std::map<std::string, std::string> expected{
        {"ab_login", R"({"WasAccountLinked": false})"},
        {"ab_rate_app", R"({"IsEnabled": false, "AnalyticsEvents": ["a", "b"], "CoolOffTime": 0, "CoolOffNumber": 0,
                            "LastCallTimeStamp": "", "CurrentCoolOffNumber": 0})"},
        {"ab_onboarding", R"({"Json": ""})"},
        {"ab_microgames", R"({"AreEnabled": false})"},
        {"ab_minigame_menu", R"({"ShowOnFirstRun": false})"},
    };
    for (const auto& [identifier, fixture] : expected) {
        Json stored;
        EXPECT_TRUE(Get<RecordStore>().Read(identifier, [&](const Json& record) { stored = record; })) << identifier;
        // Both sides are parsed values, so the spacing and line breaks of the fixtures do not
        // count.
        EXPECT_EQ(stored, Json::parse(fixture)) << identifier;
    }

    StopEngine();
    // Two kinds of damage: well-formed JSON with values of the wrong types, and an empty file. The
    // fetch is made to fail below so that it cannot fill in for them.
    WriteToDisk("Records/ab_rate_app.json", R"({"IsEnabled": "yes", "AnalyticsEvents": 3})");
    WriteToDisk("Records/ab_microgames.json", "");
    StartApp([](BackendControls& backend) { backend[BackendCall::Fetch].Outcome = CallOutcome::Fail; });
    EXPECT_FALSE(Get<ABTestingController>().WasConfigLoaded<RateAppConfigScriptableObject>());
    // Damage is judged record by record: the untouched ab_login still loads.
    EXPECT_TRUE(Get<ABTestingController>().WasConfigLoaded<ABLogInScriptableObject>());
    // Neither the "a" and "b" of the first start nor anything from the damaged record gets
    // through.
    EXPECT_TRUE(Get<ABTestingController>().GetConfig<RateAppConfigScriptableObject>().Data.AnalyticsEvents.empty());
    EXPECT_TRUE(HasLogged("ab_rate_app"));
    ASSERT_TRUE(AdvanceUntil([&] { return std::ranges::count(Steps.Names(), "app_cold_start") == 2; }));
    TakeFailures();
}

} // namespace Brindle
