/*
 * Plays the cooking game through the whole app, by taps on named buttons and with a bot that makes
 * the drinks, and judges it by the analytics, the log, the user's stored document and the live
 * scene. Tests begin with "onboard", which brings the app to the map; then a run is played by
 * command or the bar is opened by hand. A new user's first visit is a tutorial, so tests about
 * ordinary play mark it finished before the bar opens. Waiting is done by looking until a
 * condition holds, with a limit, and fixed waits give stores or unwanted events time to show.
 */
#include "Data/Users/UserAppDataProviders.h"
#include "Data/Users/UserAppDataServiceImpls.h"
#include "Data/Users/UserAppDataServices.h"
#include "Drive/Onboard.h"
#include "Drive/Play/CookingBot.h"
#include "Engine/Input/Key.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Games/MiniGameId.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Session/LearningAdaptivityScript.h"
#include "Learning/VoiceOvers/VoiceOverSystemScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/Session/GameplayControllerBaseScript.h"
#include "MiniGames/Cooking/Customers/CustomerScript.h"
#include "MiniGames/Cooking/Customers/CustomerSpawnerScript.h"
#include "MiniGames/Cooking/Hints/PopupHint.h"
#include "MiniGames/Cooking/Play/RunManager.h"
#include "MiniGames/Cooking/Scene/CookingGameSetupSceneScript.h"
#include "MiniGames/Cooking/Scene/CookingScene.h"
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"
#include "MiniGames/Cooking/Stations/IngredientInventoryScript.h"
#include "MiniGames/Cooking/Tutorial/TutorialBlocker.h"
#include "MiniGames/Cooking/Tutorial/TutorialManager.h"
#include "Playthroughs/Playthrough.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle {
namespace {

using Cooking::CustomerScript;

/// The drink bar from the map, played by taps alone.
class CookingPlaythrough : public Playthrough {
protected:
    // Asks for the document by the same command a script would use and takes the answer from the
    // end of the report, so it has to be read before another command runs. An empty path gives the
    // whole user.
    Json Stored(const std::string& path = "") {
        const std::string user = "Users/" + App().Services().Resolve<ISharedDataService>().User()->Id;
        Run("doc " + user + (path.empty() ? "" : "/" + path));
        return Report.back().at("doc");
    }

    int StoredCoins() {
        const Json user = Stored();
        for (const Json& entity : user.at("UserAppData")) {
            if (entity.at("Type") == "SharedUserAppDataEntity") {
                return entity.at("Coins");
            }
        }
        // No shared entity is stored. The value cannot be mistaken for a balance of zero.
        return -1;
    }

    size_t Count(std::string_view analyticsEvent) const { return Lines("analytics", analyticsEvent).size(); }

    /// From the map to the first customer waiting for its drink.
    CustomerScript& OpenTheBar() {
        App().TapWhenReady("MiniGamesWrapper/CookingGame/Button", 60);
        App().LookUntil("the drink bar", [&] { return Bot.HasStarted(App()); }, 90);
        Bot.PassTheMenu(App());
        App().LookUntil("a customer", [&] { return Spawner().FirstUnservedCustomer() != nullptr; });
        return *Spawner().FirstUnservedCustomer();
    }

    Cooking::CustomerSpawnerScript& Spawner() { return Bot.Game(App()).Parts().CustomerSpawner; }

