/*
 * Follows a new child from the first start to the map, and checks what the app keeps when it is
 * started again, killed half way or given a new hub. The onboarding run does the tapping; the
 * tests then read the report's analytics lines, the event counts and the services themselves.
 * Tests about restarts depend on the data folder, which has to stay the same between two starts.
 * The last two tests look at the wiring behind the map: the download queue and the service
 * bindings.
 */
#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Drive/Onboard.h"
#include "Engine/Core/EventBus.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Hub/Controller/AsyncOperationWatcher.h"
#include "Hub/Controller/RemoteDataCacheController.h"
#include "Hub/Controller/WrapperCityControllerScript.h"
#include "Hub/HubShell.h"
#include "Hub/Launch/IMiniGameDataCache.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"
#include "Playthrough.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle {
namespace {

using FirstRun = Playthrough;

/// Who the app holds: the same after a restart means nothing was lost.
struct Child {
    std::string UserId;
    CharacterTypes Gender;
    int Coins;
    bool IsMusicOn;

    // Compares member by member, so a field added here also enters the restart check.
    bool operator==(const Child&) const = default;
};

// A missing user is recorded as a failure but does not stop the function, so the id falls back to
// an empty text instead of reading through a null pointer.
Child HeldChild(Driver& app) {
    const UserPtr user = app.Services().Resolve<ISharedDataService>().User();
    EXPECT_TRUE(user);
    return {user ? user->Id : "", app.Services().Resolve<ISharedUserAppDataService>().Gender(),
            app.Services().Resolve<ISharedUserAppDataService>().Coins(),
            app.Services().Resolve<ISettingsUserAppDataService>().BackgroundMusicEnabled()};
}

TEST_F(FirstRun, PlaysToTheMapOnceAndThenGoesStraightThere) {
    Run("onboard");
    EXPECT_EQ(Lines("analytics", "onboarding_shown").size(), 1u);
    EXPECT_EQ(Lines("analytics", "gender_confirmed").at(0)["params"]["new_model_type"], "Female");
    EXPECT_EQ(Lines("analytics", "signin_successful").at(0)["params"]["is_new_user"], true);
    EXPECT_EQ(App().CountEvents("wrapper_cutscene_started"), 1);
    const Child child = HeldChild(App());
    EXPECT_EQ(child.Gender, CharacterTypes::Female);

    auto& settings = App().Services().Resolve<ISettingsUserAppDataService>();
    settings.SetBackgroundMusicEnabled(false);
    // The change has to be pushed before the restart below; otherwise the second start could read
    // the old setting. ASSERT ends the test here if the push takes longer than 5 s.
    const Task<> push = settings.PushChanges();
    ASSERT_TRUE(App().TryWaitUntil([&] { return push.IsDone(); }, 5));
    const Child changed = HeldChild(App());

    // The lines of the first start would otherwise still be found by the checks for emptiness
    // below.
    Report.clear();
    Start();
    Run("onboard");
    EXPECT_TRUE(Lines("analytics", "onboarding_shown").empty());
    EXPECT_TRUE(Lines("analytics", "gender_screen_shown").empty());
    EXPECT_TRUE(Lines("analytics", "signin_successful").at(0)["params"]["is_new_user"] == false);
    // The whole child is compared with the one held after the setting was changed, and its id with
    // the one from the very first start.
    EXPECT_EQ(HeldChild(App()), changed);
    EXPECT_EQ(changed.UserId, child.UserId);
}

TEST_F(FirstRun, AFirstStartKilledAtAnyStepStillEndsOnTheMap) {
    for (const char* step : {"onboarding_shown", "show_gender_selection_screen", "gender_confirmed",
                             "wrapper_cutscene_started", "user_creation_completed"}) {
        SCOPED_TRACE(step);
        // Both drivers of a step use this one folder, so the second finds on disk what the first
        // had written. The inner block destroys the first driver before the second opens the data.
        const TemporaryFolder data;
        bool wereSlidesClosed = false;
        {
            Driver killed({.DataFolder = data.Path() / "data", .Output = [](const Json&) {}});
            // The child answers by touch until the step comes, and the process ends there, without a quit.
            ASSERT_NO_THROW(Onboard(killed, 180, [&] { return killed.CountEvents(step) > 0; }));
            // Read while the killed driver still exists. If the run stopped before the gender
            // screen was called for, the slides are expected once more; if it stopped later, they
            // are expected zero times.
            wereSlidesClosed = killed.CountEvents("show_gender_selection_screen") > 0;
        }
        Driver again({.DataFolder = data.Path() / "data", .Output = [](const Json&) {}});
        ASSERT_NO_THROW(Onboard(again));
        EXPECT_TRUE(IsMapUsable());
        EXPECT_TRUE(again.Services().Resolve<ISharedDataService>().User());
        // Slides that were closed once never come back.
        EXPECT_EQ(again.CountEvents("onboarding_shown"), wereSlidesClosed ? 0 : 1);
        again.Quit();
    }
}

TEST_F(FirstRun, WhenAUserIsSetUpTheHubQueuesEveryGamesContent) {
    Run("onboard");
    const auto& games = App().Services().Resolve<WrapperMiniGamesDatabaseScriptableObject>().MiniGames;
    std::vector<ContentLabels> reported;
    // Declared after the vector, this scope ends before it, so the listener does not outlast the
    // list it writes to.
    const Scope listening(AppLifetime());
    App().Services().Resolve<IAssetsDownloader>().OnContentDownloaded.Add(
        listening, [&](const ContentLabels& labels) { reported.push_back(labels); });
    // As after a new sign-in. The packs are installed, so each game's content leaves the queue as downloaded at once.
    EventBus::Emit("user_creation_completed");
    ASSERT_TRUE(App().TryWaitUntil([&] { return reported.size() >= games.size(); }, 5));
    for (const MiniGameDataScriptableObject& game : games) {
        SCOPED_TRACE(game.MiniGameIdentifier.Value);
        // The wait above looks at the number of reports alone: for games A, B and C, the reports
        // A, A, B would satisfy it. Counting each game's labels finds the double A and the absent
        // C. Two games with equal labels would fail here too, as both reports would count for
        // each.
        EXPECT_EQ(std::ranges::count(reported, game.Dependencies), 1);
    }
}

TEST_F(FirstRun, EveryBindingOfTheAppAndTheHubLeadsToAnObject) {
    Run("onboard");
    EXPECT_EQ(App().ActiveSceneName(), Hub::HubSceneName);
    EXPECT_NO_THROW(App().Services().ResolveAll());
    EXPECT_NO_THROW(Scenes().Active()->Services().ResolveAll());

    auto& cache = App().Services().Resolve<Hub::RemoteDataCacheController>();
    // The addresses are compared, because a second cache bound to the interface would resolve
    // without an error and yet hold other data.
    EXPECT_EQ(&App().Services().Resolve<Hub::IMiniGameDataCache>(), &cache);

    // A new hub gets new screens, over the same app-wide services.
    const auto* watcher = &App().Services().Resolve<Hub::AsyncOperationWatcher>();
    // A handle and not a plain pointer: it is tested after the hub that owns the controller has
    // been replaced, when it must read as empty.
    const Handle<Hub::WrapperCityControllerScript> controller =
        Scenes().Active()->Services().Resolve<Hub::WrapperCityControllerScript>();
    App().OpenScene(Hub::HubSceneName);
    Run("onboard");
    EXPECT_EQ(&App().Services().Resolve<Hub::AsyncOperationWatcher>(), watcher);
    EXPECT_FALSE(controller);
    EXPECT_TRUE(Scenes().Active()->Services().HasBinding<Hub::WrapperCityControllerScript>());
}

} // namespace
} // namespace Brindle
