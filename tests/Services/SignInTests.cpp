/*
 * Exercises sign-in, linking, sign-out and deletion through the authentication controller, over an
 * embedded backend whose outcomes and delays a test sets. The fixture listens to the status event
 * and collects the status at each call, so tests compare whole sequences and not just the end
 * state. What the controller saves is checked in the user data, the log and the recorded
 * analytics. The later tests are about timing: listeners that sign in again, slow calls, and
 * deletions that overtake work still pending.
 */
#include "Data/Configuration/ABTestingController.h"
#include "Data/Console/DebugConsoleCommandsScript.h"
#include "Data/DataInstaller.h"
#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Backend/Embedded/LocalIdentities.h"
#include "Services/Accounts/AppleAuthentication.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Analytics/AnonymousIdSaveController.h"
#include "ServicesTest.h"

namespace Brindle {
namespace {

using enum AuthenticationStatus;
using Option = AuthenticationOptions;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test begins with a started app, nobody signed in and scripted answers for the Google and
// Apple pickers.
class SignInTest : public ServicesTest {
protected:
    SignInTest() { Start(); }

    // Used for restarts within a test as well: the scripts and the listener belong to services of
    // the running app and have to be set up again after StartApp.
    void Start() {
        StartApp();
        Get<LocalGoogleSignIn>().Script = {"g@example.com", "Gia", "Gold"};
        Get<LocalAppleSignIn>().Script = {"a@example.com", "Ada", "Ash"};
        // Stores the status as it is when the event arrives. A status that changes without an
        // event is therefore missing from the list.
        EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, this,
                         [this] { _seen.push_back(Auth().Status()); });
    }
    // Looked up at each use, because a restart replaces the controller.
    FirebaseAuthController& Auth() { return Get<FirebaseAuthController>(); }
    CityWrapperData& Saved() { return Get<UserData>().CityWrapper; }
    // Empties the list, so the next call gives what came after this one.
    std::vector<AuthenticationStatus> TakeStatuses() { return std::exchange(_seen, {}); }

