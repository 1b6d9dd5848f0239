/*
 * Plays the launch events of the wrapper scene over the event bus and checks what the analytics
 * script logs for them. Request, culprit and launch events must come in that order, since the
 * launch entry is built from what was heard before it. The last part follows the launch source
 * through ApplicationStatesTracker.
 */
#include "Hub/Controller/WrapperCityAnalyticsScript.h"
#include "Hub/ShellTest.h"
#include "Services/Analytics/ApplicationStatesTracker.h"

namespace Brindle::Hub {
namespace {

using testing::ElementsAre;

class WrapperCityAnalyticsTest : public ShellTest {
protected:
    WrapperCityAnalyticsTest() {
        LoadScene([](Scene& scene) { scene.CreateScript<WrapperCityAnalyticsScript>("WrapperCityAnalytics"); });
    }
};

TEST_F(WrapperCityAnalyticsTest, ALaunchReportsTheTimeSinceTheRequestAndWhatHeldItUp) {
    // This second passes before the request, so the expected 2000 ms show that timing starts at
    // the request and not with the scene.
    Advance(1);
    EventBus::Emit("wrapper_scene_requested");
    EventBus::Emit("loader_culprit_registered", std::string("RetrieveUserData"));
    EventBus::Emit("loader_culprit_registered", std::string("LoadCommonData"));
    Advance(2);
    EventBus::Emit("wrapper_launched");
    EventBus::Emit("wrapper_launched");
    const auto launches = Logged("wrapper_launched");
    ASSERT_EQ(launches.size(), 1u) << "a second launch without a new request says nothing";
    EXPECT_NEAR(std::get<int>(launches[0][0].Value()), 2000, 40);
    EXPECT_THAT(EventParameters(launches[0].begin() + 1, launches[0].end()),
                ElementsAre(EventParameter("loader_culprits", "RetrieveUserData,LoadCommonData"),
                            EventParameter("loader_last_culprit", "LoadCommonData"),
                            EventParameter("source", "app_start")));

    // After the sign-in page, the next launch names it as the source, and the one after names the app's start.
    EventBus::Emit("signin_page_shown", std::string("SignedOut"));
    EventBus::Emit("wrapper_sign_in_btn_pressed");
    EventBus::Emit("wrapper_launched");
    // Index 3 is the source, after the time and the two culprit fields; the first launch had
    // app_start here, so a match also proves a new entry.
    EXPECT_EQ(Logged("wrapper_launched").back()[3], EventParameter("source", "signup_screen"));
    EXPECT_EQ(Get<ApplicationStatesTracker>().LastState(), "app_start");
    EXPECT_THAT(Logged("signin_page_shown"), ElementsAre(EventParameters{{"signin_context", "SignedOut"}}));
}

} // namespace
} // namespace Brindle::Hub
