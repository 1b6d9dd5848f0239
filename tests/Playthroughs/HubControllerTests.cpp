#include "Drive/Onboard.h"
#include "Engine/Core/EventBus.h"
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
    template <class T>
    T& Get() {
        return App().Services().Resolve<T>();
    }
    bool IsLoaderUp() { return Get<AsyncOperationViewControllerScript>().IsLocked(); }
    bool IsNoInternetViewUp() { return Get<NoInternetViewScript>().IsPopupShown(); }
    Hub::SignInScreenScript* SignInScreen() { return App().FindScript<Hub::SignInScreenScript>(); }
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
    App().Wait(2);
    EXPECT_FALSE(IsLoaderUp()) << "the loader would hide the sign-in screen";
}

} // namespace
} // namespace Brindle