    CookingBot Bot;
};

TEST_F(CookingPlaythrough, TheFirstRunTeachesTheLaterOneOpensWithTheMenuAndBothAreStored) {
    Run("onboard");
    Run("play cooking");
    EXPECT_EQ(Count("cooking_tutorial_finished"), 1u);
    const auto first = Lines("analytics", "cooking_run_finished");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GT(first[0]["params"]["number_of_correct_drinks"].get<int>(), 0);
    EXPECT_GT(first[0]["params"]["run_time"].get<int>(), 60000) << "the run's time is measured, pauses or none";
    // One event for the whole run: the coins are paid at its end and not again when the map comes
    // back.
    EXPECT_EQ(App().CountEvents("coins_earned"), 1);

    Run("play cooking");
    EXPECT_EQ(Count("cooking_run_finished"), 2u);
    EXPECT_EQ(Count("cooking_tutorial_finished"), 1u) << "the tutorial is played once";
    EXPECT_EQ(Lines("bus", "menu_on_item_tapped").size(), 1u) << "the second visit opens with the menu";
    // The menu's analytics log the tap ahead of the run that it starts.
    const size_t menuRun = Find("analytics", "cooking_run_started", Find("analytics", "cooking_run_started") + 1);
    EXPECT_LT(Find("analytics", "menu_active_item_tapped"), menuRun);
    EXPECT_TRUE(IsMapUsable());

    // Gives the saves made at the end of the run time to arrive before the document is read.
    App().Wait(2);
    const Json history = Stored("RunHistory");
    ASSERT_EQ(history.size(), 2u);
    for (const auto& run : history.items()) {
        EXPECT_TRUE(run.value().at("RunData").contains("SuccessfulOrderCount")) << run.value().dump();
    }
    EXPECT_FALSE(Stored("LanguageNodeStates").empty());
    int paid = 0;
    for (const Json& run : Lines("analytics", "cooking_run_finished")) {
        paid += run["params"]["coins"].get<int>();
    }
    // The balance has to equal the coins that the two runs reported, so a payment lost, doubled or
    // made elsewhere would show here.
    EXPECT_EQ(StoredCoins(), paid);
}

/// The cooking record's store, whose saves never land: they stall, as on a network that hangs, or fail outright.
class UnsavedCookingRecord final : public ICookingUserAppDataService {
public:
    enum class Save { Stalls, Fails };

    // Reads and changes go through to a real record, so the game sees its own values during the
    // session; PushChanges alone is replaced.
    UnsavedCookingRecord(IUserAppDataProvider& provider, Save save) : _record(provider), _save(save) {}

    bool Initialized() const override { return _record.Initialized(); }
    Task<> PushChanges() override {
        ++_pushes;
        if (_save == Save::Fails) {
            // The failure travels in the task and is not thrown from the call, so the game meets
            // it where it awaits the save.
            return FailedTask(std::make_exception_ptr(std::runtime_error("the disk is full")));
        }
        // The source is kept, and nothing completes it, so whoever awaits the task waits on for as
        // long as this object lives.
        _stalled.push_back({});
        return _stalled.back().GetTask();
    }
    bool TutorialFinished() const override { return _record.TutorialFinished(); }
    void SetTutorialFinished(bool value) override { _record.SetTutorialFinished(value); }
    int NumberOfRun() const override { return _record.NumberOfRun(); }
    void SetNumberOfRun(int value) override { _record.SetNumberOfRun(value); }

    int Pushes() const { return _pushes; }

private:
    CookingUserAppDataServiceImpl _record;
    Save _save;
    int _pushes = 0;
    std::vector<TaskSource<>> _stalled;
};

class CookingPlaythroughWithoutSaves : public CookingPlaythrough {
protected:
    /// One run after the tutorial, whose own save never lands; the run must still be reported and stored.
    void PlayARunWhoseSave(UnsavedCookingRecord::Save save) {
        // Filled in by the factory, which holds it by reference: the service has to be resolved
        // before this method returns, and the call to SetTutorialFinished below does so at the
        // latest.
        std::shared_ptr<UnsavedCookingRecord> record;
        Start({.Overrides = [&record, save](Container& container) {
            // The app's own binding is taken out first, so that the one below is the only one for
            // this interface.
            container.Unbind<ICookingUserAppDataService>();
            container.BindFactory<ICookingUserAppDataService>([&record, save](Container& app) {
                record = std::make_shared<UnsavedCookingRecord>(app.Resolve<IUserAppDataProvider>(), save);
                return record;
            });
        }});
        Run("onboard");
        App().Services().Resolve<ICookingUserAppDataService>().SetTutorialFinished(true);
        Run("play cooking");
        ASSERT_TRUE(record);
        // Without this check the test would prove nothing if the game stopped saving at all.
        EXPECT_GE(record->Pushes(), 1) << "the end of the run asked for a save";
        EXPECT_EQ(Lines("bus", "game_session_finished").size(), 1u);
        EXPECT_EQ(Count("cooking_run_finished"), 1u);
        EXPECT_TRUE(IsMapUsable());

        App().Wait(2);
        // The run's history and the learner's progress are saved apart from the cooking record, so
        // they must arrive although that record's save does not.
        EXPECT_EQ(Stored("RunHistory").size(), 1u);
        EXPECT_FALSE(Stored("LanguageNodeStates").empty());
    }

