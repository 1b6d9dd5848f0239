/*
 * Runs the drink bar scene: it connects stations, customers, hint, tutorial, run clock, learning
 * session and analytics, and judges the drinks. `Construct` has to come before `Awake`, which uses
 * the stored services to build the helpers and subscribe to events. A session goes from
 * `RestartSession` through `RunSession` to `FinishRun`, and its `_session` lifetime ends the
 * waiting work of the one before. During play the stations report here, and this class passes the
 * results on to the customer, the counters, the HUD and the log.
 */
#include "MiniGames/Cooking/Scene/CookingGameSetupSceneScript.h"

#include "Data/Local/UserData.h"
#include "Data/Runs/RunHistory.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "Foundation/Commands/CommandGroups.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Learning/Core/LearningAdaptivity.h"
#include "Learning/Session/Impression.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "Learning/VoiceOvers/VoiceOverSystemScript.h"
#include "MiniGameFramework/EndScreen/CoinsCalculator.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/Cooking/Analytics/CookingAnalyticsStrings.h"
#include "MiniGames/Cooking/Analytics/CookingGameAnalytics.h"
#include "MiniGames/Cooking/Customers/CustomerScript.h"
#include "MiniGames/Cooking/Customers/CustomerSpawnerScript.h"
#include "MiniGames/Cooking/Hints/PopupHint.h"
#include "MiniGames/Cooking/Learning/CookingLearningDataGroups.h"
#include "MiniGames/Cooking/Orders/OrderGenerator.h"
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"
#include "MiniGames/Cooking/Play/RunManager.h"
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"
#include "MiniGames/Cooking/Stations/IngredientInventoryScript.h"
#include "MiniGames/Cooking/Stations/Interactivity.h"
#include "MiniGames/Cooking/Tutorial/TutorialBlocker.h"
#include "MiniGames/Cooking/Tutorial/TutorialManager.h"
#include "MiniGames/Cooking/Ui/CookingEndScreenCustomContent.h"
#include "MiniGames/Cooking/Ui/HudScript.h"

#include <algorithm>

namespace Brindle::Cooking {

namespace {

constexpr char GameLaunchedEvent[] = "game_launched";
constexpr char CoinsEarnedEvent[] = "coins_earned";
constexpr char MenuItemTappedEvent[] = "menu_on_item_tapped";
constexpr char MusicClip[] = "cooking/music";

/// The fruits that the learning core's size-restricted selector asks about. It stays set after the scene is left.
class CurrentIngredientSizes final : public IIngredientSizes {
public:
    // An identifier that is not among the fruits counts as not large.
    bool IsLarge(const std::string& contentIdentifier) const override {
        return std::ranges::any_of(Ingredients, [&](const IngredientPtr& ingredient) {
            return ingredient->ContentIdentifier == contentIdentifier && ingredient->BasketType == BasketType::Large;
        });
    }

