/*
 * Runs the embedded backend through its public interfaces: accounts, user documents, callable
 * functions, remote values, links and messages. Calls return tasks, which a test either awaits or
 * turns into the name of their fault. Controls, scripts and switches make the backend delay,
 * cancel, fail or go offline. Restart() separates what was only in memory from what reached the
 * disk, so many tests check the same fact before and after it.
 */
#include "BackendTest.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Platform/Backend/Embedded/EmbeddedServices.h"
#include "Platform/Backend/Embedded/LocalIdentities.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Storage/WriteFaults.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AccountTest : public BackendTest {
protected:
    // The task is returned without waiting, so a test can choose between its value and its fault.
    Task<std::optional<DocumentValue>> Call(std::string name, DocumentMap data = {}) {
        return Get<IBackendFunctions>().Call(std::move(name), std::move(data));
    }

    // The script decides whom the picker answers with, and the token is bound to the hashed nonce
    // passed in.
    std::string PickAppleAccount(const std::string& hashedNonce) {
        Get<LocalAppleSignIn>().Script = {"ada@example.org", "Ada", "King"};
        return Await(Get<IAppleSignIn>().SignIn(AppleLoginOptions::FullNameAndEmail, hashedNonce)).IdentityToken;
    }

    const EmailCredential Parent{"parent@example.org", "open-sesame"};
};

TEST_F(AccountTest, ANewUserGetsItsDocumentAndIsRestoredOffline) {
    const Task<IAccounts::User> signIn = Accounts().SignInAnonymously();
    int changes = 0;
    // Counts a change only if the user is already set while the sign-in task is still open. The
    // expected 1 thus fixes the order: first the state changes, then the task completes.
    Accounts().StateChanged.Add(this, [&] { changes += !signIn.IsDone() && Accounts().CurrentUser(); });
    const std::string userId = Await(signIn)->UserId;
    EXPECT_EQ(changes, 1);

    const DocumentMap user = FieldsAt("Users/" + userId);
    EXPECT_EQ(user.at("CreatedAt").As<DateTime>(), Time::UtcNow());
    EXPECT_EQ(user.at("CreatedInAppVersion").As<std::string>(), "1.0.0");
    EXPECT_EQ(user.at("CreatedInAppBuildNumber").As<std::int64_t>(), 1);
    EXPECT_EQ(user.at("UserAppData").As<DocumentArray>().size(), 8u);
    EXPECT_FALSE(user.contains("UserDevicesData"));

    Restart();
    // From here on the user can only come from the disk. Each call that needs the network must
    // fault and leave that user signed in.
    Get<NetworkSwitch>().GoOffline();
    EXPECT_EQ(FaultOf(Accounts().Link(Parent)), "Unavailable");
    EXPECT_EQ(FaultOf(Accounts().SignInAnonymously()), "Unavailable");
    EXPECT_EQ(FaultOf(Accounts().CreateUser({"other@example.org", "open-sesame"})), "Unavailable");
    EXPECT_EQ(FaultOf(Accounts().SignIn(Parent)), "Unavailable");
    EXPECT_EQ(FaultOf(Call("SaveReferralRewards", {{"userId", userId}, {"referrerId", "r"}})), "Unavailable");
    EXPECT_EQ(Accounts().CurrentUser()->UserId, userId);
}

TEST_F(AccountTest, ASeedRepeatsUserIdsOnAFreshFolderButNeverOnAUsedOne) {
    const std::string first = SignInAnonymously();
    // Deleting the user does not free the id: the folder has been used, so the same seed has to
    // lead to a new one. Only removing the folder brings the first id back.
    Await(Accounts().DeleteCurrentUser());
    Restart();
    EXPECT_NE(SignInAnonymously(), first);

    // The engine is stopped first, so that the folder is not removed under a running backend.
    StopEngine();
    std::filesystem::remove_all(DataPath());
    Restart();
    EXPECT_EQ(SignInAnonymously(), first);
}