    size_t LoggedSaveFailures() const {
        // The text is fetched with a default, because a line of the log without one should be
        // passed over and not throw.
        return std::ranges::count_if(Lines("log", "error"), [](const Json& line) {
            return line.value("text", "").find("Could not save the cooking game's runs") != std::string::npos;
        });
    }
};

TEST_F(CookingPlaythroughWithoutSaves, ARunIsReportedAndStoredWhileItsOwnSaveStalls) {
    PlayARunWhoseSave(UnsavedCookingRecord::Save::Stalls);
    // A save that hangs has not failed yet, so nothing is logged about it; in the failing case
    // below there is exactly one line.
    EXPECT_EQ(LoggedSaveFailures(), 0u);
}

TEST_F(CookingPlaythroughWithoutSaves, ARunIsReportedAndStoredWhenItsOwnSaveFailsAndTheFailureIsLogged) {
    PlayARunWhoseSave(UnsavedCookingRecord::Save::Fails);
    EXPECT_EQ(LoggedSaveFailures(), 1u);
}

TEST_F(CookingPlaythrough, WithTwoPlacesTheSecondCustomersOrderComesBackWhenItsHintCloses) {
    Run("onboard");
    App().Services().Resolve<ICookingUserAppDataService>().SetTutorialFinished(true);
    // The app's bar has one place; this one has two, opened with the words a launch from the map brings.
    constexpr char TwoPlaces[] = "cooking_two_places";
    // The scene gets a name of its own and is registered if that name is still unknown, so the
    // app's one-place bar is left as it was.
    if (!Scenes().IsRegistered(TwoPlaces)) {
        Scenes().Register(TwoPlaces,
                          [](Scene& scene) { Cooking::BuildCookingGameScene(scene, {{-560, 80}, {200, 80}}); });
    }
    Scenes().Load(TwoPlaces, LoadSceneMode::Single,
                  MakeLearningBindings(App().Services().Resolve<LearningAdaptivityScript>(),
                                       MiniGameIdCatalogueSO().Cooking.Value));
    App().LookUntil("the drink bar", [&] { return Bot.HasStarted(App()); }, 90);
    Bot.PassTheMenu(App());
    App().LookUntil("two customers", [&] { return Spawner().WaitingCustomers().size() == 2; }, 30);
    // The list is in order, and the second entry is the one whose hint is opened; the first serves
    // to show that its order is left alone.
    CustomerScript& first = *Spawner().WaitingCustomers()[0];
    CustomerScript& second = *Spawner().WaitingCustomers()[1];
    // Each customer wears a look of its own, which names its buttons apart.
    const std::string firstHint = first.Object().Name() + "/Bubble/Normal/Buttons/Hint";
    const std::string secondHint = second.Object().Name() + "/Bubble/Normal/Buttons/Hint";
    // A tap finds its button by the path of names. If both customers had the same name, the checks
    // below could pass on the wrong one.
    ASSERT_NE(firstHint, secondHint);

    App().TapWhenReady(secondHint, 20);
    const auto& hint = Bot.Game(App()).Parts().PopupHint;
    App().LookUntil("the hint", [&] { return hint.IsShown(); });
    // The order that asked is put away while its recipe is open, which is what makes its return
    // worth checking.
    EXPECT_FALSE(second.OpenHintButton().Object().IsActiveInHierarchy()) << "the recipe stands in for its order";
    App().TapWhenReady("HintPopup/Area/Panel/Close", 10);
    App().LookUntil("the hint to close", [&] { return !hint.IsShown(); }, 5);
    // The popup counts as closed before the bubble need be back, so the order gets a moment to
    // become tappable.
    App().Wait(0.5);
    EXPECT_TRUE(App().CanTap(secondHint)) << "the customer who asked shows its order again";
    EXPECT_TRUE(App().CanTap(firstHint));
    EXPECT_EQ(Count("cooking_hint_closed"), 1u);
}

TEST_F(CookingPlaythrough, AWrongDrinkIsRefusedAndACustomerWhoWaitsTooLongLeaves) {
    Run("onboard");
    App().Services().Resolve<ICookingUserAppDataService>().SetTutorialFinished(true);
    CustomerScript& customer = OpenTheBar();
    // The customer is destroyed when it walks out, after which the reference may not be used; the
    // handle then tests false.
    Handle<CustomerScript> waiting = customer;

    ASSERT_TRUE(Bot.ServeWrongDrink(App()));
    EXPECT_EQ(Count("cooking_incorrect_drink_served"), 1u);
    // The wrong drink is counted as wrong and nothing else, and the customer goes through the
    // complaint back to waiting.
    EXPECT_EQ(Count("cooking_correct_drink_served"), 0u);
    App().LookUntil("the complaint",
                    [&] { return waiting->CurrentState() == CustomerScript::State::AskingToCookAgain; });
    App().LookUntil("the order again", [&] { return waiting->CurrentState() == CustomerScript::State::Waiting; });

    // Its patience runs on; the wrong drink neither spent nor refilled it.
    App().LookUntil("the customer to give up", [&] { return !waiting || waiting->IsServed(); }, 30);
    EXPECT_EQ(Count("cooking_patience_meter_up"), 1u);
    EXPECT_EQ(Count("cooking_correct_drink_served"), 0u);
}

TEST_F(CookingPlaythrough, ARightDrinkPaysItsPriceAndATipOnceAndIsThanked) {
    Run("onboard");
    App().Services().Resolve<ICookingUserAppDataService>().SetTutorialFinished(true);
    CustomerScript& customer = OpenTheBar();
    Handle<CustomerScript> served = customer;
    // Taken while the customer still waits, so the payment is compared with the price of the order
    // that was really shown.
    const Decimal price = customer.OrderData()->GetPrice();
    ASSERT_TRUE(Bot.ServeFirstCustomer(App()));
    const auto& keeper = Bot.Game(App()).DataKeeper();
    // The price and the tip are kept apart: the money is exactly the price, whatever the tip came
    // to.
    EXPECT_EQ(keeper.MoneyAmount.Value(), price);
    EXPECT_GT(keeper.TipAmount.Value(), Decimal()) << "it was served with patience to spare";
    EXPECT_LT(keeper.TipAmount.Value(), price) << "a tip is at most a fifth of the price";
    EXPECT_EQ(Count("cooking_correct_drink_served"), 1u);
    App().LookUntil("the thanks", [&] { return served->CurrentState() == CustomerScript::State::Thanking; });

    // Another drink while the customer thanks finds nobody to take it: one order is paid once.
    App().TapWhenReady("Blender/Extras/Ice", 10);
    App().TapWhenReady("Blender/Controls/Serve", 10);
    App().Wait(0.5);
    EXPECT_EQ(keeper.MoneyAmount.Value(), price);
    // The values are read again after a moment, since a second payment would come with the drink
    // and not with the tap.
    EXPECT_EQ(keeper.SuccessfulOrderCount.Value(), 1);
    EXPECT_EQ(Count("cooking_incorrect_drink_served"), 0u);
}

TEST_F(CookingPlaythrough, ARightDrinkDuringTheComplaintIsTakenPaidOnceAndThanked) {
    Run("onboard");
    App().Services().Resolve<ICookingUserAppDataService>().SetTutorialFinished(true);
    CustomerScript& customer = OpenTheBar();
    Handle<CustomerScript> served = customer;
    const Decimal price = customer.OrderData()->GetPrice();
    ASSERT_TRUE(Bot.ServeWrongDrink(App()));
    App().LookUntil("the complaint",
                    [&] { return served->CurrentState() == CustomerScript::State::AskingToCookAgain; });
    // The complaint lasts while it is said; held so, it outlasts the making of the right drink.
    auto& voices = Bot.Game(App()).Parts().VoiceOverSystem;
    voices.Pause();
    // The bot serves while the customer is still complaining, so the drink has to be accepted in
    // that state and not just while it waits.
    ASSERT_TRUE(Bot.ServeFirstCustomer(App()));
    // The voices must run again before the thanks are looked for, as the customer's lines are
    // spoken through them.
    voices.Resume();
    App().LookUntil("the thanks", [&] { return served->CurrentState() == CustomerScript::State::Thanking; });
    const auto& keeper = Bot.Game(App()).DataKeeper();
    EXPECT_EQ(keeper.MoneyAmount.Value(), price);
    EXPECT_EQ(keeper.SuccessfulOrderCount.Value(), 1);
    EXPECT_EQ(Count("cooking_correct_drink_served"), 1u);
    // The earlier mistake stays counted beside the right drink; the one does not cancel the other.
    EXPECT_EQ(Count("cooking_incorrect_drink_served"), 1u);
}

TEST_F(CookingPlaythrough, APauseStopsTheRunAndARetryStartsANewOneFromTheEndScreen) {
    Run("onboard");
    App().Services().Resolve<ICookingUserAppDataService>().SetTutorialFinished(true);
    CustomerScript& customer = OpenTheBar();
    Handle<CustomerScript> waiting = customer;
    App().Tap("PauseLeft");
    // Lets the pause take hold before the patience is read, so that the two readings both lie
    // inside it.
    App().Wait(0.5);
    const float patience = waiting->PatienceMeterValue();
    App().Wait(10);
    // Ten further units of waiting would have lowered the meter visibly, had the pause not reached
    // the customer.
    EXPECT_FLOAT_EQ(waiting->PatienceMeterValue(), patience) << "a paused customer keeps its patience";
    EXPECT_FALSE(Bot.Game(App()).Run().IsRunning());
    App().TapWhenReady("PauseResume", 10);

    // Nobody is served: the customers give up, the time runs out and the last one walks out.
    App().LookUntil("the end screen", [&] { return Bot.IsAtTheEnd(App()); }, 200);
    const auto finished = Lines("analytics", "cooking_run_finished");
    ASSERT_EQ(finished.size(), 1u);
    // A run in which nobody was served still ends with one star and five coins.
    EXPECT_EQ(finished[0]["params"]["stars"], 1);
    EXPECT_EQ(finished[0]["params"]["coins"], 5);
    App().Tap("EndRetry");
    App().LookUntil("a new run", [&] { return Lines("analytics", "cooking_run_started").size() == 2; });
    // The source tells a retry apart from a run that was started from the menu.
    EXPECT_EQ(Lines("analytics", "cooking_run_started")[1]["params"]["source"], "end_game");
    EXPECT_EQ(Bot.Game(App()).DataKeeper().SuccessfulOrderCount.Value(), 0);
    EXPECT_TRUE(App().CanTap("PauseLeft"));
}

TEST_F(CookingPlaythrough, APauseAfterTheTimeIsUpBringsNoNewCustomerAndOneEnd) {
    Run("onboard");
    App().Services().Resolve<ICookingUserAppDataService>().SetTutorialFinished(true);
    OpenTheBar();
    App().LookUntil("the time to run out", [&] { return Bot.Game(App()).Run().IsCompleted(); }, 120);
    // Taken once the time is up; from here on the number may not change. A customer may still be
    // standing in the bar, so the pause button is there to be tapped before the end screen.
    const size_t arrived = Count("cooking_customer_arrived");
    App().Tap("PauseLeft");
    App().TapWhenReady("PauseResume", 10);
    App().LookUntil("the end screen", [&] { return Bot.IsAtTheEnd(App()); }, 60);
    // A second end, started by resuming, would need a moment to show, so the counts are read after
    // a wait.
    App().Wait(3);
    EXPECT_EQ(Count("cooking_customer_arrived"), arrived);
    EXPECT_EQ(Count("cooking_run_finished"), 1u);
    EXPECT_EQ(App().CountEvents("coins_earned"), 1);
}

TEST_F(CookingPlaythrough, ACustomerStillBeingMadeIsCountedAndPausedWithTheRest) {
    Run("onboard");
    App().Services().Resolve<ICookingUserAppDataService>().SetTutorialFinished(true);
    App().TapWhenReady("MiniGamesWrapper/CookingGame/Button", 60);
    App().LookUntil("the drink bar", [&] { return Bot.HasStarted(App()); }, 90);
    Bot.PassTheMenu(App());
    // Checked each frame: the customer is made while its order's words are looked up, which takes a few frames.
    Handle<CustomerScript> made;
    App().WaitUntil("a customer being made", [&] {
        CustomerScript* customer = App().FindScript<CustomerScript>();
        // Kept on every look, so that the handle holds the customer of the very frame in which the
        // condition came true. Before there is one it is empty, and the wait goes on.
        made = customer;
        return customer && !customer->IsOrderDataSet();
    });
    // The spawner must know the customer before its order is set; otherwise a pause or a full bar
    // would overlook it.
    EXPECT_EQ(Spawner().Customers(), std::vector{made.Get()});
    App().Tap("PauseLeft");
    // The tap takes frames of its own, so the customer is checked to be still there before it is
    // asked for its state.
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsPaused());
}