    std::vector<IngredientPtr> Ingredients;
};

// One instance serves the whole process. It is shared with the learning core, so it does not
// depend on a scene object being alive.
const std::shared_ptr<CurrentIngredientSizes>& IngredientSizes() {
    static const auto sizes = std::make_shared<CurrentIngredientSizes>();
    return sizes;
}

/// A push that fails is logged, in the name of the code that pushed; the run is already complete and reported.
Task<> LogPushFailure(Lifetime, Task<> push, CDebug::Caller pusher = CDebug::Caller::current()) {
    co_await push.Settled();
    if (push.IsFailed()) {
        // The text of a stored exception can be read only by throwing it again and catching it.
        try {
            std::rethrow_exception(push.Error());
        } catch (const std::exception& error) {
            CDebug::LogError(std::string("Could not save the cooking game's runs: ") + error.what(), pusher);
        }
    }
}

} // namespace

// Refers to the process-wide list: empty until a scene has awoken, then the fruits of the scene
// that awoke last.
const std::vector<IngredientPtr>& CookingGameSetupSceneScript::CurrentIngredientData() {
    return IngredientSizes()->Ingredients;
}

// `_content` is a reference into the object that `_contentHolder` keeps alive. Members are
// initialised in the order of their declaration, so the holder has to be declared before it, and
// `content` must not be null.
CookingGameSetupSceneScript::CookingGameSetupSceneScript(std::shared_ptr<CookingContent> content,
                                                         CookingSceneParts parts)
    : _parts(parts), _contentHolder(std::move(content)), _content(*_contentHolder) {}

CookingGameSetupSceneScript::~CookingGameSetupSceneScript() = default;

// Only addresses are stored, so the services have to outlive the scene. `menu` may be null, which
// means that the scene runs without a menu; the other services are taken by reference and used
// without checks.
void CookingGameSetupSceneScript::Construct(MiniGameMenuComponentScript* menu, LocalMiniGameEventHandler& eventHandler,
                                            MainMenuScript& mainMenu, UserData& userData, Analytics& analytics,
                                            ICookingUserAppDataService& cookingUserAppDataService,
                                            IAudioManager& audioManager, IGameplayController& gameplayController,
                                            IEndGameComponent& endGameComponent, IPauseComponent& pauseComponent,
                                            IMiniGameLearningAdaptivity& learningAdaptivity,
                                            LearningAdaptivity& learningCore) {
    _menu = menu;
    _eventHandler = &eventHandler;
    _mainMenu = &mainMenu;
    _userData = &userData;
    _analytics = &analytics;
    _cookingUserAppDataService = &cookingUserAppDataService;
    _audioManager = &audioManager;
    _gameplayController = &gameplayController;
    _endGameComponent = &endGameComponent;
    _pauseComponent = &pauseComponent;
    _learningAdaptivity = &learningAdaptivity;
    _learningCore = &learningCore;
}

void CookingGameSetupSceneScript::Awake() {
    // Before the first session, so that a selection holds at most one large fruit.
    IngredientSizes()->Ingredients = _content.Ingredients;
    _learningCore->SetIngredientSizes(IngredientSizes());
    _eventHandler->SendEvent(GameLaunchedEvent);
    _mainMenu->ShowBackButton();

    // The run manager, the order generator and the spawner are given this object by reference. For
    // that reason it is created before them, and a new session empties it with `Reset` instead of
    // replacing it.
    _sessionOrderIngredients = std::make_unique<CookingGameSessionOrderIngredients>(ExposuresNumber);
    _runManager = std::make_unique<RunManager>(_content.RunDuration, *_sessionOrderIngredients);
    _runManager->OnRunComplete.Add(this, &CookingGameSetupSceneScript::RunManagerOnRunComplete);
    _orderGenerator = std::make_unique<OrderGenerator>(*_sessionOrderIngredients, _content, _userData->Cooking);
    // The tutorial gets its own `OrderData`, but copying one copies shared pointers, so its fruit
    // and options are still the content's objects and match by identity.
    _tutorialManager = std::make_unique<TutorialManager>(_parts.TutorialBlocker, _parts.TutorialHand,
                                                         std::make_shared<OrderData>(_content.TutorialOrder),
                                                         _parts.CustomerSpawner, *_cookingUserAppDataService);
    _interactivityManager = std::make_unique<InteractivityManager>(std::vector<IInteractable*>{
        &_parts.CustomerSpawner, &_parts.IngredientInventory, &_parts.CuttingBoard, &_parts.BlendingStation});
    _learningData = std::make_unique<CookingLearningData>(_content, *_learningAdaptivity);
    _parts.CustomerSpawner.Init(*_sessionOrderIngredients, *_orderGenerator, _parts.VoiceOverSystem);
    _parts.CustomerSpawner.OnCustomerLeavingUnsatisfied.Add(this,
                                                            &CookingGameSetupSceneScript::OnCustomerLeavingUnsatisfied);
    _parts.CustomerSpawner.OnCustomerHintOpened.Add(this, &CookingGameSetupSceneScript::OnCustomerHintOpened);
    _parts.Hud.Init(_dataKeeper, *_runManager);

    _parts.IngredientInventory.OnIngredientTapped.Add(
        this, &CookingGameSetupSceneScript::IngredientInventoryOnIngredientTapped);
    _parts.CuttingBoard.OnIngredientSentToBlender.Add(
        this, &CookingGameSetupSceneScript::CuttingBoardOnIngredientSentToBlenderTapped);
    _parts.CuttingBoard.OnPutBackTapped.Add(this, &CookingGameSetupSceneScript::CuttingBoardOnPutBackTapped);
    _parts.CuttingBoard.OnPhrase.Add(this, &CookingGameSetupSceneScript::OnPhrase);
    _parts.BlendingStation.OnError.Add(this, &CookingGameSetupSceneScript::OnError);
    _parts.BlendingStation.OnServe.Add(this, &CookingGameSetupSceneScript::BlendingStationOnServe);
    _parts.BlendingStation.OnPhrase.Add(this, &CookingGameSetupSceneScript::OnPhrase);
    _parts.PopupHint.OnHideComplete.Add(this, &CookingGameSetupSceneScript::PopupHintOnHideComplete);

    _gameplayController->OnPause.Add(this, &CookingGameSetupSceneScript::PauseComponents);
    _gameplayController->OnResume.Add(this, &CookingGameSetupSceneScript::ResumeComponents);
    _gameplayController->OnRetry.Add(this, &CookingGameSetupSceneScript::WinScreenOnRetry);
    // Subscribed after the scene's own judgement of a serve, so that the judgement is logged first.
    _analyticsLogger =
        std::make_unique<CookingGameAnalytics>(*_analytics, _parts.CustomerSpawner, _parts.CuttingBoard,
                                               _parts.BlendingStation, *_tutorialManager, *_gameplayController);
    // One subscription for the scene's life, however many sessions it runs.
    _tutorialManager->OnTutorialCompleted.Add(this, &CookingGameSetupSceneScript::OnTutorialComplete);
    EventBus::Listen(MenuItemTappedEvent, this, &CookingGameSetupSceneScript::OnMenuItemClicked);
    if (_menu) {
        // Both exits lead back to the menu, which brings its own pause button on the right.
        const auto hideRunPauseButton = [this] {
            _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Left);
        };
        _pauseComponent->OnExit.Add(this, hideRunPauseButton);
        _endGameComponent->OnExitButtonTapped.Add(this, hideRunPauseButton);
    }
}