TEST_F(AccountTest, TheUserDocumentCanBeDelayedOrWithheld) {
    Controls().UserDocumentDelaySeconds = 2;
    const std::string delayed = "Users/" + SignInAnonymously();
    // The delay of 2 is bracketed: nothing at 1.9, and the document is there at 2.1.
    Advance(1.9);
    EXPECT_TRUE(FieldsAt(delayed).empty());
    Advance(0.2);
    EXPECT_FALSE(FieldsAt(delayed).empty());

    Accounts().SignOut();
    Controls().WithholdsUserDocument = true;
    const std::string withheld = "Users/" + SignInAnonymously();
    Advance(20);
    EXPECT_TRUE(FieldsAt(withheld).empty());
    Restart();
    // The withheld document is expected once the next start has checked its dependencies, so a
    // user does not stay without one for good.
    Await(Get<IBackendReadiness>().CheckDependencies());
    EXPECT_FALSE(FieldsAt(withheld).empty());
}

TEST_F(AccountTest, LinkingKeepsTheUserAndOnlyTheRightPasswordLeadsBack) {
    const IAccounts::User user = Await(Accounts().SignInAnonymously());
    Documents().Merge("Users/" + user->UserId, {{"Progress", 3}});
    int changes = 0;
    Accounts().StateChanged.Add(this, [&] { ++changes; });
    // Linking returns the very same user and raises no state change, since nobody signed in or
    // out.
    EXPECT_EQ(Await(Accounts().Link(Parent)), user);
    EXPECT_EQ(changes, 0);
    Accounts().SignOut();
    // The sign-out is reported on a frame, so one has to pass before the count.
    Step();
    EXPECT_EQ(changes, 1);

    Restart();
    EXPECT_FALSE(Contains(ReadFromDisk("backend.db"), Parent.Password));
    // This is the prefix of an encoded Argon2id hash, the form in which the password is stored.
    EXPECT_TRUE(Contains(ReadFromDisk("backend.db"), "$argon2id$"));
    // A wrong password, an empty one and an unknown address all give the same fault, so the answer
    // does not tell whether an address is registered.
    for (const EmailCredential& wrong :
         {EmailCredential{Parent.Email, "wrong"}, {Parent.Email, ""}, {"who@example.org", Parent.Password}}) {
        EXPECT_EQ(FaultOf(Accounts().SignIn(wrong)), "InvalidCredential");
    }
    EXPECT_EQ(Accounts().CurrentUser(), nullptr);
    EXPECT_EQ(Await(Accounts().SignIn(Parent))->UserId, user->UserId);
    EXPECT_TRUE(FieldsAt("Users/" + user->UserId).contains("Progress"));
}

TEST_F(AccountTest, ATakenAddressFaultsWithCode8AndLeavesNothingBehind) {
    EXPECT_EQ(FaultOf(Accounts().Link(Parent)), "Unauthenticated");
    Await(Accounts().CreateUser(Parent));
    const std::string anonymous = SignInAnonymously();
    // The name is looked up from the number, so the test holds the number 8 fixed and not the name
    // that goes with it.
    const std::string_view code8 = EnumName(static_cast<BackendErrorCode>(8));
    // The address differs only in case and still counts as taken.
    EXPECT_EQ(FaultOf(Accounts().Link(EmailCredential{"PARENT@example.org", "another"})), code8);
    EXPECT_EQ(FaultOf(Accounts().CreateUser(Parent)), code8);
    EXPECT_EQ(Accounts().CurrentUser()->UserId, anonymous);
    // One document belongs to the parent and one to the anonymous user; the refused calls added
    // none.
    EXPECT_EQ(Await(Documents().GetAll("Users")).size(), 2u);
    EXPECT_THAT(Await(Accounts().SignInMethods(Parent.Email)), ElementsAre("password"));
}

