/*
 * Plays the drink bar by touch, reading the game's scripts to learn what to do and whether a tap
 * has worked. A run passes the menu if one is shown, then serves one customer after another until
 * the end screen's button can be tapped. Each drink starts from cleared stations, goes over the
 * cutting board into the blender piece by piece, and is then blended and served. Nearly every tap
 * goes through a shared retry loop that ends on a change in the game's state, so a lost tap does
 * not put the recipe out of step.
 */
#include "Drive/Play/CookingBot.h"

#include "Drive/Driver.h"
#include "Engine/Core/Time.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "MiniGames/Cooking/Customers/CustomerScript.h"
#include "MiniGames/Cooking/Customers/CustomerSpawnerScript.h"
#include "MiniGames/Cooking/Scene/CookingGameSetupSceneScript.h"
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"
#include "MiniGames/Cooking/Tutorial/TutorialManager.h"

#include <fmt/format.h>

namespace Brindle {

using Cooking::CookingGameSetupSceneScript;
using Cooking::IngredientState;

namespace {

constexpr double StepLimit = 20;
constexpr char EndHome[] = "EndHome";
constexpr char MenuTile[] = "Tiles/Content/ItemStateHolder";

} // namespace

bool CookingBot::HasStarted(Driver& driver) const {
    return driver.FindScript<CookingGameSetupSceneScript>() != nullptr;
}

// Looks the script up anew on each call and throws if there is none, so callers need no null
// check; HasStarted is the way to ask without throwing.
CookingGameSetupSceneScript& CookingBot::Game(Driver& driver) const {
    auto* game = driver.FindScript<CookingGameSetupSceneScript>();
    if (!game) {
        throw DriveError("There is no drink bar running. " + driver.DescribeScreen());
    }
    return *game;
}

bool CookingBot::IsAtTheEnd(Driver& driver) const {
    return driver.CanTap(EndHome);
}

void CookingBot::PassTheMenu(Driver& driver) const {
    // A running session has no menu left to pass, so either state ends the wait, and the check
    // below tells which one it was.
    driver.LookUntil("the drink bar to open or show its menu", [&] {
        const auto* menu = driver.FindScript<MiniGameMenuComponentScript>();
        return Game(driver).IsSessionRunning() || (menu && menu->IsShown() && driver.CanTap(MenuTile));
    });
    if (!Game(driver).IsSessionRunning()) {
        driver.TapWhenReady(MenuTile, StepLimit);
        driver.LookUntil("the session to start", [&] { return Game(driver).IsSessionRunning(); });
    }
}

void CookingBot::PlayRun(Driver& driver) {
    PassTheMenu(driver);
    // The limit is tested only between customers, so a drink under way is finished first and the
    // run can last somewhat longer than RunLimit.
    for (const double end = Time::RealTime() + RunLimit; !IsAtTheEnd(driver);) {
        if (Time::RealTime() > end) {
            throw DriveError(fmt::format("The run did not end within {} s. {}", RunLimit, driver.DescribeScreen()));
        }
        if (!ServeFirstCustomer(driver)) {
            // With nobody to serve, this lets time pass for up to 2 s. A time-out is no error
            // here, as the loop simply checks again.
            driver.TryLookUntil(
                [&] { return IsAtTheEnd(driver) || Game(driver).Parts().CustomerSpawner.FirstUnservedCustomer(); }, 2);
        }
    }
}

// Asks `done` before each tap, so nothing is tapped if the goal is already met. `done` must
// therefore describe a lasting state that the tap brings about, not a passing moment.
void CookingBot::TapAndWait(Driver& driver, std::string_view control, std::string_view what,
                            const std::function<bool()>& done) {
    // A tap can land while the tutorial's dimming still closes or opens, so it is tried again.
    constexpr double Retry = 1.5;
    for (const double end = Time::RealTime() + StepLimit; !done();) {
        if (Time::RealTime() > end) {
            throw DriveError(
                fmt::format("Timed out after {} s waiting for {}. {}", StepLimit, what, driver.DescribeScreen()));
        }
        driver.TapWhenReady(control, StepLimit);
        driver.TryLookUntil(done, Retry);
    }
}

// Leftovers would end up in the next drink or block the board, so both stations are emptied first.
// A station that is already empty gets no tap.
void CookingBot::ClearStations(Driver& driver) {
    auto& parts = Game(driver).Parts();
    if (parts.CuttingBoard.IsFull()) {
        // A cut piece, overdone or not, goes to the compost, while an uncut one is put back.
        const bool isCut = parts.CuttingBoard.IsPrepared() || parts.CuttingBoard.IsOverprepared();
        TapAndWait(driver, isCut ? "CuttingBoard/Buttons/Compost" : "CuttingBoard/Buttons/PutBack",
                   "the board to be empty", [&] { return !parts.CuttingBoard.IsFull(); });
    }
    if (!parts.BlendingStation.IsEmpty()) {
        TapAndWait(driver, "Blender/Controls/Compost", "the blender to be empty",
                   [&] { return parts.BlendingStation.IsEmpty(); });
    }
}

void CookingBot::AddFruit(Driver& driver, const std::string& fruit) {
    auto& parts = Game(driver).Parts();
    // The blender may already hold earlier pieces, so success is one more element than before:
    // with 2 inside, the wait ends at 3.
    const size_t before = parts.BlendingStation.Elements().size();
    TapAndWait(driver, "Basket_" + fruit, "the fruit on the board", [&] { return parts.CuttingBoard.IsFull(); });
    TapAndWait(driver, "CuttingBoard/Buttons/Prepare", "the fruit to be cut",
               [&] { return parts.CuttingBoard.CurrentState() == IngredientState::Prepared; });
    TapAndWait(driver, "CuttingBoard/Buttons/AddToBlender", "the fruit in the blender",
               [&] { return parts.BlendingStation.Elements().size() > before; });
}

bool CookingBot::ServeFirstCustomer(Driver& driver) {
    auto& game = Game(driver);
    auto& parts = game.Parts();
    // A handle, since the customer may be gone before the last wait below ends.
    Handle<Cooking::CustomerScript> customer = parts.CustomerSpawner.FirstUnservedCustomer();
    if (!customer) {
        return false;
    }
    const Cooking::OrderPtr order = customer->OrderData();
    // The tutorial's first step is the hint; outside it the bot knows the recipe already.
    if (game.Tutorial().IsInTutorial()) {
        driver.TapWhenReady("Buttons/Hint", StepLimit);
    }
    ClearStations(driver);
    for (const auto& ingredient : order->IngredientDataContainer) {
        // One full trip over the board for each piece: counts of 2 and 1 for two fruits make three
        // trips.
        for (int piece = 0; piece < ingredient->CountPerJuice; ++piece) {
            AddFruit(driver, ingredient->ContentIdentifier);
        }
    }
    for (const auto& option : order->IncludedOptionDataContainer) {
        const size_t before = parts.BlendingStation.Elements().size();
        // Ice has its own control; any other option is taken from the faucet.
        TapAndWait(driver, option == game.Content().Ice() ? "Blender/Extras/Ice" : "Blender/Extras/Faucet",
                   "the option in the blender", [&] { return parts.BlendingStation.Elements().size() > before; });
    }
    TapAndWait(driver, "Blender/Controls/Blend", "the drink to be blended",
               [&] { return parts.BlendingStation.ResultLevel() > 0; });
    TapAndWait(driver, "Blender/Controls/Serve", "the drink to be served",
               [&] { return parts.BlendingStation.IsEmpty(); });
    // A customer who has already left counts as served, and testing the handle first keeps
    // IsServed from being called on nothing.
    driver.LookUntil("the customer to thank", [&] { return !customer || customer->IsServed(); }, StepLimit);
    return true;
}

bool CookingBot::ServeWrongDrink(Driver& driver) {
    auto& parts = Game(driver).Parts();
    if (!parts.CustomerSpawner.FirstUnservedCustomer()) {
        return false;
    }
    ClearStations(driver);
    // Ice alone cannot blend, so serve it as it is.
    TapAndWait(driver, "Blender/Extras/Ice", "the ice in the blender",
               [&] { return !parts.BlendingStation.IsEmpty(); });
    TapAndWait(driver, "Blender/Controls/Serve", "the drink to be served",
               [&] { return parts.BlendingStation.IsEmpty(); });
    // The emptied blender is the only sign awaited; unlike ServeFirstCustomer, this does not wait
    // for the customer's answer.
    return true;
}

} // namespace Brindle
