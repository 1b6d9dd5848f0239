#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class Button;
class Image;

namespace DialogCanvasEvents {
inline constexpr char BubbleSpeechButtonPress[] = "bubble_speech_button_press";
} // namespace DialogCanvasEvents

/// One arrangement of the character and its bubble.
class DialogBubbleContentScript final : public Component {
public:
    SceneObject* CharacterObject = nullptr;
    SceneObject* BubbleContentObject = nullptr;
    SceneObject* ContentAreaObject = nullptr;
    Button* SpeechButton = nullptr;
    Image* ContentImage = nullptr;
};

/// The character that talks to the child from a bottom corner. Nothing shows until a corner is chosen, and until then
/// the bubble operations only log an error.
class DialogCanvasScript final : public Component {
public:
    DialogCanvasScript(DialogBubbleContentScript& bottomLeft, DialogBubbleContentScript& bottomRight)
        : _bottomLeftBubbleContent(bottomLeft), _bottomRightBubbleContent(bottomRight) {}

    void SetBubbleBottomLeftContent();
    void SetBubbleBottomRightContent();

    void ShowDialogBubble();
    void HideDialogBubble();

    /// Shows the speech button, which trembles together with the character until it is hidden.
    void ShowBubbleSpeech();
    void HideBubbleSpeech();

    void SetBubbleSprite(Sprite sprite);
    void SetBubbleDialogSprite(Sprite sprite) { SetBubbleSprite(std::move(sprite)); }
    void ResetBubbleSprite() { SetBubbleSprite({}); }
    void ShowDialogBubbleImage();
    void HideDialogBubbleImage();

    /// The character has no talking motion beyond that of ShowBubbleSpeech.
    void StartCharacterTalk() {}
    void StopCharacterTalk() {}

private:
    void Choose(DialogBubbleContentScript& chosen, DialogBubbleContentScript& other);
    DialogBubbleContentScript* Current() const;

    DialogBubbleContentScript& _bottomLeftBubbleContent;
    DialogBubbleContentScript& _bottomRightBubbleContent;
    DialogBubbleContentScript* _currentBubbleContent = nullptr;
};

/// Adds the dialog canvas to a scene's object. Without a sprite, the character is the app's own guide.
DialogCanvasScript& AddDialogCanvas(SceneObject& parent, int sortingOrder = 20, Sprite character = {});

} // namespace Brindle
