/*
 * Drives IUserRepository against the embedded backend: loading and pushing users, the cache on the
 * device, echoes of changed documents and the impression history. A cached user is answered
 * without the backend, and a push completes once it is issued, before the backend has replied. A
 * new version of the document then replaces the cached user, apart from what the document cannot
 * hold. Calling StartData a second time plays the next process over the same stored data, so
 * whatever is still there afterwards was persisted.
 */
#include "DataTest.h"

#include "Learning/Storage/Repositories.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Platform/Storage/Preferences.h"

namespace Brindle {

namespace {

class UserRepositoryTest : public DataTest {
protected:
    void SetUp() override {
        StartData();
        // The backend fills a new account's document shortly after it is made.
        for (int tries = 0; tries < 50 && !Await(Get<IDocumentStore>().Get("Users/" + UserId)).Exists; ++tries) {
            Advance(0.1);
        }
    }

    IUserRepository& Users() { return Get<IUserRepository>(); }
    UserPtr User() { return Await(Users().GetUserById(UserId)); }

    /// Earns coins and plays a map, as a game would, and pushes the user.
    void Play(int coins, std::string map) {
        const UserPtr user = User();
        user->GetUserAppData<SharedUserAppDataEntity>()->Coins = coins;
        // Coins are part of the document, the map name is not. The pair lets a test tell what came
        // from the backend from what the device kept.
        user->GetUserAppData<MazeUserAppDataEntity>()->LastPlayedMapName = std::move(map);
        Await(Users().UpdateUser(user, UserId));
        // UpdateUser is done as soon as the write is issued, so these frames give its echo time to
        // arrive.
        Step(3);
    }