// When a menu is going to show, the first session waits for a tapped item in `OnMenuItemClicked`.
// Without one it begins at once, with no particular fruit asked for.
void CookingGameSetupSceneScript::Start() {
    if (!_menu || !_menu->WillShowOnStart()) {
        RestartSession(CookingAnalyticsStrings::Wrapper, {});
    }
}

// The tick in which the time runs out raises the completion event, so `FinishRun` begins inside
// this call.
void CookingGameSetupSceneScript::Update() {
    _runManager->Tick();
}

void CookingGameSetupSceneScript::OnDestroy() {
    // Escape leaves without the gameplay controller, so the app-wide buttons are put away here.
    _mainMenu->HideBackButton();
    _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Both);
    _analyticsLogger->Unsubscribe();
    // A scene that is left before a session got as far as caching has nothing to release.
    if (_cachedReusableVO) {
        for (const RepleteList& phrase : _phrases.ReusableNodes()) {
            _parts.VoiceOverSystem.ReleaseReusableVoiceOver(NarratorVoiceName, phrase)->Start();
        }
    }
}

// `source` names the start for the analytics, and an empty `selectedItem` asks for no particular
// fruit. Both are taken by value, because the coroutine goes on after its caller has returned and
// a reference could dangle.
Task<> CookingGameSetupSceneScript::RestartSession(std::string source, std::string selectedItem) {
    // The old session's start, tutorial and end of run end here, before the new one begins.
    _session.Reset();
    co_await RunSession(_session, std::move(source), std::move(selectedItem));
}

