/*
 * Scripted playthroughs that drive the running app through its shared pause, end-game and sign-in
 * screens. Run plays tap and wait commands, while AppService reaches into the persistent scene's
 * services to trigger what no tap in the script can, and the results are read from reported lines
 * or visible text.
 */
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiInspection.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Playthrough.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle {
namespace {

using SharedScreensTest = Playthrough;

template <class T>
T& AppService() {
    return Scenes().Persistent().Services().Resolve<T>();
}

// Gives the first visible text that ends in "_l1", or an empty string when there is none, so
// comparing with "" checks that no label shows.
std::string VersionLabel() {
    for (const VisibleText& text : ListVisibleTexts()) {
        if (text.Text.ends_with("_l1")) {
            return text.Text;
        }
    }
    return {};
}

TEST_F(SharedScreensTest, TheAppHasAllThatItsScreensAskForLate) {
    Run("scene ui_kit\nwait 3");
    AppService<IPauseComponent>().SetPauseButtonActive(true, PauseButtonPosition::Left);
    AppService<IPauseComponent>().SetStraightExit(true);
    Run("tap PauseLeft\nwait 1\ntap PauseHelp\nwait 1\ntap SupportClose\nwait 1\ntap PauseHome");
    AppService<IEndGameComponent>().Show(nullptr, 2, 7);
    Run("wait 4\ntap EndHome");
    EXPECT_EQ(Lines("analytics", "endgame_launched").size(), 1u);
    EXPECT_EQ(Lines("bus", "endgame_home_tapped").size(), 1u);
}

TEST_F(SharedScreensTest, TheVersionLabelShowsOnlyWhileSomeoneIsSignedIn) {
    Run("scene ui_kit\nwait 3");
    auto& signIn = AppService<FirebaseAuthController>();
    signIn.Authorize(AuthenticationOptions::Anonymous);
    Run("wait 3");
    ASSERT_TRUE(signIn.CurrentUser());
    // The label starts with the first five characters of the user id, then any five characters
    // between underscores and "l1".
    EXPECT_THAT(VersionLabel(), testing::MatchesRegex(signIn.CurrentUser()->UserId.substr(0, 5) + "_.{5}_l1"));

    signIn.SignOut();
    Run("wait 1");
    EXPECT_EQ(VersionLabel(), "");
}

} // namespace
} // namespace Brindle
