/*
 * Checks when the hub's common data is read and when a finished read is reused, using the
 * analytics events as evidence of a read. The main fixture retrieves a signed-in user first,
 * because the read fails without one. The other fixture leaves that out to provoke the failure.
 */
#include "Hub/Controller/RemoteDataCacheController.h"
#include "Hub/Controller/UserRetrieval.h"
#include "Hub/ShellTest.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"

namespace Brindle::Hub {
namespace {

class RemoteDataCacheTest : public ShellTest {
protected:
    RemoteDataCacheTest() { EXPECT_TRUE(Await(Get<UserRetrieval>().Retrieve(this, SignInAnonymously()))); }

    RemoteDataCacheController& Cache() { return Get<RemoteDataCacheController>(); }

    int LoggedInt(const std::string& event, const std::string& parameter) {
        const auto logged = Logged(event);
        // Looks at the latest event of that name, so at least one must have been logged.
        for (const EventParameter& value : logged.back()) {
            if (value.Name() == parameter) {
                return std::get<int>(value.Value());
            }
        }
        ADD_FAILURE() << event << " has no " << parameter;
        return -1;
    }
};

TEST_F(RemoteDataCacheTest, ReadsTheCommonDataOncePerProcess) {
    Await(Cache().CacheCommonData());
    EXPECT_EQ(Logged("wrapper_mini_games_data_received").size(), 1u);
    EXPECT_EQ(Logged("wrapper_language_model_received").size(), 1u);
    EXPECT_EQ(LoggedInt("wrapper_mini_games_data_received", "ux_loader_time"), 0);

    // The counts stay at 1, which shows that the second call did not read again.
    Await(Cache().CacheCommonData());
    EXPECT_EQ(Logged("wrapper_mini_games_data_received").size(), 1u);
    EXPECT_EQ(Logged("wrapper_language_model_received").size(), 1u);
}

using RemoteDataCacheWithoutUserTest = ShellTest;

TEST_F(RemoteDataCacheWithoutUserTest, AFailedReadIsReadAgainNextTime) {
    // Without a user the node states cannot be read.
    auto& cache = Get<RemoteDataCacheController>();
    const Task<> failed = cache.CacheCommonData();
    // The task is polled, so that its failure can be examined here.
    AdvanceUntil([&] { return failed.IsDone(); });
    ASSERT_TRUE(failed.IsFailed());
    (void)failed.Error();

    EXPECT_TRUE(Await(Get<UserRetrieval>().Retrieve(this, SignInAnonymously())));
    const Task<> read = cache.CacheCommonData();
    AdvanceUntil([&] { return read.IsDone(); });
    EXPECT_TRUE(read.IsSucceeded());
    // One event comes from the failed run and one from the repeat: a failure keeps nothing, not
    // even the part that had arrived.
    EXPECT_EQ(Logged("wrapper_language_model_received").size(), 2u);
}

} // namespace
} // namespace Brindle::Hub
