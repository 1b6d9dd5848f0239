/*
 * Drives the debug console's commands in a headless scene and checks what they do to user data,
 * stored files, the backend's documents and the log. A test reaches a command either by calling
 * the command object or by looking up its knob by name, as the console's own list offers it. The
 * fixture starts the data services first and then loads a scene that installs the console and
 * binds a recording loader. Tests that need other services bound load a further scene and must
 * resolve the commands from that one. Many commands finish their work in later engine steps, so
 * tests await them or step the engine before they look.
 */
#include "DataTest.h"

#include "Data/Configuration/ABTestingController.h"
#include "Data/Console/DebugConsoleCommandsScript.h"
#include "Data/Console/DebugConsoleScript.h"
#include "Data/Console/Knobset.h"
#include "Data/Contracts/AppServices.h"
#include "Data/DataInstaller.h"
#include "Data/Local/UserData.h"
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Input/Input.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Backend/BackendServices.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Device/RecordedSystem.h"
#include "Platform/Device/ThermalSensor.h"
#include "Platform/Storage/FileStore.h"
#include "Platform/Storage/RecordStore.h"

namespace Brindle {

namespace {

// Keeps both a history and a present state: Locks only grows, while Held loses an entry on
// release. A test needs both, since an empty Held alone would not tell a released lock from one
// never taken.
class Loader final : public IBlockingLoader {
public:
    void SetLock(const std::string& description) override {
        Locks.push_back(description);
        Held.push_back(description);
    }
    // Erases every entry with this description, so one release undoes repeated locks of the same
    // name.
    void ReleaseLock(const std::string& description) override { std::erase(Held, description); }

    std::vector<std::string> Locks;
    std::vector<std::string> Held;
};

/// Fails as the embedded backend's storage does, with an error that is no backend error.
class BrokenFunctions final : public IBackendFunctions, public Owner {
public:
    Task<std::optional<DocumentValue>> Call(std::string, DocumentMap) override {
        throw std::runtime_error("disk I/O error");
        // Never reached, but it makes this function a coroutine. Without it the exception would
        // leave Call itself before there was a task, instead of passing through the task to
        // whoever awaits it.
        co_return std::nullopt;
    }
};

/// The layers above, as far as the console's account commands reach them.
class AccountServices final : public ISignInController, public IRateAppCaller, public IReferrerIds, public Owner {
public:
    void Initialize() override {}
    // Only counts, so the account and the user data stay as they were and a test can see what the
    // command does by itself.
    void SignOut() override { ++SignOuts; }
    AuthenticationOptions CurrentAuthOption() const override { return AuthenticationOptions::Email; }

    // Completes without waiting for anything, so the count is up to date as soon as the task has
    // run.
    Task<> CallRateApp() override {
        ++Reviews;
        co_return;
    }

    // Spells out its arguments instead of hashing them, so that the log line shows which values
    // arrived and in which order.
    std::string GetHashedReferrerId(const std::string& userId, const std::string& email) const override {
        return "hash(" + userId + "," + email + ")";
    }

    int SignOuts = 0;
    int Reviews = 0;
};

// Holds the console of the scene that SetUp loads. Accounts, user data and storage come from the
// services that StartData creates.
class ConsoleTest : public DataTest {
protected:
    // Stops the engine while _loader still exists. Members are destroyed after this body but
    // before the base destructor, and the scene works on this very _loader.
    ~ConsoleTest() override { StopEngine(); }

    void SetUp() override {
        StartData();
        // Needs the data services from StartData, so it comes second. The loader is bound because
        // the account commands lock it.
        Scene& scene = LoadScene([](Scene& scene) { InstallDebugConsole(scene); },
                                 [this](Container& services) { services.BindInstance<IBlockingLoader>(_loader); });
        _commands = &scene.Services().Resolve<DebugConsoleCommandsScript>();
        _console = &scene.Services().Resolve<DebugConsoleScript>();
    }

    // Feeds the held keys before the main one, so that the chord is complete when the engine
    // steps. The second step lets the releases take effect, so the next chord starts with no key
    // down.
    void PressChord(std::initializer_list<Key> held, Key key) {
        std::ranges::for_each(held, Input::FeedKeyDown);
        Input::FeedKeyDown(key);
        Step();
        Input::FeedKeyUp(key);
        std::ranges::for_each(held, Input::FeedKeyUp);
        Step();
    }

