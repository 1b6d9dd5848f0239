/*
 * Runs one customer at the bar, from walking in to walking out. Tick advances a state machine each
 * frame unless the customer is paused, and the order arrives separately through SetOrderData,
 * which may finish later than the walk. Satisfy and Unsatisfy only start a short countdown;
 * TickReaction then speaks the thanks or the complaint. The speech command is shared state: the
 * thanking and complaining states last until it has ended. Listeners learn of each stage through
 * events, and AddCustomer builds the figure, bubble and controls that the script drives.
 */
#include "MiniGames/Cooking/Customers/CustomerScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Commands/CommandGroups.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"
#include "MiniGames/Cooking/Learning/CookingLearningDataGroups.h"

#include <stdexcept>

namespace Brindle::Cooking {

namespace {

/// Canvas pixels in one world unit of the bar.
constexpr float PixelsPerUnit = 153.6f;

// A look "fox" in the angry mood gives "cooking/customers/fox_angry". The switch lists each mood
// without a default; a value outside the enum reaches the throw.
std::string SpriteOf(const CustomerTemplate& customer, CustomerScript::Mood mood) {
    switch (mood) {
    case CustomerScript::Mood::Excited: return "cooking/customers/" + customer.Look + "_excited";
    case CustomerScript::Mood::Waiting: return "cooking/customers/" + customer.Look + "_waiting";
    case CustomerScript::Mood::Satisfied: return "cooking/customers/" + customer.Look + "_satisfied";
    case CustomerScript::Mood::Angry: return "cooking/customers/" + customer.Look + "_angry";
    case CustomerScript::Mood::Disappointed: return "cooking/customers/" + customer.Look + "_disappointed";
    }
    throw std::out_of_range("A customer's mood outside its range");
}

} // namespace

CustomerScript::CustomerScript(CustomerParts parts, CustomerTemplate customerTemplate)
    : _parts(parts), _template(std::move(customerTemplate)) {}

void CustomerScript::Awake() {
    SetBubbleVisibility(false);
    _parts.NormalContainer.SetActive(true);
    _parts.SpeakButtonNormal.OnClick.Add(this, &CustomerScript::OnSpeakButtonClick);
    _parts.OpenHintButton.OnClick.Add(this, &CustomerScript::ShowHint);
    _parts.PatienceMeter.SetValueWithoutNotify(_template.InitialPatience);
    SetMood(Mood::Excited);
    // The shown mood is matched by hand because the sprite is set right here; otherwise the first
    // Tick could set it again.
    _shownMood = _mood;
    _parts.CharacterImage.SetSprite(SpriteOf(_template, _mood));
}

void CustomerScript::OnDestroy() {
    OnDestroyed.Invoke(*this);
}

// The order needs at least one ingredient, as the first one fills the request. The pointer is
// taken by value because the coroutine still reads the order after its wait, when the caller's
// argument may be gone.
Task<> CustomerScript::SetOrderData(OrderPtr orderData) {
    _orderData = orderData;
    const LanguageNodeReplete& fruit = orderData->IngredientDataContainer.front()->LanguageNode;
    const LanguageNodeReplete& kind = orderData->OrderType->LanguageNode;
    LanguageNodeReplete request{
        orderData->Request->LanguageNode.Source, orderData->Request->LanguageNode.Group, {fruit, kind}};
    // A group with items supplies a sentence in the customer's voice, which replaces the order's
    // own request. Otherwise that request stays, with the same two blanks: fruit first, then kind.
    if (request.Group && !request.Group->LearningDataItems.empty()) {
        request = co_await _voiceOverSystem->GetOrganicOrRandomLanguageNodeRepleteFromGroup(
            _template.Voice, request.Group, {fruit, kind});
    }
    RepleteList dialog{request};
    std::vector<std::string> negatives;
    for (const OptionPtr& option : orderData->ExcludedOptionDataContainer) {
        LanguageNodeReplete negative{orderData->NegativeRequest->LanguageNode.Source,
                                     orderData->NegativeRequest->LanguageNode.Group,
                                     {option->LanguageNode}};
        // An exclusion without a source adds nothing to the written text but still joins the
        // spoken dialog.
        if (negative.Source) {
            negatives.push_back(negative.Source->BuildString(negative.BlankNodes()));
        }
        dialog.push_back(std::move(negative));
    }
    _currentDialogLanguageNodes = std::move(dialog);
    std::string text = request.Source ? request.Source->BuildString(request.BlankNodes()) : std::string();
    if (!negatives.empty()) {
        // "An apple juice, please" with "No ice" and "No sugar" becomes "An apple juice, please no
        // ice no sugar".
        text += " " + ToLower(Join(negatives, " "));
    }
    _currentOrderText = text;
    SetDialogText(text);
    // Set last, since it tells TickArriving and the speak button that the text and dialog are
    // complete.
    _orderDataIsSet = true;
}

CommandPtr CustomerScript::Speak() {
    return Speak(_currentDialogLanguageNodes);
}

// Returns a command that is not started yet. When the customer is busy or has no voice-over
// system, it is an empty group, so callers can start it or wait on it without a null check.
CommandPtr CustomerScript::Speak(RepleteList languageNodes) {
    // A customer never talks over itself.
    if (IsBlockingCommandRun() || !_voiceOverSystem) {
        return std::make_shared<ConsecutiveCommandGroup>();
    }
    return _voiceOverSystem->CreateVoiceOver(std::move(languageNodes), {.Voice = _template.Voice});
}

CommandPtr CustomerScript::SpeakReaction(RepleteList languageNodes) {
    // The reaction is what the child must hear, so it cuts off the rest of the order rather than go unsaid.
    if (IsBlockingCommandRun()) {
        // Cancelling has to come before Speak, which would otherwise find the old command running
        // and return an empty group.
        _speakingCommand->Cancel();
    }
    CommandPtr reaction = Speak(std::move(languageNodes));
    // Already started on return, so callers only store it.
    reaction->Start();
    return reaction;
}

void CustomerScript::Update() {
    if (!_isPaused) {
        Tick();
    }
}

// The usual path is Arriving, Waiting, PreparingToSpeak, Thanking, Leaving. A wrong drink leads
// from Waiting to AskingToCookAgain and back, and spent patience leads from Waiting straight to
// Leaving.
void CustomerScript::Tick() {
    switch (_state) {
    case State::Arriving: TickArriving(); break;
    case State::Waiting: TickWaiting(); break;
    // Nothing to do here, as the countdown in TickReaction moves the customer on to Thanking.
    case State::PreparingToSpeak: break;
    case State::Thanking:
        // The wait ends only after the thanks have been heard out; the change of state makes the
        // event fire once.
        if (!IsBlockingCommandRun()) {
            OnWaitEnd.Invoke(*this);
            _state = State::Leaving;
        }
        break;
    case State::AskingToCookAgain:
        // The complaint gives way to the order's text again. Patience stood still meanwhile,
        // because only TickWaiting adds to the waited time.
        if (!IsBlockingCommandRun()) {
            SetDialogText(_currentOrderText);
            _state = State::Waiting;
        }
        break;
    case State::Leaving:
        SetBubbleVisibility(false);
        if (MoveTowards(_leavingPosition)) {
            Object().Destroy();
            return;
        }
        break;
    }
    // This follows the state step, so a customer whose patience ends in this frame has already
    // dropped its pending complaint.
    TickReaction();
    Animate();
    // Moods are set anew every frame while waiting, so the sprite is replaced only on a real
    // change.
    if (_shownMood != _mood) {
        _shownMood = _mood;
        _parts.CharacterImage.SetSprite(SpriteOf(_template, _mood));
    }
}

void CustomerScript::TickArriving() {
    SetMood(Mood::Excited);
    SetBubbleVisibility(false);
    // Both conditions must hold: a customer who arrives before its order is ready stays at the
    // destination until it is. The distance is turned from pixels into units, so 76.8 pixels count
    // as 0.5.
    if (_orderDataIsSet && glm::distance(_parts.Transform.AnchoredPosition(), _destinationPosition) / PixelsPerUnit <
                               TargetDistanceThreshold) {
        StartWaiting();
        return;
    }
    MoveTowards(_destinationPosition);
}

void CustomerScript::StartWaiting() {
    _state = State::Waiting;
    SetOpenHintButtonVisibility(false);
    _speakingCommand = Speak(_currentDialogLanguageNodes);
    // The continuation is attached before the command starts, so that a speech which ends at once
    // is not missed.
    _speakingCommand->AsTask().Then(this, [this] {
        _hasIntroduced = true;
        OnIntroductionComplete.Invoke(*this);
        ShowHintButtonLater(_hintButtonWait, _hasTimeout ? HintButtonShowDelay : HintButtonShowDelayTutorial);
    });
    _speakingCommand->Start();
    PlaySound("cooking/door_bell");
    OnWaitStart.Invoke(*this);
    RegisterOrderImpression();
}

Task<> CustomerScript::ShowHintButtonLater(Lifetime, float seconds) {
    co_await Delay(seconds);
    // The customer may have been served or have left during the delay, so the state is checked
    // again.
    if (_state == State::Waiting) {
        SetOpenHintButtonVisibility(true);
    }
}

void CustomerScript::TickWaiting() {
    SetBubbleVisibility(true);
    // Without a timeout the meter keeps its initial patience, and the mood stays as it was on
    // arrival.
    if (!_hasTimeout) {
        return;
    }
    _waitTime += Time::DeltaTime();
    // With a maximum wait of 60, 45 seconds give a ratio of 0.75 and a meter of 0.25; an angry
    // ratio of 0.7 would then show the angry mood.
    const float ratio = _waitTime / _template.MaxWaitTime;
    _parts.PatienceMeter.SetValueWithoutNotify(std::max(0.0f, 1 - ratio));
    if (ratio >= 1) {
        SetMood(Mood::Disappointed);
        // The state changes before the listeners are called, so a Satisfy or Unsatisfy from one of
        // them has no effect.
        _state = State::Leaving;
        _complainIn.reset();
        OnWaitEnd.Invoke(*this);
        OnLeavingUnsatisfied.Invoke(*this);
        return;
    }
    SetMood(ratio > _template.AngryWaitTimeRatio ? Mood::Angry : Mood::Waiting);
}

void CustomerScript::TickReaction() {
    const float delta = Time::DeltaTime();
    // Each countdown is cleared before its reaction runs, so it fires once.
    if (_thankIn && (*_thankIn -= delta) <= 0) {
        _thankIn.reset();
        ThankNow();
    }
    if (_complainIn && (*_complainIn -= delta) <= 0) {
        _complainIn.reset();
        if (_state == State::Waiting) {
            ComplainNow();
        }
    }
}

void CustomerScript::Animate() {
    // A hop while walking, and a slow breath while standing.
    _motionTime += Time::DeltaTime();
    SceneObject& figure = _parts.CharacterImage.Object();
    const bool isWalking = _state == State::Arriving || _state == State::Leaving;
    // A running punch or shake owns the position and scale; setting them below would wipe it out.
    if (Tweens::IsTweening(figure)) {
        return;
    }
    // The absolute sine gives hops of up to 24 pixels, each about 0.29 seconds long. The breath
    // below changes the height by 2.5 percent either way, over about 2.6 seconds.
    figure.SetLocalPosition(Vec2(0, isWalking ? 24 * std::abs(std::sin(_motionTime * 11)) : 0));
    figure.SetLocalScale(Vec3(1, isWalking ? 1 : 1 + 0.025f * std::sin(_motionTime * 2.4f), 1));
}

bool CustomerScript::MoveTowards(Vec2 target) {
    const Vec2 position = _parts.Transform.AnchoredPosition();
    const Vec2 way = target - position;
    const float distance = glm::length(way);
    // The factor 60 makes Speed the units covered in one frame at 60 frames a second: 0.05 moves
    // 7.68 pixels in such a frame.
    const float step = _template.Speed * Time::DeltaTime() * 60 * PixelsPerUnit;
    // Snapping to the target prevents overshooting, and also avoids dividing by a zero distance.
    _parts.Transform.SetAnchoredPosition(distance <= step ? target : position + way / distance * step);
    // This is the distance before the step, so a move that just reaches the target from beyond the
    // threshold reports arrival on the next call.
    return distance / PixelsPerUnit < TargetDistanceThreshold;
}

void CustomerScript::Satisfy() {
    // A complaining customer still takes a right drink; one already thanking takes no second.
    if (_state != State::Waiting && _state != State::AskingToCookAgain) {
        return;
    }
    _complainIn.reset();
    // Only a complaint is cut off at once; an order still being spoken goes on until ThankNow
    // replaces it.
    if (_state == State::AskingToCookAgain && _speakingCommand) {
        _speakingCommand->Cancel();
    }
    HideControls();
    SetMood(Mood::Satisfied);
    // Leaving Waiting stops the loss of patience, which also fixes the meter that the tip is based
    // on.
    _state = State::PreparingToSpeak;
    _thankIn = ReactionDelay;
}

void CustomerScript::ThankNow() {
    _state = State::Thanking;
    // The dialog is replaced too, so the speak button now repeats the thanks instead of the order.
    _currentDialogLanguageNodes = {_orderData->PositiveFeedback->LanguageNode};
    const auto& feedback = _orderData->PositiveFeedback->LanguageNode.Source;
    SetDialogText(feedback ? feedback->BuildString() : std::string());
    SetBubbleVisibility(true);
    RegisterFeedbackImpression(true);
    _speakingCommand = SpeakReaction(_currentDialogLanguageNodes);
    Tweens::PunchScale(_parts.CharacterImage.Object(), Vec3(0.12f), 0.5f, 4);
}

void CustomerScript::Unsatisfy() {
    if (_state != State::Waiting) {
        return;
    }
    // The state stays Waiting during the delay: patience runs on, a right drink can still cancel
    // the complaint, and another wrong one restarts the delay.
    _complainIn = ReactionDelay;
}

void CustomerScript::ComplainNow() {
    PlayHintButtonAnimation();
    const auto& feedback = _orderData->NegativeFeedback->LanguageNode;
    SetDialogText(feedback.Source ? feedback.Source->BuildString() : std::string());
    RegisterFeedbackImpression(false);
    // Unlike the thanks, the complaint leaves the current dialog alone, so the speak button still
    // repeats the order.
    _speakingCommand = SpeakReaction({feedback});
    Tweens::ShakePosition(_parts.CharacterImage.Object(), Vec3(18, 0, 0), 0.5f);
    _state = State::AskingToCookAgain;
}

float CustomerScript::GetTipRatio() const {
    // A meter at 0.5 and a tip ratio of 0.2 give 0.1.
    return PatienceMeterValue() * _template.TipToPriceRatio;
}

float CustomerScript::PatienceMeterValue() const {
    return _parts.PatienceMeter.Value();
}

Vec2 CustomerScript::CoinPosition() const {
    const Vec2 scale(Object().LocalScale());
    // The coin's offset is local to the customer and must be scaled: 300 above the centre at a
    // scale of 0.75 is 225 above the customer's position.
    return _parts.Transform.AnchoredPosition() + Vec2(_parts.CoinPosition.LocalPosition()) * scale;
}

void CustomerScript::ShowHint() {
    // Only the bubble's content is hidden; OnHintHidden brings it back and reports the closing,
    // while RestoreBubble does so without the event.
    _parts.NormalContainer.SetActive(false);
    OnHintOpened.Invoke();
}

void CustomerScript::OnHintHidden() {
    RestoreBubble();
    OnHintClosed.Invoke();
}

void CustomerScript::RestoreBubble() {
    _parts.NormalContainer.SetActive(true);
}

void CustomerScript::HideControls() {
    // An open hint may have hidden the content, which is needed again for the thanks.
    _parts.NormalContainer.SetActive(true);
    SetOpenHintButtonVisibility(false);
}

void CustomerScript::SetBubbleVisibility(bool isVisible) {
    _parts.Bubble.SetActive(isVisible);
}

void CustomerScript::SetOpenHintButtonVisibility(bool isVisible) {
    _parts.OpenHintButton.Object().SetActive(isVisible);
}

void CustomerScript::SetDialogText(const std::string& text) {
    _parts.DialogText.SetText(text);
}

void CustomerScript::PlayHintButtonAnimation() {
    SetOpenHintButtonVisibility(true);
    SceneObject& button = _parts.OpenHintButton.Object();
    // A second call may come while the button is still pulsing, so the old tween is stopped and
    // the size reset, or the new one would start from a size in between.
    Tweens::Kill(button);
    button.SetLocalScale(1.0f);
    // Six passes there and back end at the original size after 1.5 seconds.
    Tweens::Scale(button, 1.46f, 0.25f).SetLoops(6, LoopType::Yoyo);
}

void CustomerScript::ForceDelete() {
    if (IsBlockingCommandRun()) {
        _speakingCommand->Cancel();
    }
    Object().Destroy();
}

bool CustomerScript::IsInteractable() const {
    return _parts.Group.IsInteractable;
}

void CustomerScript::SetInteractable(bool isInteractable) {
    _parts.Group.IsInteractable = isInteractable;
}

// A null button, or one that is not among these two, disables both.
void CustomerScript::DisableAllButtonsExcept(const Button* button) {
    for (Button* each : {&_parts.SpeakButtonNormal, &_parts.OpenHintButton}) {
        each->SetInteractable(each == button);
    }
}

void CustomerScript::EnableAllButtons() {
    _parts.SpeakButtonNormal.SetInteractable(true);
    _parts.OpenHintButton.SetInteractable(true);
}

void CustomerScript::OnSpeakButtonClick() {
    // Without a complete order there is nothing to say, and the impression below would read an
    // order that may not be set.
    if (!_orderDataIsSet) {
        return;
    }
    OnSpeakClicked.Invoke(*this);
    Speak(_currentDialogLanguageNodes)->Start();
    RegisterOrderImpression();
}

void CustomerScript::SetMood(Mood mood) {
    _mood = mood;
}

void CustomerScript::RegisterOrderImpression() const {
    // The namespace is needed: the bare name would find this method itself, not the free function.
    Cooking::RegisterOrderImpression(*_orderData);
}

void CustomerScript::RegisterFeedbackImpression(bool isPositive) const {
    Cooking::RegisterFeedbackImpression(*_orderData, isPositive);
}

CustomerScript& AddCustomer(UiRect& container, const CustomerTemplate& customerTemplate, Vec2 position) {
    auto& group = Ui::AddGroup(container, "Customer_" + customerTemplate.Look, Place::Center({560, 680}));
    group.Box().SetAnchoredPosition(position);
    // The whole group shrinks with its children, so the 560 by 680 figure appears as 420 by 510.
    group.Object().SetLocalScale(0.75f);
    auto& character = Ui::AddImage(group, "Character", Place::Fill());
    auto& coin = Ui::AddBox(group, "Coin", Place::Center({0, 300}, {10, 10}));

    // The bubble holds the order, its two buttons and the patience that is left.
    auto& bubble = Ui::AddImage(group, "Bubble", Place::Center({860, 150}, {1160, 520}), "ui/bubble_left");
    auto& normal = Ui::AddBox(bubble, "Normal");
    auto& text = Ui::AddLabel(normal, "Text", Place::Fill({130, 40, 60, 260}), {}, Ui::BodyText, Palette::Ink);
    auto& buttons = Ui::AddRow(normal, "Buttons", Place::BottomLeft({130, 50}, {900, 200}), 30);
    auto& speak = Ui::AddIconButton(buttons, "Speak", Place::Sized({200, 200}), "speaker", Palette::Sky);
    auto& hint = Ui::AddIconButton(buttons, "Hint", Place::Sized({200, 200}), "hint", Palette::Sun);
    // Both holes are fully transparent, and their negative insets let them reach beyond the button
    // and the bubble.
    auto& hole = Ui::AddImage(hint, "TutorialHole", Place::Fill(-20), "ui/mask_round", Color(1, 1, 1, 0));
    auto& bubbleHole =
        Ui::AddImage(bubble, "TutorialBubbleHole", Place::Fill({30, -40, -40, -40}), "ui/mask_box", Color(1, 1, 1, 0));
    auto& meterRow = Ui::AddBox(buttons, "Patience", Place::Sized({440, 110}));
    Ui::AddImage(meterRow, "Icon", Place::Left({0, 0}, {110, 110}), "cooking/icons/patience");
    auto& meter = Ui::AddProgressBar(meterRow, "Meter", Place::Right({0, 0}, {320, 56}), Palette::Leaf);

    // The parts are matched by position, so their order here must follow the fields of
    // CustomerParts.
    return group.Object().AddComponent<CustomerScript>(CustomerParts{group.Box(), group, character, bubble.Object(),
                                                                     normal.Object(), text, speak, hint, meter, hole,
                                                                     bubbleHole, coin.Object()},
                                                       customerTemplate);
}

} // namespace Brindle::Cooking
