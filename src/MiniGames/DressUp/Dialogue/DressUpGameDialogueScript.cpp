/*
 * Shows and voices the character's lines, and runs the hint that walks through the items of the
 * open panel. A line goes from UpdateDialogueTextAndPlayVoiceLine to VoiceLine, and
 * _lastPlayedAudioCommand holds the current voice so that the next line can cancel it. A hint
 * starts in ShowHints, which pays for it and remembers the panel's buttons, and StartHint then
 * filters the items and launches HintRoutine. The routine lives in the _hintRoutine scope, so
 * resetting that scope ends the walk. The hint hides the dialogue box and closing the hint panel
 * brings it back.
 */
#include "MiniGames/DressUp/Dialogue/DressUpGameDialogueScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Ui/UiKit.h"
#include "Learning/Entities/SpritesContainer.h"
#include "MiniGames/DressUp/Scene/DressUpGameScript.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameSetupSceneScript.h"
#include "MiniGames/DressUp/VoiceOvers/DressUpVoiceOverControllerScript.h"
#include "MiniGames/DressUp/Wardrobe/InventoryCanvasScript.h"

namespace Brindle::DressUp {

namespace {

constexpr double PauseAfterEachHint = 1;
constexpr double HintBlocksPressesFor = 0.5;
constexpr char NoHintsShown[] = "no_hints_shown";
constexpr char Bottoms[] = "bottoms";

} // namespace

void DressUpGameHintItemScript::Initialize(InventoryItemPtr item, const SpritesContainerScriptableObject& images) {
    _data = std::move(item);
    // The same view is reused for each hinted item, so a highlight left by ChangeHintItemToBottoms
    // has to be cleared here.
    MakeTextNormal();
    _hintImage.SetSprite(images[_data->ID]);
    _hintText.SetText(_data->ItemWordAndAudio.VoiceOverText);
}

void DressUpGameDialogueScript::Construct(
    DressUpVoiceOverControllerScript& voiceOverController, DressUpGameScript& game,
    Lazy<InventoryCanvasScript> inventory, Lazy<DressUpMiniGameSetupSceneScript> controller,
    Named<SpritesContainerScriptableObject, "dress_up_hints"> hintsSpritesContainer) {
    _voiceOverController = &voiceOverController;
    _game = &game;
    _inventory = inventory;
    _controller = controller;
    _hintsSpritesContainer = hintsSpritesContainer.Get();
}

void DressUpGameDialogueScript::Awake() {
    _parts.CloseButton.OnClick.Add(this, &DressUpGameDialogueScript::CloseHintsPanel);
    // The hint walks on by itself and ends with the panel's last item.
    _parts.CloseButton.Object().SetActive(false);
    _parts.HintPanel.SetActive(false);
}

void DressUpGameDialogueScript::UpdateDialogueTextAndPlayVoiceLine(DressUpVoiceOversForDialogueBox line,
                                                                   DialogueWord word) {
    ShowDialogueBox();
    UpdateDialogueText(line.Target().VoiceOverText);
    if (_lastPlayedAudioCommand) {
        // A cancelled command drops its listeners, so the earlier line's second word never follows.
        _lastPlayedAudioCommand->Cancel();
    }
    // Taking the word out of _leadIn makes it play once: after "Yes" has led in a line, EndLeadIn
    // finds nothing left to say.
    if (_leadIn && word == DialogueWord::First) {
        // The line's own command is made only when the lead-in ends, so a line cut short sends no impression.
        _lastPlayedAudioCommand = _voiceOverController->GetCommand(*std::exchange(_leadIn, std::nullopt));
        // The listener passes First, so a two-word line still goes on to its second word after the
        // lead-in.
        _lastPlayedAudioCommand->OnComplete.Add(this, [this, line] { VoiceLine(line, DialogueWord::First); });
        _lastPlayedAudioCommand->Start();
        return;
    }
    VoiceLine(std::move(line), word);
}

void DressUpGameDialogueScript::VoiceLine(DressUpVoiceOversForDialogueBox line, DialogueWord word) {
    _lastPlayedAudioCommand = _voiceOverController->GetCommand(line.Target());
    if (word == DialogueWord::Second || !line.SecondWordForDialogueBox) {
        line.Reset();
    } else {
        // The listener is added before Start, so the end of even a very short clip is not missed.
        // Passing Second is what ends the chain: with First, VoiceLine would add this listener
        // again and repeat the second word without end.
        _lastPlayedAudioCommand->OnComplete.Add(this, [this, line]() mutable {
            line.MoveToTheNextWord();
            UpdateDialogueTextAndPlayVoiceLine(line, DialogueWord::Second);
        });
    }
    _lastPlayedAudioCommand->Start();
}

void DressUpGameDialogueScript::BeginLeadIn(DressUpVoiceOverAndWordScriptableObject word) {
    _leadIn = std::move(word);
}

void DressUpGameDialogueScript::EndLeadIn() {
    // The word is moved out before the call because PlayVoiceLine clears _leadIn, and a reference
    // into it would be left dangling.
    if (_leadIn) {
        // Nothing followed, so the word is said by itself.
        PlayVoiceLine(*std::exchange(_leadIn, std::nullopt));
    }
}

void DressUpGameDialogueScript::PlayVoiceLine(const DressUpVoiceOverAndWordScriptableObject& word) {
    // A lead-in still waiting is dropped, or it would be heard later in front of an unrelated
    // line.
    _leadIn.reset();
    if (_lastPlayedAudioCommand) {
        _lastPlayedAudioCommand->Cancel();
    }
    _lastPlayedAudioCommand = _voiceOverController->GetCommand(word);
    _lastPlayedAudioCommand->Start();
}

void DressUpGameDialogueScript::UpdateDialogueText(const std::string& text) {
    ShowDialogueBox();
    _currentText = text;
    _parts.DialogueText.SetText(text);
}

void DressUpGameDialogueScript::ShowDialogueBox() {
    _parts.DialoguePanel.SetActive(true);
}

void DressUpGameDialogueScript::HideDialogueBox() {
    _parts.DialoguePanel.SetActive(false);
}

void DressUpGameDialogueScript::ShowHideHintButton(bool show) {
    _parts.HintButton.SetActive(show);
}

void DressUpGameDialogueScript::ShowHints() {
    // The check comes before the payment and before the running hint is stopped, so a refused
    // press leaves everything as it was.
    if (!_controller->CanShowHint()) {
        _inventory->ShowNotEnoughMoneyPanel();
        return;
    }
    _controller->HintHasBeenShown();
    // A second press starts the hint over on the panel that shows now.
    StopHint();
    // StopHint must already have run, since it finds the highlight clones to destroy through this
    // list.
    _inventoryItems.clear();
    for (UIInventoryItemScript* button : _inventory->GetCurrentlyActiveInventoryUiItems()) {
        _inventoryItems.emplace_back(*button);
    }
    StartHint(_inventory->GetCurrentlyActiveInventoryItems());
    _game->PlayClickSound();
    HideDialogueBox();
}

void DressUpGameDialogueScript::StartHint(const InventoryItemList& items) {
    _parts.HintPanel.SetActive(true);
    _hintData.clear();
    for (const InventoryItemPtr& item : items) {
        // Locked items are not hinted, so _currentHintIndex counts in the filtered list and not in
        // the panel. With three items and the second locked, _hintData holds two, at 0 and 1.
        if (item->ClothingItemState != ClothingItemStates::Locked) {
            _hintData.push_back(item);
        }
    }
    _currentHintIndex = 0;
    _hintWasStarted = true;
    _hintRoutine.Reset();
    HintRoutine(_hintRoutine);
    // The tutorial keeps its own state during a hint. Otherwise the state is Waiting first and
    // Hint after the delay, but only if it is still Waiting, so a state set in the meantime is not
    // overwritten.
    if (DressUpGameScript::CurrentGameState != GameState::Tutorial) {
        DressUpGameScript::CurrentGameState = GameState::Waiting;
        _waitingForHint.Reset();
        After(_waitingForHint, HintBlocksPressesFor, [] {
            if (DressUpGameScript::CurrentGameState == GameState::Waiting) {
                DressUpGameScript::CurrentGameState = GameState::Hint;
            }
        });
    }
}

// Takes one item at a time: shows it, highlights its button, voices it, waits for the voice to end
// and then for the pause, and shrinks the clone before moving on. The index grows after the waits,
// so GetCurrentHintName gives the item on show.
Task<> DressUpGameDialogueScript::HintRoutine(Lifetime routine) {
    _hintIsRunning = true;
    _parts.CloseButton.Object().SetActive(false);
    while (_currentHintIndex < _hintData.size()) {
        const InventoryItemPtr item = _hintData[_currentHintIndex];
        _parts.HintItem.Initialize(item, *_hintsSpritesContainer);
        UIInventoryItemScript* button = RememberedButtonOf(item);
        if (button) {
            button->CreateHighlightClone(Object());
        }
        // The button may be destroyed during the waits below, so a handle is kept across them and
        // asked again, where a raw pointer could dangle.
        const Handle<UIInventoryItemScript> highlighted = button ? Handle<UIInventoryItemScript>(*button) : nullptr;
        CommandPtr voice = _voiceOverController->GetCommandForItem(item->ItemWordAndAudio.VoiceOverContentIdentifier);
        voice->Start();
        co_await WaitUntil(routine, [voice] { return !voice->IsRunning(); });
        co_await Delay(PauseAfterEachHint);
        if (UIInventoryItemScript* shown = highlighted.Get()) {
            shown->MakeCloneButtonSmaller();
        }
        ++_currentHintIndex;
    }
    _hintIsRunning = false;
    // In the tutorial the panel stays open after the last item. Closing has to remain the final
    // step, as it goes through StopHint, which resets the scope this routine runs in.
    if (DressUpGameScript::CurrentGameState != GameState::Tutorial) {
        CloseHintsPanelWithoutSound();
    }
}

// Compares the item each button holds now and skips buttons that are gone. On null the item is
// still shown and voiced, just without a highlight.
UIInventoryItemScript* DressUpGameDialogueScript::RememberedButtonOf(const InventoryItemPtr& item) const {
    for (const Handle<UIInventoryItemScript>& button : _inventoryItems) {
        if (button && button->AssignedItemDataScriptableObject() == item) {
            return button.Get();
        }
    }
    return nullptr;
}

// Leaves _hintData and the index alone, so the hint's name can still be read after an early stop.
void DressUpGameDialogueScript::StopHint() {
    if (!_hintWasStarted) {
        return;
    }
    for (const Handle<UIInventoryItemScript>& button : _inventoryItems) {
        if (button) {
            button->DestroyHighlightClone();
        }
    }
    _hintRoutine.Reset();
    _hintIsRunning = false;
}

void DressUpGameDialogueScript::CloseHintsPanel() {
    CloseHintsPanelWithoutSound();
    _game->PlayClickSound();
}

void DressUpGameDialogueScript::CloseHintsPanelWithoutSound() {
    StopHint();
    _parts.HintPanel.SetActive(false);
    ShowDialogueBox();
}

// The index is past the end before the first hint (0 of 0) and after a full walk (2 of 2), and
// both give the fixed name.
std::string DressUpGameDialogueScript::GetCurrentHintName() const {
    return _currentHintIndex >= _hintData.size() ? NoHintsShown : _hintData[_currentHintIndex]->GetFriendlyId();
}

// Searches only the items of the latest hint, and changes nothing if the bottoms are not among
// them. The highlight must follow Initialize, which switches it off.
void DressUpGameDialogueScript::ChangeHintItemToBottoms() {
    for (const InventoryItemPtr& item : _hintData) {
        if (item->ItemWordAndAudio.VoiceOverContentIdentifier == Bottoms) {
            _parts.HintItem.Initialize(item, *_hintsSpritesContainer);
            _parts.HintItem.MakeTextHighlighted();
            return;
        }
    }
}

} // namespace Brindle::DressUp
