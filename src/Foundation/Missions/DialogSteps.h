#pragma once

#include "Foundation/Missions/MissionSteps.h"
#include "Foundation/UI/Dialog/DialogCanvasScript.h"

namespace Brindle {

/// Calls one operation of the dialog canvas and finishes at once.
template <void (DialogCanvasScript::*Operation)()>
class DialogCanvasStep final : public ActionMissionStep {
public:
    explicit DialogCanvasStep(DialogCanvasScript& dialogCanvas)
        : ActionMissionStep(dialogCanvas, [&dialogCanvas] { (dialogCanvas.*Operation)(); }) {}
};

using ShowDialogBubbleStep = DialogCanvasStep<&DialogCanvasScript::ShowDialogBubble>;
using HideDialogBubbleStep = DialogCanvasStep<&DialogCanvasScript::HideDialogBubble>;
using ShowDialogBubbleSpeechStep = DialogCanvasStep<&DialogCanvasScript::ShowBubbleSpeech>;
using HideDialogBubbleSpeechStep = DialogCanvasStep<&DialogCanvasScript::HideBubbleSpeech>;
using ShowDialogBubbleImageStep = DialogCanvasStep<&DialogCanvasScript::ShowDialogBubbleImage>;
using HideDialogBubbleImageStep = DialogCanvasStep<&DialogCanvasScript::HideDialogBubbleImage>;

class SetDialogBubbleSpriteStep final : public ActionMissionStep {
public:
    SetDialogBubbleSpriteStep(DialogCanvasScript& dialogCanvas, Sprite sprite)
        : ActionMissionStep(dialogCanvas, [&dialogCanvas, sprite] { dialogCanvas.SetBubbleDialogSprite(sprite); }) {}
};

/// Plays a line of the dialog canvas's character. The speech steps around it do the showing.
class MainCharacterVoiceOverStep final : public PlayAudioSourceStep {
public:
    MainCharacterVoiceOverStep(DialogCanvasScript&, AudioSource& voiceOver) : PlayAudioSourceStep(voiceOver) {}
};

} // namespace Brindle
