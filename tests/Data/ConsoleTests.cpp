#include "DataTest.h"

#include "Data/Console/DebugConsoleCommandsScript.h"
#include "Data/Contracts/AppServices.h"
#include "Data/DataInstaller.h"
#include "Data/Local/UserData.h"
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Storage/FileStore.h"

namespace Brindle {

namespace {

class Loader final : public IBlockingLoader {
public:
    void SetLock(const std::string& description) override { Locks.push_back(description); }
    void ReleaseLock(const std::string&) override {}

    std::vector<std::string> Locks;
};

class ConsoleTest : public DataTest {
protected:
    ~ConsoleTest() override { StopEngine(); }

    void SetUp() override {
        StartData();
        Scene& scene = LoadScene([](Scene& scene) { InstallDebugConsole(scene); },
                                 [this](Container& services) { services.BindInstance<IBlockingLoader>(_loader); });
        _commands = &scene.Services().Resolve<DebugConsoleCommandsScript>();
    }

    DebugConsoleCommandsScript& Commands() { return *_commands; }
    bool UserDocumentExists() { return Await(Get<IDocumentStore>().Get("Users/" + UserId)).Exists; }

    Loader _loader;

private:
    DebugConsoleCommandsScript* _commands = nullptr;
};

} // namespace

TEST_F(ConsoleTest, WithNobodySignedInNothingIsLockedOrDeleted) {
    Get<IAccounts>().SignOut();
    Get<UserData>().CityWrapper.SetDisplayName("Ana");

    Commands().GetReferralId();
    Await(Commands().SignOutAndDelete());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Current user is not set"));
    EXPECT_TRUE(_loader.Locks.empty());
    EXPECT_EQ(Get<UserData>().CityWrapper.DisplayName(), "Ana");
}

TEST_F(ConsoleTest, DeletingTheAccountMakesTheNextStartAFirstStart) {
    ASSERT_TRUE(AdvanceUntil([&] { return UserDocumentExists(); }, 5));
    UserData& data = Get<UserData>();
    data.CityWrapper.SetDisplayName("Ana");
    data.CityWrapper.SetReferralLink("https://example.org/r/1");
    data.CityWrapper.SetPassword("pw-123");
    data.CityWrapper.TrackApplicationLaunch();
    Get<FileStore>().Write("2026_1_2_3_4_5_snapshot_maze", "{}");

    Await(Commands().SignOutAndDelete());
    EXPECT_EQ(_loader.Locks, std::vector<std::string>{"SignOutAndDelete"});
    EXPECT_FALSE(UserDocumentExists());
    EXPECT_EQ(data.CityWrapper.DisplayName(), "") << "what is in memory would be saved again";
    EXPECT_EQ(data.CityWrapper.Password(), "");
    EXPECT_TRUE(Get<SessionSnapshotsController>().GetSavedSnapshotsNames().empty());

    StartData();
    EXPECT_TRUE(Get<UserData>().CityWrapper.IsFirstLaunch());
    EXPECT_EQ(Get<UserData>().CityWrapper.DisplayName(), "");
    EXPECT_EQ(Get<UserData>().CityWrapper.ReferralLink(), "");
    EXPECT_EQ(Get<UserData>().CityWrapper.Password(), "");
}

TEST_F(ConsoleTest, SnapshotCommandsTouchOnlyListedSnapshots) {
    Get<FileStore>().Write("Records/city_wrapper_save_data.json", "{}");
    for (const std::string name : {"Records/city_wrapper_save_data.json", "../x_snapshot_maze"}) {
        Commands().DeleteSnapshot(name);
        Commands().LoadSnapshot(name);
        Commands().GetSnapshotToClipBoard(name);
    }
    EXPECT_TRUE(Get<FileStore>().Read("Records/city_wrapper_save_data.json"));
    EXPECT_FALSE(Get<SessionSnapshotsController>().IsThereCachedSnapshot());
    EXPECT_EQ(Commands().GetSnapshotNameById(3), "InvalidId 3");
}

} // namespace Brindle
