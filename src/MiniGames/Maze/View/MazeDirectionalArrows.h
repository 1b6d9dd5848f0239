#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Maze/Map/MazeTileDirection.h"

#include <functional>
#include <map>
#include <vector>

namespace Brindle {
class Analytics;
class Image;
class Label;
class SpriteRenderer;
class UiRect;
struct BasicItemScriptableObject;
} // namespace Brindle

namespace Brindle::Maze {

class AudioEngineScript;
class MazeCameraScript;
class MazeCardRotationScript;
struct AudioDatabaseScriptableObject;

/// The words of a waypoint by open direction; a `std::map` keeps them in the order North, South, West, East.
using DirectionWords = std::map<MazeTileDirection, const BasicItemScriptableObject*>;

/// A sign beside the walker for one direction, which holds the picture of the word offered that way.
class MazeWordArrowScript final : public Component {
public:
    MazeWordArrowScript(SpriteRenderer& picture, MazeCardRotationScript& pictureRotation, SceneObject& body,
                        Vec3 normalScale)
        : _picture(picture), _pictureRotation(pictureRotation), _body(body), _normalScale(normalScale) {}
    void Construct(MazeCameraScript& mazeCamera, Analytics& analytics);

    bool IsDisplayed() const { return _isDisplayed; }
    Tween FadeIn(float seconds);
    Tween FadeOut(float seconds);
    Tween Punch(float seconds);
    void Reset();
    void SetPicture(const BasicItemScriptableObject* word);
    void DestroyDisplayContainerChild() { SetPicture(nullptr); }
    bool HasPicture() const;
    MazeCardRotationScript& PictureRotation() const { return _pictureRotation; }
    /// Draws the sign above the tutorial's dark layer.
    void DisplayOnTopOfAll();
    void StopDisplayOnTopOfAll();
    void OnTapped();

private:
    Vec3 ShownScale() const;

    SpriteRenderer& _picture;
    MazeCardRotationScript& _pictureRotation;
    SceneObject& _body;
    MazeCameraScript* _mazeCamera = nullptr;
    Analytics* _analytics = nullptr;
    Vec3 _normalScale{1};
    bool _isDisplayed = false;
};

/// The small arrow at the walker's feet that points the way.
class MazeLocalDirectionalItemScript final : public Component {
public:
    static constexpr float AnimationDuration = 0.2f;

    MazeLocalDirectionalItemScript(SpriteRenderer& image, Vec3 normalScale)
        : _image(image), _normalScale(normalScale) {}

    Tween FadeIn();
    Tween FadeOut();
    Tween Punch();
    void SetImageTransparent(bool isTransparent);

private:
    SpriteRenderer& _image;
    Vec3 _normalScale{1};
};

/// Shows, hides and bounces the signs of a waypoint.
class MazeDirectionalArrowsControllerScript final : public Component {
public:
    MazeDirectionalArrowsControllerScript(std::map<MazeTileDirection, MazeWordArrowScript*> directionalArrows,
                                          std::map<MazeTileDirection, MazeLocalDirectionalItemScript*> localArrows,
                                          SceneObject& localDirectionalItemsBase)
        : _directionalArrows(std::move(directionalArrows)), _localDirectionalArrows(std::move(localArrows)),
          _localDirectionalItemsBase(localDirectionalItemsBase) {}
    void Construct(const AudioDatabaseScriptableObject& audioDatabase, AudioEngineScript& audioEngine);

    Task<> ShowDirections(DirectionWords words);
    Task<> HideDirections();
    Task<> PunchDirection(MazeTileDirection direction);
    void ClearDirectionItems(const DirectionWords& words);
    void HighlightDirectionalArrow(MazeTileDirection direction);
    void DisableHighlightDirectionalArrow();
    void SetLocalDirectionalItemsPosition(Vec3 worldPosition);
    /// Throws for a direction without a sign.
    MazeWordArrowScript& GetDirectionArrow(MazeTileDirection direction) const;
    void Reset();
    void Pause();
    void Resume();

private:
    MazeLocalDirectionalItemScript& GetLocalArrow(MazeTileDirection direction) const;
    Task<> Track(Sequence sequence);

    std::map<MazeTileDirection, MazeWordArrowScript*> _directionalArrows;
    std::map<MazeTileDirection, MazeLocalDirectionalItemScript*> _localDirectionalArrows;
    SceneObject& _localDirectionalItemsBase;
    const AudioDatabaseScriptableObject* _audioDatabase = nullptr;
    AudioEngineScript* _audioEngine = nullptr;
    std::vector<Sequence> _activeTweenSequences;
};

/// The scale, in canvas pixels to one unit, at which a card draws a word's model whose bounds have that diagonal: the
/// larger the model, the smaller the scale, so that models of any size fill a card about alike.
float CardItemScale(float boundsDiagonal, float itemSizeRationer);

/// The cards that pop up as the question names each word, and then fly into their signs.
class MazeCardUIScript final : public Component {
public:
    /// A shown card's height on the canvas.
    static constexpr float ShownHeight = 420;
    /// The model size, in world units, that `CardItemScale` fits against.
    float ItemSizeRationer = 3.8f;

    explicit MazeCardUIScript(UiRect& layer) : _layer(layer) {}
    void Construct(MazeDirectionalArrowsControllerScript& directionalArrowsController, MazeCameraScript& camera);

    int CardCount() const { return static_cast<int>(_cards.size()); }
    Task<> ShowCard(MazeTileDirection direction, const BasicItemScriptableObject* word);
    void MoveCardsToDirections();
    void Pause();
    void Resume();
    /// Drops the cards of an answer that is no longer awaited.
    void Clear();

private:
    struct Card {
        MazeTileDirection Direction;
        const BasicItemScriptableObject* Word;
        UiRect* Rect;
    };

    Task<> Track(Sequence sequence);

    UiRect& _layer;
    MazeDirectionalArrowsControllerScript* _directionalArrowsController = nullptr;
    MazeCameraScript* _camera = nullptr;
    std::vector<Card> _cards;
    std::vector<Sequence> _activeTweenSequences;
};

/// Darkens the screen round the goal for a moment at the start of a run.
class MazeTargetFocusScript final : public Component {
public:
    MazeTargetFocusScript(UiRect& parentCanvas, UiRect& focus) : _parentCanvas(parentCanvas), _focus(focus) {}

    void ShowAndHide(Vec2 normalizedPosition, std::function<void()> onFocused, float delay, float scaleDuration,
                     float focusDuration);
    void TogglePause();

private:
    UiRect& _parentCanvas;
    UiRect& _focus;
    Sequence _sequence;
    bool _isPaused = false;
};

} // namespace Brindle::Maze