TEST_F(CookingPlaythrough, LeavingInTheTutorialPutsTheButtonsAwayAndTheNextVisitTeachesAgain) {
    Run("onboard");
    // The tutorial was not marked as finished, so this opens it, and the bar is left while it is
    // under way.
    OpenTheBar();
    App().Tap("PauseLeft");
    App().TapWhenReady("PauseHome", 10);
    // During the tutorial the home button leads to the map; in a later run it leads to the menu of
    // fruits.
    App().LookUntil("the map", [&] { return IsMapUsable(); }, 60);
    EXPECT_FALSE(App().CanTap("PauseLeft"));
    EXPECT_FALSE(App().CanTap("BackButton"));
    EXPECT_EQ(Count("cooking_tutorial_finished"), 0u);

    Run("play cooking");
    // The visit that was broken off left no mark, so the tutorial is played from the start and
    // finished now.
    EXPECT_EQ(Count("cooking_tutorial_finished"), 1u);
}

TEST_F(CookingPlaythrough, ATutorialWithoutItsBasketGivesTheBarBackAndTeachesNextTime) {
    Run("onboard");
    CustomerScript& customer = OpenTheBar();
    Handle<CustomerScript> waiting = customer;
    // The shelf is emptied before the hint is opened, so the tutorial finds no basket to point at
    // when it comes to show the recipe.
    Bot.Game(App()).Parts().IngredientInventory.ClearShelf();
    App().TapWhenReady("Buttons/Hint", 20);
    App().LookUntil("the logged failure", [&] {
        return std::ranges::any_of(Lines("log", "error"), [](const Json& line) {
            return line.at("text").get<std::string>().find("cannot show its recipe") != std::string::npos;
        });
    });
    // The log line comes first and the clearing up may follow it, so the bar is examined a moment
    // later.
    App().Wait(1);
    const auto& parts = Bot.Game(App()).Parts();
    EXPECT_FALSE(parts.PopupHint.IsShown());
    // The list's type is spelled out because the three addresses have different types and meet in
    // their common interface.
    for (const Cooking::IInteractable* station : std::initializer_list<const Cooking::IInteractable*>{
             &Spawner(), &parts.CuttingBoard, &parts.BlendingStation}) {
        EXPECT_TRUE(station->IsInteractable());
    }
    EXPECT_TRUE(App().CanTap("Blender/Extras/Ice")) << "the tutorial no longer holds the controls";
    // The order fixed for the lesson has to be lifted, or later customers would go on asking for
    // that same drink.
    EXPECT_EQ(Spawner().FixedOrderData(), nullptr);
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->HasTimeout()) << "the tutorial's customer loses patience like any other";
    EXPECT_EQ(Count("cooking_tutorial_finished"), 0u);
    // The lesson was given up, not finished: nothing is recorded, and the next visit starts it
    // again.
    EXPECT_TRUE(Bot.Game(App()).Tutorial().IsInTutorial());
}