    // The email option takes its address and password from the saved data, so this must come
    // before a sign-in or link by email.
    void TypeIn(std::string email) {
        Saved().SetEmail(std::move(email));
        Saved().SetPassword("open sesame");
    }
    // Drops the statuses of this sign-in, so that a test sees those of its own steps.
    void SignInAnonymously() {
        ASSERT_TRUE(Await(Auth().Authorize(Option::Anonymous)));
        TakeStatuses();
    }

private:
    std::vector<AuthenticationStatus> _seen;
};

// Runs the four options one after another in the same app, which also shows that a sign-out leaves
// nothing that hinders the next provider.
TEST_F(SignInTest, EachProviderSignsInAndOut) {
    EXPECT_EQ(Auth().Status(), NotAuthorized);
    for (const auto& [option, email] : {std::pair{Option::Anonymous, "Anonymous"},
                                        {Option::Email, "e@example.com"},
                                        {Option::Google, "g@example.com"},
                                        {Option::Apple, "a@example.com"}}) {
        SCOPED_TRACE(email);
        // Needed in each round, since signing out empties the saved address. For the other options
        // the typed address must be replaced by the provider's own.
        TypeIn("e@example.com");
        EXPECT_TRUE(Await(Auth().Authorize(option)));
        // The event announced RecentlyAuthorized; by the time the call ends the status has moved
        // on to WasAlreadyAuthorized without another event.
        EXPECT_EQ(Auth().Status(), WasAlreadyAuthorized);
        EXPECT_EQ(Saved().Email(), email);
        EXPECT_EQ(Saved().SignInOption(), EnumName(option));

        const std::string anonymousId = Get<AnonymousIdSaveController>().Id();
        Auth().SignOut();
        Step(3);
        EXPECT_THAT(TakeStatuses(), ElementsAre(IsAuthorizing, RecentlyAuthorized, SignedOut));
        EXPECT_EQ(Saved().Email(), "");
        // A sign-out must give a new anonymous id, so that the next user is not joined to the last
        // one.
        EXPECT_NE(Get<AnonymousIdSaveController>().Id(), anonymousId);
    }
    // Of the four first sign-ins, the one with Apple is reported as a sign-up, and signing in with
    // Apple again must not add a second report.
    EXPECT_THAT(Logged("signup_successful"),
                ElementsAre(LoggedEvent{15, {{"signin_provider", "Apple"}, {"joined_by_invite", "False"}}}));
    EXPECT_TRUE(Await(Auth().Authorize(Option::Apple)));
    EXPECT_EQ(Logged("signup_successful").size(), 1u);
    EXPECT_FALSE(HasLogged("open sesame"));
}

// Links three providers to one anonymous user. The user id and anonymous id stay the same, and a
// restart finds the user without another sign-in.
TEST_F(SignInTest, LinkingKeepsTheUserAlsoAcrossARestart) {
    SignInAnonymously();
    const std::string userId = Auth().CurrentUser()->UserId;
    const std::string anonymousId = Get<AnonymousIdSaveController>().Id();
    int linked = 0;
    Auth().OnAccountLinked.Add(this, [&] { ++linked; });
    TypeIn("e@example.com");
    for (const Option option : {Option::Email, Option::Google, Option::Apple}) {
        Await(Auth().LinkAccount(option));
        EXPECT_THAT(TakeStatuses(), ElementsAre(IsAuthorizing, RecentlyAuthorized));
    }
    EXPECT_EQ(linked, 3);

    Start();
    EXPECT_EQ(Auth().Status(), WasAlreadyAuthorized);
    EXPECT_EQ(Auth().CurrentUser()->UserId, userId);
    EXPECT_EQ(Get<AnonymousIdSaveController>().Id(), anonymousId);
    // Linking does not change the saved option: it still names the way the user first signed in.
    EXPECT_EQ(Saved().SignInOption(), "Anonymous");
    EXPECT_TRUE(Get<ABTestingController>().GetConfig<ABLogInScriptableObject>().Data.WasAccountLinked);
}

// Two outcomes for four options make the eight "signin_failed" events. The call returns false
// instead of throwing, and no option is saved.
TEST_F(SignInTest, FailedAndCancelledCallsEndInTheirStatus) {
    TypeIn("e@example.com");
    Get<LocalAppleSignIn>().IsRepeatedAuthorization = true;
    for (const auto& [outcome, status] :
         {std::pair{CallOutcome::Fail, AuthFailed}, {CallOutcome::Cancel, AuthCanceled}}) {
        Get<BackendControls>()[BackendCall::Account].Outcome = outcome;
        for (const Option option : {Option::Anonymous, Option::Email, Option::Google, Option::Apple}) {
            EXPECT_FALSE(Await(Auth().Authorize(option)));
            EXPECT_THAT(TakeStatuses(), ElementsAre(IsAuthorizing, status));
        }
    }
    EXPECT_EQ(Logged("signin_failed").size(), 8u);
    EXPECT_EQ(Saved().SignInOption(), "");
    EXPECT_FALSE(Auth().IsLastExceptionHandled());
    // Nobody is signed in, so there is no earlier status to go back to and the cancellation stays.
    Auth().RestoreStatusAfterFailure();
    EXPECT_EQ(Auth().Status(), AuthCanceled);
}

// An empty script stands for a picker closed without a choice, which ends as a cancellation
// although the backend itself would succeed.
TEST_F(SignInTest, AClosedPickerCancels) {
    SignInAnonymously();
    Get<LocalGoogleSignIn>().Script = {};
    Get<LocalAppleSignIn>().Script = {};
    EXPECT_FALSE(Await(Auth().Authorize(Option::Google)));
    EXPECT_THAT(
        Logged("signin_failed"),
        ElementsAre(LoggedEvent{15, {{"signin_provider", "Google"}, {"reason", "Authentication was canceled."}}}));
    Await(Auth().LinkAccount(Option::Apple));
    // A cancelled sign-in ends in AuthCanceled, while a cancelled link goes on to AuthFailed,
    // which accounts for the fifth status.
    EXPECT_THAT(TakeStatuses(), ElementsAre(IsAuthorizing, AuthCanceled, IsAuthorizing, AuthCanceled, AuthFailed));
    Step(2);
    // One failure report comes from the two cancellations together.
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("\nReason: ")));
    // Linking to the anonymous option is a mistake of the caller and throws, unlike a refusal by
    // the provider.
    EXPECT_THROW(Await(Auth().LinkAccount(Option::Anonymous)), std::logic_error);
}

