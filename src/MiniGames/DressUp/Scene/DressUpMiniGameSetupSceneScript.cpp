/*
 * Sets up a visit to the wardrobe and then handles its purchases, paid hints, saved clothes and
 * ending. Start runs StartSession, which waits for the adaptivity session before InitializeAsync
 * fills the scene. Item states live in the database's fresh copies, reached by ID through one
 * dictionary, while the unlocked and worn IDs live in the wardrobe's user data and the coins in
 * the shared user data. A change therefore has to be made both in the copy and in the saved list,
 * and pushed on the service that owns it.
 */
#include "MiniGames/DressUp/Scene/DressUpMiniGameSetupSceneScript.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Label.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Missions/Mission.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/Utils/DateUtils.h"
#include "Learning/Session/Impression.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/DressUp/Analytics/DressUpAnalyticsControllerScript.h"
#include "MiniGames/DressUp/Character/CharacterScript.h"
#include "MiniGames/DressUp/Dialogue/DressUpGameDialogueScript.h"
#include "MiniGames/DressUp/Scene/DressUpGameScript.h"
#include "MiniGames/DressUp/Tutorial/DressUpGameTutorialMission.h"
#include "MiniGames/DressUp/VoiceOvers/DressUpVoiceOverControllerScript.h"
#include "MiniGames/DressUp/Wardrobe/InventoryCanvasScript.h"

#include <algorithm>
#include <cmath>

namespace Brindle::DressUp {

namespace {

constexpr char GameLaunchedEvent[] = "game_launched";
constexpr char WrapperSceneRequestedEvent[] = "wrapper_scene_requested";
constexpr char HintImageTappedEvent[] = "dressup_hint_image_tapped";
constexpr char PolluTappedEvent[] = "dressup_pollu_tapped";
constexpr char CoinsTappedEvent[] = "dressup_coins_tapped";
constexpr char DefaultInputData[] = "MyCustomDefaultData";
constexpr char LoaderDescription[] = "DressUp_InitializeAsync";
constexpr float CoinsLerpSeconds = 0.5f;

// Erases the first match only, so removing "a" from a, b, a leaves b, a. The result tells the
// caller whether the item was really listed.
bool Remove(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) {
        return false;
    }
    ids.erase(found);
    return true;
}

} // namespace

void DressUpMiniGameSetupSceneScript::Construct(
    DressUpVoiceOverControllerScript& voiceOverController, IMiniGameLearningAdaptivity& miniGameLearningAdaptivity,
    DressUpGameTutorialScript& tutorial, CharacterScript& character, DressUpGameDialogueScript& dialogue,
    InventoryCanvasScript& inventory, DressUpGameScript& game, MainMenuScript& mainMenu,
    InventoryItemsDatabaseScriptableObject& database, DressUpAnalyticsControllerScript& analytics,
    AsyncOperationViewControllerScript& loader, IDressUpMiniGameInputDataProvider* inputDataProvider,
    ISharedUserAppDataService& sharedUserAppData, IDressUpUserAppDataService& dressUpUserAppData,
    IAudioManager& audioManager) {
    _voiceOverController = &voiceOverController;
    _learningAdaptivity = &miniGameLearningAdaptivity;
    _tutorial = &tutorial;
    _character = &character;
    _dialogue = &dialogue;
    _inventory = &inventory;
    _game = &game;
    _mainMenu = &mainMenu;
    _database = &database;
    _analytics = &analytics;
    _loader = &loader;
    // The one dependency that may be null; InitializeAsync then supplies a default.
    _inputDataProvider = inputDataProvider;
    _sharedUserAppData = &sharedUserAppData;
    _dressUpUserAppData = &dressUpUserAppData;
    _audioManager = &audioManager;
}

void DressUpMiniGameSetupSceneScript::Start() {
    StartSession();
}

void DressUpMiniGameSetupSceneScript::OnEnable() {
    // The three listeners are bound to the enabled period, so enabling the object again does not
    // leave two of each.
    EventBus::Listen(HintImageTappedEvent, WhileEnabled(), [this](const BusMessage&) { LogHintImageTapped(); });
    EventBus::Listen(PolluTappedEvent, WhileEnabled(),
                     [this](const BusMessage&) { _analytics->LogDressUpPolluTapped(); });
    EventBus::Listen(CoinsTappedEvent, WhileEnabled(),
                     [this](const BusMessage&) { _analytics->LogDressUpCoinsTapped(); });
}

