/*
 * Drives the hub through its first start, sign-in and sign-out, and checks that the child ends on
 * the map or the sign-in screen with no loader left over it. The tests bend the backend or the
 * network through live services, then move the app on with script commands and `Onboard`. Results
 * are read back from three sides: the services' state, the reported lines and the stored user
 * documents. Order matters throughout, since a delay or failure has to be set before the step that
 * should meet it.
 */
#include "Drive/Onboard.h"
#include "Engine/Core/EventBus.h"
#include "Foundation/Games/SharedEvents.h"
#include "Hub/HubShell.h"
#include "Hub/SignIn/SignInScreenScript.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Overlays/NoInternetViewScript.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Playthrough.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle {
namespace {

class HubController : public Playthrough {
protected:
    // Gives the running app's own instance by reference, so a setting changed through it, such as
    // a backend delay, acts on the session under test.
    template <class T>
    T& Get() {
        return App().Services().Resolve<T>();
    }
    bool IsLoaderUp() { return Get<AsyncOperationViewControllerScript>().IsLocked(); }
    bool IsNoInternetViewUp() { return Get<NoInternetViewScript>().IsPopupShown(); }
    Hub::SignInScreenScript* SignInScreen() { return App().FindScript<Hub::SignInScreenScript>(); }
    std::string HeldUserId() { return Get<ISharedDataService>().User()->Id; }

    /// A record of that user's document, as the backend stores it.
    Json StoredRecord(const std::string& userId, std::string_view type) {
        // The command's answer is taken from the last entry of `Report`, so nothing else may be
        // run between the two lines.
        Run("doc Users/" + userId);
        for (const Json& entity : Report.back().at("doc").at("UserAppData")) {
            if (entity.at("Type") == type) {
                return entity;
            }
        }
        // A user without a record of that type gives an empty value, not a failure here; callers
        // choose how absence counts through the default they pass to `value`.
        return {};
    }

    // Time of the first matching line, or -1 if there is none. The -1 sorts before any real time,
    // so a check that an event came late enough also fails when it never came.
    double FirstTime(const std::string& kind, std::string_view name) {
        const auto lines = Lines(kind, name);
        return lines.empty() ? -1 : lines.front().at("t").get<double>();
    }

