/*
 * Declares the drink bar's scene controller and the bundle of parts it steers. The scene builder
 * constructs it with the shared content and references to parts that already exist; the services
 * come separately through Construct and are held as raw pointers, null until then. Serves, errors,
 * taps, hints and menu messages arrive in the private handlers, which work on one set of session
 * objects, phrases and flags. The longer flows are Task methods, tied to one session scope so that
 * a restart can end them together.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Cooking/Learning/CookingLearningData.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"
#include "MiniGames/Cooking/Play/GameplayDataKeeper.h"

#include <memory>
#include <optional>

namespace Brindle {
class Analytics;
class IAudioManager;
class ICookingUserAppDataService;
class IEndGameComponent;
class IGameplayController;
class IMiniGameLearningAdaptivity;
class IPauseComponent;
class LearningAdaptivity;
class LocalMiniGameEventHandler;
class MainMenuScript;
class MiniGameMenuComponentScript;
class UserData;
class VoiceOverSystemScript;
struct BusMessage;
} // namespace Brindle

namespace Brindle::Cooking {

class BlendingStationScript;
class CookingGameAnalytics;
class CookingGameSessionOrderIngredients;
class CustomerScript;
class CustomerSpawnerScript;
class CuttingBoardScript;
class HudScript;
class IngredientInventoryScript;
class InteractivityManager;
class OrderGenerator;
class PopupHint;
class RunManager;
class TutorialBlocker;
class TutorialHandScript;
class TutorialManager;
struct BlendableElement;
// These two enums are declared without their values, which is enough to pass them by value; the
// underlying type is then int, and the full definitions must agree.
enum class ErrorState;
enum class IngredientState;

/// What the drink bar is made of, handed over by its builder.
struct CookingSceneParts {
    // The builder fills this struct by position, so a change of member order must be made there
    // too. All members are references: a part can neither be left out nor swapped later, and must
    // outlive whoever holds the struct.
    CustomerSpawnerScript& CustomerSpawner;
    IngredientInventoryScript& IngredientInventory;
    CuttingBoardScript& CuttingBoard;
    BlendingStationScript& BlendingStation;
    HudScript& Hud;
    PopupHint& PopupHint;
    TutorialBlocker& TutorialBlocker;
    TutorialHandScript& TutorialHand;
    VoiceOverSystemScript& VoiceOverSystem;
    SceneObject& EndScreenParent;
};

/// Runs the drink bar: starts a session from the scene's start, the fruit menu or a retry, judges every served drink
/// and pays for the right ones, pauses and resumes, and ends the run once its time is up and the last customer gone.
class CookingGameSetupSceneScript final : public Component {
public:
    static constexpr char NarratorVoiceName[] = "AM1";
    static constexpr int ExposuresNumber = 6;
    static constexpr char CookingCustomFieldTypeParam[] = "number_of_drinks_served";
    static constexpr char SuccessfulOrderCountKey[] = "SuccessfulOrderCount";
    static constexpr char TotalCoinsEarnedKey[] = "TotalCoinsEarned";
    static constexpr char TotalStarsEarnedKey[] = "TotalStarsEarned";
    static constexpr char VoiceOverInterruptedEvent[] = "cooking_voiceover_interrupted";

    /// The fruits that the learning core's size-restricted selector asks about.
    static const std::vector<IngredientPtr>& CurrentIngredientData();

    // The content is the same object that the blender and the hint are built from; a separately
    // loaded copy would break comparisons by identity.
    CookingGameSetupSceneScript(std::shared_ptr<CookingContent> content, CookingSceneParts parts);
    // Defined out of line because several unique_ptr members below point to types only declared
    // here, and deleting those needs their full definitions.
    ~CookingGameSetupSceneScript() override;

    // Only the menu is passed by pointer, so it alone can be null; the rest are references that
    // are kept as plain pointers and must stay alive for as long as they are used.
    void Construct(MiniGameMenuComponentScript* menu, LocalMiniGameEventHandler& eventHandler, MainMenuScript& mainMenu,
                   UserData& userData, Analytics& analytics, ICookingUserAppDataService& cookingUserAppDataService,
                   IAudioManager& audioManager, IGameplayController& gameplayController,
                   IEndGameComponent& endGameComponent, IPauseComponent& pauseComponent,
                   IMiniGameLearningAdaptivity& learningAdaptivity, LearningAdaptivity& learningCore);

    static int GetNumberOfStars(int count);
    /// Whether a drink of these elements is what the order asks for.
    static bool IsCorrectDrink(const OrderData& order, const std::vector<BlendableElement>& elements);

    const GameplayDataKeeper& DataKeeper() const { return _dataKeeper; }
    const CookingContent& Content() const { return *_contentHolder; }
    // Dereferences without a check, as Tutorial does, so call it only once the manager has been
    // made.
    const RunManager& Run() const { return *_runManager; }
    TutorialManager& Tutorial() const { return *_tutorialManager; }
    const CookingSceneParts& Parts() const { return _parts; }
    bool IsSessionRunning() const { return _isSessionRunning; }
    bool HasRunEnded() const { return _hasRunEnded; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The strings are taken by value: a coroutine keeps such copies in its own frame, so they
    // outlast a caller's temporaries across a suspension.
    Task<> RestartSession(std::string source, std::string selectedItem);
    Task<> RunSession(Lifetime session, std::string source, std::string selectedItem);
    void ApplyPhrases(const StationPhrases& phrases);
    void CacheReusableVoiceOvers();

    // The blending station raises OnServe with a local copy that dies when its click handler
    // returns, so copy whatever must outlive the call. Elements may be unblended, since serving
    // refuses only those below Prepared.
    void BlendingStationOnServe(const std::vector<BlendableElement>& elements);
    void OnSuccessfulServe(CustomerScript& customer);
    void OnError(ErrorState errorState);
    void IngredientInventoryOnIngredientTapped(const IngredientPtr& ingredient);
    void CuttingBoardOnPutBackTapped(const IngredientPtr& ingredient);
    void CuttingBoardOnIngredientSentToBlenderTapped(const IngredientPtr& ingredient, IngredientState state);
    void OnPhrase(const RepleteList& languageNodes);
    void HintOnPhrase(const LanguageNodeReplete& node);

    void OnCustomerHintOpened();
    void PopupHintOnHideComplete();
    void OnCustomerLeavingUnsatisfied();

    void PauseComponents();
    void ResumeComponents();
    void ResetComponents();
    void WinScreenOnRetry();
    void OnMenuItemClicked(const BusMessage& message);
    void OnTutorialComplete();
    void MarkTutorialIngredientsAsUsed();

    void RunManagerOnRunComplete();
    Task<> FinishRun(Lifetime session);

    CookingSceneParts _parts;
    std::shared_ptr<CookingContent> _contentHolder;
    // Must stay below _contentHolder: members are initialised in declaration order, so the pointer
    // is set before a reference is taken from it.
    CookingContent& _content;
    MiniGameMenuComponentScript* _menu = nullptr;
    LocalMiniGameEventHandler* _eventHandler = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    UserData* _userData = nullptr;
    Analytics* _analytics = nullptr;
    ICookingUserAppDataService* _cookingUserAppDataService = nullptr;
    IAudioManager* _audioManager = nullptr;
    IGameplayController* _gameplayController = nullptr;
    IEndGameComponent* _endGameComponent = nullptr;
    IPauseComponent* _pauseComponent = nullptr;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
    LearningAdaptivity* _learningCore = nullptr;

    std::unique_ptr<CookingGameSessionOrderIngredients> _sessionOrderIngredients;
    std::unique_ptr<RunManager> _runManager;
    std::unique_ptr<OrderGenerator> _orderGenerator;
    GameplayDataKeeper _dataKeeper;
    std::unique_ptr<TutorialManager> _tutorialManager;
    std::unique_ptr<InteractivityManager> _interactivityManager;
    std::unique_ptr<CookingGameAnalytics> _analyticsLogger;
    std::unique_ptr<CookingLearningData> _learningData;

    StationPhrases _phrases;
    bool _cachedReusableVO = false;
    /// One session's flows: its start, its tutorial and its end of run. A restart ends them all.
    Scope _session{this};
    bool _isSessionRunning = false;
    bool _hasRunEnded = false;
    /// The customer whose hint is open, whose bubble comes back when it closes.
    Handle<CustomerScript> _hintOpener;
};

} // namespace Brindle::Cooking