// The option None means the provider used last. With none held it throws; after a Google sign-in
// and sign-out it signs in with Google again.
TEST_F(SignInTest, NoneGoesOnWithTheProviderThatIsHeld) {
    EXPECT_THROW(Await(Auth().Authorize(Option::None)), std::logic_error);
    ASSERT_TRUE(Await(Auth().Authorize(Option::Google)));
    Auth().SignOut();
    Step(3);
    EXPECT_TRUE(Await(Auth().Authorize(Option::None)));
    EXPECT_EQ(Auth().CurrentAuthOption(), Option::Google);
    EXPECT_EQ(Saved().SignInOption(), "Google");

    Auth().SignOut();
    Step(3);
    Get<BackendControls>()[BackendCall::Account].Outcome = CallOutcome::Fail;
    EXPECT_FALSE(Await(Auth().Authorize(Option::None)));
    const std::vector<LoggedEvent> failed = Logged("signin_failed");
    ASSERT_EQ(failed.size(), 1u);
    // The failure must name the provider that was really tried, not None.
    EXPECT_EQ(failed[0].Parameters.at(0), EventParameter("signin_provider", "Google"));
}

// The address is registered first, then tried with a wrong password and finally used for linking
// by an anonymous user. Both attempts are refused, and each tells the listener once.
TEST_F(SignInTest, ATakenAddressLetsNoOneInAndTheUserStays) {
    TypeIn("e@example.com");
    Await(Auth().Authorize(Option::Email));
    Auth().SignOut();
    int told = 0;
    Auth().OnEmailAlreadyUsedException.Add(this, [&] { ++told; });
    TypeIn("e@example.com");
    Saved().SetPassword("wrong");
    EXPECT_FALSE(Await(Auth().Authorize(Option::Email)));
    // Asking the accounts directly shows that the refusal comes from the backend and that the
    // controller turned it into a plain false.
    EXPECT_THROW(Await(Get<IAccounts>().SignIn(EmailCredential{"e@example.com", "wrong"})), BackendError);
    EXPECT_FALSE(Auth().CurrentUser());

    SignInAnonymously();
    // This puts the right password back, so the link is refused because the address is taken and
    // not because of the password.
    TypeIn("e@example.com");
    Await(Auth().LinkAccount(Option::Email));
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(Auth().IsLastExceptionHandled());
    // The anonymous user is still held, so the status returns to WasAlreadyAuthorized. This raises
    // no event, as the list below shows.
    Auth().RestoreStatusAfterFailure();
    EXPECT_EQ(Auth().Status(), WasAlreadyAuthorized);
    EXPECT_THAT(TakeStatuses(), ElementsAre(IsAuthorizing, AuthFailed));
}

// Signing in has already saved a referral link. When making a new one fails during linking, the
// link counts as successful and the saved address stays.
TEST_F(SignInTest, AFailedShortLinkDoesNotUndoALink) {
    SignInAnonymously();
    const std::string link = Saved().ReferralLink();
    EXPECT_THAT(link, HasSubstr("https://brindle.invalid/ref"));
    Get<BackendControls>()[BackendCall::ShortLink].Outcome = CallOutcome::Fail;
    TypeIn("e@example.com");
    Await(Auth().LinkAccount(Option::Email));
    EXPECT_THAT(TakeStatuses(), ElementsAre(IsAuthorizing, RecentlyAuthorized));
    EXPECT_EQ(Saved().ReferralLink(), link);
}

TEST_F(SignInTest, AReferralLinkThatComesAfterTheDeletionIsDropped) {
    // Holds the sign-in at its last part for a second, long enough to delete the user who is
    // already present.
    Get<BackendControls>()[BackendCall::ShortLink].DelaySeconds = 1;
    // The task is kept and not awaited yet, so that the deletion can fall between the user's
    // arrival and the end of the sign-in.
    const Task<bool> signIn = Auth().Authorize(Option::Anonymous);
    ASSERT_TRUE(AdvanceUntil([&] { return Auth().CurrentUser() != nullptr; }, 1));
    Await(Get<IAccounts>().DeleteCurrentUser());
    // The result does not matter here. The wait is for the late link to arrive, so that the checks
    // below would notice if it were saved.
    Await(signIn);
    EXPECT_EQ(Saved().ReferralLink(), "");
    EXPECT_EQ(Auth().Status(), SignedOut);
}

