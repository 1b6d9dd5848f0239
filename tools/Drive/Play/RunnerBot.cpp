/*
 * Plays one run of the runner game by polling the positions of the ship, the two words and the
 * obstacles, and answering with taps on the arrows and one held key. `PlayRun` sleeps in a single
 * wait until a lane switch, a change of nitro or the end screen is due, then decides afresh what
 * to do. `WantedSwitch` and `WantsNitro` only read the game, so the wait can call them as often as
 * it likes.
 */
#include "Drive/Play/RunnerBot.h"

#include "Drive/Driver.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "MiniGames/Runner/Play/RunnerGameSession.h"
#include "MiniGames/Runner/Scene/RunnerGameScript.h"
#include "MiniGames/Runner/World/RunnerPlayerScript.h"
#include "MiniGames/Runner/World/Track.h"
#include "MiniGames/Runner/World/TrackItems.h"

#include <cmath>

namespace Brindle {

using Runner::RaceThroughItem3dScript;
using Runner::RunnerGameScript;

namespace {

// A faultless run takes about 80 s; a slow one with corrections and obstacles, several minutes.
constexpr double RunLimit = 600;
constexpr char WrongItemCollected[] = "wrong_item_collected";

bool IsAtTheEnd(Driver& driver) {
    return driver.CanTap("EndRetry");
}

bool IsMenuShown(Driver& driver) {
    const auto* menu = driver.FindScript<MiniGameMenuComponentScript>();
    return menu && menu->IsShown();
}

} // namespace

// The start menu counts as started although no session exists yet, because `PlayRun` itself passes
// the menu.
bool RunnerBot::HasStarted(Driver& driver) const {
    const auto* game = driver.FindScript<RunnerGameScript>();
    return game && (game->CurrentSession() || IsMenuShown(driver));
}

int RunnerBot::WantedSwitch(Driver& driver) const {
    const auto* game = driver.FindScript<RunnerGameScript>();
    if (!game || !game->CurrentSession()) {
        return 0;
    }
    const Runner::RunnerGameSession& session = *game->CurrentSession();
    const Runner::RunnerPlayerScript& ship = game->Player();
    const float shipX = ship.PlayerPosition().x;
    const float shipZ = ship.PlayerPosition().z;
    // Only obstacles between the ship and the word matter: with the ship at z 10 and the word at
    // 40, one at 25 blocks the lane and one at 45 does not.
    const auto obstacleAhead = [&](float laneX, float untilZ) {
        for (const Runner::RaceThroughObstacleScript* obstacle : session.Obstacles()) {
            const Vec3 at = obstacle->GetPosition();
            if (std::abs(at.x - laneX) < 0.5f && at.z > shipZ && at.z < untilZ) {
                return true;
            }
        }
        return false;
    };
    const auto towards = [&](float laneX) { return laneX < shipX ? -1 : 1; };
    // Comes before the question of the target: a stopped ship has to leave its lane whichever word
    // is wanted.
    if (ship.IsStoppedUntilSwitchingLane()) {
        return shipX > 0 ? -1 : 1;
    }
    if (!session.CurrentTarget()) {
        return 0;
    }
    const std::string& wanted = session.CurrentTarget()->ContentIdentifier();
    for (const RaceThroughItem3dScript* item : {&game->FirstLaneItem(), &game->SecondLaneItem()}) {
        const Vec3 at = item->GetPosition();
        const bool isAhead = item->Object().IsActiveInHierarchy() && at.z > shipZ;
        const bool wantsWrong = driver.CountEvents(WrongItemCollected) < _wrongAnswers;
        // The inequality turns the choice over: normally the matching word is chosen, but while
        // fewer wrong words than `_wrongAnswers` have been collected, the other one is.
        const bool isChosen = (item->GetIdentifier() == wanted) != wantsWrong;
        // A ship already in the chosen lane stays there. A blocked lane is put off, and is wanted
        // again once the ship has passed the obstacle.
        if (!isAhead || !isChosen || std::abs(at.x - shipX) < 0.5f || obstacleAhead(at.x, at.z)) {
            continue;
        }
        return towards(at.x);
    }
    return 0;
}

bool RunnerBot::WantsNitro(Driver& driver) const {
    if (_nitro != Nitro::OnAStretch) {
        return _nitro == Nitro::Held;
    }
    const auto* game = driver.FindScript<RunnerGameScript>();
    const int caught = game && game->CurrentSession() ? game->Player().CollectedItemsCount : 0;
    // Held at two and three caught, let go at four.
    return caught >= 2 && caught < 4;
}

// Feeds the key only on a change, so that each press is matched by one release.
void RunnerBot::HoldNitro(bool isHeld) {
    if (isHeld != _isNitroHeld) {
        isHeld ? Input::FeedKeyDown(Key::Space) : Input::FeedKeyUp(Key::Space);
        _isNitroHeld = isHeld;
    }
}

void RunnerBot::PlayRun(Driver& driver) {
    if (IsMenuShown(driver)) {
        // A word from the menu joins the run.
        driver.TapWhenReady("ItemStateHolder", 30);
        // `HasStarted` is true for the menu as well, so the menu must also be gone.
        driver.LookUntil("the run after the menu", [&] { return HasStarted(driver) && !IsMenuShown(driver); }, 30);
    }
    // Held as a child holds the button, through obstacles and slow-downs.
    HoldNitro(WantsNitro(driver));
    // The limit is for the whole run: after 200 s, the next wait gets the remaining 400.
    const double started = Time::RealTime();
    while (!IsAtTheEnd(driver)) {
        driver.LookUntil(
            "a lane to steer to, a change of nitro or the end screen",
            [&] { return IsAtTheEnd(driver) || WantedSwitch(driver) != 0 || WantsNitro(driver) != _isNitroHeld; },
            RunLimit - (Time::RealTime() - started));
        // The wait does not tell which condition ended it, so each is asked again.
        HoldNitro(!IsAtTheEnd(driver) && WantsNitro(driver));
        const int way = IsAtTheEnd(driver) ? 0 : WantedSwitch(driver);
        if (way != 0) {
            driver.Tap(way < 0 ? "LeftButton" : "RightButton");
        }
    }
    // The end screen may appear just after the loop last set the key, which would otherwise stay
    // down after the run.
    HoldNitro(false);
}

} // namespace Brindle