TEST_F(AccountTest, ASignInThatIsCancelledOrMeetsAFullDiskChangesNothing) {
    Controls()[BackendCall::Account].Outcome = CallOutcome::Cancel;
    const Task<> cancelled = Accounts().SignInAnonymously();
    Step(3);
    EXPECT_TRUE(cancelled.IsCancelled());

    // The outcome stays as set, so it is put back before the disk is made to fail. Otherwise the
    // next sign-in would be cancelled before it could meet the failing write.
    Controls()[BackendCall::Account].Outcome = CallOutcome::Succeed;
    Get<WriteFaults>().FailOne();
    EXPECT_EQ(FaultOf(Accounts().SignInAnonymously()), "Internal");
    EXPECT_EQ(Accounts().CurrentUser(), nullptr);
    // The restart shows that the failed write left no half-made user on the disk either.
    Restart();
    EXPECT_EQ(Accounts().CurrentUser(), nullptr);
    EXPECT_THAT(Await(Documents().GetAll("Users")), IsEmpty());
}

TEST_F(AccountTest, OnlyTokensFromThePickersAreBelieved) {
    // Without a script the picker has no account to offer. It throws its own error, not a backend
    // fault.
    EXPECT_THROW(Await(Get<IGoogleSignIn>().SignIn({})), AccountPickerError);
    EXPECT_EQ(FaultOf(Accounts().SignIn(GoogleCredential{"forged"})), "InvalidCredential");
    Get<LocalGoogleSignIn>().Script = {"grace@example.org", "Grace"};
    EXPECT_EQ(Await(Get<IGoogleSignIn>().SignIn({.RequestEmail = true})).Email, "grace@example.org");
    const std::string googleToken = Await(Get<IGoogleSignIn>().SignInSilently({.RequestIdToken = true})).IdToken;
    const IAccounts::User user = Await(Accounts().SignInAnonymously());
    Await(Accounts().Link(GoogleCredential{googleToken}));
    // The user was fetched before linking, so the name has to appear on the same object.
    EXPECT_EQ(user->DisplayName, "Grace");

    const std::string hashedNonce = Crypto::Sha256Hex("nonce");
    const std::string appleToken = PickAppleAccount(hashedNonce);
    // The token holds the hash and the credential the plain nonce. "other" does not hash to the
    // same value, so a genuine token is refused as well.
    EXPECT_EQ(FaultOf(Accounts().SignIn(AppleCredential{appleToken, "other"})), "InvalidCredential");
    EXPECT_EQ(FaultOf(Accounts().SignInWithCustomToken(googleToken)), "InvalidCredential");
    const std::string appleUserId = Await(Accounts().SignIn(AppleCredential{appleToken, "nonce"}))->UserId;
    // The Apple sign-in in between led to an account of its own; the Google token still leads back
    // to the user it was linked to.
    EXPECT_EQ(Await(Accounts().SignIn(GoogleCredential{googleToken}))->UserId, user->UserId);

    // Unlike the sign-in above, this function expects the nonce already hashed. A wrong one comes
    // back as a normal result of type "error" and not as a fault.
    const auto exchange = [&](const std::string& nonce) {
        const DocumentMap payload = {{"idToken", appleToken}, {"nonce", nonce}};
        return Await(Call("GetCustomAuthToken", {{"payload", payload}, {"vendor", "apple"}}))->ToJson();
    };
    EXPECT_EQ(exchange("other")["type"], "error");
    EXPECT_EQ(Await(Accounts().SignInWithCustomToken(exchange(hashedNonce)["token"]))->UserId, appleUserId);
}

TEST_F(AccountTest, FunctionsChangeOnlyTheSignedInUser) {
    const std::string other = Await(Accounts().CreateUser(Parent))->UserId;
    const std::string userId = SignInAnonymously();
    Await(Call("UpdateUserLocationDataWithGoogle"));
    EXPECT_TRUE(Await(Call("SaveReferralRewards", {{"userId", userId}, {"referrerId", "r"}}))->As<bool>());
    const Json user = Get<DocumentTable>().Describe("Users/" + userId);
    EXPECT_EQ(user["UserGeoData"], ParseJson(R"({"City": "New York", "Country": "US",
        "FullCountryName": "United States", "TimeZone": "America/New_York"})"));
    EXPECT_EQ(user["ReferralInfo"],
              ParseJson(R"({"RefereeProcessed": true, "ReferralRewardsApplied": 0, "ReferralRewardsEarned": 0})"));

    // Both users get a nested document, to show that a deletion reaches below the user's own
    // document and stops at that user.
    for (const std::string& id : {userId, other}) {
        Documents().Set("Users/" + id + "/RunHistory/1", {{"n", 1}});
    }
    EXPECT_EQ(FaultOf(Call("Unknown")), "NotFound");
    EXPECT_EQ(FaultOf(Call("ConsoleHelper", {{"task", "delete"}, {"userId", other}})), "PermissionDenied");
    // A task the helper does not know gives false, while another user's id gives a fault.
    EXPECT_FALSE(Await(Call("ConsoleHelper", {{"task", "other"}, {"userId", userId}}))->As<bool>());
    EXPECT_TRUE(Await(Call("ConsoleHelper", {{"task", "delete"}, {"userId", userId}}))->As<bool>());
    Restart();
    EXPECT_EQ(Accounts().CurrentUser(), nullptr);
    EXPECT_TRUE(FieldsAt("Users/" + userId).empty());
    EXPECT_TRUE(FieldsAt("Users/" + userId + "/RunHistory/1").empty());
    EXPECT_FALSE(FieldsAt("Users/" + other + "/RunHistory/1").empty());
}

