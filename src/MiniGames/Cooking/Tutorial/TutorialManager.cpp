/*
 * Leads the player through a first order, one control at a time. StartTutorial launches
 * RunTutorial, which waits for a customer and has the hint opened, and RunRecipe then walks
 * through the recipe's elements. Both hand their steps to RunStep, which dims the screen, leaves
 * one control usable and waits for its click. ReleaseStations undoes the restrictions, whether the
 * recipe was completed or could not be shown. The session's lifetime is passed down to every wait
 * for an event.
 */
#include "MiniGames/Cooking/Tutorial/TutorialManager.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Async/Waits.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGames/Cooking/Customers/CustomerScript.h"
#include "MiniGames/Cooking/Customers/CustomerSpawnerScript.h"
#include "MiniGames/Cooking/Hints/HintContainerScript.h"
#include "MiniGames/Cooking/Hints/PopupHint.h"
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"
#include "MiniGames/Cooking/Stations/IngredientInventoryScript.h"
#include "MiniGames/Cooking/Stations/Interactivity.h"
#include "MiniGames/Cooking/Tutorial/TutorialBlocker.h"

namespace Brindle::Cooking {

namespace {

constexpr float HandDelay = 0.5f;
// The hand comes from below for the customer's button, from above for the stations at the bottom.
constexpr float HintHandAngle = 30;
constexpr float StationHandAngle = 150;

/// The next call of an event with any arguments, for as long as `owner` lives.
template <class... Args>
Task<> NextCall(Lifetime owner, Event<Args...>& event) {
    const TaskSource<> source;
    // Shared with the listener, because the scope has to live on after this function returns.
    auto listening = std::make_shared<Scope>(std::move(owner));
    event.Add(*listening, [source, listening](Args...) {
        // Ends the listening before the result is set, so code resumed by the result can raise the
        // event again without setting it twice.
        listening->EndLifetime();
        source.SetResult();
    });
    return source.GetTask();
}

} // namespace

TutorialManager::TutorialManager(TutorialBlocker& blocker, TutorialHandScript& hand, OrderPtr orderData,
                                 CustomerSpawnerScript& customerSpawner,
                                 ICookingUserAppDataService& cookingUserAppDataService)
    : _blocker(blocker), _hand(hand), _orderData(std::move(orderData)), _customerSpawner(customerSpawner),
      _cookingUserAppDataService(cookingUserAppDataService) {}

bool TutorialManager::IsInTutorial() const {
    return !_cookingUserAppDataService.TutorialFinished();
}

// An unchanged state returns early, so nothing is pushed. The service stores the opposite flag,
// hence the negation.
void TutorialManager::SetIsInTutorial(bool isInTutorial) {
    if (isInTutorial == IsInTutorial()) {
        return;
    }
    _cookingUserAppDataService.SetTutorialFinished(!isInTutorial);
    _cookingUserAppDataService.PushChanges().Then(*this, [] {});
}

// RunRecipe takes its fruit from this same order, so the customer has to ask for it; the call must
// come before that customer gets an order.
void TutorialManager::SetFixedOrderDataIfNeeded() {
    if (IsInTutorial()) {
        _customerSpawner.SetFixedOrderData(_orderData);
    }
}

void TutorialManager::StartTutorial(TutorialStations stations, Lifetime session) {
    stations.Hint.SetCloseButtonVisible(false);
    RunTutorial(std::move(session), stations);
}

// Clears only the hand and the dimming. Stations, buttons and the fixed order stay as they are
// until ReleaseStations.
void TutorialManager::Abort() {
    _hand.Hide();
    _blocker.Hide(true);
}

namespace {

// The unnamed lifetime ties the wait to the step: a click within the first half second ends it,
// and the hand does not appear for a step already done.
Task<> ShowHandLater(Lifetime, TutorialHandScript& hand, UiRect& target, float angle) {
    co_await Delay(HandDelay);
    hand.Show(target, angle);
}

} // namespace

// Runs one control from dimming to release. Step.Button may be null, as for a basket, and then
// Lock has nothing to switch off.
Task<> TutorialManager::RunStep(Lifetime session, TutorialStep step) {
    Scope handWait(session);
    _blocker.Show(step.Holes);
    ShowHandLater(handWait, _hand, *step.HandTarget, step.HandAngle);
    // Leaves one station on, then narrows it to one control; the two levels are switched
    // separately.
    step.Interactivity->DisableAllExcept(step.Station);
    step.NarrowStation();
    // The control's own action was added first, so it does its work before the step goes on.
    co_await NextCall(handWait, *step.Click);
    if (step.Press == TutorialStep::OnPress::Lock && step.Button) {
        // Locked before the blocker closes, since a second press during the fade would repeat the
        // action.
        step.Button->SetInteractable(false);
    }
    handWait.Reset();
    _hand.Hide();
    co_await _blocker.Hide(step.Close == TutorialStep::OnClose::Immediately);
    // Only StayUsable lifts the narrowing here. Otherwise the station's other buttons stay as they
    // were narrowed, although EnableAll switches the station itself back on.
    if (step.Press == TutorialStep::OnPress::StayUsable) {
        step.Station->EnableAllButtons();
    }
    step.Interactivity->EnableAll();
}

// The step keeps pointers and references to the station and button, so both have to outlive it.
TutorialStep TutorialManager::ButtonStep(InteractivityManager& interactivity, IInteractable& station, Button& button,
                                         std::vector<Image*> holes, float angle, TutorialStep::OnPress press,
                                         TutorialStep::OnClose close) {
    return {.Interactivity = &interactivity,
            .Station = &station,
            .Button = &button,
            .Click = &button.OnClick,
            .HandTarget = &button.Box(),
            .Holes = std::move(holes),
            .HandAngle = angle,
            .NarrowStation = [&station, &button] { station.DisableAllButtonsExcept(&button); },
            .Press = press,
            .Close = close};
}

Task<> TutorialManager::RunTutorial(Lifetime session, TutorialStations stations) {
    InteractivityManager& interactivity = stations.Interactivity;
    // With no station excepted, nothing can be pressed until the customer has finished the
    // introduction.
    interactivity.DisableAllExcept(nullptr);
    // A customer already waiting has arrived before anyone listened, so waiting for the event
    // would miss that arrival.
    if (_customerSpawner.WaitingCustomers().empty()) {
        co_await NextCall(session, _customerSpawner.OnCustomerArrived);
    }
    Handle<CustomerScript> customer = _customerSpawner.WaitingCustomers().front();
    // A silent order is said before its customer even starts to wait.
    if (!customer->HasIntroduced()) {
        co_await NextCall(session, customer->OnIntroductionComplete);
    }
    co_await Delay(1);
    interactivity.EnableAll();

    co_await RunStep(session, ButtonStep(interactivity, _customerSpawner, customer->OpenHintButton(),
                                         {&customer->TutorialHole(), &customer->TutorialBubbleHole()}, HintHandAngle));
    // Holds all stations for a second between opening the hint and the first recipe step.
    interactivity.DisableAllExcept(nullptr);
    co_await Delay(1);
    interactivity.EnableAll();
    co_await RunRecipe(session, stations);
}

// Elements 0 to 2 are fruit, preparing and adding to the blender, repeated for each piece; 3 to 6
// are ice, faucet, blending and serving. With a CountPerJuice of 2 that makes ten steps: 0, 1, 2,
// 0, 1, 2, 3, 4, 5, 6.
Task<> TutorialManager::RunRecipe(Lifetime session, TutorialStations stations) {
    // The elements are read right after this, so the hint has to be built first.
    co_await stations.Hint.Built();
    HintContainerScript& hint = stations.Hint.HintContainer();
    const auto& elements = hint.Elements();
    const ElementPtr& fruit = _orderData->IngredientDataContainer.front();
    InventoryItemScript* basket = stations.Shelves.FindBasket(fruit);
    // Index 6 is the highest used below, hence seven elements. The basket is null when the fruit
    // is in no row.
    if (!basket || elements.size() < 7) {
        // The child still plays; the tutorial comes again on the next visit.
        CDebug::LogError("The cooking tutorial cannot show its recipe");
        ReleaseStations(stations);
        co_return;
    }
    CuttingBoardScript& board = stations.CuttingBoard;
    BlendingStationScript& blender = stations.Blender;
    InteractivityManager& interactivity = stations.Interactivity;
    const auto hole = [&elements](size_t index) { return &elements[index]->TutorialHole(); };
    using Press = TutorialStep::OnPress;
    using Close = TutorialStep::OnClose;

    for (int piece = 0; piece < fruit->CountPerJuice; ++piece) {
        hint.Narrate(0);
        IngredientInventoryScript& shelves = stations.Shelves;
        // Sets no Button, because the shelves narrow by basket and not by button.
        co_await RunStep(session, {.Interactivity = &interactivity,
                                   .Station = &shelves,
                                   .Click = &basket->OnClick,
                                   .HandTarget = &basket->Clickable().Box(),
                                   .Holes = {hole(0), &basket->TutorialHole()},
                                   .NarrowStation = [&shelves, basket] { shelves.DisableAllButtonsExcept(*basket); }});
        hint.Narrate(1);
        co_await RunStep(session,
                         ButtonStep(interactivity, board, board.PrepareButton(),
                                    {hole(1), &board.PrepareButtonTutorialHole()}, StationHandAngle, Press::Lock));
        hint.Narrate(2);
        co_await RunStep(session,
                         ButtonStep(interactivity, board, board.AddToBlenderButton(),
                                    {hole(2), &board.AddToBlenderButtonTutorialHole()}, StationHandAngle, Press::Lock));
    }
    co_await Delay(0.15);
    hint.Narrate(3);
    co_await RunStep(session, ButtonStep(interactivity, blender, blender.IceButton(),
                                         {hole(3), &blender.IceButtonTutorialHole()}, StationHandAngle));
    hint.Narrate(4);
    co_await RunStep(session, ButtonStep(interactivity, blender, blender.FaucetButton(),
                                         {hole(4), &blender.FaucetButtonTutorialHole()}, StationHandAngle));
    hint.Narrate(5);
    co_await RunStep(session, ButtonStep(interactivity, blender, blender.BlendButton(),
                                         {hole(5), &blender.BlendButtonTutorialHole()}, StationHandAngle, Press::Lock));
    hint.Narrate(6);
    co_await RunStep(session, ButtonStep(interactivity, blender, blender.ServeButton(),
                                         {hole(6), &blender.ServeButtonTutorialHole()}, StationHandAngle,
                                         Press::StayUsable, Close::Immediately));

    // The finish is recorded first and the event raised last, so listeners run after the stations
    // have been released.
    SetIsInTutorial(false);
    ReleaseStations(stations);
    OnTutorialCompleted.Invoke();
}

// Lifts both levels of restriction, whole stations and single buttons, since steps may have left
// buttons narrowed or locked.
void TutorialManager::ReleaseStations(TutorialStations stations) {
    Abort();
    stations.Interactivity.EnableAll();
    stations.Shelves.EnableAllButtons();
    stations.CuttingBoard.EnableAllButtons();
    stations.Blender.EnableAllButtons();
    stations.Hint.SetCloseButtonVisible(true);
    if (stations.Hint.IsShown()) {
        stations.Hint.Hide();
    }
    _customerSpawner.EnableAllButtons();
    // Takes back the order given by SetFixedOrderDataIfNeeded, so it does not stay in force after
    // the tutorial.
    _customerSpawner.SetFixedOrderData(nullptr);
    // Customers who came during the tutorial lose their patience like any other from now on.
    _customerSpawner.SetInteractable(_customerSpawner.IsInteractable());
}

} // namespace Brindle::Cooking
