/*
 * Checks the two screens a new child meets: the onboarding slides with their question about
 * notifications, and the choice of an avatar. The fixture builds both in one scene and counts how
 * often each reports that it is finished. Tests tap through them as soon as the buttons can be
 * reached, then compare the saved user data and the logged events. The recorded system decides
 * whether notifications are allowed, so it must be set before the slides are initialized.
 */
#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/UiInspection.h"
#include "Hub/FirstRun/GenderSelectionScreenScript.h"
#include "Hub/FirstRun/OnboardingGroupDisplayerScript.h"
#include "Hub/ShellTest.h"
#include "Platform/Device/RecordedSystem.h"

namespace Brindle::Hub {
namespace {

using testing::ElementsAre;

class FirstRunScreensTest : public ShellTest {
protected:
    FirstRunScreensTest() { Open(); }

    // Builds both screens anew and points the accessors at them, with listeners on the new
    // scripts. The counters carry on, so a test that opens the screens again has to reset them
    // itself.
    void Open() {
        LoadScene([this](Scene& scene) {
            _slides = &AddOnboarding(scene.Root());
            _avatar = &AddAvatarScreen(scene.Root());
        });
        Slides().OnOnboardingComplete.Add(this, [this] { ++Completions; });
        Avatar().OnDoneButtonClick.Add(this, [this] { ++Confirmations; });
    }

    OnboardingGroupDisplayerScript& Slides() { return *_slides; }
    static AudioSource& Narrator() {
        return *Scenes().Active()->Root().Find("Onboarding")->GetComponent<AudioSource>();
    }
    GenderSelectionScreenScript& Avatar() { return *_avatar; }

    // Reads the first parameter of the latest "onboarding_shown" event. At least one must have
    // been logged, so the slides have to be initialized before this is called.
    int StepsShown() { return std::get<int>(Logged("onboarding_shown").back().front().Value()); }
    // Gives the button up to 5 seconds to appear and become reachable, since the screens move
    // between pages. A failure here ends just this helper, and the calling test goes on.
    void TapWhenReachable(std::string_view name) {
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                const auto found = FindTappable(name);
                return found && found->State == TapState::Reachable;
            },
            5))
            << name;
        Tap(name);
    }

    int Completions = 0;
    int Confirmations = 0;

private:
    OnboardingGroupDisplayerScript* _slides = nullptr;
    GenderSelectionScreenScript* _avatar = nullptr;
};

TEST_F(FirstRunScreensTest, TheSlidesEndWithTheQuestionAboutNotificationsUnlessTheyAreAllowed) {
    for (const bool isAllowed : {true, false}) {
        SCOPED_TRACE(isAllowed);
        Get<RecordedSystem>().AllowsNotifications = isAllowed;
        // The first pass leaves the onboarding marked as complete, so the mark is taken back
        // before the slides are opened again.
        Saved().SetOnboardingIsComplete(false);
        Completions = 0;
        Open();
        Slides().Initialize();
        // Four steps are reported in both passes, three slides and the question, even when the
        // question is then passed over because notifications are already allowed.
        EXPECT_EQ(StepsShown(), 4);
        for (int page = 0; page < 3; ++page) {
            EXPECT_THAT(Narrator().Clip().Name(), testing::EndsWith("slide_" + std::to_string(page)));
            EXPECT_TRUE(Narrator().IsPlaying());
            TapWhenReachable("Buttons/next");
        }
        if (!isAllowed) {
            TapWhenReachable("Buttons/skip_notifications");
        }
        Step(30);
        EXPECT_EQ(Completions, 1);
        EXPECT_FALSE(Slides().IsShown());
        EXPECT_FALSE(Narrator().IsPlaying());
        EXPECT_TRUE(Saved().OnboardingIsComplete());
        // The two passes look for different events, so each count is 1 although the log is not
        // cleared in between.
        EXPECT_EQ(Logged(isAllowed ? "notification_permission_granted" : "notifications_permission_skipped").size(),
                  1u);
    }
}

