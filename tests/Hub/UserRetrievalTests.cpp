/*
 * Tests how a signed-in account becomes the user the app holds, including late, missing and
 * failing backend data. Each test signs in first and passes the account's id to Retrieve, whose
 * task gives true once the user is held and false when it gives up. The backend controls shape the
 * delays and failures, and signin_successful shows whether the user was counted, and as new.
 */
#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Data/Users/UserAppDataServices.h"
#include "Hub/Controller/UserRetrieval.h"
#include "Hub/FirstRun/AvatarChoice.h"
#include "Hub/ShellTest.h"
#include "Learning/Core/IAppVersionService.h"
#include "Platform/Backend/Embedded/LocalIdentities.h"
#include "Platform/Device/Marketing.h"

namespace Brindle::Hub {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

/// Fails the first time it is asked, after the new user's device has been saved.
class FlakyAppVersion final : public IAppVersionService, public Owner {
public:
    Task<std::string> GetAppVersion() override {
        // Only the first call fails. Asked keeps counting, so a test can tell that the set-up was
        // repeated.
        return ++Asked == 1 ? FailToTellTheVersion() : TaskFromResult(std::string("1.0.0"));
    }
    Task<int> GetBuildNumber() override { return TaskFromResult(1); }
    bool IsVersionInRange(const std::string&, const std::optional<std::string>&,
                          const std::optional<std::string>&) const override {
        return true;
    }

    int Asked = 0;

private:
    Task<std::string> FailToTellTheVersion() {
        throw std::runtime_error("The version is not known yet");
        // Never reached, but it makes the function a coroutine, so the exception ends up in the
        // task instead of leaving the call itself.
        co_return "";
    }
};

class UserRetrievalTest : public ShellTest {
protected:
    Task<bool> Retrieve(const std::string& userId) { return Get<UserRetrieval>().Retrieve(this, userId); }

