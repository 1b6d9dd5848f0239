/*
 * Declares the wardrobe's canvas, which turns a stack of panel data into buttons and handles
 * presses, purchases and the way back. The scene parts come through the constructor and the game's
 * services through Construct. The stack is the source of truth, while the lists of buttons and
 * items merely mirror its top panel and are replaced whenever that changes.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/DressUp/Wardrobe/PanelData.h"
#include "MiniGames/DressUp/Wardrobe/UIInventoryItemScript.h"

#include <vector>

namespace Brindle {
class Button;
class Image;
class ISharedUserAppDataService;
class Label;
} // namespace Brindle

namespace Brindle::DressUp {

class CharacterScript;
class DressUpAnalyticsControllerScript;
class DressUpGameDialogueScript;
class DressUpGameScript;
class DressUpMiniGameSetupSceneScript;

/// The wardrobe: a stack of panels of item buttons, from the categories to their items and their colours, with the
/// panels that sell an item or explain why it cannot be had.
class InventoryCanvasScript final : public Component {
public:
    // References, so each part must exist before the canvas is made and stay alive as long as it
    // does.
    struct Parts {
        SceneObject& Container;
        // Called once for each button of a panel, with Container as the parent.
        UIInventoryItemScript::Template ButtonTemplate;
        SceneObject& BuyPanel;
        Label& BuyTextPrice;
        /// The piece for sale, for a child who cannot read the question.
        Image& BuyPicture;
        Button& AcceptBuyButton;
        Button& RefuseBuyButton;
        SceneObject& ComingSoonPanel;
        Button& ComingSoonCloseButton;
        SceneObject& NotEnoughStarsPanel;
        Button& NotEnoughStarsCloseButton;
        SceneObject& HintsButton;
        Button& HintButton;
        Button& ExitInventoryPanelButton;
        Image& InventoryPanelBgImage;
        Image& HintPanelBgImage;
    };

    explicit InventoryCanvasScript(Parts parts) : _parts(std::move(parts)) {}
    void Construct(Lazy<DressUpMiniGameSetupSceneScript> controller, Lazy<DressUpGameDialogueScript> dialogue,
                   DressUpGameScript& game, Lazy<CharacterScript> character,
                   ISharedUserAppDataService& sharedUserAppData, DressUpAnalyticsControllerScript& analytics);

    void ShowNewPanel(const InventoryItemsDatabaseScriptableObject& database);
    void ShowNewPanel(const InventoryItemPtr& item);
    // The other two overloads build a PanelData and end here, so every new panel is pushed in one
    // place.
    void ShowNewPanel(PanelData panel);
    void OnItemPressed(UIInventoryItemScript& button);
    void ShowBuyPanel(const InventoryItemPtr& item);
    void BuyItem();
    void HideBuyPanel();
    void HideComingSoonPanel();
    void HideNotEnoughMoneyPanel();
    // The NoSound forms serve code that closes a panel as a step of something else; the plain
    // forms add the click and are bound to the buttons.
    void HideBuyPanelNoSound();
    void HideComingSoonPanelNoSound();
    void HideNotEnoughMoneyPanelNoSound();
    void ShowComingSoonPanel();
    void ShowNotEnoughMoneyPanel();
    void GoToPreviousInventoryPanel();
    // Returns to the first panel from any depth, and like a single step back does nothing while
    // the game is waiting.
    void GoBackToStartingPanel();
    void ShowHideBackToStartButton(bool show);
    /// "root" on the first panel, else the top panel's caption.
    std::string CurrentPanelName() const;
    /// The top panel's caption, or "unset".
    std::string CurrentPanelCaption() const;
    // 0 before the first panel is shown, 1 on the categories, and one more for each panel opened
    // from there.
    size_t Depth() const { return _panelsData.size(); }

    /// The first button on screen that shows this word, or null.
    Button* GetInventoryButton(std::string_view name) const;
    UIInventoryItemScript* GetInventoryItem(std::string_view name) const;
    Button& GetHintButton() const { return _parts.HintButton; }
    Button& GetBuyButton() const { return _parts.AcceptBuyButton; }
    Image& InventoryBGImage() const { return _parts.InventoryPanelBgImage; }
    Image& HintBGImage() const { return _parts.HintPanelBgImage; }
    void ShowDialogue(const std::string& text);
    SceneObject& GetBottomHintScenenode() const;
    void ChangeHintItemToBottoms();
    void PlayClickSound();
    // Refers to the live list, which is cleared at the next rebuild; copy it to keep the items.
    const InventoryItemList& GetCurrentlyActiveInventoryItems() const { return _currentData; }
    std::vector<UIInventoryItemScript*> GetCurrentlyActiveInventoryUiItems() const;
    bool IsBuyPanelShown() const;

private:
    void Awake() override;
    void UpdateCurrentPanel();
    void CreateInventoryItem(const InventoryItemPtr& item);
    void InitializeInventoryItems();
    bool Fits(const InventoryItemDataScriptableObject& item) const;
    bool IsShownInTutorial(const InventoryItemDataScriptableObject& item) const;
    void SetHintsAndDialogueShown(bool shown);
    void HideEveryPanel();
    void Say(const DressUpVoiceOverAndWordScriptableObject& word);

    Parts _parts;
    Lazy<DressUpMiniGameSetupSceneScript> _controller;
    Lazy<DressUpGameDialogueScript> _dialogue;
    // Null until Construct runs, like the other two plain pointers, and not owned.
    DressUpGameScript* _game = nullptr;
    Lazy<CharacterScript> _character;
    ISharedUserAppDataService* _sharedUserAppData = nullptr;
    DressUpAnalyticsControllerScript* _analytics = nullptr;

    // The last element is the panel on screen. Once a panel has been shown, going back never
    // empties the stack.
    std::vector<PanelData> _panelsData;
    // The items of the buttons on screen in drawing order, index for index with
    // _currentlyActiveInventoryItems. Items filtered out of the panel are absent.
    InventoryItemList _currentData;
    // Handles rather than pointers, because the scene owns the buttons and may destroy them first.
    std::vector<Handle<UIInventoryItemScript>> _currentlyActiveInventoryItems;
    // The item the open question is about. It is set only when there are coins enough, and taken
    // out by either answer.
    InventoryItemPtr _currentlyTryingToBuyItem;
};

} // namespace Brindle::DressUp
