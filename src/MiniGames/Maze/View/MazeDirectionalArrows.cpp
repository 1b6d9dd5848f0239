/*
 * Shows, punches and hides the direction signs with their local items, deals out word cards that
 * fly into those signs, and moves a focus shape onto a screen point and away again. ShowCard
 * blanks the sign of its direction and adds a card; MoveCardsToDirections later sends each card to
 * its sign, which takes the word's picture on arrival. The sign controller and the cards each keep
 * a list of their sequences, so that Pause and Resume can reach what is running. Construct comes
 * before these calls, since they use the pointers it stores.
 */
#include "MiniGames/Maze/View/MazeDirectionalArrows.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Utils/ListUtils.h"
#include "MiniGameFramework/Scripts/BasicItemScriptableObject.h"
#include "MiniGames/Maze/Audio/AudioEngineScript.h"
#include "MiniGames/Maze/View/MazeCardRotationScript.h"
#include "MiniGames/Maze/View/MazeGridView.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/MazeAnalyticsEvents.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle::Maze {

namespace {

// Drawn above the tutorial's dark layer, which is itself above the maze.
constexpr int OnTopSortingLayer = 2;

// A card holds the picture that its rule gives a word's picture of the usual 512 pixels (400 pixels) with room to
// spare; the cards of four ways fit side by side at their shown scale.
constexpr Vec2 CardSize{460, 560};
constexpr float CardPictureTop = 30;
constexpr float CardLabelBand = 110;
// The room is 460 - 40 = 420 wide and 560 - 30 - 110 - 10 = 410 high, which keeps the picture
// clear of the word below it.
constexpr Vec2 CardPictureRoom{CardSize.x - 40, CardSize.y - CardPictureTop - CardLabelBand - 10};
constexpr float CardShownScale = MazeCardUIScript::ShownHeight / CardSize.y;
constexpr float CardSpacing = 450;

std::string PictureOf(const BasicItemScriptableObject& word) {
    return "words/" + word.ContentIdentifier;
}

// Finished sequences are dropped only when a new one is added, which keeps the list short without
// a callback on each. Until then the list may still hold some that are done.
void ForgetWhenDone(std::vector<Sequence>& active, const Sequence& sequence) {
    std::erase_if(active, [](const Sequence& running) { return !running.IsActive(); });
    active.push_back(sequence);
}

/// A word's model is its picture standing in the world, one world unit to `Screen::PixelsPerUnit` of its pixels; on a
/// card it is drawn at `CardItemScale` of its diagonal, and never beyond the card's room for it.
Vec2 CardPictureSize(const Sprite& picture, float itemSizeRationer) {
    const Vec2 modelSize = picture.Size() / Screen::PixelsPerUnit;
    const Vec2 size = modelSize * CardItemScale(glm::length(modelSize), itemSizeRationer);
    // The fit only ever shrinks. A size of 600 by 300 gives min(1, 420 / 600, 410 / 300) = 0.7 and
    // so 420 by 210, with its proportions kept. The floor of 1 under each division guards against
    // a picture without a size.
    const float fit =
        std::min({1.0f, CardPictureRoom.x / std::max(size.x, 1.0f), CardPictureRoom.y / std::max(size.y, 1.0f)});
    return size * fit;
}

} // namespace

// The larger the model, the smaller its scale, within 120 to 750. With a rationer of 6, a diagonal
// of 2 gives 4 * 150 = 600, a diagonal of 10 is held at 0.8 * 150 = 120, and one of 0.5 at 5 * 150
// = 750.
float CardItemScale(float boundsDiagonal, float itemSizeRationer) {
    return std::clamp(itemSizeRationer - boundsDiagonal, 0.8f, 5.0f) * 150;
}

void MazeWordArrowScript::Construct(MazeCameraScript& mazeCamera, Analytics& analytics) {
    _mazeCamera = &mazeCamera;
    _analytics = &analytics;
}

Tween MazeWordArrowScript::FadeIn(float seconds) {
    Object().SetActive(true);
    // Set at once and not when the tween ends, so that a fade-out still running sees that the sign
    // is wanted again.
    _isDisplayed = true;
    _body.SetLocalScale(0.0f);
    return Tweens::Scale(_body, ShownScale(), seconds).SetEase(Ease::OutElastic);
}

