/*
 * Plays one run of the photo game in rounds: wait until a photo is asked for, drag the view until
 * the wanted object is in frame, press the photo button, and begin again until the end screen
 * shows. The bot keeps no state of its own; each step looks up the session and its active state
 * anew, since the game moves on between steps. Turning works by measuring, dragging and measuring
 * again, so a drag needs to be only roughly right.
 */
#include "Drive/Play/PhotoBot.h"

#include "Drive/Driver.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Photo/Scene/ARSessionScript.h"
#include "MiniGames/Photo/View/ARCameraScript.h"
#include "MiniGames/Photo/View/ARViewportScript.h"
#include "Platform/Device/DragGyroscope.h"

namespace Brindle {

using Photo::ARObject;
using Photo::ARSessionScript;

namespace {

// The view turns by the camera's vertical field of view for a drag across the screen's height.
constexpr float DegreesPerScreenHeight = 60;
// A hand's drag covers no more than this much of the screen.
constexpr float LongestDrag = 0.35f;
// On a screen of 1600 by 900 one drag turns at most about 37 degrees sideways, so a half turn
// takes five; the others are left for corrections.
constexpr int MostTurns = 12;

// A null state matches no name, so the session's active state can be passed in unchecked.
bool IsAny(const Photo::ARSessionState* state, std::initializer_list<std::string_view> names) {
    return state && std::ranges::find(names, state->Name()) != names.end();
}

} // namespace

// Answers false instead of throwing while there is no session, because the launch asks this again
// and again until it is true.
bool PhotoBot::HasStarted(Driver& driver) const {
    const auto* session = driver.FindScript<ARSessionScript>();
    return session && session->IsStarted();
}

ARSessionScript& PhotoBot::Session(Driver& driver) const {
    auto* session = driver.FindScript<ARSessionScript>();
    if (!session) {
        throw DriveError("The photo game is not running. " + driver.DescribeScreen());
    }
    return *session;
}

// Ask this before `Session`, as the waits below do, because `Session` throws once its script
// cannot be found.
bool PhotoBot::IsAtTheEnd(Driver& driver) const {
    return driver.CanTap("EndRetry");
}

// The guided states keep their target apart from the ordinary ones. Null means that the present
// state asks for no photo, not that the run is over.
const ARObject* PhotoBot::WantedTarget(Driver& driver) const {
    const ARSessionScript& session = Session(driver);
    const Photo::ARSessionState* state = session.ActiveState();
    if (IsAny(state, {"ARInitialTargetPromptState", "ARDirectionalHint1State", "ARDirectionalHint2State"})) {
        return session.CurrentTarget().get();
    }
    if (IsAny(state,
              {"ARTutorialTargetIsVisibleState", "ARTutorialDirectionalHintState", "ARTutorialTargetIsInFocusState"})) {
        return session.TutorialTarget().get();
    }
    return nullptr;
}

void PhotoBot::AwaitRequest(Driver& driver) {
    driver.LookUntil(
        "the game to ask for a photo", [&] { return IsAtTheEnd(driver) || WantedTarget(driver) != nullptr; }, 60);
}

// The point is taken into the camera's own space, so both angles are relative to the present view
// and zero is straight ahead. A local point (3, 5, 4) lies 5 away on the level, which gives a yaw
// of about 37 and a pitch of 45 degrees. A point behind gives a yaw beyond 90, so the turn still
// goes the shorter way.
Vec2 PhotoBot::AnglesTo(Driver& driver, const ARObject& target) {
    const auto* camera = driver.FindScript<Photo::ARCameraScript>();
    const Vec3 local = camera->VantorCamera().Object().InverseTransformPoint(target.Scenenode().Position());
    return {glm::degrees(std::atan2(local.x, local.z)),
            glm::degrees(std::atan2(local.y, std::hypot(local.x, local.z)))};
}

void PhotoBot::DragBy(Driver& driver, float yawDegrees, float pitchDegrees) {
    const Vec2 screen = Global<Screen>().Size();
    // At a height of 900 this is 15 pixels, so a yaw of 10 degrees is a drag of 150 pixels to the
    // left, from 75 right of the middle to 75 left of it.
    const float pixelsPerDegree = screen.y / DegreesPerScreenHeight;
    // The world follows the finger, so the finger moves against the turn.
    Vec2 way(-yawDegrees * pixelsPerDegree, -pitchDegrees * pixelsPerDegree);
    // A larger turn is cut short here, and the next round of `TurnTowards` measures what is left.
    way = glm::clamp(way, -screen * LongestDrag, screen * LongestDrag);
    // From the sky above the horizon, where no control stands.
    const Vec2 from(screen.x * 0.5f - way.x * 0.5f, screen.y * 0.62f - way.y * 0.5f);
    driver.Drag(from, from + way, 0.4);
    driver.Wait(0.1);
}

bool PhotoBot::TurnTowards(Driver& driver, const ARObject& target) {
    const auto* viewport = driver.FindScript<Photo::ARViewportScript>();
    for (int turn = 0; turn < MostTurns; ++turn) {
        if (viewport->IsInFrame(&target)) {
            return true;
        }
        const Vec2 angles = AnglesTo(driver, target);
        DragBy(driver, angles.x, angles.y);
    }
    // The loop ends on a drag, so the view after the last one has not been looked at yet.
    return viewport->IsInFrame(&target);
}

void PhotoBot::TakePhoto(Driver& driver) {
    const int photos = Session(driver).Gallery().Count();
    driver.Tap("PhotoButton");
    // Both conditions are needed: the state from before the tap may still want a target, and the
    // photo may be counted while its feedback still runs.
    driver.LookUntil(
        "the photo and its feedback",
        [&] { return IsAtTheEnd(driver) || (Session(driver).Gallery().Count() > photos && WantedTarget(driver)); }, 60);
}

void PhotoBot::PlayRun(Driver& driver) {
    for (int actions = 0;; ++actions) {
        // Rounds that take no photo count too, so a game that never gets on cannot keep the bot
        // here for ever.
        if (actions > MostActions) {
            throw DriveError(
                fmt::format("The photo run took more than {} actions. {}", MostActions, driver.DescribeScreen()));
        }
        AwaitRequest(driver);
        if (IsAtTheEnd(driver)) {
            return;
        }
        const ARObject* target = WantedTarget(driver);
        // The state is read again after the wait and may have changed, so null only starts another
        // round.
        if (!target) {
            continue;
        }
        if (!TurnTowards(driver, *target)) {
            throw DriveError("Could not turn to the " + target->Script().ObjectName() + ". " + driver.DescribeScreen());
        }
        // Read after the turn, because bringing the target into frame can itself move the tutorial
        // on.
        const std::string_view state = Session(driver).ActiveState()->Name();
        if (state == "ARTutorialTargetIsVisibleState" || state == "ARTutorialDirectionalHintState") {
            // The guided photo waits for the animal to settle in the viewfinder.
            driver.LookUntil(
                "the guided photo to be ready",
                [&] {
                    return IsAtTheEnd(driver) ||
                           IsAny(Session(driver).ActiveState(), {"ARTutorialTargetIsInFocusState"});
                },
                10);
            // The state in focus is also one that wants a target, so the next round finds it at
            // once, checks the frame again and takes the photo.
            continue;
        }
        TakePhoto(driver);
    }
}

} // namespace Brindle