TEST_F(CookingPlaythrough, ARetryUnderTheTutorialsOpenHintClosesItAndTeachesOnce) {
    Run("onboard");
    OpenTheBar();
    const auto& parts = Bot.Game(App()).Parts();
    App().TapWhenReady("Buttons/Hint", 20);
    App().LookUntil("the hint", [&] { return parts.PopupHint.IsShown(); });
    // The blocker has to be up at this point, or the check after the retry that it is gone would
    // say nothing.
    ASSERT_TRUE(parts.TutorialBlocker.IsShown());
    // No retry button can be reached in the tutorial, so the retry is sent as the end screen sends it.
    App().FindScript<GameplayControllerBaseScript>()->OnRetry.Invoke();
    // Looked at directly after the retry with no frame in between, so the blocker and the hand
    // must be put away at once. The popup may take a little time to close and is waited for below.
    EXPECT_FALSE(parts.TutorialBlocker.IsShown());
    EXPECT_FALSE(parts.TutorialHand.IsHandVisible());
    App().LookUntil("the new session", [&] { return Lines("analytics", "cooking_run_started").size() == 2; });
    App().LookUntil("the hint to close", [&] { return !parts.PopupHint.IsShown(); }, 2);
    App().LookUntil("the new customer", [&] { return Spawner().FirstUnservedCustomer() != nullptr; }, 30);

    // Serving the new customer brings the new session's tutorial to its end, which also shows that
    // the bar can be played after the retry.
    ASSERT_TRUE(Bot.ServeFirstCustomer(App()));
    App().LookUntil("the tutorial's end", [&] { return Count("cooking_tutorial_finished") > 0; }, 30);
    // Time in which a tutorial left over from the first session could still finish and be counted
    // a second time.
    App().Wait(5);
    EXPECT_EQ(Count("cooking_tutorial_finished"), 1u) << "only the new session's tutorial runs";
    EXPECT_FALSE(parts.TutorialBlocker.IsShown());
    for (const Cooking::IInteractable* station : std::initializer_list<const Cooking::IInteractable*>{
             &Spawner(), &parts.CuttingBoard, &parts.BlendingStation}) {
        EXPECT_TRUE(station->IsInteractable());
    }
    EXPECT_TRUE(App().CanTap("Blender/Extras/Ice"));
}