Tween MazeWordArrowScript::FadeOut(float seconds) {
    _isDisplayed = false;
    return Tweens::Scale(_body, 0.0f, seconds).SetEase(Ease::InBack).OnComplete(this, [this] {
        // A FadeIn may have come while the sign was shrinking; the object is then left active.
        if (!_isDisplayed) {
            Object().SetActive(false);
        }
    });
}

Tween MazeWordArrowScript::Punch(float seconds) {
    // The strength follows the shown scale, so a sign jumps by the same share of its size at each
    // camera width.
    return Tweens::PunchScale(_body, ShownScale() * 0.2f, seconds, 10, 1);
}

// Without a camera the factor is 1. The camera's scale is read at each call, so a sign already
// standing takes a new width only when it is next faded in.
Vec3 MazeWordArrowScript::ShownScale() const {
    // The camera widens with the map; the signs grow with it, so that a big maze's words are as easy to read.
    return _normalScale * (_mazeCamera ? _mazeCamera->Scale() : 1.0f);
}

void MazeWordArrowScript::Reset() {
    // A tween left running would write its own scale over the zero set below.
    Tweens::Kill(_body);
    _isDisplayed = false;
    _body.SetLocalScale(0.0f);
    Object().SetActive(false);
}

void MazeWordArrowScript::SetPicture(const BasicItemScriptableObject* word) {
    // No word, or a word without a picture among the assets, leaves an empty sprite, and
    // HasPicture then answers false.
    _picture.SetSprite(word && Assets::HasSprite(PictureOf(*word)) ? Assets::GetSprite(PictureOf(*word)) : Sprite());
    _pictureRotation.Restart();
}

bool MazeWordArrowScript::HasPicture() const {
    return static_cast<bool>(_picture.GetSprite());
}

void MazeWordArrowScript::DisplayOnTopOfAll() {
    for (auto* drawable : Object().GetComponentsInChildren<Drawable>()) {
        drawable->SortingLayer = OnTopSortingLayer;
    }
}

// The parts go back to layer 0 and not to a remembered layer, so 0 has to be the usual layer of
// everything under the sign.
void MazeWordArrowScript::StopDisplayOnTopOfAll() {
    for (auto* drawable : Object().GetComponentsInChildren<Drawable>()) {
        drawable->SortingLayer = 0;
    }
}

void MazeWordArrowScript::OnTapped() {
    _analytics->LogEvent(MazeAnalyticsEvents::ArrowTapped);
}

Tween MazeLocalDirectionalItemScript::FadeIn() {
    // FadeOut ends by making the image transparent, so it has to be made visible again before it
    // grows.
    SetImageTransparent(false);
    Object().SetLocalScale(0.0f);
    return Tweens::Scale(Object(), _normalScale, AnimationDuration).SetEase(Ease::OutElastic);
}

Tween MazeLocalDirectionalItemScript::FadeOut() {
    // Unlike a word sign, this item keeps its object active and is hidden by its tint, once it has
    // shrunk to nothing.
    return Tweens::Scale(Object(), 0.0f, AnimationDuration).SetEase(Ease::InBack).OnComplete(this, [this] {
        SetImageTransparent(true);
    });
}

Tween MazeLocalDirectionalItemScript::Punch() {
    return Tweens::PunchScale(Object(), Vec3(0.2f), AnimationDuration, 10, 1);
}

void MazeLocalDirectionalItemScript::SetImageTransparent(bool isTransparent) {
    _image.Tint.A = isTransparent ? 0.0f : 1.0f;
}

void MazeDirectionalArrowsControllerScript::Construct(const AudioDatabaseScriptableObject& audioDatabase,
                                                      AudioEngineScript& audioEngine) {
    _audioDatabase = &audioDatabase;
    _audioEngine = &audioEngine;
}

// A direction without a sign throws, so callers can use the result without a check.
MazeWordArrowScript& MazeDirectionalArrowsControllerScript::GetDirectionArrow(MazeTileDirection direction) const {
    const auto found = _directionalArrows.find(direction);
    if (found == _directionalArrows.end()) {
        throw std::invalid_argument("No arrow for " + std::string(ToFriendlyString(direction)));
    }
    return *found->second;
}