Task<> CookingGameSetupSceneScript::RunSession(Lifetime session, std::string source, std::string selectedItem) {
    _isSessionRunning = false;
    // Has to be cleared before `ResumeComponents` at the end of this method, which would otherwise
    // stop the new session's customers at once.
    _hasRunEnded = false;
    // Clears the ingredient rotation, so it must come before `ApplyLearningInfo` receives it; in
    // the other order the session's fruits would be lost.
    ResetComponents();
    _analyticsLogger->StartTime = Time::RealTime();
    _dataKeeper.Reset();
    // Read once, before the waits below, so that all of the session's setup goes by the same
    // answer.
    const bool isInTutorial = _tutorialManager->IsInTutorial();
    _parts.BlendingStation.SetTutorialStatus(isInTutorial);

    std::vector<LanguageNodeRequest> requests;
    // An item tapped in the menu becomes a request for the main ingredient; for other starts the
    // list stays empty.
    if (!selectedItem.empty()) {
        requests.push_back({CookingLearningDataGroups::CookingMainIngredients, selectedItem});
    }
    try {
        co_await _learningAdaptivity->RestartAdaptivitySession(std::move(requests));
        // `ResetComponents` has set the fixed order to null, so the tutorial's order can only be
        // put in place after it.
        _tutorialManager->SetFixedOrderDataIfNeeded();
        _phrases = co_await _learningData->ApplyLearningInfo(_learningAdaptivity->GetInputLearningInfo(),
                                                             _sessionOrderIngredients.get(), isInTutorial);
    } catch (const std::exception& error) {
        // Without the session's words there is nothing to order; the child goes back rather than wait at an empty bar.
        CDebug::LogError("The drink bar could not start a session: {}", error.what());
        if (_menu) {
            _menu->ForceExit();
        }
        // Returning here leaves `_isSessionRunning` false and skips the start of the run, the
        // tutorial and the log entry.
        co_return;
    }
    _parts.IngredientInventory.SetData(*_sessionOrderIngredients, _content);
    ApplyPhrases(_phrases);
    CacheReusableVoiceOvers();

    _analyticsLogger->LogCookingStart(source);
    // The back button stands where the pause button does, and the pause screen has its own way out.
    _mainMenu->HideBackButton();
    // The menu's own pause button stands on the right, over the money.
    _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Right);
    _pauseComponent->SetPauseButtonActive(true, PauseButtonPosition::Left);
    _runManager->Start();
    _gameplayController->StartRun();
    _isSessionRunning = true;
    if (isInTutorial) {
        // Bound to `session`, unlike the subscription in `Awake`, so that repeated tutorials do
        // not pile up handlers. It is added before the tutorial starts, so that its completion
        // cannot be missed.
        _tutorialManager->OnTutorialCompleted.Add(session, [this] { MarkTutorialIngredientsAsUsed(); });
        _tutorialManager->StartTutorial({_parts.IngredientInventory, *_interactivityManager, _parts.CuttingBoard,
                                         _parts.BlendingStation, _parts.PopupHint},
                                        session);
    }
    // The run clock has just started, and with no pause pending its `Resume` changes nothing; the
    // call is needed for the spawner, the voice-overs and the music.
    ResumeComponents();
}

// `AddToBlender` is not handed to a station, because this class says it itself, once the blender
// has accepted the fruit.
void CookingGameSetupSceneScript::ApplyPhrases(const StationPhrases& phrases) {
    _parts.CuttingBoard.SetData(phrases.Prepare, phrases.PutBack, phrases.Compost);
    _parts.BlendingStation.SetData(phrases.Ice, phrases.Water, phrases.Blend, phrases.Compost, phrases.Serve);
}

void CookingGameSetupSceneScript::CacheReusableVoiceOvers() {
    // Reads the flag and sets it in one step: the first session that gets here caches the phrases,
    // and later ones return.
    if (std::exchange(_cachedReusableVO, true)) {
        return;
    }
    auto group = std::make_shared<ConsecutiveCommandGroup>();
    for (const RepleteList& phrase : _phrases.ReusableNodes()) {
        group->AddCommand(_parts.VoiceOverSystem.CacheReusableVoiceOver(NarratorVoiceName, phrase));
    }
    group->Start();
}

