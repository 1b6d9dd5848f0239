#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "MiniGameFramework/Clothing/InventoryItems.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameInputData.h"

#include <map>
#include <memory>

namespace Brindle {
class AsyncOperationViewControllerScript;
class IAudioManager;
class IDressUpUserAppDataService;
class IMiniGameLearningAdaptivity;
class ISharedUserAppDataService;
class Label;
class MainMenuScript;
class Mission;
struct BusMessage;
} // namespace Brindle

namespace Brindle::DressUp {

class CharacterScript;
class DressUpAnalyticsControllerScript;
class DressUpGameDialogueScript;
class DressUpGameScript;
class DressUpGameTutorialScript;
class DressUpVoiceOverControllerScript;
class InventoryCanvasScript;

enum class LearningAdaptivity { Disabled, Enabled };

/// Runs a visit to the wardrobe: takes the session's words, loads what the child owns and wears, starts the tutorial
/// on the first visit, keeps coins and saves in step with the wardrobe, and reports the session when the child leaves.
class DressUpMiniGameSetupSceneScript final : public Component {
public:
    struct Parts {
        Label& CurrencyText;
        Label& SpentCoinsText;
        AudioClip BackgroundMusic;
    };

    DressUpMiniGameSetupSceneScript(Parts parts, LearningAdaptivity learningAdaptivity)
        : LearningAdaptivityEnabled(learningAdaptivity == LearningAdaptivity::Enabled), _parts(std::move(parts)) {}

    void Construct(DressUpVoiceOverControllerScript& voiceOverController,
                   IMiniGameLearningAdaptivity& miniGameLearningAdaptivity, DressUpGameTutorialScript& tutorial,
                   CharacterScript& character, DressUpGameDialogueScript& dialogue, InventoryCanvasScript& inventory,
                   DressUpGameScript& game, MainMenuScript& mainMenu, InventoryItemsDatabaseScriptableObject& database,
                   DressUpAnalyticsControllerScript& analytics, AsyncOperationViewControllerScript& loader,
                   IDressUpMiniGameInputDataProvider* inputDataProvider, ISharedUserAppDataService& sharedUserAppData,
                   IDressUpUserAppDataService& dressUpUserAppData, IAudioManager& audioManager);

    bool CanBuyItem(int price) const;
    /// Does nothing unless the item is still for sale and affordable, so that a late or repeated confirmation never
    /// takes coins without giving the item.
    void BuyItem(const InventoryItemPtr& item);
    void SpendCoins(int amount);
    bool CanShowHint() const;
    void HintHasBeenShown();
    void SaveOnEquipItem(const InventoryItemPtr& equipped, const InventoryItemPtr& unequipped, bool save);
    void SaveOnUnEquip(const InventoryItemPtr& unequipped, bool save);
    CharacterTypes GetSelectedCharacter() const;
    void FinishTutorial();
    /// The home control's action; only the first call counts.
    void SessionFinished();
    void LogHintImageTapped();

    InventoryItemPtr GetItemDataFromDictionaryWithID(std::string_view id) const;
    const InventoryItemsDatabaseScriptableObject& Database() const { return *_database; }
    bool IsStarted() const { return _isStarted; }
    bool IsTutorialRunning() const;

    const bool LearningAdaptivityEnabled;
    /// What a hint costs; nothing, as yet.
    int HintPrice = 0;

private:
    void Start() override;
    /// Its listeners end when it is disabled.
    void OnEnable() override;
    void OnDestroy() override;

    Task<> StartSession();
    void InitializeAsync();
    /// False, with an error logged, when the wardrobe cannot show the tutorial's way.
    bool CanRunTutorial() const;
    void PopulateAllInventoryItemsDictionary(const InventoryItemList& items);
    void CheckUnlockedItems();
    void PopulateCharacterItems();
    Task<> AnimateCoins(Lifetime routine, int from, int to);
    void ShowSpentCoins(int amount);

    Parts _parts;
    DressUpVoiceOverControllerScript* _voiceOverController = nullptr;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
    DressUpGameTutorialScript* _tutorial = nullptr;
    CharacterScript* _character = nullptr;
    DressUpGameDialogueScript* _dialogue = nullptr;
    InventoryCanvasScript* _inventory = nullptr;
    DressUpGameScript* _game = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    InventoryItemsDatabaseScriptableObject* _database = nullptr;
    DressUpAnalyticsControllerScript* _analytics = nullptr;
    AsyncOperationViewControllerScript* _loader = nullptr;
    IDressUpMiniGameInputDataProvider* _inputDataProvider = nullptr;
    std::unique_ptr<IDressUpMiniGameInputDataProvider> _defaultInputDataProvider;
    ISharedUserAppDataService* _sharedUserAppData = nullptr;
    IDressUpUserAppDataService* _dressUpUserAppData = nullptr;
    IAudioManager* _audioManager = nullptr;

    std::map<std::string, InventoryItemPtr, std::less<>> _allInventoryItemsDictionary;
    std::shared_ptr<Mission> _tutorialMission;
    Scope _coinsLerpRoutine{this};
    bool _isStarted = false;
    bool _isFinishing = false;
};

} // namespace Brindle::DressUp