    // Finds a knob by its exact name and returns it as the kind the caller expects. An unknown
    // name throws out_of_range, and a knob of another kind makes std::get throw, so a renamed or
    // retyped command fails its test.
    template <class T>
    static T KnobOf(Knobset& knobs, std::string_view name) {
        // A local list, which is why the knob is returned by value. The copy still acts on the
        // command object behind the Knobset.
        const std::vector<Knob> members = knobs.Members();
        const auto found = std::ranges::find(members, name, &Knob::Name);
        if (found == members.end()) {
            throw std::out_of_range(std::string(name) + " is no member of the console");
        }
        return std::get<T>(found->Kind);
    }

    DebugConsoleScript& Console() { return *_console; }

    DebugConsoleCommandsScript& Commands() { return *_commands; }
    // Asks the backend's store and not local data, so it tells whether the account's document is
    // really there.
    bool UserDocumentExists() { return Await(Get<IDocumentStore>().Get("Users/" + UserId)).Exists; }

    Loader _loader;

private:
    // Set once in SetUp and not updated when a test loads another scene.
    DebugConsoleCommandsScript* _commands = nullptr;
    DebugConsoleScript* _console = nullptr;
};

} // namespace

TEST_F(ConsoleTest, WithNobodySignedInNothingIsLockedOrDeleted) {
    // The name set after signing out gives a wrongly run deletion something to wipe.
    Get<IAccounts>().SignOut();
    Get<UserData>().CityWrapper.SetDisplayName("Ana");

    Commands().GetReferralId();
    Await(Commands().SignOutAndDelete());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Current user is not set"));
    // Looks at the history: the loader must not be locked even for a moment.
    EXPECT_TRUE(_loader.Locks.empty());
    EXPECT_EQ(Get<UserData>().CityWrapper.DisplayName(), "Ana");
}

TEST_F(ConsoleTest, DeletingTheAccountMakesTheNextStartAFirstStart) {
    // The user document appears some time after the start. Without this wait, its absence after
    // the deletion would prove nothing.
    ASSERT_TRUE(AdvanceUntil([&] { return UserDocumentExists(); }, 5));
    UserData& data = Get<UserData>();
    data.CityWrapper.SetDisplayName("Ana");
    // Fills each value that is checked after the restart, and tracks a launch so that
    // IsFirstLaunch has something to forget.
    data.CityWrapper.SetReferralLink("https://example.org/r/1");
    data.CityWrapper.SetPassword("pw-123");
    data.CityWrapper.TrackApplicationLaunch();
    // Named like a recorded snapshot, so that it is listed and the deletion has one to remove.
    Get<FileStore>().Write("2026_1_2_3_4_5_snapshot_maze", "{}");

    Await(Commands().SignOutAndDelete());
    EXPECT_EQ(_loader.Locks, std::vector<std::string>{"SignOutAndDelete"});
    EXPECT_FALSE(UserDocumentExists());
    // Checked before the restart, while data still refers to the running services.
    EXPECT_EQ(data.CityWrapper.DisplayName(), "") << "what is in memory would be saved again";
    EXPECT_EQ(data.CityWrapper.Password(), "");
    EXPECT_TRUE(Get<SessionSnapshotsController>().GetSavedSnapshotsNames().empty());

    // A second start reads whatever storage still holds. The user data is fetched anew from here
    // on, as the reference above belongs to the earlier start.
    StartData();
    EXPECT_TRUE(Get<UserData>().CityWrapper.IsFirstLaunch());
    EXPECT_EQ(Get<UserData>().CityWrapper.DisplayName(), "");
    EXPECT_EQ(Get<UserData>().CityWrapper.ReferralLink(), "");
    EXPECT_EQ(Get<UserData>().CityWrapper.Password(), "");
}

TEST_F(ConsoleTest, AFailedDeletionReleasesTheLoaderAndIsLogged) {
    ASSERT_TRUE(AdvanceUntil([&] { return UserDocumentExists(); }, 5));
    BrokenFunctions functions;
    // A further scene, because the failing functions have to be bound when the scene is built.
    // Only the console resolved from this scene uses them.
    Scene& scene = LoadScene([](Scene& scene) { InstallDebugConsole(scene); },
                             [&](Container& services) {
                                 services.BindInstance<IBlockingLoader>(_loader);
                                 services.BindInstance<IBackendFunctions>(functions);
                             });
    Get<UserData>().CityWrapper.SetDisplayName("Ana");

    Await(scene.Services().Resolve<DebugConsoleCommandsScript>().SignOutAndDelete());
    // The first check shows that the lock was taken, the second that the failure did not leave it
    // held.
    EXPECT_EQ(_loader.Locks, std::vector<std::string>{"SignOutAndDelete"});
    EXPECT_TRUE(_loader.Held.empty());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "disk I/O error"));
    // Backend and memory must agree: as the document is still there, the local data must be too.
    EXPECT_TRUE(UserDocumentExists());
    EXPECT_EQ(Get<UserData>().CityWrapper.DisplayName(), "Ana") << "nothing is wiped after a failed deletion";
}