TEST_F(FirstRunScreensTest, AfterAllowTheSystemsAnswerFromItsSettingsPageIsLogged) {
    for (const bool isAllowedOnThePage : {true, false}) {
        SCOPED_TRACE(isAllowedOnThePage);
        Get<RecordedSystem>().AllowsNotifications = false;
        Saved().SetOnboardingIsComplete(false);
        // Both passes write to the same log, so the counts are taken first and only the growth is
        // compared.
        const size_t granted = Logged("notification_permission_granted").size();
        const size_t declined = Logged("notification_permission _declined").size();
        Open();
        Slides().Initialize();
        for (int page = 0; page < 3; ++page) {
            TapWhenReachable("Buttons/next");
        }
        TapWhenReachable("Buttons/allow_notifications");
        // Changed after the tap and before the next step, as if the user had flipped the setting
        // on the system's page. The slides must log this later answer and not the one from before.
        Get<RecordedSystem>().AllowsNotifications = isAllowedOnThePage;
        Step(30);
        EXPECT_EQ(Logged("notification_permission_granted").size() - granted, isAllowedOnThePage ? 1u : 0u);
        EXPECT_EQ(Logged("notification_permission _declined").size() - declined, isAllowedOnThePage ? 0u : 1u);
    }
}

TEST_F(FirstRunScreensTest, RemoteSlidesReplaceTheBuiltInOnesUnlessTheyAreBroken) {
    const std::pair<const char*, int> cases[] = {
        {R"({"Pages": [{"Header": "One"}, {"Header": "Two"}, {"Header": "Three"}]})", 3},
        {"", 4},
        {"{ not a slide", 4},
        {R"({"Pages": []})", 4},
    };
    // Taken by reference, so the texts written in the loop reach the configuration that the slides
    // read.
    auto& config = Get<ABTestingController>().GetConfig<OnboardingConfigScriptableObject>();
    ASSERT_TRUE(Get<ABTestingController>().WasConfigLoaded<OnboardingConfigScriptableObject>());
    // Three remote pages give exactly 3 steps. Text that cannot be parsed and a list without pages
    // both fall back to the 4 built-in steps.
    for (const auto& [json, pages] : cases) {
        SCOPED_TRACE(json);
        config.Data.Json = json;
        Slides().Initialize();
        EXPECT_EQ(StepsShown(), pages);
    }
    TakeFailures();
}

TEST_F(FirstRunScreensTest, DoneConfirmsTheGirlUnlessTheBoyWasChosen) {
    // The case without a tap comes first, before any avatar has been chosen, so it shows the
    // default. The last case shows that a later tap overrules an earlier one.
    const std::pair<std::vector<const char*>, CharacterTypes> cases[] = {
        {{}, CharacterTypes::Female},
        {{"Boy"}, CharacterTypes::Male},
        {{"Boy", "Girl"}, CharacterTypes::Female},
    };
    for (const auto& [taps, gender] : cases) {
        SCOPED_TRACE(taps.size());
        Confirmations = 0;
        Avatar().Show();
        for (const char* name : taps) {
            TapWhenReachable(name);
        }
        TapWhenReachable("Screen/Done");
        // The second tap must not confirm again, so the count stays at 1.
        Tap("Screen/Done");
        EXPECT_EQ(Confirmations, 1);
        EXPECT_EQ(Saved().Gender(), gender);
        // The screen saves the gender but leaves the confirmed flag alone. Setting that is up to
        // whoever listens to the done button.
        EXPECT_FALSE(Saved().GenderIsConfirmed());
        Avatar().Hide();
    }
    EXPECT_EQ(Logged("gender_screen_shown").size(), 0u) << "the hub's analytics script logs it, not the screen";
}

} // namespace
} // namespace Brindle::Hub