void DressUpMiniGameSetupSceneScript::OnDestroy() {
    // The mission was generated from references to this script and its neighbours, so it must not
    // run on after they are destroyed.
    if (_tutorialMission && _tutorialMission->IsRunning()) {
        _tutorialMission->Cancel();
    }
}

Task<> DressUpMiniGameSetupSceneScript::StartSession() {
    // Taken before the wait, so the logged time covers both the adaptivity restart and the whole
    // setup.
    const double started = Time::RealTime();
    co_await _learningAdaptivity->RestartAdaptivitySession();
    _voiceOverController->ResetAdaptivityGroups();
    InitializeAsync();
    _isStarted = true;
    _analytics->LogDressUpRunStarted(std::to_string(_sharedUserAppData->Coins()),
                                     TimeExtensions::WholeMilliseconds(Time::RealTime() - started));
}

// Runs straight through without waiting, and the order matters: copies, dictionary, saved unlocks,
// tutorial check, panel, clothes. Each step reads what the earlier ones prepared.
void DressUpMiniGameSetupSceneScript::InitializeAsync() {
    EventBus::Emit(GameLaunchedEvent);
    if (!_inputDataProvider) {
        // This script owns the default provider, and _inputDataProvider merely points at it.
        _defaultInputDataProvider = std::make_unique<FixedDressUpMiniGameInputDataProvider>(DefaultInputData);
        _inputDataProvider = _defaultInputDataProvider.get();
    }
    _character->OnCharacterSelected(_sharedUserAppData->Gender());
    // A visit left in the middle of a hint or the tutorial must not freeze this one.
    DressUpGameScript::CurrentGameState = GameState::Normal;
    _parts.CurrencyText.SetText(std::to_string(_sharedUserAppData->Coins()));

    // Fresh copies for each visit, so that another child's purchases never show.
    _database->CreateCopies();
    // Has to be emptied first: try_emplace keeps an existing entry, so the copies of an earlier
    // setup would otherwise stay under their IDs.
    _allInventoryItemsDictionary.clear();
    PopulateAllInventoryItemsDictionary(_database->CopiesOfInventoryCategoryItemScriptableObjects);
    // Must come before CanRunTutorial, which reads the state of the jeans: a child who already
    // owns them needs no coins for them.
    CheckUnlockedItems();

    // FinishTutorial sets this flag, so a tutorial that was left halfway or could not run is tried
    // again on the next visit.
    if (!_dressUpUserAppData->TutorialFinished() && CanRunTutorial()) {
        _tutorialMission = DressUpGameTutorialMissionGenerator(*this, *_inventory, *_tutorial).GenerateMission();
        _tutorialMission->StartMission();
    }
    _inventory->ShowNewPanel(*_database);
    PopulateCharacterItems();

    _audioManager->SetBackgroundMusic(_parts.BackgroundMusic);
    _audioManager->SetAmbientSound({});
    // The loader's lock is given back last, when the panel is filled and the character dressed.
    _loader->ReleaseLock(LoaderDescription);
}

// Checks up front that the tutorial can be played to its purchase, so that the child does not get
// stuck in it. Jeans that cost 100 stop it at 80 coins, while jeans already unlocked pass with
// none.
bool DressUpMiniGameSetupSceneScript::CanRunTutorial() const {
    const InventoryItemPtr jeans = GetItemDataFromDictionaryWithID(DressUpGameTutorialMissionGenerator::JeansId);
    const InventoryItemPtr blue = GetItemDataFromDictionaryWithID(DressUpGameTutorialMissionGenerator::BlueJeansId);
    const bool hasBottoms =
        nullptr != _database->GetInventoryCategoryItemWithWord(DressUpGameTutorialMissionGenerator::Bottoms);
    if (!hasBottoms || !jeans || !blue) {
        CDebug::LogError(
            "The wardrobe lacks the tutorial's bottoms, jeans or blue jeans; the tutorial waits for later");
        return false;
    }
    if (jeans->ClothingItemState == ClothingItemStates::CanBeBought && !CanBuyItem(jeans->Price)) {
        CDebug::LogError("The child cannot afford the tutorial's jeans; the tutorial waits for a later visit");
        return false;
    }
    return true;
}