TEST_F(CookingPlaythrough, AMenuPickEndsTheOldRunsWaitForItsLastCustomer) {
    Run("onboard");
    // This first run includes the tutorial, so the bar opened next belongs to a second run and is
    // entered through the menu.
    Run("play cooking");
    OpenTheBar();
    // Nobody is served; when the time is up a customer still waits, so the end of the run waits too.
    App().LookUntil("the time to run out", [&] { return Bot.Game(App()).Run().IsCompleted(); }, 120);
    // If the last customer were gone already, the old run would not be waiting for anything and
    // the test would miss its case.
    ASSERT_FALSE(Spawner().Customers().empty());
    // The end of a run pays coins, so an unchanged number shows that the old run's end was not
    // carried out after all.
    const int coinsEvents = App().CountEvents("coins_earned");
    App().Tap("PauseLeft");
    App().TapWhenReady("PauseHome", 10);
    App().TapWhenReady("Tiles/Content/ItemStateHolder", 30);
    // The tutorial's run and the one just left are the first two starts, so the third is the run
    // picked from the menu.
    App().LookUntil("the new run", [&] { return Lines("analytics", "cooking_run_started").size() == 3; });
    // Past the first new customer's patience, when the counter is empty for a moment.
    App().Wait(40);
    EXPECT_FALSE(Bot.IsAtTheEnd(App())) << "the old run's end stays behind with its session";
    EXPECT_EQ(App().CountEvents("coins_earned"), coinsEvents);
    // The old wait must not have ended the new run either: it still runs and can still be paused.
    EXPECT_TRUE(Bot.Game(App()).Run().IsRunning());
    EXPECT_TRUE(App().CanTap("PauseLeft"));
}