// Compares a blended drink with an order in three parts: the number of prepared pieces of each
// fruit, the number of each included option, and the absence of excluded options. Elements are
// matched by pointer, so the order and the station have to share the content's objects.
bool CookingGameSetupSceneScript::IsCorrectDrink(const OrderData& order,
                                                 const std::vector<BlendableElement>& elements) {
    // This check passes for an empty list too; such a drink fails at the counts below, as long as
    // the order wants at least one piece.
    if (!std::ranges::all_of(elements, &BlendableElement::IsBlended)) {
        return false;
    }
    for (const ElementPtr& ingredient : order.IngredientDataContainer) {
        // The count has to be exact. If a fruit needs 3 pieces, 2 prepared and 1 overprepared
        // count as 2 and the drink is wrong; 4 prepared ones are wrong as well.
        const auto prepared = std::ranges::count_if(elements, [&](const BlendableElement& element) {
            return element.OrderElement == ingredient && element.State == IngredientState::Prepared;
        });
        if (prepared != ingredient->CountPerJuice) {
            return false;
        }
    }
    for (const OptionPtr& option : order.IncludedOptionDataContainer) {
        // Options are not cut, so their state plays no part in the count.
        const auto added = std::ranges::count_if(
            elements, [&](const BlendableElement& element) { return element.OrderElement == option; });
        if (added != option->CountPerJuice) {
            return false;
        }
    }
    // A single piece of an excluded option spoils the drink. With no exclusions the inner search
    // finds nothing and the drink passes.
    return std::ranges::none_of(elements, [&](const BlendableElement& element) {
        return std::ranges::any_of(order.ExcludedOptionDataContainer,
                                   [&](const OptionPtr& excluded) { return element.OrderElement == excluded; });
    });
}

// The drink is judged against the first customer without one, whoever else is waiting. With no
// such customer the serve counts as neither right nor wrong.
void CookingGameSetupSceneScript::BlendingStationOnServe(const std::vector<BlendableElement>& elements) {
    // One who already has a drink is skipped, so that no order is paid twice.
    CustomerScript* customer = _parts.CustomerSpawner.FirstUnservedCustomer();
    if (!customer) {
        return;
    }
    if (IsCorrectDrink(*customer->OrderData(), elements)) {
        OnSuccessfulServe(*customer);
    } else {
        OnError(ErrorState::WrongIngredients);
    }
}

void CookingGameSetupSceneScript::OnSuccessfulServe(CustomerScript& customer) {
    _analyticsLogger->LogVoiceOverInterruption(CookingAnalyticsStrings::Feedback);
    // This count outlasts the session, and `OrderGenerator` waits for it to reach 4 before it
    // excludes options. The one in `_dataKeeper` starts at 0 in each session and decides the
    // stars.
    _userData->Cooking.SetSuccessfulOrderCount(_userData->Cooking.SuccessfulOrderCount() + 1);
    // Price and tip are added up apart: an order of 8 units at a tip ratio of 0.2 adds 8 to
    // `MoneyAmount` and 1.6 to `TipAmount`.
    const Decimal price = customer.OrderData()->GetPrice();
    _dataKeeper.SuccessfulOrderCount.SetValue(_dataKeeper.SuccessfulOrderCount.Value() + 1);
    _dataKeeper.MoneyAmount.SetValue(_dataKeeper.MoneyAmount.Value() + price);
    // Seven significant digits, all that the float ratio holds.
    const Decimal tip =
        Decimal::FromFloat(static_cast<float>(customer.OrderData()->GetPriceUnits()) * customer.GetTipRatio());
    _dataKeeper.TipAmount.SetValue(_dataKeeper.TipAmount.Value() + tip);
    _parts.Hud.ShowCoin(price, tip, customer.CoinPosition());
    // Comes after the tip ratio and the coin's position have been read, so both are those of the
    // customer before it is told of its drink.
    customer.Satisfy();
    _analyticsLogger->LogSuccessfulServe();
}

// Reached both from the blending station's own error event and from a serve judged wrong. Other
// error states leave the customer and the log untouched.
void CookingGameSetupSceneScript::OnError(ErrorState errorState) {
    if (errorState != ErrorState::WrongIngredients) {
        return;
    }
    _analyticsLogger->LogVoiceOverInterruption(CookingAnalyticsStrings::Feedback);
    // The station can report an error when no unserved customer is there, so the pointer is
    // checked; the failed serve is logged either way.
    if (CustomerScript* customer = _parts.CustomerSpawner.FirstUnservedCustomer()) {
        customer->Unsatisfy();
    }
    _analyticsLogger->LogUnsuccessfulServe();
}