// Flattens the tree of items into one lookup, each parent before its sub-items. The entries point
// at the same items the database holds, so a state changed through the dictionary is the one the
// panels see. If an ID occurs twice, the first item found keeps it.
void DressUpMiniGameSetupSceneScript::PopulateAllInventoryItemsDictionary(const InventoryItemList& items) {
    for (const InventoryItemPtr& item : items) {
        _allInventoryItemsDictionary.try_emplace(item->ID, item);
        if (item->HasSubInventory()) {
            PopulateAllInventoryItemsDictionary(item->SubInventoryItemClonesScriptableObjects);
        }
    }
}

void DressUpMiniGameSetupSceneScript::CheckUnlockedItems() {
    // An ID without an item is only logged. It stays in the saved list, so the purchase counts
    // again if the item returns.
    for (const std::string& id : _dressUpUserAppData->UnlockedItems()) {
        if (const InventoryItemPtr item = GetItemDataFromDictionaryWithID(id)) {
            item->ClothingItemState = ClothingItemStates::Unlocked;
        } else {
            CDebug::LogError(
                "Unlocked item not found. Most probably it was purchased before and then removed from next "
                "builds.");
        }
    }
}

void DressUpMiniGameSetupSceneScript::PopulateCharacterItems() {
    // A copy, since equipping without saving must leave the saved list as it is.
    const std::vector<std::string> equipped = _dressUpUserAppData->CurrentlyEquippedInventoryItemIDs();
    for (const std::string& id : equipped) {
        if (const InventoryItemPtr item = GetItemDataFromDictionaryWithID(id)) {
            _character->EquipItem(item, Saving::Skip);
        }
    }
}

// Gives null for an unknown ID, which saved lists can contain, so callers have to check.
InventoryItemPtr DressUpMiniGameSetupSceneScript::GetItemDataFromDictionaryWithID(std::string_view id) const {
    const auto found = _allInventoryItemsDictionary.find(id);
    return found == _allInventoryItemsDictionary.end() ? nullptr : found->second;
}

bool DressUpMiniGameSetupSceneScript::IsTutorialRunning() const {
    return _tutorialMission && _tutorialMission->IsRunning();
}

bool DressUpMiniGameSetupSceneScript::CanBuyItem(int price) const {
    // A price equal to the coins is allowed: 100 coins buy an item for 100.
    return _sharedUserAppData->Coins() >= price;
}

// Does nothing for null, for an item that is not on sale or for too few coins. Since the state
// turns to Unlocked at once, a second press on the same item is not charged again.
void DressUpMiniGameSetupSceneScript::BuyItem(const InventoryItemPtr& item) {
    if (!item || item->ClothingItemState != ClothingItemStates::CanBeBought || !CanBuyItem(item->Price)) {
        return;
    }
    item->ClothingItemState = ClothingItemStates::Unlocked;
    _dressUpUserAppData->UnlockedItems().push_back(item->ID);
    SpendCoins(item->Price);
    // Saves the unlocked list. SpendCoins has pushed only the shared data, where the coins are.
    _dressUpUserAppData->PushChanges();
}

// Reads the coins back after the decrease, so the label and the counter follow what the service
// really took. At 600 coins a price of 50 shows -50 and counts from 600 to 550.
void DressUpMiniGameSetupSceneScript::SpendCoins(int amount) {
    const int before = _sharedUserAppData->Coins();
    _sharedUserAppData->DecreaseCoins(amount);
    const int after = _sharedUserAppData->Coins();
    ShowSpentCoins(after - before);
    // Ends a count still under way, or two routines would write to the same text by turns.
    _coinsLerpRoutine.Reset();
    AnimateCoins(_coinsLerpRoutine, before, after);
    _sharedUserAppData->PushChanges();
}

// Only the text is animated; the coins themselves have already changed. The unnamed lifetime binds
// the routine to the scope that SpendCoins resets.
Task<> DressUpMiniGameSetupSceneScript::AnimateCoins(Lifetime, int from, int to) {
    co_await NextFrame();
    for (float progress = 0; progress < 1;) {
        // Progress is the share of CoinsLerpSeconds that has passed. From 600 to 550, a first
        // frame of 0.125 s gives 0.25, so 587.5, shown as 587. The cap at 1 makes the last text
        // exactly the target, however long the frame was.
        progress = std::min(1.0f, progress + static_cast<float>(Time::DeltaTime()) / CoinsLerpSeconds);
        _parts.CurrencyText.SetText(std::to_string(static_cast<int>(from + (to - from) * progress)));
        if (progress < 1) {
            co_await NextFrame();
        }
    }
}

