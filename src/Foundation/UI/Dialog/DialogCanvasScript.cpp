/*
 * Builds a dialog canvas with two mirrored layouts, one for each bottom corner, and drives the one
 * chosen last. AddDialogCanvas creates both inactive, and Choose activates one and makes it
 * current. The other operations then reach their parts through that current layout, so what is set
 * on one corner does not carry over to the other. Presses of the speech button leave through the
 * event bus.
 */
#include "Foundation/UI/Dialog/DialogCanvasScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/UI/NightSky.h"

namespace Brindle {

namespace {

enum class Corner { BottomLeft, BottomRight };

Place InCorner(Corner corner, Vec2 gap, Vec2 size) {
    // The pivot lies in the corner the box is placed in, so a box that changes size keeps that
    // corner fixed and extends upwards and towards the middle.
    return corner == Corner::BottomLeft ? Place::BottomLeft(gap, size).WithPivot({0, 0})
                                        : Place::BottomRight(gap, size).WithPivot({1, 0});
}

void AddBubble(DialogBubbleContentScript& layout, Corner corner) {
    constexpr Vec2 SmallestBubble{400, 400};
    // The tail points down at the character, and the bubble grows away from the edge of the screen.
    SceneObject& bubble = Ui::AddImage(layout, "Bubble", InCorner(corner, {170, 560}, SmallestBubble),
                                       corner == Corner::BottomLeft ? "ui/bubble_left" : "ui/bubble_right")
                              .Object();
    bubble.AddComponent<StackLayout>(Axis::Horizontal).Padding = {60, 40, 60, 104};
    // The picture and the button both start inactive, so the minimum keeps the bubble at 400 by
    // 400 while it has no content.
    bubble.AddComponent<ContentSizeFitter>().MinimumSize = SmallestBubble;

    SceneObject& area = Ui::AddRow(bubble, "ContentArea", Place::Sized({}), 30).Object();
    area.AddComponent<ContentSizeFitter>();
    layout.ContentImage = &Ui::AddImage(area, "ContentImage", Place::Sized({256, 256}));
    layout.SpeechButton = &Ui::AddIconButton(area, "SpeechButton", Place::Sized(Ui::RoundButton), "sound");
    // Both corners emit the same event, so a listener needs no reference to the canvas and cannot
    // tell which side was pressed.
    layout.SpeechButton->OnClick.Add(layout, [] { EventBus::Emit(DialogCanvasEvents::BubbleSpeechButtonPress); });
    layout.ContentImage->Object().SetActive(false);
    layout.SpeechButton->Object().SetActive(false);
    layout.BubbleContentObject = &bubble;
    layout.ContentAreaObject = &area;
}

DialogBubbleContentScript& AddLayout(UiRect& parent, Corner corner, const Sprite& character) {
    SceneObject& root = Ui::AddBox(parent, corner == Corner::BottomLeft ? "BottomLeft" : "BottomRight").Object();
    root.SetActive(false);
    auto& layout = root.AddComponent<DialogBubbleContentScript>();
    layout.CharacterObject = &Ui::AddBox(root, "Character", InCorner(corner, {30, 10}, {440, 560})).Object();
    const Ui::SpriteRef picture = character ? Ui::SpriteRef(character) : Ui::SpriteRef("foundation/guide");
    // The floating is given to the inner picture, while ShowBubbleSpeech shakes the
    // CharacterObject around it, so the two motions work on different objects.
    StartFloating(Ui::AddImage(*layout.CharacterObject, "Picture", Place::Fill(), picture).Object(), 14, 1.6f);
    AddBubble(layout, corner);
    return layout;
}

} // namespace

DialogCanvasScript& AddDialogCanvas(SceneObject& parent, int sortingOrder, Sprite character) {
    Canvas& canvas = Ui::AddCanvas(parent, "DialogCanvas", sortingOrder);
    UiRect& safeArea = Ui::AddSafeArea(canvas);
    auto& left = AddLayout(safeArea, Corner::BottomLeft, character);
    auto& right = AddLayout(safeArea, Corner::BottomRight, character);
    return canvas.Object().AddComponent<DialogCanvasScript>(left, right);
}

void DialogCanvasScript::SetBubbleBottomLeftContent() {
    Choose(_bottomLeftBubbleContent, _bottomRightBubbleContent);
}

void DialogCanvasScript::SetBubbleBottomRightContent() {
    Choose(_bottomRightBubbleContent, _bottomLeftBubbleContent);
}

void DialogCanvasScript::ShowDialogBubble() {
    if (auto* layout = Current()) {
        layout->BubbleContentObject->SetActive(true);
    }
}

void DialogCanvasScript::HideDialogBubble() {
    if (auto* layout = Current()) {
        layout->BubbleContentObject->SetActive(false);
    }
}

void DialogCanvasScript::ShowBubbleSpeech() {
    // Ends the earlier shakes first, since they loop forever and a second call would otherwise add
    // more on top. With no layout chosen, this call already logs the error, which is why the next
    // line reads the field directly instead of calling Current again.
    HideBubbleSpeech();
    if (auto* layout = _currentBubbleContent) {
        SceneObject& button = layout->SpeechButton->Object();
        button.SetActive(true);
        Tweens::ShakeRotation(button, {0, 0, 10}, 2, 50, 420).SetLoops(Tween::Forever);
        Tweens::ShakePosition(*layout->CharacterObject, {4, 4, 0}, 2, 30, 120).SetLoops(Tween::Forever);
    }
}

void DialogCanvasScript::HideBubbleSpeech() {
    if (auto* layout = Current()) {
        layout->SpeechButton->Object().SetActive(false);
        // Hiding the button does not end the endless shakes, and the character stays visible, so
        // both are killed by object.
        Tweens::Kill(layout->SpeechButton->Object());
        Tweens::Kill(*layout->CharacterObject);
    }
}

// Changes the picture but not whether it is visible. It starts inactive, so ShowDialogBubbleImage
// has to be called as well.
void DialogCanvasScript::SetBubbleSprite(Sprite sprite) {
    if (auto* layout = Current()) {
        layout->ContentImage->SetSprite(std::move(sprite));
    }
}

void DialogCanvasScript::ShowDialogBubbleImage() {
    if (auto* layout = Current()) {
        layout->ContentImage->Object().SetActive(true);
    }
}

void DialogCanvasScript::HideDialogBubbleImage() {
    if (auto* layout = Current()) {
        layout->ContentImage->Object().SetActive(false);
    }
}

// The layout left behind keeps its bubble, picture and speech state for the next time it is
// chosen. HideBubbleSpeech reaches only the current layout, so call it before changing corners to
// end the speech there.
void DialogCanvasScript::Choose(DialogBubbleContentScript& chosen, DialogBubbleContentScript& other) {
    other.Object().SetActive(false);
    chosen.Object().SetActive(true);
    _currentBubbleContent = &chosen;
}

// Returns null after logging, so each caller tests the result before using it.
DialogBubbleContentScript* DialogCanvasScript::Current() const {
    if (!_currentBubbleContent) {
        CDebug::LogError("The dialog canvas was used before a bubble layout was chosen");
    }
    return _currentBubbleContent;
}

} // namespace Brindle
