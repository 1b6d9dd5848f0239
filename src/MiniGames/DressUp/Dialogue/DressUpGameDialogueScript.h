#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Commands/Command.h"
#include "MiniGames/DressUp/Dialogue/DressUpVoiceOversForDialogueBox.h"

namespace Brindle {
class Button;
class Image;
class Label;
class SpritesContainerScriptableObject;
} // namespace Brindle

namespace Brindle::DressUp {

class DressUpGameScript;
class DressUpMiniGameSetupSceneScript;
class DressUpVoiceOverControllerScript;
class InventoryCanvasScript;
class UIInventoryItemScript;

enum class DialogueWord { First, Second };

/// The hint panel's picture and word of the item being hinted.
class DressUpGameHintItemScript final : public Component {
public:
    DressUpGameHintItemScript(Image& hintImage, Label& hintText, SceneObject& highlight)
        : _hintImage(hintImage), _hintText(hintText), _highlight(highlight) {}

    void Initialize(InventoryItemPtr item, const SpritesContainerScriptableObject& images);
    void MakeTextHighlighted() { _highlight.SetActive(true); }
    void MakeTextNormal() { _highlight.SetActive(false); }
    const InventoryItemPtr& Data() const { return _data; }
    const Label& HintText() const { return _hintText; }

private:
    Image& _hintImage;
    Label& _hintText;
    SceneObject& _highlight;
    InventoryItemPtr _data;
};

/// The character's words in the dialogue box, and the hint that walks through a panel's items.
class DressUpGameDialogueScript final : public Component {
public:
    struct Parts {
        SceneObject& DialoguePanel;
        Label& DialogueText;
        SceneObject& HintPanel;
        DressUpGameHintItemScript& HintItem;
        Button& CloseButton;
        SceneObject& HintButton;
    };

    explicit DressUpGameDialogueScript(Parts parts) : _parts(parts) {}
    void Construct(DressUpVoiceOverControllerScript& voiceOverController, DressUpGameScript& game,
                   Lazy<InventoryCanvasScript> inventory, Lazy<DressUpMiniGameSetupSceneScript> controller,
                   Named<SpritesContainerScriptableObject, "dress_up_hints"> hintsSpritesContainer);

    /// Shows and voices the line's word; the first word of a two-word line is followed by the second, unless a newer
    /// line cuts in.
    void UpdateDialogueTextAndPlayVoiceLine(DressUpVoiceOversForDialogueBox line, DialogueWord word);
    void UpdateDialogueText(const std::string& text);
    /// Voices a word in place of the current line, without showing it.
    void PlayVoiceLine(const DressUpVoiceOverAndWordScriptableObject& word);
    /// The next line started before `EndLeadIn` is voiced after this word, so that an answer such as "Yes" is heard
    /// before what it opens. The line's text shows at once.
    void BeginLeadIn(DressUpVoiceOverAndWordScriptableObject word);
    void EndLeadIn();
    void ShowDialogueBox();
    void HideDialogueBox();
    void ShowHideHintButton(bool show);
    void ShowHints();
    void CloseHintsPanel();
    void CloseHintsPanelWithoutSound();
    std::string GetCurrentHintName() const;
    SceneObject& GetBottomsHintItem() const { return _parts.HintItem.Object(); }
    void ChangeHintItemToBottoms();

    bool IsHintRunning() const { return _hintIsRunning; }
    bool IsHintPanelShown() const { return _parts.HintPanel.IsActive(); }
    const std::string& CurrentText() const { return _currentText; }

private:
    void Awake() override;
    void VoiceLine(DressUpVoiceOversForDialogueBox line, DialogueWord word);
    void StartHint(const InventoryItemList& items);
    Task<> HintRoutine(Lifetime routine);
    void StopHint();
    UIInventoryItemScript* RememberedButtonOf(const InventoryItemPtr& item) const;

    Parts _parts;
    DressUpVoiceOverControllerScript* _voiceOverController = nullptr;
    DressUpGameScript* _game = nullptr;
    Lazy<InventoryCanvasScript> _inventory;
    Lazy<DressUpMiniGameSetupSceneScript> _controller;
    const SpritesContainerScriptableObject* _hintsSpritesContainer = nullptr;

    CommandPtr _lastPlayedAudioCommand;
    std::optional<DressUpVoiceOverAndWordScriptableObject> _leadIn;
    InventoryItemList _hintData;
    std::vector<Handle<UIInventoryItemScript>> _inventoryItems;
    size_t _currentHintIndex = 0;
    Scope _hintRoutine{this};
    Scope _waitingForHint{this};
    bool _hintWasStarted = false;
    bool _hintIsRunning = false;
    std::string _currentText;
};

} // namespace Brindle::DressUp