MazeLocalDirectionalItemScript&
MazeDirectionalArrowsControllerScript::GetLocalArrow(MazeTileDirection direction) const {
    const auto found = _localDirectionalArrows.find(direction);
    if (found == _localDirectionalArrows.end()) {
        throw std::invalid_argument("No local arrow for " + std::string(ToFriendlyString(direction)));
    }
    return *found->second;
}

// The sequence is taken by value because the coroutine needs it after its caller has moved on. It
// is listed before the wait, so that Pause can reach it while it runs.
Task<> MazeDirectionalArrowsControllerScript::Track(Sequence sequence) {
    ForgetWhenDone(_activeTweenSequences, sequence);
    co_await sequence.AsTask();
}

// Only the directions are used here; the pictures have to be set on the signs separately.
// Everything is inserted at 0, so the signs and their local items grow together.
Task<> MazeDirectionalArrowsControllerScript::ShowDirections(DirectionWords words) {
    Sequence sequence(this);
    sequence.SetId("DirectionalArrowsFadeIn");
    for (const auto& [direction, word] : words) {
        sequence.Insert(0, GetDirectionArrow(direction).FadeIn(0.5f));
        sequence.Insert(0, GetLocalArrow(direction).FadeIn());
    }
    _audioEngine->PlaySFXOneShot(ListUtils::GetRandomItem(_audioDatabase->Pops));
    co_await Track(sequence);
}

Task<> MazeDirectionalArrowsControllerScript::HideDirections() {
    Sequence sequence(this);
    sequence.SetId("DirectionalArrowsFadeOut");
    for (const auto& [direction, arrow] : _directionalArrows) {
        // FadeOut clears this flag at once, so a second call during the fade does not start it
        // again. The whoosh below is added whether or not a sign is shown.
        if (arrow->IsDisplayed()) {
            sequence.Insert(0, arrow->FadeOut(0.3f));
            sequence.Insert(0, GetLocalArrow(direction).FadeOut());
        }
    }
    sequence.InsertCallback(0.1f, [this] { _audioEngine->PlaySFXOneShot(_audioDatabase->Whoosh); });
    co_await Track(sequence);
}

Task<> MazeDirectionalArrowsControllerScript::PunchDirection(MazeTileDirection direction) {
    GetDirectionArrow(direction).Punch(0.3f);
    GetLocalArrow(direction).Punch();
    _audioEngine->PlaySFXOneShot(ListUtils::GetRandomItem(_audioDatabase->Pops));
    // The wait is as long as the sign's punch, so a caller that awaits this goes on when the punch
    // is over.
    co_await Delay(0.3, TimeBase::Real);
}

// The signs keep their place and visibility and lose only their pictures; the words themselves are
// not read.
void MazeDirectionalArrowsControllerScript::ClearDirectionItems(const DirectionWords& words) {
    for (const auto& [direction, word] : words) {
        GetDirectionArrow(direction).SetPicture(nullptr);
    }
}

void MazeDirectionalArrowsControllerScript::HighlightDirectionalArrow(MazeTileDirection direction) {
    GetDirectionArrow(direction).DisplayOnTopOfAll();
}

// Going over each sign spares the caller from remembering which one was raised.
void MazeDirectionalArrowsControllerScript::DisableHighlightDirectionalArrow() {
    for (const auto& [direction, arrow] : _directionalArrows) {
        arrow->StopDisplayOnTopOfAll();
    }
}

void MazeDirectionalArrowsControllerScript::SetLocalDirectionalItemsPosition(Vec3 worldPosition) {
    // Only x and y follow the given point; the base keeps its own depth, and with it its place in
    // front of or behind the maze.
    const float z = _localDirectionalItemsBase.Position().z;
    _localDirectionalItemsBase.SetPosition({worldPosition.x, worldPosition.y, z});
}

void MazeDirectionalArrowsControllerScript::Reset() {
    for (const auto& [direction, arrow] : _directionalArrows) {
        arrow->Reset();
        // Each sign needs a local item for the same direction, or this lookup throws.
        GetLocalArrow(direction).SetImageTransparent(true);
    }
}