TEST_F(CookingPlaythrough, LeavingARunForTheMenuLeavesOnePauseButtonClearOfTheBackButton) {
    Run("onboard");
    Run("play cooking");
    OpenTheBar();
    App().Tap("PauseLeft");
    // Outside the tutorial this leads back to the menu and not to the map, so the scene stays and
    // its buttons have to be exchanged.
    App().TapWhenReady("PauseHome", 10);
    App().LookUntil("the fruit menu", [&] { return App().CanTap("ItemStateHolder"); }, 30);
    EXPECT_TRUE(App().CanTap("PauseRight"));
    EXPECT_FALSE(App().CanTap("PauseLeft")) << "the run's pause button would stand beside the menu's";
}

TEST_F(CookingPlaythrough, ABarOpenedWithoutALearningSessionLeavesInsteadOfFailing) {
    Run("onboard");
    Run("play cooking");
    // Opened on its own, the scene has no learning provider, so the chosen fruit's session cannot start.
    const size_t runs = Count("cooking_run_started");
    // Loads the scene by name without the bindings that a launch from the map brings with it.
    Run("scene cooking_game_scene");
    App().TapWhenReady("ItemStateHolder", 30);
    App().LookUntil("the logged failure", [&] {
        return std::ranges::any_of(Lines("log", "error"), [](const Json& line) {
            return line.at("text").get<std::string>().find("could not start a session") != std::string::npos;
        });
    });
    // The count is compared after the failure is in the log, so a run that started in spite of it
    // would be noticed.
    EXPECT_EQ(Count("cooking_run_started"), runs) << "no run starts without its words";
}

} // namespace
} // namespace Brindle
