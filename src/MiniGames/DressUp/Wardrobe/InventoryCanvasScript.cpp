/*
 * Runs the wardrobe as a stack of panels: opening an item that has sub-items pushes a panel, going
 * back pops one, and the buttons are then rebuilt from the top of the stack. A press arrives in
 * OnItemPressed, where the item's state decides between opening a panel, wearing the piece, asking
 * to buy it or saying that it is still to come. A purchase spans two presses, with the item kept
 * in between, and a bought piece without sub-items goes back through the same press handling.
 * Construct has to run before the first panel or press, as both use the objects it stores.
 */
#include "MiniGames/DressUp/Wardrobe/InventoryCanvasScript.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Learning/Session/Impression.h"
#include "MiniGames/DressUp/Analytics/DressUpAnalyticsControllerScript.h"
#include "MiniGames/DressUp/Character/CharacterScript.h"
#include "MiniGames/DressUp/Dialogue/DressUpGameDialogueScript.h"
#include "MiniGames/DressUp/Scene/DressUpGameScript.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameSetupSceneScript.h"
#include "MiniGames/DressUp/VoiceOvers/DressUpVoiceOverControllerScript.h"

#include <array>

namespace Brindle::DressUp {

namespace {

// Sets the order of a panel's buttons. Items A (Equipped), B (Unlocked) and C (Unlocked) are drawn
// as B, C, A, keeping the panel's own order within a state. A state left out of this list would
// get no buttons.
constexpr std::array StatesInOrder{ClothingItemStates::Unlocked, ClothingItemStates::Locked,
                                   ClothingItemStates::CanBeBought, ClothingItemStates::Equipped};
// These are matched against content identifiers, not against the words shown on the buttons.
constexpr std::array TutorialCategories{"tops", "outfits", "bottoms"};
constexpr char TutorialBottoms[] = "bottoms";
// Fixed phrases that belong to no item. YesPhrase is the lead-in to a purchase; the other three go
// through Say.
const DressUpVoiceOverAndWordScriptableObject ComingSoonPhrase{"coming_soon", "Coming soon", 0, false};
const DressUpVoiceOverAndWordScriptableObject NotEnoughCoinsPhrase{"not_enough_coins", "Not enough coins", 0, false};
const DressUpVoiceOverAndWordScriptableObject YesPhrase{"buy_yes", "Yes", 0, false};
const DressUpVoiceOverAndWordScriptableObject NoPhrase{"buy_no", "No", 0, false};

/// The learning group of a panel's buttons follows from how deep it lies: categories, items, colours.
std::string GroupOfDepth(size_t depth) {
    // The depth is the stack's size with the panel already pushed, so the first panel gives 1 and
    // a category opened from it gives 2. Depths other than 1 to 3 have no group.
    switch (depth) {
    case 1: return DressUpLearningDataGroups::Types;
    case 2: return DressUpLearningDataGroups::Items;
    case 3: return DressUpLearningDataGroups::Colors;
    default: return {};
    }
}

bool IsWaiting() {
    return DressUpGameScript::CurrentGameState == GameState::Waiting;
}

bool IsTutorial() {
    return DressUpGameScript::CurrentGameState == GameState::Tutorial;
}

} // namespace

void InventoryCanvasScript::Construct(Lazy<DressUpMiniGameSetupSceneScript> controller,
                                      Lazy<DressUpGameDialogueScript> dialogue, DressUpGameScript& game,
                                      Lazy<CharacterScript> character, ISharedUserAppDataService& sharedUserAppData,
                                      DressUpAnalyticsControllerScript& analytics) {
    // The Lazy members are only stored here, not used. The plain pointers are borrowed, so the
    // game, user data and analytics objects must outlive this canvas.
    _controller = controller;
    _dialogue = dialogue;
    _game = &game;
    _character = character;
    _sharedUserAppData = &sharedUserAppData;
    _analytics = &analytics;
}

// Touches nothing but the parts, so it does not depend on Construct having run. The handlers it
// registers do.
void InventoryCanvasScript::Awake() {
    _parts.AcceptBuyButton.OnClick.Add(this, &InventoryCanvasScript::BuyItem);
    _parts.RefuseBuyButton.OnClick.Add(this, &InventoryCanvasScript::HideBuyPanel);
    _parts.ComingSoonCloseButton.OnClick.Add(this, &InventoryCanvasScript::HideComingSoonPanel);
    _parts.NotEnoughStarsCloseButton.OnClick.Add(this, &InventoryCanvasScript::HideNotEnoughMoneyPanel);
    _parts.ExitInventoryPanelButton.OnClick.Add(this, &InventoryCanvasScript::GoToPreviousInventoryPanel);
    // The panels are switched off directly because the Hide methods would also bring up the hints
    // button and the dialogue box.
    _parts.BuyPanel.SetActive(false);
    _parts.ComingSoonPanel.SetActive(false);
    _parts.NotEnoughStarsPanel.SetActive(false);
    ShowHideBackToStartButton(false);
}

void InventoryCanvasScript::ShowNewPanel(const InventoryItemsDatabaseScriptableObject& database) {
    ShowNewPanel(PanelData{database.CopiesOfInventoryCategoryItemScriptableObjects,
                           DressUpVoiceOversForDialogueBox(database.DressUpVoiceOverAndWord)});
}

void InventoryCanvasScript::ShowNewPanel(const InventoryItemPtr& item) {
    ShowNewPanel(PanelData{item->SubInventoryItemClonesScriptableObjects,
                           DressUpVoiceOversForDialogueBox(item->ItemWordAndAudio, item->DialogueWordAndAudio)});
}

void InventoryCanvasScript::ShowNewPanel(PanelData panel) {
    // The push comes first: the rebuild reads the top of the stack for its items and the stack's
    // size for the learning group and the tutorial filter.
    _panelsData.push_back(std::move(panel));
    UpdateCurrentPanel();
}

// Throws away the buttons on screen and builds new ones for the top panel. The stack must not be
// empty here.
void InventoryCanvasScript::UpdateCurrentPanel() {
    _currentData.clear();
    for (const Handle<UIInventoryItemScript>& button : _currentlyActiveInventoryItems) {
        // A button may already have been destroyed elsewhere, so each handle is checked before
        // use.
        if (button) {
            button->Object().Destroy();
        }
    }
    _currentlyActiveInventoryItems.clear();

    const PanelData& panel = _panelsData.back();
    // One pass over the items for each state gives the sorted order without touching the panel's
    // own list.
    for (const ClothingItemStates state : StatesInOrder) {
        for (const InventoryItemPtr& item : panel.InventoryData) {
            if (item->ClothingItemState == state && Fits(*item) && (!IsTutorial() || IsShownInTutorial(*item))) {
                CreateInventoryItem(item);
            }
        }
    }
    if (IsTutorial() && panel.InventoryData.size() == 1 &&
        panel.InventoryData.front()->ItemWordAndAudio.VoiceOverContentIdentifier == TutorialBottoms) {
        CreateInventoryItem(panel.InventoryData.front());
    }
    // Runs on the way back too, so a panel announces itself again when it is uncovered. A panel
    // without words leaves the dialogue as it was.
    if (panel.VoiceOverData) {
        _dialogue->UpdateDialogueTextAndPlayVoiceLine(*panel.VoiceOverData, DialogueWord::First);
    }
    _dialogue->ShowHideHintButton(true);
}

bool InventoryCanvasScript::Fits(const InventoryItemDataScriptableObject& item) const {
    // Both acts as a wildcard on either side: an item for Both suits whichever character is
    // selected, and a selection of Both accepts every item.
    const CharacterTypes selected = _controller->GetSelectedCharacter();
    return item.CharacterType == CharacterTypes::Both || selected == CharacterTypes::Both ||
           item.CharacterType == selected;
}

bool InventoryCanvasScript::IsShownInTutorial(const InventoryItemDataScriptableObject& item) const {
    // Only the first panel is cut down. At depth 2 the size test already gives true; at depth 1 an
    // item must be one of the tutorial categories, so "tops" passes and any word outside the list
    // does not.
    return _panelsData.size() != 1 ||
           std::ranges::find(TutorialCategories, item.ItemWordAndAudio.VoiceOverContentIdentifier) !=
               TutorialCategories.end();
}

void InventoryCanvasScript::CreateInventoryItem(const InventoryItemPtr& item) {
    UIInventoryItemScript& button = _parts.ButtonTemplate(_parts.Container);
    button.Initialize(item, [this](UIInventoryItemScript& pressed) { OnItemPressed(pressed); });
    // The button and its item are appended together, so that the same index finds both.
    // InitializeInventoryItems relies on this.
    _currentlyActiveInventoryItems.emplace_back(button);
    _currentData.push_back(item);
    // Reported on each rebuild, so returning to a panel counts its words as seen again. Refreshing
    // the buttons in place does not.
    if (_controller->LearningAdaptivityEnabled) {
        EmitImpression(LanguageNodeImpressionBuilder::CreateBuilder()
                           .SetGroupIdentifier(GroupOfDepth(_panelsData.size()))
                           .SetLanguageNodeContentIdentifier(item->ItemWordAndAudio.VoiceOverContentIdentifier)
                           .SetImpressionTypes({ImpressionFlagsType::TextOutput})
                           .BuildSuccessfulImpression());
    }
}

// Refreshes the existing buttons after a change of state without sorting them again, so a piece
// just put on keeps its place until the panel is next rebuilt. A destroyed button is skipped while
// the index moves on, which keeps the remaining pairs matched.
void InventoryCanvasScript::InitializeInventoryItems() {
    for (size_t index = 0; index < _currentlyActiveInventoryItems.size() && index < _currentData.size(); ++index) {
        if (UIInventoryItemScript* button = _currentlyActiveInventoryItems[index].Get()) {
            button->Initialize(_currentData[index], [this](UIInventoryItemScript& pressed) { OnItemPressed(pressed); });
        }
    }
}

void InventoryCanvasScript::OnItemPressed(UIInventoryItemScript& button) {
    // The button may go with the panel, so hold its item.
    const InventoryItemPtr item = button.AssignedItemDataScriptableObject();
    // Logged before the waiting check, so a tap that is then ignored still counts.
    _analytics->LogDressUpMenuButtonTapped(item->GetFriendlyId(), std::string(EnumName(item->ClothingItemState)),
                                           _sharedUserAppData->Coins());
    if (IsWaiting()) {
        return;
    }
    _dialogue->CloseHintsPanelWithoutSound();
    // Must come before the switch: closing the panels shows the hints and dialogue again, which
    // would undo the hiding done by a panel opened below.
    HideEveryPanel();
    switch (item->ClothingItemState) {
    case ClothingItemStates::Locked:
        ShowComingSoonPanel();
        _game->PlayWrongClickSound();
        break;
    case ClothingItemStates::CanBeBought:
        ShowBuyPanel(item);
        _game->PlayClickSound();
        break;
    case ClothingItemStates::Unlocked:
    case ClothingItemStates::Equipped:
        // An item with sub-items is a way into the next panel and is never worn itself; one
        // without them is put on and saved.
        if (item->HasSubInventory()) {
            ShowNewPanel(item);
            _game->PlayClickSound();
            ShowHideBackToStartButton(true);
        } else {
            _character->EquipItem(item, Saving::Save);
            _dialogue->UpdateDialogueTextAndPlayVoiceLine(
                DressUpVoiceOversForDialogueBox(item->ItemWordAndAudio,
                                                _controller->Database().GetRandomSuccessWordAndVoiceOver()),
                DialogueWord::First);
            _game->PlaySuccessClickSound();
            // Comes after EquipItem so that colours and markers are drawn from the states it
            // leaves behind.
            InitializeInventoryItems();
            _analytics->LogDressUpItemEquipped(CurrentPanelCaption(), item->ItemWordAndAudio.VoiceOverText);
        }
        break;
    }
}

void InventoryCanvasScript::ShowBuyPanel(const InventoryItemPtr& item) {
    if (_controller->CanBuyItem(item->Price)) {
        // Kept for BuyItem or HideBuyPanel, whichever the answer calls.
        _currentlyTryingToBuyItem = item;
        // For the word "Hat" at price 50 the text begins "Purchase Hat for 50", followed by the
        // sprite and the question mark.
        _parts.BuyTextPrice.SetText("Purchase " + item->ItemWordAndAudio.VoiceOverText + " for " +
                                    std::to_string(item->Price) + " <sprite=0/>     ?");
        _parts.BuyPicture.SetSprite(item->InventoryItemSprite);
        // The question is read out as the piece's word, for a child who cannot read it.
        Say(item->ItemWordAndAudio);
        _parts.BuyPanel.SetActive(true);
        SetHintsAndDialogueShown(false);
        return;
    }
    _game->PlayWrongClickSound();
    ShowNotEnoughMoneyPanel();
    _analytics->LogDressUpPurchaseFailed(CurrentPanelCaption(), item->ItemWordAndAudio.VoiceOverText, item->Price);
}

void InventoryCanvasScript::BuyItem() {
    // Emptying the field at once means that a second press on the accept button finds no item and
    // merely closes the panel.
    const InventoryItemPtr item = std::exchange(_currentlyTryingToBuyItem, nullptr);
    if (!item || item->ClothingItemState != ClothingItemStates::CanBeBought) {
        HideBuyPanelNoSound();
        return;
    }
    // Checked again, since the question may have been open for a while and the coins are only
    // spent below.
    if (!_controller->CanBuyItem(item->Price)) {
        _game->PlayWrongClickSound();
        // The buy panel is closed before the next one opens, because closing shows the hints and
        // dialogue and opening hides them.
        HideBuyPanelNoSound();
        ShowNotEnoughMoneyPanel();
        _analytics->LogDressUpPurchaseFailed(CurrentPanelCaption(), item->ItemWordAndAudio.VoiceOverText, item->Price);
        return;
    }
    _controller->BuyItem(item);
    HideBuyPanelNoSound();
    _game->PlaySuccessClickSound();
    // The lead-in encloses whatever speaks next, either the new panel or the equipped piece, so
    // both branches have to reach EndLeadIn.
    _dialogue->BeginLeadIn(YesPhrase);
    if (item->HasSubInventory()) {
        ShowNewPanel(item);
        ShowHideBackToStartButton(true);
    } else {
        // A piece without sub-items is put on straight away by pressing its button in code. This
        // counts on the purchase having moved the item out of CanBeBought; otherwise the press
        // would open the question again. The press is also logged as a tap.
        for (UIInventoryItemScript* button : GetCurrentlyActiveInventoryUiItems()) {
            if (button->AssignedItemDataScriptableObject()->ID == item->ID) {
                OnItemPressed(*button);
                break;
            }
        }
    }
    _dialogue->EndLeadIn();
    _analytics->LogDressUpPurchaseSucceeded(CurrentPanelCaption(), item->ItemWordAndAudio.VoiceOverText, item->Price);
}

void InventoryCanvasScript::HideBuyPanel() {
    PlayClickSound();
    HideBuyPanelNoSound();
    Say(NoPhrase);
    // With no item pending, the cancellation is logged with an empty word and a price of 0.
    const InventoryItemPtr item = std::exchange(_currentlyTryingToBuyItem, nullptr);
    _analytics->LogDressUpPurchaseCanceled(CurrentPanelCaption(), item ? item->ItemWordAndAudio.VoiceOverText : "",
                                           item ? item->Price : 0);
}

void InventoryCanvasScript::HideComingSoonPanel() {
    PlayClickSound();
    HideComingSoonPanelNoSound();
}

void InventoryCanvasScript::HideNotEnoughMoneyPanel() {
    PlayClickSound();
    HideNotEnoughMoneyPanelNoSound();
}

// Shows the hints and dialogue again even if the panel was not open, so call it before opening
// another panel, not after.
void InventoryCanvasScript::HideBuyPanelNoSound() {
    _parts.BuyPanel.SetActive(false);
    SetHintsAndDialogueShown(true);
}

void InventoryCanvasScript::HideComingSoonPanelNoSound() {
    _parts.ComingSoonPanel.SetActive(false);
    SetHintsAndDialogueShown(true);
}

void InventoryCanvasScript::HideNotEnoughMoneyPanelNoSound() {
    _parts.NotEnoughStarsPanel.SetActive(false);
    SetHintsAndDialogueShown(true);
}

void InventoryCanvasScript::ShowComingSoonPanel() {
    PlayClickSound();
    Say(ComingSoonPhrase);
    _parts.ComingSoonPanel.SetActive(true);
    SetHintsAndDialogueShown(false);
}

void InventoryCanvasScript::ShowNotEnoughMoneyPanel() {
    PlayClickSound();
    Say(NotEnoughCoinsPhrase);
    _parts.NotEnoughStarsPanel.SetActive(true);
    SetHintsAndDialogueShown(false);
}

void InventoryCanvasScript::Say(const DressUpVoiceOverAndWordScriptableObject& word) {
    _dialogue->PlayVoiceLine(word);
}

// The hints button and the dialogue box change together, so that neither stays up beside an open
// message panel.
void InventoryCanvasScript::SetHintsAndDialogueShown(bool shown) {
    _parts.HintsButton.SetActive(shown);
    if (shown) {
        _dialogue->ShowDialogueBox();
    } else {
        _dialogue->HideDialogueBox();
    }
}

// Leaves the item of an unanswered purchase in place; the next ShowBuyPanel that can be afforded
// overwrites it.
void InventoryCanvasScript::HideEveryPanel() {
    HideBuyPanelNoSound();
    HideComingSoonPanelNoSound();
    HideNotEnoughMoneyPanelNoSound();
}

bool InventoryCanvasScript::IsBuyPanelShown() const {
    return _parts.BuyPanel.IsActive();
}

void InventoryCanvasScript::GoToPreviousInventoryPanel() {
    if (IsWaiting()) {
        return;
    }
    HideEveryPanel();
    _dialogue->CloseHintsPanelWithoutSound();
    // Taken before the pop, so that the log names the panel being left.
    const std::string left = CurrentPanelCaption();
    // The first panel is never popped. Going back from it just redraws it and keeps the exit
    // button hidden.
    if (_panelsData.size() > 1) {
        _panelsData.pop_back();
    }
    UpdateCurrentPanel();
    ShowHideBackToStartButton(_panelsData.size() > 1);
    _analytics->LogDressUpBackButtonTapped(left);
    PlayClickSound();
}

void InventoryCanvasScript::GoBackToStartingPanel() {
    if (IsWaiting()) {
        return;
    }
    // Stops at two panels and leaves the last pop to GoToPreviousInventoryPanel. From depth 4 the
    // loop goes to 2 and the call to 1, so the buttons are rebuilt once instead of at each level.
    while (_panelsData.size() > 2) {
        _panelsData.pop_back();
    }
    GoToPreviousInventoryPanel();
}

void InventoryCanvasScript::ShowHideBackToStartButton(bool show) {
    _parts.ExitInventoryPanelButton.Object().SetActive(show);
}

std::string InventoryCanvasScript::CurrentPanelName() const {
    return _panelsData.size() == 1 ? "root" : CurrentPanelCaption();
}

std::string InventoryCanvasScript::CurrentPanelCaption() const {
    return _panelsData.empty() ? "unset" : _panelsData.back().Caption();
}

Button* InventoryCanvasScript::GetInventoryButton(std::string_view name) const {
    UIInventoryItemScript* item = GetInventoryItem(name);
    return item ? &item->GetButton() : nullptr;
}

UIInventoryItemScript* InventoryCanvasScript::GetInventoryItem(std::string_view name) const {
    for (UIInventoryItemScript* button : GetCurrentlyActiveInventoryUiItems()) {
        // Compares the word as displayed, exactly and with case, not the content identifier.
        if (button->AssignedItemDataScriptableObject()->ItemWordAndAudio.VoiceOverText == name) {
            return button;
        }
    }
    return nullptr;
}

// Dead buttons are dropped, so positions in this list need not match those in _currentData. The
// pointers should not be kept beyond the next change of panel.
std::vector<UIInventoryItemScript*> InventoryCanvasScript::GetCurrentlyActiveInventoryUiItems() const {
    std::vector<UIInventoryItemScript*> buttons;
    for (const Handle<UIInventoryItemScript>& button : _currentlyActiveInventoryItems) {
        if (UIInventoryItemScript* alive = button.Get()) {
            buttons.push_back(alive);
        }
    }
    return buttons;
}

void InventoryCanvasScript::ShowDialogue(const std::string& text) {
    _dialogue->UpdateDialogueText(text);
}

SceneObject& InventoryCanvasScript::GetBottomHintScenenode() const {
    return _dialogue->GetBottomsHintItem();
}

void InventoryCanvasScript::ChangeHintItemToBottoms() {
    _dialogue->ChangeHintItemToBottoms();
}

void InventoryCanvasScript::PlayClickSound() {
    _game->PlayClickSound();
}

} // namespace Brindle::DressUp