TEST_F(SignInTest, ListenersMaySignInFromInsideTheEventAndTheSameUserMaySignInAgain) {
    SignInAnonymously();
    EXPECT_TRUE(Await(Auth().Authorize(Option::Anonymous)));
    EXPECT_THAT(TakeStatuses(), ElementsAre(IsAuthorizing, RecentlyAuthorized));

    // Added beside the fixture's listener. It signs in while the sign-out is still telling its
    // listeners, and its task is left to run by itself.
    EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, this, [this] {
        if (Auth().Status() == SignedOut) {
            Auth().Authorize(Option::Anonymous);
        }
    });
    Auth().SignOut();
    Advance(1);
    // SignedOut has to come before IsAuthorizing: the nested sign-in must neither hide the
    // sign-out nor be overwritten by it.
    EXPECT_THAT(TakeStatuses(), ElementsAre(SignedOut, IsAuthorizing, RecentlyAuthorized));
}

// Notes who is signed in at the moment of the event, since a user who is set shortly afterwards
// would be too late for a listener.
TEST_F(SignInTest, ASignedInStatusAlwaysComesWithItsUser) {
    std::vector<std::string> heard;
    EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, this, [&] {
        if (Auth().Status() == RecentlyAuthorized || Auth().Status() == WasAlreadyAuthorized) {
            heard.push_back(Auth().CurrentUser() ? Auth().CurrentUser()->UserId : "nobody");
        }
    });
    for (const Option option : {Option::Anonymous, Option::Email, Option::Google, Option::Apple}) {
        SCOPED_TRACE(EnumName(option));
        TypeIn("e@example.com");
        ASSERT_TRUE(Await(Auth().Authorize(option)));
        Auth().SignOut();
        Step(3);
    }
    // The fifth sign-in goes past the controller's Authorize and uses a provider directly; the
    // event must come with its user all the same.
    const auto provider = Services().Create<AppleCustomAuthentication>();
    Await(provider->AuthorizeAsync([](std::exception_ptr) { ADD_FAILURE(); }));
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_THAT(heard, testing::Not(testing::Contains("nobody")));
}

TEST_F(SignInTest, ASignInBeforeTheBackendCouldStartStillHoldsItsUser) {
    // A backend that cannot start leaves the controller uninitialized, and the sign-in screen may still sign in.
    ReplacePlatform = [](Container& services) {
        services.Resolve<BackendControls>()[BackendCall::Readiness].Outcome = CallOutcome::Fail;
    };
    StartApp();
    ASSERT_FALSE(Auth().IsInitialized());
    bool isUserHeld = false;
    // The user is looked up inside the event. A check after the await would also pass if the user
    // came late.
    EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, this, [&] {
        if (Auth().Status() == RecentlyAuthorized) {
            isUserHeld = Auth().CurrentUser() != nullptr;
        }
    });
    ASSERT_TRUE(Await(Auth().Authorize(Option::Anonymous)));
    EXPECT_TRUE(isUserHeld);
    // The controller must hold the very user that the accounts hold, although it never
    // initialized.
    EXPECT_EQ(Auth().CurrentUser(), Get<IAccounts>().CurrentUser());
}

// A delay of 25.5 seconds passes the marks at 10 and 20 but not 30, which gives two reports on the
// way and one at the end. The patterns leave a little room for the steps in which time advances.
TEST_F(SignInTest, ASlowSignInIsReportedEveryTenSecondsAndAtItsEnd) {
    Get<BackendControls>()[BackendCall::Account].DelaySeconds = 25.5;
    SignInAnonymously();
    Advance(2);
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::ContainsRegex("Duration: 1[01] seconds. Status: IsAuthorizing."),
                                            testing::ContainsRegex("Duration: 2[012] seconds"),
                                            HasSubstr("Duration: 26 seconds. Status: WasAlreadyAuthorized.")));
}

