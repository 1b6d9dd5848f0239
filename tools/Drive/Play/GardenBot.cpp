/*
 * Plays the garden by dragging objects to the basket, one for each ask, until the game's mission
 * is finished. The loop waits for an ask, looks up a lying object whose word matches the drop
 * zone, drags it there, and waits for the game to leave its playing state before it looks for the
 * next ask. World positions are turned into screen points for the finger through the main camera.
 * The bot keeps two things between calls: when it last tapped the menu's tile, and whether it has
 * already made its deliberate mistakes.
 */
#include "Drive/Play/GardenBot.h"

#include "Drive/Driver.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Missions/Mission.h"
#include "MiniGames/Garden/Play/DropZoneScript.h"
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"
#include "MiniGames/Garden/Scene/GardenSetupScript.h"
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"

namespace Brindle {

using Garden::GardenPickAnObjectMiniGameSetupScript;
using Garden::PickableObjectScript;
using Garden::PickAnObjectGameScript;

namespace {

// Longer than the game takes to load after its tile, shorter than a visit to it.
constexpr double TileLoadSeconds = 10;

// The greeting and the demonstrations take about half a minute; an ask waits for the child.
constexpr double AskLimit = 90;
// A drag takes a little while, as a finger's would.
constexpr int DragSteps = 8;
// Spread over the 8 steps, this is 0.05 s between moves.
constexpr double DragSeconds = 0.4;

// Needs a main camera, and drops the depth of the projected point, since a finger has only two
// coordinates.
Vec2 OnScreen(Vec3 world) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        throw DriveError("The garden has no camera");
    }
    return Vec2(camera->WorldToScreenPoint(world));
}

} // namespace

bool GardenBot::HasStarted(Driver& driver) const {
    const auto* setup = driver.FindScript<GardenPickAnObjectMiniGameSetupScript>();
    return setup && setup->GetMission();
}

// The tap time starts at the lowest double, so the first tap is never held back. After a tap at
// 100 s, calls return false until the clock reaches 110 s, even if the tile can be tapped.
bool GardenBot::AnswerOnTheWay(Driver& driver) {
    // One tap a visit: the tile stays on screen while the game loads. A later visit to the menu, such as the
    // monkey's after it has left, taps again.
    if (!driver.CanTap(MenuTile) || Time::RealTime() < _tileTappedAt + TileLoadSeconds) {
        return false;
    }
    driver.Tap(MenuTile);
    _tileTappedAt = Time::RealTime();
    return true;
}

PickAnObjectGameScript& GardenBot::Game(Driver& driver) const {
    auto* game = driver.FindScript<PickAnObjectGameScript>();
    if (!game) {
        throw DriveError("The garden is not running. " + driver.DescribeScreen());
    }
    return *game;
}

bool GardenBot::IsFinished(Driver& driver) const {
    const auto* setup = driver.FindScript<GardenPickAnObjectMiniGameSetupScript>();
    return setup && setup->GetMission() && setup->GetMission()->IsFinished();
}

// The end counts as well as an ask, or the wait after the last object would run into its limit.
// The finish is checked once more for the result, so a finished mission wins over a playing state.
bool GardenBot::AwaitAsk(Driver& driver) {
    driver.LookUntil(
        "the character to ask for a word",
        [&] { return Game(driver).GetGameState() == PickAnObjectGameScript::GameState::Playing || IsFinished(driver); },
        AskLimit);
    return !IsFinished(driver);
}

// Compares each lying object's word with the one the drop zone matches now, so the result holds
// only for the current ask. Objects in any other state are passed over, whatever their word.
PickableObjectScript* GardenBot::FindLying(Driver& driver, bool wanted) const {
    const auto& content = Game(driver).GetGameContent();
    const std::string& word = content.GetDropZone().GetMatcherPickableId();
    for (PickableObjectScript* pickable : content.GetPickableObjects()) {
        if (pickable->GetState() == PickableObjectScript::State::Lay && (pickable->GetWord() == word) == wanted) {
            return pickable;
        }
    }
    return nullptr;
}

// Both ends are projected once, before the press, so the drag follows a straight line on the
// screen. Step 4 of 8 is the midpoint, and step 8 lands exactly on the target before the release.
void GardenBot::DragTo(Driver& driver, const PickableObjectScript& pickable, Vec3 worldPoint) {
    const Vec2 from = OnScreen(pickable.Object().Position());
    const Vec2 to = OnScreen(worldPoint);
    driver.Press(from);
    for (int step = 1; step <= DragSteps; ++step) {
        driver.Wait(DragSeconds / DragSteps);
        driver.Move(glm::mix(from, to, static_cast<float>(step) / DragSteps));
    }
    driver.Release();
    driver.Wait(0.3);
}

void GardenBot::PlayRun(Driver& driver) {
    for (int asks = 0; AwaitAsk(driver); ++asks) {
        if (asks > MostAsks) {
            throw DriveError(fmt::format("The garden asked more than {} times. {}", MostAsks, driver.DescribeScreen()));
        }
        const Vec3 basket = Game(driver).GetGameContent().GetDropZone().Object().Position();
        // The exchange gives back the old value, so this block runs on the first ask only. The
        // flag belongs to the bot, so a second run with the same bot skips the mistakes.
        if (!std::exchange(_hasTriedMistakes, true)) {
            if (PickableObjectScript* wanted = FindLying(driver, true)) {
                DragTo(driver, *wanted, basket + Vec3(0, 2.6f, 0));
            }
            if (PickableObjectScript* other = FindLying(driver, false)) {
                DragTo(driver, *other, basket);
            }
        }
        // Looked up afresh, because the drags above may have changed which objects lie where.
        PickableObjectScript* wanted = FindLying(driver, true);
        if (!wanted) {
            throw DriveError("The garden asks for a word that no lying object has. " + driver.DescribeScreen());
        }
        DragTo(driver, *wanted, basket);
        // The state must leave Playing before the loop goes round, or AwaitAsk would take the ask
        // just answered for a new one.
        driver.LookUntil(
            "the character to take the object",
            [&] { return Game(driver).GetGameState() != PickAnObjectGameScript::GameState::Playing; }, 10);
    }
}

void GardenBot::Leave(Driver& driver) {
    driver.TapWhenReady("BackButton", 30);
    driver.TapWhenReady("Home", 60);
}

} // namespace Brindle
