/*
 * Follows a value through the per-game services: from the entry in memory, to the stored document,
 * to a restarted data layer. A setter changes the entry of the user held by ISharedDataService at
 * once, and PushChanges is what writes it to the backend. A newer version of the document replaces
 * the held user, so a test that wants a change to last has to push it first.
 */
#include "DataTest.h"

#include "Data/Users/UserAppDataServices.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Backend/Embedded/DocumentTable.h"

namespace Brindle {

namespace {

class UserAppDataServiceTest : public DataTest {
protected:
    void SetUp() override {
        StartData();
        for (int tries = 0; tries < 50 && !Await(Get<IDocumentStore>().Get("Users/" + UserId)).Exists; ++tries) {
            Advance(0.1);
        }
    }

    // Kept out of SetUp so that a test can look at a service while the shared data still has no
    // user.
    void HoldTheUser() { Get<ISharedDataService>().SetUser(Await(Get<IUserRepository>().GetUserById(UserId))); }

    /// The maze's entry as the backend holds it.
    DocumentMap StoredMazeEntry() {
        const DocumentSnapshot document = Await(Get<IDocumentStore>().Get("Users/" + UserId));
        for (const DocumentValue& record : FieldOf(document.Fields, "UserAppData").As<DocumentArray>()) {
            if (FieldOf(record.As<DocumentMap>(), "Type") == "MazeUserAppDataEntity") {
                return record.As<DocumentMap>();
            }
        }
        // An empty map stands for a document without a maze entry.
        return {};
    }
};

} // namespace

TEST_F(UserAppDataServiceTest, AGameChangesItsOwnEntryInMemoryAndStoresItOnlyWhenItPushes) {
    IMazeUserAppDataService& maze = Get<IMazeUserAppDataService>();
    EXPECT_FALSE(maze.Initialized()) << "before the hub holds a user";
    HoldTheUser();
    ASSERT_TRUE(maze.Initialized());
    Step(3);

    // The list handed out is the entry's own, so adding to it adds to the entry.
    maze.FinishedLevels().push_back("csv_lvl_1");
    maze.SetNumberOfRun(2);
    EXPECT_EQ(Get<ISharedDataService>().User()->GetUserAppData<MazeUserAppDataEntity>()->NumberOfRun, 2);
    // Picks the entry by its position, 3, so this check depends on the order of the stored list;
    // StoredMazeEntry goes by Type instead.
    EXPECT_EQ(Get<DocumentTable>().Describe("Users/" + UserId)["UserAppData"][3]["NumberOfRun"], 0)
        << "nothing is written before a push";
    Await(maze.PushChanges());
    Step(3);
    const DocumentMap stored = StoredMazeEntry();
    EXPECT_EQ(FieldOf(stored, "FinishedLevels"), DocumentValue(DocumentArray{"csv_lvl_1"}));
    EXPECT_EQ(FieldOf(stored, "NumberOfRun"), DocumentValue(2));

    // A change that is not pushed lives in the user of the moment, which the next version of the document replaces.
    maze.SetNumberOfRun(5);
    // Merging an unrelated field makes a new version of the document. That version still carries
    // the pushed count of 2, so the 5 set in memory is gone once it arrives.
    Await(Get<IDocumentStore>().MergeFields("Users/" + UserId, {{"InstallLinkParams", nullptr}}));
    Step(3);
    EXPECT_EQ(maze.NumberOfRun(), 2);

    // The next process reads what was pushed.
    StartData();
    // The restarted layer needs its user handed over again before a service can answer.
    HoldTheUser();
    EXPECT_EQ(Get<IMazeUserAppDataService>().FinishedLevels(), std::vector<std::string>{"csv_lvl_1"});
}

TEST_F(UserAppDataServiceTest, TheMazeRunnerAndPhotoServicesShareTheirRunCount) {
    HoldTheUser();
    const UserPtr user = Get<ISharedDataService>().User();
    struct Case {
        const char* game;
        IMiniGameUserAppDataService& service;
        // Reads the entity afresh on each call, past the service, so it sees what the service
        // wrote into the user.
        std::function<int()> entityCount;
    };
    const Case cases[] = {
        {"maze", Get<IMazeUserAppDataService>(),
         [&] { return user->GetUserAppData<MazeUserAppDataEntity>()->NumberOfRun; }},
        {"runner", Get<IRunnerUserAppDataService>(),
         [&] { return user->GetUserAppData<RunnerUserAppDataEntity>()->NumberOfRun; }},
        {"photo", Get<IARUserAppDataService>(),
         [&] { return user->GetUserAppData<ARUserAppDataEntity>()->NumberOfRun; }},
    };
    for (const Case& game : cases) {
        // The table holds the services by their common interface, so this casts sideways to
        // another interface of the same object. A service that does not implement it gives null.
        auto* runs = dynamic_cast<IHasNumberOfRunService*>(&game.service);
        ASSERT_NE(runs, nullptr) << game.game;
        runs->SetNumberOfRun(7);
        EXPECT_EQ(game.entityCount(), 7) << game.game << ": the count is the entry's own";
    }
    // The cooking entity has a NumberOfRun field, yet its service does not offer the shared
    // run-count interface. Code that works through that interface must therefore expect null.
    EXPECT_EQ(dynamic_cast<IHasNumberOfRunService*>(&Get<ICookingUserAppDataService>()), nullptr);
}

} // namespace Brindle