void MazeDirectionalArrowsControllerScript::Pause() {
    for (const Sequence& sequence : _activeTweenSequences) {
        sequence.Pause();
    }
    // The pictures turn in their own Update and not through a tween, so pausing the sequences
    // alone would leave them turning.
    for (const auto& [direction, arrow] : _directionalArrows) {
        arrow->PictureRotation().SetRotating(false);
    }
}

void MazeDirectionalArrowsControllerScript::Resume() {
    for (const Sequence& sequence : _activeTweenSequences) {
        sequence.Play();
    }
    for (const auto& [direction, arrow] : _directionalArrows) {
        arrow->PictureRotation().SetRotating(true);
    }
}

void MazeCardUIScript::Construct(MazeDirectionalArrowsControllerScript& directionalArrowsController,
                                 MazeCameraScript& camera) {
    _directionalArrowsController = &directionalArrowsController;
    _camera = &camera;
}

Task<> MazeCardUIScript::Track(Sequence sequence) {
    ForgetWhenDone(_activeTweenSequences, sequence);
    co_await sequence.AsTask();
}

// The word may not be null, and it has to live until its card has landed, since the card keeps
// only its address. The card starts low, small and transparent, then rises into its place in the
// row.
Task<> MazeCardUIScript::ShowCard(MazeTileDirection direction, const BasicItemScriptableObject* word) {
    // Each card is kept with its direction, so a card that is gone never shifts the others onto the wrong sign.
    const int index = CardCount();
    const Sprite picture = Assets::GetSprite(PictureOf(*word));
    // The picture faces the child: a flat picture tilted back, as a model would be, would only look squashed.
    Image& card = Ui::AddCard(_layer, "Card_" + word->ContentIdentifier, Place::Center(CardSize), Palette::White);
    Ui::AddImage(card, "Container", Place::Top({0, CardPictureTop}, CardPictureSize(picture, ItemSizeRationer)),
                 picture);
    Ui::AddLabel(card, "ItemName", Place::BottomBand(CardLabelBand, {20, 10}), word->ContentIdentifier, Ui::BodyText);
    auto& group = card.Object().AddComponent<CanvasGroup>();
    group.Alpha = 0;
    card.Object().SetLocalScale(CardShownScale * 0.6f);
    card.Object().SetLocalPosition(Vec3(static_cast<float>(index) * CardSpacing - 200, -260, 0));
    _cards.push_back({direction, word, &card.Box()});
    // The sign stays blank while the card is out, so that the picture appears there only when the
    // card arrives.
    _directionalArrowsController->GetDirectionArrow(direction).SetPicture(nullptr);

    Sequence sequence(this);
    sequence.SetId("CardUIMove");
    // Each card is a step to the left of where it would stand in a row, as in a fanned hand; but with no depth to
    // draw the newer ones nearer and larger, a stack would hide the words already named, so the cards stand side by
    // side, at one height, since a fan that climbed would climb into the bubble.
    const float step = static_cast<float>(index);
    // Neighbours stand 450 - 30 = 420 apart: the first three cards come to x = -200, 220 and 640.
    const Vec3 target(step * -30 + step * CardSpacing - 200, 0, 0);
    sequence.Insert(0, Tweens::LocalMove(card.Object(), target, 0.3f).SetEase(Ease::OutBack));
    sequence.Insert(0, Tweens::Scale(card.Object(), CardShownScale, 0.3f).SetEase(Ease::OutBack));
    sequence.Insert(0, Tweens::Fade(group, 1, 0.3f));
    co_await Track(sequence);
    // The newest card is white and each older one a shade darker.
    for (size_t older = 0; older < _cards.size(); ++older) {
        // With three cards the shades are 0.9, 0.95 and 1. The list is read after the wait, so if
        // the cards were cleared or sent off meanwhile, the loop finds none.
        const float shade = 1 - 0.05f * static_cast<float>(_cards.size() - 1 - older);
        if (auto* image = _cards[older].Rect->Object().GetComponent<Image>()) {
            Tweens::Tint(*image, Color(shade, shade, shade, 1), 0.3f);
        }
    }
}

