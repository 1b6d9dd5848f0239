/*
 * Drives the tutorial's hand and dark layer with tweens, and loads the tutorial's fixed words from
 * JSON. The hand and the circle each have a tween id, by which a new movement stops the previous
 * one. The two task methods wait in real time for as long as their tweens last, so callers can
 * await the end of a movement. Construct must supply the arrows controller before a sign is
 * highlighted.
 */
#include "MiniGames/Maze/Tutorial/MazeTutorialScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Json.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Ui/UiTweens.h"
#include "MiniGames/Maze/View/MazeDirectionalArrows.h"

#include <stdexcept>

namespace Brindle::Maze {

namespace {

// Matches the exact friendly name, case included; an unknown name throws with the config file's
// name in the message.
MazeTileDirection ParseDirection(const std::string& name) {
    for (MazeTileDirection direction : AllDirections) {
        if (ToFriendlyString(direction) == name) {
            return direction;
        }
    }
    throw std::runtime_error(std::string(MazeTutorialConfigScriptableObject::File) + ": no direction " + name);
}

std::map<MazeTileDirection, std::string> ParseWords(const Json& json) {
    std::map<MazeTileDirection, std::string> words;
    for (const auto& [name, identifier] : json.items()) {
        words[ParseDirection(name)] = identifier.get<std::string>();
    }
    return words;
}

} // namespace

MazeTutorialConfigScriptableObject MazeTutorialConfigScriptableObject::Load() {
    // All four keys are required: at() throws for one that is absent, and so does a value that is
    // not of the expected kind.
    const Json json = Assets::GetJson(File);
    return {.FirstWaypointDirection = ParseDirection(json.at("FirstWaypointDirection").get<std::string>()),
            .FirstWaypointObjects = ParseWords(json.at("FirstWaypointObjects")),
            .SecondWaypointDirection = ParseDirection(json.at("SecondWaypointDirection").get<std::string>()),
            .SecondWaypointObjects = ParseWords(json.at("SecondWaypointObjects"))};
}

void MazeTutorialScript::Awake() {
    _tutorialHand.SetActive(false);
    _highlightLayer.SetActive(false);
}

void MazeTutorialScript::ThumbOver(Vec3 position) {
    Tweens::Kill(HandTweenId);
    _tutorialHand.SetActive(true);
    _tutorialHand.SetLocalScale(0.0f);
    _tutorialHand.SetPosition({position.x, position.y + 0.5f, _tutorialHand.Position().z});
    // Grows for a second, then bobs. For a target y of 2 the hand appears at 2.5, sinks to 2 and
    // swings between the two. The bobbing takes the same id, so that it too can be stopped.
    Tweens::Scale(_tutorialHand, 1.0f, 1).SetId(HandTweenId).OnComplete(this, [this, position] {
        Tweens::MoveY(_tutorialHand, position.y, 1)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetId(HandTweenId);
    });
}

Task<> MazeTutorialScript::ThumbWithPress(Vec3 position) {
    Tweens::Kill(HandTweenId);
    _tutorialHand.SetActive(true);
    _tutorialHand.SetLocalScale(0.0f);
    _tutorialHand.SetPosition({position.x, position.y + 2, _tutorialHand.Position().z});
    Sequence(this)
        .Append(Tweens::Scale(_tutorialHand, 1.0f, 1))
        .Append(Tweens::MoveY(_tutorialHand, position.y, 1).SetEase(Ease::InCubic))
        .SetId(HandTweenId);
    // One second of growing plus one of coming down. A change to either tween's length needs the
    // same change here, or the caller goes on before the press lands.
    co_await Delay(2, TimeBase::Real);
}

void MazeTutorialScript::HideTutorialHand() {
    Tweens::Kill(HandTweenId);
    // A hand that is already off needs no shrinking, so repeated calls do no harm.
    if (!_tutorialHand.IsActive()) {
        return;
    }
    Tweens::Scale(_tutorialHand, 0.0f, 1).OnComplete(this, [this] { _tutorialHand.SetActive(false); });
}

Task<> MazeTutorialScript::HighlightObject(Vec3 position, float scale) {
    Tweens::Kill(CircleTweenId);
    _highlightLayer.SetActive(true);
    for (Image* image : _highlightLayer.GetComponentsInChildren<Image>()) {
        // The search also finds images on the layer's children; only the layer's own image may
        // darken.
        if (&image->Object() == &_highlightLayer) {
            Tweens::Fade(*image, 0.6f, 0.25f).SetId(CircleTweenId);
        }
    }
    _circle.Object().SetPosition({position.x, position.y, _circle.Object().Position().z});
    // The hole starts wide at 3 and closes to the given scale in 0.5 seconds, the same time that
    // the wait below takes.
    _circle.Object().SetLocalScale(3.0f);
    Tweens::Scale(_circle.Object(), scale, 0.5f).SetEase(Ease::OutCubic).SetId(CircleTweenId);
    co_await Delay(0.5, TimeBase::Real);
}

void MazeTutorialScript::DisableHighlight() {
    Tweens::Kill(CircleTweenId);
    // Widens the hole first and switches the layer off only at the end, so the darkness opens
    // outwards.
    Tweens::Scale(_circle.Object(), 6.0f, 0.25f).SetId(CircleTweenId).OnComplete(this, [this] {
        _highlightLayer.SetActive(false);
    });
}

void MazeTutorialScript::HighlightDirectionalArrow(MazeTileDirection direction) {
    // The controller marks the sign in the world, and the hole in the overlay lets it show
    // through; both halves are needed.
    _highlightedDirection = direction;
    _directionalArrowsController->HighlightDirectionalArrow(direction);
    // The sign stands in the world, so the dark layer gets a second hole just where it is drawn.
    const Camera* camera = Camera::Main();
    if (camera) {
        const Vec3 sign = _directionalArrowsController->GetDirectionArrow(direction).Object().Position();
        _signHole.MoveToScreenPoint(Vec2(camera->WorldToScreenPoint(sign)));
    }
    _signHole.Object().SetLocalScale(1.0f);
}

void MazeTutorialScript::DisableHighlightDirectionalArrow() {
    _highlightedDirection.reset();
    _directionalArrowsController->DisableHighlightDirectionalArrow();
    // Zero scale closes the sign's hole but leaves the circle's hole and the dark layer as they
    // are.
    _signHole.Object().SetLocalScale(0.0f);
}

} // namespace Brindle::Maze