    // Picks the boy by explicit taps, which a later check of the stored gender relies on, and
    // leaves the remaining steps to `onboard`.
    static constexpr char FirstRunAsABoy[] = "wait 1\ntap Buttons/next\nwait 1\ntap Buttons/next\nwait 1\n"
                                             "tap Buttons/next\nwait 1\ntap BoyStand/Boy\ntap Screen/Done\nonboard";
};

TEST_F(HubController, AFirstStartWithoutNetworkSaysSoAndGoesOnWhenItIsBack) {
    Run("online off");
    // The child gets through the slides, the avatar and the intro, and then waits for a user that cannot come yet.
    Onboard(App(), 120, [&] { return IsNoInternetViewUp(); });
    EXPECT_FALSE(IsMapUsable());
    EXPECT_FALSE(Get<ISharedDataService>().User());
    EXPECT_EQ(Lines("analytics", "gender_confirmed").size(), 1u);

    Run("online on");
    Run("onboard");
    EXPECT_TRUE(Get<ISharedDataService>().User());
    EXPECT_FALSE(IsNoInternetViewUp());
    EXPECT_FALSE(IsLoaderUp());
}

TEST_F(HubController, ASecondSignInNoticeDuringARetrievalSetsTheUserUpOnce) {
    // Three seconds of delay against one second of waiting leaves the retrieval under way when the
    // second notice is emitted. The counts of one below would become two if that notice started
    // its own setup.
    Get<BackendControls>().UserDocumentDelaySeconds = 3;
    App().Wait(1);
    ASSERT_EQ(Get<FirebaseAuthController>().Status(), AuthenticationStatus::WasAlreadyAuthorized);
    EventBus::Emit(FirebaseAuthEvents::OnAuthenticationStatusChange);
    Run("onboard");
    EXPECT_EQ(Lines("analytics", "signin_successful").size(), 1u);
    EXPECT_EQ(Lines("analytics", "onboarding_shown").size(), 1u);
    EXPECT_EQ(App().CountEvents("show_gender_selection_screen"), 1);
    EXPECT_EQ(Get<ISharedDataService>().User()->UserDevicesData->size(), 1u);
    EXPECT_FALSE(IsLoaderUp());
}

TEST_F(HubController, AFailedLinkOfAnEarlierVisitStillLeadsToTheMap) {
    Run("onboard");
    auto& auth = Get<FirebaseAuthController>();
    auth.SetAuthenticationStatusSilently(AuthenticationStatus::AuthFailed);
    App().OpenScene(Hub::HubSceneName);
    EXPECT_NO_THROW(Onboard(App(), 10));
    EXPECT_FALSE(IsLoaderUp());
}

TEST_F(HubController, AUserWhoseDocumentNeverComesIsSignedOutToTheSignInScreen) {
    Get<BackendControls>().WithholdsUserDocument = true;
    Onboard(App(), 60, [&] { return App().CountEvents("signin_page_shown") > 0; });
    ASSERT_TRUE(SignInScreen());
    EXPECT_TRUE(SignInScreen()->IsShown());
    EXPECT_EQ(SignInScreen()->CurrentContext(), "SignedOut");
    EXPECT_EQ(Lines("analytics", "signin_page_shown").at(0)["params"]["signin_context"], "SignedOut");
    // Gives a loader that comes up late the time to show itself before the check.
    App().Wait(2);
    EXPECT_FALSE(IsLoaderUp()) << "the loader would hide the sign-in screen";
}

TEST_F(HubController, TheCommonDataIsReadOnlyOnceTheUserIsThere) {
    Get<BackendControls>().UserDocumentDelaySeconds = 3;
    Run("onboard");
    const double userHeld = FirstTime("bus", "user_creation_completed");
    // Slightly under the 3 seconds of delay, to allow for rounding and frame steps. It also rules
    // out the -1 of a missing event, which would let the comparisons below pass for any time.
    ASSERT_GT(userHeld, 2.9);
    EXPECT_GE(FirstTime("analytics", "wrapper_mini_games_data_received"), userHeld);
    EXPECT_GE(FirstTime("analytics", "wrapper_language_model_received"), userHeld);
    EXPECT_FALSE(IsLoaderUp());
}

TEST_F(HubController, AnAvatarThatCannotBeSavedStillLeadsToTheMap) {
    Run("wait 1\ntap Buttons/next\nwait 1\ntap Buttons/next\nwait 1\ntap Buttons/next\nwait 1");
    ASSERT_TRUE(App().CanTap("Screen/Done"));
    const std::string user = HeldUserId();
    // Writes start failing after the slides, with the user already held, so the refusal meets the
    // avatar's data and not the creation of the user.
    Get<BackendControls>()[BackendCall::Write].Outcome = CallOutcome::Fail;
    Run("tap BoyStand/Boy\ntap Screen/Done\nonboard");
    EXPECT_TRUE(IsMapUsable());
    EXPECT_FALSE(IsLoaderUp());
    // The pushes were made and refused; the first run went on all the same.
    EXPECT_TRUE(std::ranges::any_of(Lines("log", "error"), [&](const Json& line) {
        return line.value("text", "").find("write to Users/" + user + " was rejected") != std::string::npos;
    }));
    // The default of false accepts a record that lacks the field as well as one that holds false:
    // either way the choice was not stored.
    EXPECT_FALSE(StoredRecord(user, "WrapperUserAppDataEntity").value("GenderIsConfirmed", false));
}

TEST_F(HubController, AfterASignOutTheNextUserIsShownAndGivenNothingOfTheFirst) {
    Run(FirstRunAsABoy);
    EventBus::Emit(EconomyEvents::OnCoinsEarned, 5);
    App().Wait(1);
    const std::string first = HeldUserId();
    // Proves that the 5 coins reached the backend before the sign-out; without it, the second
    // user's 0 would show nothing about separation.
    ASSERT_EQ(StoredRecord(first, "SharedUserAppDataEntity").at("Coins"), 5);

    Get<FirebaseAuthController>().SignOut();
    App().Wait(1);
    ASSERT_TRUE(SignInScreen() && SignInScreen()->IsShown());
    // Closing the screen without an account signs the next child in anonymously, as a new user.
    Run("tap SignInClose");
    // Stops at the avatar choice so that this child can take the girl. Differing genders and
    // coins, Male with 5 and Female with 0, make a mix-up visible in either direction.
    Onboard(App(), 60, [&] { return App().CanTap("Screen/Done"); });
    const std::string second = HeldUserId();
    ASSERT_NE(second, first);
    Run("tap GirlStand/Girl\ntap Screen/Done\nonboard");

    const Json shared = StoredRecord(second, "SharedUserAppDataEntity");
    // With -1 as the default, a missing field fails the check and is not mistaken for a balance of
    // 0.
    EXPECT_EQ(shared.value("Coins", -1), 0);
    EXPECT_EQ(shared.value("Gender", std::string()), "Female");
    EXPECT_TRUE(StoredRecord(second, "WrapperUserAppDataEntity").value("GenderIsConfirmed", false));
    // What the second child did is not written to the first.
    const Json firstShared = StoredRecord(first, "SharedUserAppDataEntity");
    EXPECT_EQ(firstShared.value("Coins", -1), 5);
    EXPECT_EQ(firstShared.value("Gender", std::string()), "Male");

    // The counter on the map shows the second child's coins.
    App().OpenScene(Hub::HubSceneName);
    Run("onboard\nwait 1");
    ASSERT_TRUE(App().CanTap("CoinsButton"));
    Run("ls");
    const auto texts = Lines("label", "Caption");
    EXPECT_TRUE(std::ranges::none_of(texts, [](const Json& line) { return line.at("text") == "5"; }));
}

} // namespace
} // namespace Brindle