// This starts the flights and returns at once, without waiting for them to land.
void MazeCardUIScript::MoveCardsToDirections() {
    const Camera& camera = _camera->MainCamera();
    for (const Card& card : _cards) {
        MazeWordArrowScript& arrow = _directionalArrowsController->GetDirectionArrow(card.Direction);
        // The sign's world position becomes a screen point first, then a position in the card's
        // own layout, because the two live in different spaces.
        const Vec2 screen(camera.WorldToScreenPoint(arrow.Object().Position()));
        SceneObject& object = card.Rect->Object();
        const Vec2 target = card.Rect->AnchoredPositionAt(screen);
        auto* group = object.GetComponent<CanvasGroup>();
        Sequence sequence(this);
        sequence.Insert(0, Tweens::LocalMove(object, target, 0.5f).SetEase(Ease::InOutSine));
        sequence.Insert(0, Tweens::Scale(object, 0.4f, 0.5f));
        if (group) {
            sequence.Insert(0, Tweens::Fade(*group, 0, 0.5f));
        }
        // The card lies on the screen and the sign stands in the world, so the card's picture cannot move into the
        // sign: the sign shows the word's own picture as the card arrives.
        const Handle<MazeWordArrowScript> sign(arrow);
        const BasicItemScriptableObject* word = card.Word;
        // The sign may be gone when the card lands, so it is held by a handle and tested. The card
        // is destroyed either way.
        sequence.OnComplete(this, [sign, word, &object] {
            if (sign) {
                sign->SetPicture(word);
                sign->Punch(0.3f);
            }
            object.Destroy();
        });
        ForgetWhenDone(_activeTweenSequences, sequence);
    }
    CDebug::Log("Cards moved to target arrow position.");
    // The cards in flight are forgotten here but not destroyed: each one removes itself on
    // landing, so Clear no longer touches them.
    _cards.clear();
}

void MazeCardUIScript::Clear() {
    for (const Card& card : _cards) {
        card.Rect->Object().Destroy();
    }
    _cards.clear();
}

// This covers cards that are rising and cards in flight, as both kinds of sequence are in the
// list.
void MazeCardUIScript::Pause() {
    for (const Sequence& sequence : _activeTweenSequences) {
        sequence.Pause();
    }
}

void MazeCardUIScript::Resume() {
    for (const Sequence& sequence : _activeTweenSequences) {
        sequence.Play();
    }
}

void MazeTargetFocusScript::ShowAndHide(Vec2 normalizedPosition, std::function<void()> onFocused, float delay,
                                        float scaleDuration, float focusDuration) {
    // An older run would otherwise go on to its last step and hide the canvas in the middle of
    // this one.
    _sequence.Kill();
    _isPaused = false;
    _parentCanvas.Object().SetActive(true);
    _focus.Object().SetLocalScale(20.0f);
    const Rect bounds = _parentCanvas.ScreenBounds();
    // The position is a share of the canvas: (0, 0) is its minimum corner and (0.5, 0.5) its
    // centre. With a minimum x of 100 and a width of 800, 0.5 lands on 500.
    _focus.MoveToScreenPoint(bounds.Min + normalizedPosition * bounds.Size());
    _sequence = Sequence(this);
    // The steps run one after another. With a delay of 0.5, a scale time of 0.4 and a focus time
    // of 1, onFocused is called at 0.9, the shape opens again from 1.9, and the canvas is hidden
    // at 2.3.
    _sequence.AppendInterval(delay)
        .Append(Tweens::Scale(_focus.Object(), 1.0f, scaleDuration).SetEase(Ease::OutCubic))
        .AppendCallback([onFocused = std::move(onFocused)] {
            if (onFocused) {
                onFocused();
            }
        })
        .AppendInterval(focusDuration)
        .Append(Tweens::Scale(_focus.Object(), 20.0f, scaleDuration).SetEase(Ease::InCubic))
        .AppendCallback([this] { _parentCanvas.Object().SetActive(false); });
}

// ShowAndHide clears the flag, so the first toggle after it pauses the new run, even if the one
// before was left paused.
void MazeTargetFocusScript::TogglePause() {
    _isPaused = !_isPaused;
    if (_isPaused) {
        _sequence.Pause();
    } else {
        _sequence.Play();
    }
}

} // namespace Brindle::Maze