// The token is saved once the shared data has a user, which is why the user is set by hand here.
// The log may say that a token came but must not contain it.
TEST_F(SignInTest, ThePushTokenWaitsForTheUserAndIsNeverLogged) {
    SignInAnonymously();
    Advance(1);
    Get<ISharedDataService>().SetUser(Await(Get<IUserRepository>().GetUserById(Auth().CurrentUser()->UserId)));
    std::string token;
    // The assignment inside the condition keeps the token for the log check and ends the wait as
    // soon as it is not empty.
    ASSERT_TRUE(AdvanceUntil([&] { return !(token = Get<ISharedUserAppDataService>().MessageToken()).empty(); }, 1));
    Advance(1);
    EXPECT_TRUE(HasLogged("Received a registration token"));
    EXPECT_FALSE(HasLogged(token));
}

TEST_F(SignInTest, APendingPushTokenNeverBringsBackADeletedUser) {
    SignInAnonymously();
    const std::string path = "Users/" + Auth().CurrentUser()->UserId;
    // The user's data lands while the deletion is under way, so the token's save is still waiting for it.
    Get<ISharedDataService>().SetUser(Await(Get<IUserRepository>().GetUserById(Auth().CurrentUser()->UserId)));
    Await(Get<IAccounts>().DeleteCurrentUser());
    // Makes sure that the document was gone before the wait, so fields found afterwards could only
    // come from the pending save.
    ASSERT_TRUE(Get<DocumentTable>().Get(path).Fields.empty());
    // Gives the save time to happen if it were still going to; without this the check would prove
    // nothing.
    Advance(2);
    EXPECT_TRUE(Get<DocumentTable>().Get(path).Fields.empty());
    EXPECT_FALSE(HasLogged("Received a registration token"));
}

// The display name is put together from the given and family names of the Apple script. The
// callback receives errors, so a call to it fails the test.
TEST_F(SignInTest, ACustomTokenSignsIn) {
    const auto provider = Services().Create<AppleCustomAuthentication>();
    const auto result = Await(provider->AuthorizeAsync([](std::exception_ptr) { ADD_FAILURE(); }));
    EXPECT_EQ(result.value().DisplayName, "Ada Ash");
    EXPECT_TRUE(Auth().CurrentUser());
}

} // namespace
} // namespace Brindle

namespace Brindle {
namespace {

// Fills the saved data with values other than the defaults, deletes the user through the console
// command, and then checks both the file on disk and what a new start loads from it.
TEST_F(SignInTest, TheConsolesDeletionSignsOutIntoAFirstStart) {
    TypeIn("e@example.com");
    ASSERT_TRUE(Await(Auth().Authorize(Option::Email)));
    Saved().SetDisplayName("Ana");
    Saved().SetReferralLink("https://example.org/r/1");
    Saved().TrackApplicationLaunch();

    Scene& scene = LoadScene([](Scene& console) { InstallDebugConsole(console); });
    Await(scene.Services().Resolve<DebugConsoleCommandsScript>().SignOutAndDelete());
    Step(3);
    EXPECT_EQ(Auth().Status(), SignedOut);

    // The sign-out saved the hub's section after the wipe; what it saved must be the defaults.
    StopEngine();
    // Read after the engine has stopped, so that the file is no longer being written.
    const std::string section = ReadFromDisk("Records/city_wrapper_save_data.json");
    // A missing file is as good as the defaults. In an existing one the first-launch flag must be
    // present and true, since its fallback is false, while the two texts may be absent or null.
    if (!section.empty()) {
        const Json saved = ParseJson(section);
        EXPECT_EQ(saved.value("FirstApplicationLaunch", false), true) << section;
        EXPECT_TRUE(saved.value("DisplayName", Json()).is_null()) << section;
        EXPECT_TRUE(saved.value("ReferralLink", Json()).is_null()) << section;
    }
    // The new start shows that the values are gone from what the app loads as well, including the
    // address and password typed at the beginning.
    StartApp();
    EXPECT_EQ(Saved().DisplayName(), "");
    EXPECT_EQ(Saved().ReferralLink(), "");
    EXPECT_EQ(Saved().Email(), "");
    EXPECT_EQ(Saved().Password(), "");
}

} // namespace
} // namespace Brindle