TEST_F(ConsoleTest, ItsAccountCommandsReachTheLayersAbove) {
    ASSERT_TRUE(AdvanceUntil([&] { return UserDocumentExists(); }, 5));
    // One object stands behind all three interfaces, so its counters show each call.
    AccountServices above;
    Scene& scene = LoadScene([](Scene& scene) { InstallDebugConsole(scene); },
                             [&](Container& services) {
                                 services.BindInstance<ISignInController>(above);
                                 services.BindInstance<IRateAppCaller>(above);
                                 services.BindInstance<IReferrerIds>(above);
                             });
    Knobset knobs(scene.Services().Resolve<DebugConsoleCommandsScript>());
    Get<UserData>().CityWrapper.SetEmail("ana@example.org");
    Get<UserData>().CityWrapper.SetDisplayName("Ana");

    // The lookup returns the action, and the second pair of brackets runs it.
    KnobOf<KnobAction>(knobs, "GetReferralId")();
    EXPECT_TRUE(HasLogged("Referral ID: hash(" + UserId + ",ana@example.org)"));

    KnobOf<KnobAction>(knobs, "CallReview")();
    EXPECT_EQ(above.Reviews, 1);

    // Stores the ab_login record, so that its absence after signing out is the command's doing.
    Get<ABTestingController>().GetConfig<ABLogInScriptableObject>().Save();
    // Makes sure that the quit request seen below comes from SignOut and not from something
    // earlier.
    ASSERT_FALSE(Application::IsQuitRequested());
    KnobOf<KnobAction>(knobs, "SignOut")();
    // Lets the work that the command started finish before its effects are checked.
    Step();
    EXPECT_EQ(above.SignOuts, 1);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(Get<RecordStore>().Exists("ab_login"));
    EXPECT_TRUE(UserDocumentExists()) << "signing out deletes no account";
    EXPECT_EQ(Get<UserData>().CityWrapper.DisplayName(), "Ana");
}

TEST_F(ConsoleTest, SnapshotCommandsTouchOnlyListedSnapshots) {
    Get<FileStore>().Write("Records/city_wrapper_save_data.json", "{}");
    // The first name is an existing file that is no snapshot; the second ends like one but climbs
    // out of the folder. Each goes through all three commands, and none may delete, load or copy
    // it.
    for (const std::string name : {"Records/city_wrapper_save_data.json", "../x_snapshot_maze"}) {
        Commands().DeleteSnapshot(name);
        Commands().LoadSnapshot(name);
        Commands().GetSnapshotToClipBoard(name);
    }
    EXPECT_TRUE(Get<FileStore>().Read("Records/city_wrapper_save_data.json"));
    EXPECT_FALSE(Get<SessionSnapshotsController>().IsThereCachedSnapshot());
    // An index with no snapshot behind it gives a text that names the index, not an exception.
    EXPECT_EQ(Commands().GetSnapshotNameById(3), "InvalidId 3");
}

