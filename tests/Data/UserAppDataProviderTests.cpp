/*
 * Looks up a single app-data record of the user held by ISharedDataService, either by its C++ type
 * or by a mini-game's string id. The fixture starts the data layer, waits for the user's document
 * and hands the loaded user to the shared service, from which both providers then answer. What a
 * push wrote is checked in the document store itself, not through the providers.
 */
#include "DataTest.h"

#include "Data/Users/UserAppDataProviders.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Backend/DocumentStore.h"

namespace Brindle {

namespace {

class UserAppDataProviderTest : public DataTest {
protected:
    void SetUp() override {
        StartData();
        // The document may not exist yet when StartData returns, so this polls for it: at most 50
        // rounds of 0.1, about 5 seconds of advanced time.
        for (int tries = 0; tries < 50 && !Await(Get<IDocumentStore>().Get("Users/" + UserId)).Exists; ++tries) {
            Advance(0.1);
        }
        Get<ISharedDataService>().SetUser(Await(Get<IUserRepository>().GetUserById(UserId)));
    }

    IUserAppDataProvider& Typed() { return Get<IUserAppDataProvider>(); }
    IMiniGameSpecificUserAppDataProvider& ById() { return Get<IMiniGameSpecificUserAppDataProvider>(); }

    std::int64_t StoredMazeRuns() {
        const DocumentSnapshot document = Await(Get<IDocumentStore>().Get("Users/" + UserId));
        for (const DocumentValue& record : FieldOf(document.Fields, "UserAppData").As<DocumentArray>()) {
            const DocumentMap& map = record.As<DocumentMap>();
            if (FieldOf(map, "Type") == "MazeUserAppDataEntity") {
                return FieldOf(map, "NumberOfRun").As<std::int64_t>();
            }
        }
        // No count is negative, so -1 tells a missing maze record from one that still holds its
        // default of 0.
        return -1;
    }
};

} // namespace

TEST_F(UserAppDataProviderTest, AChangedRecordIsTheOneThatIsPushed) {
    const auto maze = Typed().GetData<MazeUserAppDataEntity>();
    ASSERT_TRUE(maze);
    EXPECT_TRUE(Typed().IsInitialized<MazeUserAppDataEntity>());
    // PushChanges is given a type and no record, so the 4 reaches the store only if GetData handed
    // out the user's own record and not a copy.
    maze->NumberOfRun = 4;
    Await(Typed().PushChanges<MazeUserAppDataEntity>());
    Step(3);
    EXPECT_EQ(StoredMazeRuns(), 4);
}

TEST_F(UserAppDataProviderTest, WithoutAUserOrARecordThereIsNothingToReadOrPush) {
    const UserPtr user = Get<ISharedDataService>().User();
    // Takes the runner record out of the held user, which leaves a user without that record; the
    // null user further down is the other way to find nothing.
    std::erase_if(user->UserAppData, [](const UserAppDataPtr& record) {
        return dynamic_cast<const RunnerUserAppDataEntity*>(record.get()) != nullptr;
    });
    EXPECT_FALSE(Typed().IsInitialized<RunnerUserAppDataEntity>());
    EXPECT_FALSE(Typed().GetData<RunnerUserAppDataEntity>());
    EXPECT_THROW(Await(Typed().PushChanges<RunnerUserAppDataEntity>()), std::logic_error);
    EXPECT_FALSE(ById().Provide("runner"));

    Get<ISharedDataService>().SetUser(nullptr);
    EXPECT_FALSE(Typed().IsInitialized<MazeUserAppDataEntity>());
    EXPECT_FALSE(Typed().GetData<MazeUserAppDataEntity>());
    // The maze record was there a moment ago, so it is the missing user that counts here. Reads
    // answer false or null, while a push throws.
    EXPECT_THROW(Await(Typed().PushChanges<MazeUserAppDataEntity>()), std::logic_error);
    EXPECT_FALSE(ById().Provide("maze"));
}

TEST_F(UserAppDataProviderTest, AGameIdFindsThatGamesRecordAndNoOther) {
    const std::pair<const char*, UserAppDataPtr> games[] = {
        {"arphoto", Typed().GetData<ARUserAppDataEntity>()},
        {"cooking", Typed().GetData<CookingUserAppDataEntity>()},
        {"dressup", Typed().GetData<DressUpUserAppDataEntity>()},
        {"maze", Typed().GetData<MazeUserAppDataEntity>()},
        {"runner", Typed().GetData<RunnerUserAppDataEntity>()},
    };
    for (const auto& [id, record] : games) {
        ASSERT_TRUE(record) << id;
        // Shared pointers compare by address, so an equal copy of the record would fail.
        EXPECT_EQ(ById().Provide(id), record) << id;
    }
    // "Maze" differs from a known id in its capital alone: ids are matched with case.
    for (const char* id : {"wrapper", "microgames", "garden", "music", "Maze", ""}) {
        EXPECT_FALSE(ById().Provide(id)) << id;
    }
}

} // namespace Brindle