void CookingGameSetupSceneScript::IngredientInventoryOnIngredientTapped(const IngredientPtr& ingredient) {
    _analyticsLogger->LogVoiceOverInterruption(CookingAnalyticsStrings::Action);
    // Asked before the fruit is placed, since accepting it can fill the board; the log entry and
    // the branch below then share one answer.
    const bool isFull = _parts.CuttingBoard.IsFull();
    _analyticsLogger->LogIngredientTapped(ingredient, !isFull);
    // The fruit on the board is highlighted to show why the tap had no effect. Neither the board
    // nor the shelf is told of the new fruit, so it stays where it was.
    if (isFull) {
        _parts.CuttingBoard.HighlightItemOnCuttinBoard();
        return;
    }
    // The fruit's name is said even over a customer.
    _parts.VoiceOverSystem.CreateVoiceOver({ingredient->LanguageNode}, {.Voice = NarratorVoiceName})->Start();
    _parts.CuttingBoard.AcceptIngredient(ingredient);
    _parts.IngredientInventory.IngredientAccepted(ingredient);
}

// The fruit goes back to the shelf. Its use count in the rotation stays as it is, because that
// counts orders and not handling.
void CookingGameSetupSceneScript::CuttingBoardOnPutBackTapped(const IngredientPtr& ingredient) {
    _analyticsLogger->LogCuttingBoardTapped(CookingAnalyticsStrings::PutBack, true);
    _parts.IngredientInventory.AcceptPutBack(ingredient);
}

// Fruit may be sent in any state. One that is not `Prepared` is logged as such here, but the
// customer reacts only when the drink is served and `IsCorrectDrink` counts the pieces.
void CookingGameSetupSceneScript::CuttingBoardOnIngredientSentToBlenderTapped(const IngredientPtr& ingredient,
                                                                              IngredientState state) {
    const bool isAccepted = _parts.BlendingStation.AcceptOrderElement(ingredient, state);
    _analyticsLogger->LogCuttingBoardTapped(CookingAnalyticsStrings::AddToBlender, state == IngredientState::Prepared);
    // When the blender refuses the fruit, it stays on the board and nothing is said, though the
    // tap has already been logged.
    if (isAccepted) {
        OnPhrase({_phrases.AddToBlender});
        _parts.CuttingBoard.RemoveIngredient();
    }
}

// A phrase that falls while a customer's voice-over is blocking is dropped, not queued, so it does
// not come late.
void CookingGameSetupSceneScript::OnPhrase(const RepleteList& languageNodes) {
    if (_parts.CustomerSpawner.AnyBlockingVoiceOver()) {
        return;
    }
    _parts.VoiceOverSystem
        .GetOrCreateReusableVoiceOver(
            languageNodes, {.Voice = NarratorVoiceName,
                            .Interruption = {VoiceOverInterruptedEvent, std::string(CookingAnalyticsStrings::Action)}})
        ->Start();
}

// Keeps quiet for a customer just as `OnPhrase` does, but makes a new voice-over each time instead
// of a reusable one and reports an interruption as a prompt instead of an action.
void CookingGameSetupSceneScript::HintOnPhrase(const LanguageNodeReplete& node) {
    if (_parts.CustomerSpawner.AnyBlockingVoiceOver()) {
        return;
    }
    _parts.VoiceOverSystem
        .CreateVoiceOver({node},
                         {.Voice = NarratorVoiceName,
                          .Interruption = {VoiceOverInterruptedEvent, std::string(CookingAnalyticsStrings::Prompt)}})
        ->Start();
}