TEST_F(ConsoleTest, OpensByItsChordOnly) {
    // Each of these three lacks at least one key of the chord.
    PressChord({}, Key::D);
    PressChord({Key::Control}, Key::D);
    PressChord({Key::Shift}, Key::D);
    EXPECT_FALSE(Console().IsOpen());

    PressChord({Key::Control, Key::Shift}, Key::D);
    EXPECT_TRUE(Console().IsOpen());
    // The same chord closes the console again, so one full press and release must toggle it once
    // only.
    PressChord({Key::Control, Key::Shift}, Key::D);
    EXPECT_FALSE(Console().IsOpen());

    // Switches off the keyboard chord, which by now is known to work.
    Console().IsTriggerEnabled = false;
    PressChord({Key::Control, Key::Shift}, Key::D);
    EXPECT_FALSE(Console().IsOpen());
}

TEST_F(ConsoleTest, ItsCommandsReachTheServices) {
    Knobset knobs(Commands());
    KnobOf<KnobAction>(knobs, "GetUserId")();
    EXPECT_TRUE(HasLogged("User ID: " + UserId));
    KnobOf<KnobAction>(knobs, "GetDeviceId")();
    EXPECT_TRUE(HasLogged("Device ID: "));

    // Setting this option only stores the number; SetRunnerBoostDelay then carries it into the
    // user data. RecordSessionsSnapshots below needs no such action and takes effect when set.
    KnobOf<KnobOption<float>>(knobs, "BoostReminderDelay").Set(4.5f);
    KnobOf<KnobAction>(knobs, "SetRunnerBoostDelay")();
    EXPECT_FLOAT_EQ(Get<UserData>().Runner.BoostReminderDelay(), 4.5f);

    KnobOf<KnobOption<bool>>(knobs, "RecordSessionsSnapshots").Set(true);
    EXPECT_TRUE(Get<SessionSnapshotsController>().SnapshotsRecordingEnabled);

    // The exception has to pass through the knob to the caller.
    EXPECT_THROW(KnobOf<KnobAction>(knobs, "ThrowException")(), std::runtime_error);

    KnobOf<KnobAction>(knobs, "GetDeviceTemperature")();
    // Has to come before the sensor is given a level, since the log keeps what was written.
    EXPECT_FALSE(HasLogged("Device temperature")) << "the headless device reports none";
    Get<FixedThermalSensor>().Level = 0.25f;
    KnobOf<KnobAction>(knobs, "GetDeviceTemperature")();
    EXPECT_TRUE(HasLogged("Device temperature: 0.25"));

    std::vector<std::string> changed;
    // Listens from here on, so the options set above are not in the list.
    knobs.OnOptionChanged.Add(this, [&](const std::string& name) { changed.push_back(name); });
    KnobOf<KnobOption<bool>>(knobs, "ShowFpsMeter").Set(false);
    KnobOf<KnobAction>(knobs, "FinishMaze")();
    // Setting the level puts nothing on the bus; SetLevelMaze does. The second 7 is no change, so
    // MazeLevel is reported once.
    KnobOf<KnobOption<int>>(knobs, "MazeLevel").Set(7);
    KnobOf<KnobOption<int>>(knobs, "MazeLevel").Set(7);
    KnobOf<KnobAction>(knobs, "SetLevelMaze")();
    EXPECT_EQ(BusEvents, (std::vector<std::string>{"ShowFpsMeter", "qa_maze_next", "qa_maze_set_level"}))
        << "an option set to its own value applies it again";
    EXPECT_EQ(changed, (std::vector<std::string>{"ShowFpsMeter", "MazeLevel"}));

    KnobOf<KnobOption<int>>(knobs, "TargetFrameRate").Set(30);
    // Fetches a second knob, so the 30 must come from what the knobs share and not from the first
    // copy.
    EXPECT_EQ(KnobOf<KnobOption<int>>(knobs, "TargetFrameRate").Get(), 30);

    auto& configs = Get<ABTestingController>();
    configs.GetConfig<ABLogInScriptableObject>().Save();
    configs.GetConfig<MicroGamesAvailabilityConfigSO>().Save();
    // Proves that saving writes a record, without which the checks for absence below would say
    // little.
    ASSERT_TRUE(Get<RecordStore>().Exists("ab_microgames"));
    KnobOf<KnobAction>(knobs, "DeleteCachedAbConfigs")();
    Step();
    for (const char* record : {"ab_login", "ab_rate_app", "ab_onboarding", "ab_microgames", "ab_minigame_menu"}) {
        EXPECT_FALSE(Get<RecordStore>().Exists(record)) << record;
    }
}