TEST_F(BackendTest, ActivatedRemoteValuesLieOverTheDefaultsAndOutlastARestart) {
    const RemoteValueMap defaults = {{"are_microgames_enabled", {"false"}}, {"review_cool_off_time", {"24"}}};
    Await(Get<IRemoteValues>().SetDefaults(defaults));
    Controls()[BackendCall::Fetch].DelaySeconds = 7;
    // The fetch takes 7 seconds, so a limit of 6 runs out and must leave the defaults untouched,
    // while 8 is enough.
    EXPECT_EQ(FaultOf(Get<IRemoteValues>().FetchAndActivate(6)), "Unavailable");
    EXPECT_TRUE(Get<IRemoteValues>().AllValues() == defaults);
    Await(Get<IRemoteValues>().FetchAndActivate(8));

    Restart();
    // The defaults are set again after the restart, and the values activated earlier must still
    // win: the microgames default is "false" but reads true. The cool-off time was not overridden
    // and keeps its 24.
    Await(Get<IRemoteValues>().SetDefaults(defaults));
    const RemoteValueMap values = Get<IRemoteValues>().AllValues();
    EXPECT_TRUE(values.at("are_microgames_enabled").AsBoolean());
    EXPECT_FALSE(values.at("is_review_enabled").AsBoolean());
    EXPECT_EQ(values.at("review_cool_off_time").AsInteger(), 24);
    EXPECT_FALSE(values.contains("show_menu_on_first_run"));
}

TEST_F(BackendTest, LinksAndMessagesArriveOnALaterFrame) {
    std::vector<std::string> received;
    Get<IDynamicLinks>().LinkReceived.Add(this, [&](const std::string& url) { received.push_back(url); });
    Get<IMessaging>().TokenReceived.Add(this, [&] { received.emplace_back("token"); });
    Get<IMessaging>().MessageReceived.Add(this, [&](const PushMessage& message) { received.push_back(message.From); });
    // Nobody has subscribed yet, so this message is dropped and never shows up in the list below.
    Await(Get<EmbeddedMessaging>().Receive({.From = "too early"}));
    Get<EmbeddedLinks>().Receive("link");
    Get<IMessaging>().Subscribe();
    // A second subscription must not bring a second token.
    Get<IMessaging>().Subscribe();
    Get<EmbeddedMessaging>().Receive({.From = "sender"});
    // Nothing may arrive inside the call that caused it; the listeners hear of it, in order, only
    // as frames pass.
    EXPECT_THAT(received, IsEmpty());
    Step(2);
    EXPECT_THAT(received, ElementsAre("link", "token", "sender"));

    const LinkComponents components{.Link = "https://a.invalid/long", .DomainPrefix = "https://a.invalid/ref"};
    EXPECT_TRUE(Await(Get<IDynamicLinks>().CreateShortLink(components)).Url.starts_with("https://a.invalid/ref/"));
    Get<NetworkSwitch>().GoOffline();
    EXPECT_EQ(FaultOf(Get<IDynamicLinks>().CreateShortLink(components)), "Unavailable");
}

} // namespace
} // namespace Brindle