void CookingGameSetupSceneScript::OnCustomerHintOpened() {
    const auto& waiting = _parts.CustomerSpawner.WaitingCustomers();
    if (waiting.empty()) {
        return;
    }
    // The hint shows the order of the customer in front, while the tap may have come from another.
    // The opener is remembered so that `PopupHintOnHideComplete` can give its bubble back.
    _hintOpener = _parts.CustomerSpawner.LastHintOpener();
    const bool isInTutorial = _tutorialManager->IsInTutorial();
    _parts.PopupHint.Show(PopupHintData{waiting.front()->OrderData(), isInTutorial,
                                        [this](const LanguageNodeReplete& node) { HintOnPhrase(node); }, !isInTutorial,
                                        _phrases.Prepare, _phrases.AddToBlender, _phrases.Blend, _phrases.Serve});
}

// The queue is read again here, because the customer who stood in front when the hint opened may
// have left, or nobody may be waiting any more.
void CookingGameSetupSceneScript::PopupHintOnHideComplete() {
    const auto& waiting = _parts.CustomerSpawner.WaitingCustomers();
    CustomerScript* first = waiting.empty() ? nullptr : waiting.front();
    if (first) {
        first->OnHintHidden();
    }
    // With several places, the customer who asked may not be the first; its bubble comes back too, but the hint
    // closed once.
    if (CustomerScript* opener = _hintOpener.Get(); opener && opener != first) {
        opener->RestoreBubble();
    }
    // Forgotten once handled, so that a later hide does not bring back the bubble of an earlier
    // opener.
    _hintOpener = nullptr;
}

// An open hint closes whichever customer leaves, not just the one whose order it shows.
void CookingGameSetupSceneScript::OnCustomerLeavingUnsatisfied() {
    if (_parts.PopupHint.IsShown()) {
        _parts.PopupHint.Hide();
    }
}

// What is paused here has to be resumed in `ResumeComponents`, so a new part belongs in both.
// After the end of a run the clock ignores the call, while the rest still pauses.
void CookingGameSetupSceneScript::PauseComponents() {
    _runManager->Pause();
    _parts.CustomerSpawner.Pause();
    _parts.VoiceOverSystem.Pause();
    _audioManager->PauseBackgroundMusic();
}

// Serves both the end of a pause and the start of a session. The check for an ended run has to
// follow the spawner's `Resume`, which would otherwise set the customers going again.
void CookingGameSetupSceneScript::ResumeComponents() {
    _runManager->Resume();
    _parts.CustomerSpawner.Resume();
    // After the time is up no new customer comes, however often the game is paused.
    if (_hasRunEnded) {
        _parts.CustomerSpawner.StopSpawning();
    }
    _parts.VoiceOverSystem.Resume();
    _audioManager->ResumeBackgroundMusic();
}

// Runs at the start of a session and not at the end of one, so a session that was cut short by a
// restart is cleared away as well. It is also called before the very first session.
void CookingGameSetupSceneScript::ResetComponents() {
    _parts.VoiceOverSystem.InterruptLastGroup();
    _parts.CustomerSpawner.Restart();
    _parts.IngredientInventory.ClearShelf();
    _sessionOrderIngredients->Reset();
    // What an ended session left open closes with it, and every station works again.
    if (_parts.PopupHint.IsShown()) {
        _parts.PopupHint.Hide();
    }
    _parts.PopupHint.SetCloseButtonVisible(true);
    _tutorialManager->Abort();
    _interactivityManager->EnableAll();
    _parts.CustomerSpawner.EnableAllButtons();
    _parts.IngredientInventory.EnableAllButtons();
    _parts.CuttingBoard.EnableAllButtons();
    _parts.BlendingStation.EnableAllButtons();
    // A tutorial's order must not carry over into an ordinary session; `RunSession` gives the
    // tutorial manager the chance to set it again.
    _parts.CustomerSpawner.SetFixedOrderData(nullptr);
    _audioManager->SetBackgroundMusic(AudioClip::Load(MusicClip));
}

// A retry asks for no particular fruit, even when the run before it began from a menu item.
void CookingGameSetupSceneScript::WinScreenOnRetry() {
    RestartSession(CookingAnalyticsStrings::EndGame, {});
}