TEST_F(ConsoleTest, ItsSnapshotCommandsWalkLoadCopyAndDeleteTheSavedOnes) {
    // Carries the parts that a snapshot needs to be restored, while the "{}" saved next to it has
    // none of them.
    const std::string snapshot = R"({"MiniGameId": "maze", "InputLearningInfo": {"InputLearningDataGroups": []},
        "OutputLearningInfo": {"OutputLearningDataGroups": []}, "Connections": [], "MiniGameData": null,
        "LanguageNodesState": []})";
    Get<FileStore>().Write("2026_1_2_3_4_5_snapshot_maze", snapshot);
    Get<FileStore>().Write("2026_1_2_3_4_6_snapshot_maze", "{}");
    Knobset knobs(Commands());
    // Looks the knob up on each call, so it gives the name at the pointer's present position.
    const auto name = [&] { return KnobOf<KnobOption<std::string>>(knobs, "SnapshotName").Get(); };
    EXPECT_EQ(name(), "Invalid -1");

    // The pointer starts at -1 and is not held at its ends: one step down gives -2, and two up
    // give 0, the first saved snapshot.
    KnobOf<KnobAction>(knobs, "DecreaseSnapshotPointer")();
    EXPECT_EQ(name(), "InvalidId -2");
    KnobOf<KnobAction>(knobs, "IncreaseSnapshotPointer")();
    KnobOf<KnobAction>(knobs, "IncreaseSnapshotPointer")();
    EXPECT_EQ(name(), "2026_1_2_3_4_5_snapshot_maze");

    KnobOf<KnobAction>(knobs, "GetSnapshotToBuffer")();
    // The copy must be the saved text itself, character for character.
    EXPECT_EQ(Get<RecordedSystem>().Text(), snapshot);
    KnobOf<KnobAction>(knobs, "LoadSnapshot")();
    ASSERT_TRUE(Get<SessionSnapshotsController>().IsThereCachedSnapshot());
    EXPECT_EQ(Get<SessionSnapshotsController>().GetCachedSnapshot()->at("MiniGameId"), "maze");

    // The later one cannot be restored, so it is logged and the loaded one stays.
    KnobOf<KnobAction>(knobs, "IncreaseSnapshotPointer")();
    KnobOf<KnobAction>(knobs, "LoadSnapshot")();
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Could not load the snapshot"));
    TakeFailures();
    EXPECT_EQ(Get<SessionSnapshotsController>().GetCachedSnapshot()->at("MiniGameId"), "maze");

    // Deletes the snapshot the pointer is on, the second one, although the first is the one
    // loaded.
    KnobOf<KnobAction>(knobs, "DeleteSnapshot")();
    EXPECT_EQ(Get<SessionSnapshotsController>().GetSavedSnapshotsNames(),
              std::vector<std::string>{"2026_1_2_3_4_5_snapshot_maze"});

    // Has a game id but lacks the other parts, so it is refused and the maze snapshot stays
    // loaded.
    KnobOf<KnobOption<std::string>>(knobs, "SnapshotData").Set("{\"MiniGameId\": \"runner\"}");
    KnobOf<KnobAction>(knobs, "LoadSnapshotFromString")();
    TakeFailures();
    EXPECT_EQ(Get<SessionSnapshotsController>().GetCachedSnapshot()->at("MiniGameId"), "maze");
    // The same id in a complete snapshot is accepted, which shows that the missing parts and not
    // the id caused the refusal.
    KnobOf<KnobOption<std::string>>(knobs, "SnapshotData").Set(ReplaceAll(snapshot, "maze", "runner"));
    KnobOf<KnobAction>(knobs, "LoadSnapshotFromString")();
    EXPECT_EQ(Get<SessionSnapshotsController>().GetCachedSnapshot()->at("MiniGameId"), "runner");
}

} // namespace Brindle