void DressUpMiniGameSetupSceneScript::ShowSpentCoins(int amount) {
    SceneObject& label = _parts.SpentCoinsText.Object();
    _parts.SpentCoinsText.SetText(std::to_string(amount));
    // A label still moving from the last purchase is stopped first, so that its old sequence does
    // not fight the new one over the scale. The sequence ends at scale 0 with the label still
    // active, so each call has to set the starting scale again.
    Tweens::Kill(label);
    label.SetLocalScale(0.9f);
    label.SetActive(true);
    Sequence(label).Append(Tweens::Scale(label, 1.0f, 1)).Append(Tweens::Scale(label, 0.0f, 0.25f)).Play();
}

bool DressUpMiniGameSetupSceneScript::CanShowHint() const {
    // A price of zero or less makes hints free whatever the coins. Otherwise the last coins may be
    // spent: 30 coins are enough for a price of 30.
    return HintPrice <= 0 || _sharedUserAppData->Coins() - HintPrice >= 0;
}

// Expects CanShowHint to have been asked first, as it does not check the coins again. A free hint
// skips SpendCoins, so no label appears and nothing is saved.
void DressUpMiniGameSetupSceneScript::HintHasBeenShown() {
    if (HintPrice > 0) {
        SpendCoins(HintPrice);
    }
    _analytics->LogDressUpHintButtonTapped(_inventory->CurrentPanelName());
}

// The item taken off may be null, when the place was empty, but the one put on must exist if
// saving is asked for. With a and b worn, changing b for c leaves a, c.
void DressUpMiniGameSetupSceneScript::SaveOnEquipItem(const InventoryItemPtr& equipped,
                                                      const InventoryItemPtr& unequipped, bool save) {
    if (!save) {
        return;
    }
    // A reference to the saved list itself, so the edits below are what PushChanges saves.
    std::vector<std::string>& worn = _dressUpUserAppData->CurrentlyEquippedInventoryItemIDs();
    if (unequipped && Remove(worn, unequipped->ID)) {
        unequipped->ClothingItemState = ClothingItemStates::Unlocked;
    }
    worn.push_back(equipped->ID);
    _dressUpUserAppData->PushChanges();
}

void DressUpMiniGameSetupSceneScript::SaveOnUnEquip(const InventoryItemPtr& unequipped, bool save) {
    if (!save || !unequipped) {
        return;
    }
    // An item that was not in the worn list keeps its state, and nothing is pushed.
    if (Remove(_dressUpUserAppData->CurrentlyEquippedInventoryItemIDs(), unequipped->ID)) {
        unequipped->ClothingItemState = ClothingItemStates::Unlocked;
        _dressUpUserAppData->PushChanges();
    }
}

CharacterTypes DressUpMiniGameSetupSceneScript::GetSelectedCharacter() const {
    return _sharedUserAppData->Gender();
}

void DressUpMiniGameSetupSceneScript::FinishTutorial() {
    _dressUpUserAppData->SetTutorialFinished(true);
    _dressUpUserAppData->PushChanges();
    // Leaving the Tutorial state also lets hints close their panel by themselves again.
    DressUpGameScript::CurrentGameState = GameState::Normal;
    _analytics->LogDressUpTutorialFinished();
}

void DressUpMiniGameSetupSceneScript::SessionFinished() {
    // Only the first call gets through, so a repeated press cannot send the events, log the end or
    // go back twice.
    if (std::exchange(_isFinishing, true)) {
        return;
    }
    EventBus::Emit(WrapperSceneRequestedEvent);
    _analytics->LogDressUpRunFinished();
    if (LearningAdaptivityEnabled) {
        EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished, _analytics->SessionDataToDictionary());
    }
    // Leaving comes last, after the events and the run's data have gone out.
    _mainMenu->OnBackButtonPress();
}

void DressUpMiniGameSetupSceneScript::LogHintImageTapped() {
    // The dialogue gives its fixed name when no hint is current, so a tap after the tutorial's
    // walk has ended is logged too.
    _analytics->LogDressUpHintImageTapped(_dialogue->GetCurrentHintName());
}

} // namespace Brindle::DressUp