void CookingGameSetupSceneScript::OnMenuItemClicked(const BusMessage& message) {
    // The message may carry something else or nothing, and the index is checked at both ends
    // before it is used on `ItemData`. The label of the tapped item then goes on as the requested
    // main ingredient, so it has to be an identifier that the learning session understands.
    const auto* arguments = message.Get<MiniGameMenuComponentEventArgs>();
    if (!arguments || arguments->ClickedOn < 0 ||
        arguments->ClickedOn >= static_cast<int>(arguments->ItemData.size())) {
        return;
    }
    // A menu start is counted as the scene's own start.
    RestartSession(CookingAnalyticsStrings::Wrapper,
                   arguments->ItemData[static_cast<size_t>(arguments->ClickedOn)]->Label);
}

// Asks the tutorial manager again instead of assuming that the tutorial is over.
void CookingGameSetupSceneScript::OnTutorialComplete() {
    _parts.BlendingStation.SetTutorialStatus(_tutorialManager->IsInTutorial());
}

// Takes the tutorial's fruit out of the unused list, so that the session's other fruits are
// ordered before it comes round again. It goes by identifier because the order holds base
// pointers, and a fruit that the session does not have is ignored.
void CookingGameSetupSceneScript::MarkTutorialIngredientsAsUsed() {
    for (const ElementPtr& ingredient : _tutorialManager->TutorialOrder()->IngredientDataContainer) {
        _sessionOrderIngredients->MarkDisctinctIngredientAsUsed(ingredient->ContentIdentifier);
    }
}

// Hands over the current session, so that a restart during the wait for the last customers ends
// the old run's finish.
void CookingGameSetupSceneScript::RunManagerOnRunComplete() {
    FinishRun(_session);
}

// 0 to 5 drinks give one star, 6 to 9 give two, and 10 or more give three.
int CookingGameSetupSceneScript::GetNumberOfStars(int count) {
    return count >= 10 ? 3 : count >= 6 ? 2 : 1;
}

Task<> CookingGameSetupSceneScript::FinishRun(Lifetime session) {
    // Set before the wait, because the game can still be paused while the last customers are
    // there, and `ResumeComponents` goes by this flag.
    _hasRunEnded = true;
    _parts.CustomerSpawner.StopSpawning();
    co_await WaitUntil(session, [this] { return _parts.CustomerSpawner.Customers().empty(); });

    // Read after the wait, so that drinks served to the last customers once the time was up still
    // count towards the stars.
    const int count = _dataKeeper.SuccessfulOrderCount.Value();
    const int stars = std::max(1, GetNumberOfStars(count));
    const int coins = CoinsCalculator::CalculateNumberOfCoins(_content.MaxReward, stars);
    _userData->CityWrapper.SetCharacterEmotionState(stars);
    EventBus::Emit(CoinsEarnedEvent, coins);
    _pauseComponent->SetPauseButtonActive(false, PauseButtonPosition::Left);
    _isSessionRunning = false;
    auto& content = AddCookingEndScreenCustomContent(_parts.EndScreenParent);
    content.Setup(count, CookingCustomFieldTypeParam);
    _endGameComponent->Show(&content.Object(), stars, coins);

    // The run is complete and reported at once: the end screen already takes taps, and a slow or failed save must
    // lose neither the time played nor the impressions.
    float runTime = 0;
    // `runTime` is a local captured by reference and read on the next line, so this depends on the
    // callback being run inside `CompleteRun`.
    _gameplayController->CompleteRun([&runTime](float seconds) { runTime = seconds; });
    _analyticsLogger->LogCookingEnding(stars, count, coins, runTime);
    // The new number is set before the push, so that it is among the changes being saved.
    _cookingUserAppDataService->SetNumberOfRun(_cookingUserAppDataService->NumberOfRun() + 1);
    // Not awaited, and tied to the app instead of the session: a retry or leaving the scene does
    // not cut off the logging of a failed save.
    LogPushFailure(AppLifetime(), _cookingUserAppDataService->PushChanges());
    // Carries the same count, coins and stars as the end screen, and goes out without waiting for
    // the save.
    EventBus::Emit(
        MiniGameLearningAdaptivityEvents::GameSessionFinished,
        RunDictionary{{SuccessfulOrderCountKey, count}, {TotalCoinsEarnedKey, coins}, {TotalStarsEarnedKey, stars}});
}

} // namespace Brindle::Cooking