    int StoredCoins() {
        const DocumentSnapshot document = Await(Get<IDocumentStore>().Get("Users/" + UserId));
        for (const DocumentValue& record : FieldOf(document.Fields, "UserAppData").As<DocumentArray>()) {
            const DocumentMap& map = record.As<DocumentMap>();
            if (FieldOf(map, "Type") == "SharedUserAppDataEntity") {
                return static_cast<int>(FieldOf(map, "Coins").As<std::int64_t>());
            }
        }
        return -1;
    }
};

} // namespace

TEST_F(UserRepositoryTest, ANewUserHasEveryAppDataEntryAtItsDefault) {
    const UserPtr user = User();
    EXPECT_EQ(user->UserAppData.size(), 8u);
    EXPECT_FALSE(user->UserDevicesData) << "the hub tells a new user by its missing devices";
    // Unlike the devices, the referral data is present from the start, with its counts at zero.
    ASSERT_TRUE(user->ReferralInfo);
    EXPECT_EQ(user->ReferralInfo->ReferralRewardsEarned, 0);
    EXPECT_TRUE(user->GetUserAppData<WrapperUserAppDataEntity>()->FirstEntry);
    EXPECT_EQ(user->GetUserAppData<SharedUserAppDataEntity>()->Coins, 0);
}

TEST_F(UserRepositoryTest, APushedUserReachesTheCloudAndTheNextProcessOffline) {
    Play(5, "Forest");
    EXPECT_EQ(StoredCoins(), 5);

    StartData();
    // With the network off, the restarted layer can take the user from the cache alone. The map
    // name confirms it, since the document never carries it.
    Get<NetworkSwitch>().GoOffline();
    const UserPtr user = User();
    EXPECT_EQ(user->GetUserAppData<SharedUserAppDataEntity>()->Coins, 5);
    EXPECT_EQ(user->GetUserAppData<MazeUserAppDataEntity>()->LastPlayedMapName, "Forest");

    // Offline, a push still commits and is reported as issued.
    Play(9, "Forest");
    Get<NetworkSwitch>().GoOnline();
    // Read after the network is back: the 9 pushed offline was kept and not dropped.
    EXPECT_EQ(StoredCoins(), 9);
}

TEST_F(UserRepositoryTest, AnEchoReplacesTheUserButKeepsTheLastMap) {
    std::vector<UserPtr> echoes;
    // Subscribed before Play, so that the version which the push produces is among those
    // collected.
    Await(Users().SubscribeToUserChanges(UserId, [&](UserPtr user) { echoes.push_back(std::move(user)); }));
    Step(3);
    Play(7, "Castle");
    // Must stop the test on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(echoes.empty());
    const UserPtr& latest = echoes.back();
    EXPECT_EQ(latest->GetUserAppData<SharedUserAppDataEntity>()->Coins, 7);
    // The new user is built from a document without a map name, so the repository has to carry
    // "Castle" over from the user it replaces.
    EXPECT_EQ(latest->GetUserAppData<MazeUserAppDataEntity>()->LastPlayedMapName, "Castle");
    // Compares pointers: the cache hands out the very object that the subscriber received.
    EXPECT_EQ(User(), latest) << "the cache serves the newest echo";
}

TEST_F(UserRepositoryTest, ABrokenDocumentNeverReplacesTheCachedUser) {
    Play(5, "Forest");
    Await(Users().SubscribeToUserChanges(UserId, [](UserPtr) {}));
    // A string where the list belongs makes the read of the new version throw. The subscription
    // above is what brings that version to the repository.
    Await(Get<IDocumentStore>().MergeFields("Users/" + UserId, {{"UserAppData", "broken"}}));
    Step(5);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Could not read the new version of the user"));

    StartData();
    // Read after a restart, so the stored cache has kept the good user as well, and not just the
    // memory of the old process.
    EXPECT_EQ(User()->GetUserAppData<SharedUserAppDataEntity>()->Coins, 5);
}

TEST_F(UserRepositoryTest, ADamagedCacheIsLoggedAndTheCloudsUserIsKept) {
    Play(5, "Forest");
    for (const std::string damaged : {"not base64 at all", "eyJ0cnU=", "W1sxLCB7fV1d"}) {
        Get<Preferences>().SetString("UserEntityKey", damaged);
        // Without this, the warning of an earlier round would satisfy the check of a later one.
        LogLines.clear();
        StartData();
        EXPECT_TRUE(HasLogged(LogLevel::Warning, "The cache UserEntityKey is damaged")) << damaged;
        EXPECT_EQ(User()->GetUserAppData<SharedUserAppDataEntity>()->Coins, 5) << damaged;
        // The stored count must be unchanged too: a damaged cache must not lead to a default user
        // being pushed over the real one.
        EXPECT_EQ(StoredCoins(), 5) << damaged;
    }
}

TEST_F(UserRepositoryTest, ImpressionsAreKeptPerUserForThisProcessOnly) {
    const auto impression = [](std::string node) {
        return LanguageNodeImpressionEntity{.LanguageNodeContentIdentifier = std::move(node)};
    };
    // Without a history, the list handed out is the repository's own, so what is added later shows up in it.
    const ImpressionListPtr all = Await(Users().GetAllImpressionHistory(UserId));
    // Asked for while this user has no history, so it is the live list and not a filtered one.
    const ImpressionListPtr othersCats = Await(Users().GetImpressionHistoryByContentIdentifier("someone-else", "cat"));
    EXPECT_TRUE(all->empty());
    EXPECT_TRUE(othersCats->empty());
    Await(Users().AddImpressionHistoryItem(UserId, impression("cat")));
    Await(Users().AddImpressionHistoryItem(UserId, impression("dog")));
    const ImpressionListPtr cats = Await(Users().GetImpressionHistoryByContentIdentifier(UserId, "cat"));
    Await(Users().AddImpressionHistoryItem(UserId, impression("cat")));
    Await(Users().AddImpressionHistoryItem("someone-else", impression("dog")));

    // Cat, dog and cat for this user; the fourth impression went to the other user.
    EXPECT_EQ(all->size(), 3u);
    EXPECT_EQ(Await(Users().GetAllImpressionHistory(UserId)), all);
    // With a history, the matches are a list of their own, which later impressions leave alone.
    EXPECT_EQ(*cats, ImpressionList{impression("cat")});
    EXPECT_EQ(*Await(Users().GetImpressionHistoryByContentIdentifier(UserId, "cat")),
              (ImpressionList{impression("cat"), impression("cat")}));
    // The request was for "cat", yet the list now holds "dog": it was handed out live and takes in
    // whatever that user sees later, unfiltered.
    EXPECT_EQ(*othersCats, ImpressionList{impression("dog")});
    EXPECT_TRUE(Await(Get<IDocumentStore>().GetAll("Users/" + UserId + "/ImpressionsHistory")).empty());

    StartData();
    EXPECT_TRUE(Await(Users().GetAllImpressionHistory(UserId))->empty());
    // The test still shares ownership of the old list, so it outlives the restart, while the new
    // repository begins with none.
    EXPECT_EQ(all->size(), 3u);
}

TEST_F(UserRepositoryTest, AFailedReadOfAnUncachedUserFailsAndStoresNothing) {
    StartData();
    Get<BackendControls>()[BackendCall::Read].Outcome = CallOutcome::Fail;
    // This id is not in the cache, so the read has to go to the backend, which is set to fail.
    EXPECT_ANY_THROW(Await(Users().GetUserById("someone-else")));
    Get<BackendControls>()[BackendCall::Read].Outcome = CallOutcome::Succeed;
    EXPECT_EQ(User()->Id, UserId);
}

TEST_F(UserRepositoryTest, ASlowBackendHoldsNoPushOrCachedReadBack) {
    // Loads the user while the backend is still quick, so that the cached read below has something
    // to answer from.
    User();
    Get<BackendControls>()[BackendCall::Write].DelaySeconds = 5;
    Get<BackendControls>()[BackendCall::Read].DelaySeconds = 5;

    const UserPtr user = User();
    user->GetUserAppData<SharedUserAppDataEntity>()->Coins = 3;
    const Task<UserPtr> push = Users().UpdateUser(user, UserId);
    const Task<UserPtr> read = Users().GetUserById(UserId);
    Step(2);
    EXPECT_TRUE(push.IsDone()) << "a push completes once it is issued";
    EXPECT_TRUE(read.IsDone()) << "a cached user is answered without the backend";
    // StoredCoins reads from the backend itself and would otherwise wait 5 seconds. The delay on
    // writes stays in place.
    Get<BackendControls>()[BackendCall::Read].DelaySeconds = 0;
    EXPECT_EQ(StoredCoins(), 3) << "the slow write has already committed";
    // Outlasts the 5-second write, so that it is finished before the test ends.
    Advance(6);
}

} // namespace Brindle