    // The values an anonymous new sign-in is expected to log. The tests compare the whole set, so
    // a changed provider fails them too.
    static EventParameters SignInParameters(bool isNewUser) {
        return {{"signin_provider", "Anonymous"}, {"is_new_user", isNewUser}, {"joined_by_invite", false}};
    }
};

TEST_F(UserRetrievalTest, WaitsForTheDocumentOfANewUserAndSetsItUp) {
    Backend().UserDocumentDelaySeconds = 3;
    const std::string userId = SignInAnonymously();
    const double start = Time::GameTime();
    EXPECT_TRUE(Await(Retrieve(userId)));
    EXPECT_NEAR(Time::GameTime() - start, 3, 0.5);
    // Ten or more lines within 3 seconds mean that the document is asked for about every 0.3
    // seconds or more often.
    EXPECT_GE(CountLogs("Waiting for user creation for "), 10);

    ASSERT_TRUE(HeldUser());
    EXPECT_EQ(HeldUser()->Id, userId);
    ASSERT_TRUE(HeldUser()->UserDevicesData);
    EXPECT_EQ(HeldUser()->UserDevicesData->size(), 1u);
    EXPECT_TRUE(HeldUser()->CreatedInAppVersion);
    EXPECT_EQ(Get<ISharedDataService>().Email(), "Anonymous");
    EXPECT_THAT(Logged("signin_successful"), ElementsAre(SignInParameters(true)));
    // The cast to a reference throws if another attribution service is bound, so the test cannot
    // pass by reading the wrong one.
    EXPECT_EQ(dynamic_cast<NullAttribution&>(Get<IAttribution>()).CustomerUserId, userId);

    // A second visit of the hub finds a known user on a known device, and does not count a new sign-in.
    EXPECT_TRUE(Await(Retrieve(userId)));
    EXPECT_EQ(Logged("signin_successful").size(), 1u);
    EXPECT_EQ(HeldUser()->UserDevicesData->size(), 1u);
}

TEST_F(UserRetrievalTest, GivesUpWhenTheDocumentNeverComes) {
    Backend().WithholdsUserDocument = true;
    const std::string userId = SignInAnonymously();
    const double start = Time::GameTime();
    // The limit of 30 lies above the retrieval's own waiting time, so it is the retrieval that
    // ends the wait.
    EXPECT_FALSE(Await(Retrieve(userId), 30));
    EXPECT_NEAR(Time::GameTime() - start, UserRetrieval::MaximumWaitingTimeForUserCreation, 0.6);
    EXPECT_TRUE(HasLogged("Couldn't retrieve user data, signing out"));
    EXPECT_FALSE(HeldUser());
}

TEST_F(UserRetrievalTest, AFailedFetchIsRepeatedUntilTheUserIsThere) {
    const std::string userId = SignInAnonymously();
    // Lets the work that follows the sign-in finish before reads begin to fail.
    Step(3);
    Backend()[BackendCall::Read].Outcome = CallOutcome::Fail;
    const Task<bool> retrieval = Retrieve(userId);
    Advance(12);
    // Failed reads do not end the retrieval: the task is still open after 12 seconds and succeeds
    // once reads work again.
    EXPECT_FALSE(retrieval.IsDone());
    Backend()[BackendCall::Read].Outcome = CallOutcome::Succeed;
    EXPECT_TRUE(Await(retrieval));
    EXPECT_EQ(HeldUser()->Id, userId);
}

TEST_F(UserRetrievalTest, ANewUserWhoseSetUpFailsAfterItsDeviceIsSavedIsStillSetUpAsNew) {
    // Lives on the stack and is bound as an instance, so it has to outlast the retrieval that asks
    // it.
    FlakyAppVersion version;
    // The app's own service is unbound first, to make room for the flaky one.
    Services().Unbind<IAppVersionService>();
    Services().BindInstance<IAppVersionService>(version);

    EXPECT_TRUE(Await(Retrieve(SignInAnonymously()), 30));
    // The repeat finds the device saved, yet it finishes the new user's set-up and counts a new user.
    EXPECT_EQ(version.Asked, 2);
    EXPECT_EQ(HeldUser()->UserDevicesData->size(), 1u);
    EXPECT_THAT(Logged("signin_successful"), ElementsAre(SignInParameters(true)));
}

TEST_F(UserRetrievalTest, AFailedLinkOrSignInLeavesTheAccountAnonymous) {
    // Another account holds the address, so that linking to it fails.
    Saved().SetEmail("e@example.com");
    Saved().SetPassword("open sesame");
    ASSERT_TRUE(Await(Auth().Authorize(AuthenticationOptions::Email)));
    Auth().SignOut();
    Step(3);
    const std::string userId = SignInAnonymously();
    Get<LocalGoogleSignIn>().Script = {};
    // The attempts are stored as functions, so that each starts only when its turn in the loop
    // comes and not while the table is built.
    const std::pair<const char*, std::function<Task<>()>> attempts[] = {
        {"a link to a taken address",
         [&] {
             Saved().SetEmail("e@example.com");
             return Auth().LinkAccount(AuthenticationOptions::Email);
         }},
        {"a sign-in whose picker was closed", [&] { return Task<>(Auth().Authorize(AuthenticationOptions::Google)); }},
    };
    for (const auto& [attempt, start] : attempts) {
        SCOPED_TRACE(attempt);
        Await(start());
        EXPECT_EQ(Auth().CurrentAuthOption(), AuthenticationOptions::Anonymous);
    }

    // The failed attempts must leave no trace here: the sign-in is still logged as anonymous and
    // new, and no account counts as linked.
    EXPECT_TRUE(Await(Retrieve(userId)));
    EXPECT_THAT(Logged("signin_successful"), ElementsAre(SignInParameters(true)));
    EXPECT_FALSE(Get<ABTestingController>().GetConfig<ABLogInScriptableObject>().Data.WasAccountLinked);
}

TEST_F(UserRetrievalTest, AnAvatarChosenBeforeTheUserReachesIt) {
    AvatarChoice& avatar = Get<AvatarChoice>();
    avatar.Select(CharacterTypes::Male);
    Await(avatar.Confirm());
    // Without a user the confirmation is only kept on the device, and the retrieval below carries
    // it over.
    EXPECT_FALSE(avatar.IsConfirmedForUser());

    EXPECT_TRUE(Await(Retrieve(SignInAnonymously())));
    EXPECT_TRUE(avatar.IsConfirmedForUser());
    EXPECT_EQ(Get<ISharedUserAppDataService>().Gender(), CharacterTypes::Male);

    // What was pushed is in the document, and comes back with the next start.
    StartApp();
    EXPECT_TRUE(Await(Retrieve(Auth().CurrentUser()->UserId)));
    // Looked up again because the restart rebuilt the services, so the reference taken above
    // belongs to the earlier run.
    EXPECT_TRUE(Get<AvatarChoice>().IsConfirmedForUser());
    EXPECT_EQ(Get<ISharedUserAppDataService>().Gender(), CharacterTypes::Male);
}

} // namespace
} // namespace Brindle::Hub