namespace Brindle {

TEST_F(UserRepositoryTest, ALateAppDataSaveNeverBringsBackADeletedUsersDocument) {
    const UserPtr user = User();
    auto shared = user->GetUserAppData<SharedUserAppDataEntity>();
    shared->Coins = 4;
    Await(Users().UpdateUserAppData(shared, UserId));
    Step(3);
    EXPECT_EQ(StoredCoins(), 4) << "a user who is there is saved as before";

    // The account goes while the cache still holds its user, as when it is deleted from another device.
    Await(Get<IDocumentStore>().Delete("Users/" + UserId));
    auto maze = std::make_shared<MazeUserAppDataEntity>();
    maze->FinishedLevels = {"csv_lvl_1"};
    // Saves a single record, built here and not taken from the cache, for a user whose document is
    // gone.
    const Task<UserPtr> push = Users().UpdateUserAppData(maze, UserId);
    Advance(1);
    EXPECT_TRUE(push.IsDone()) << "a push completes once it is issued";
    EXPECT_FALSE(Await(Get<IDocumentStore>().Get("Users/" + UserId)).Exists);
    // The push has already completed by the time the backend refuses it, so the refusal shows in
    // the log and not in the task.
    EXPECT_TRUE(HasLogged(LogLevel::Error, "was rejected"));
}

} // namespace Brindle
