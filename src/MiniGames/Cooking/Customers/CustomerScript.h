#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Commands/Command.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"

#include <optional>

namespace Brindle {
class Button;
class CanvasGroup;
class IVoiceOverSystem;
class Image;
class Label;
class Slider;
class UiRect;
} // namespace Brindle

namespace Brindle::Cooking {

struct CustomerParts {
    UiRect& Transform;
    CanvasGroup& Group;
    Image& CharacterImage;
    SceneObject& Bubble;
    SceneObject& NormalContainer;
    Label& DialogText;
    Button& SpeakButtonNormal;
    Button& OpenHintButton;
    Slider& PatienceMeter;
    Image& TutorialHole;
    /// Over the bubble's words, which the tutorial leaves undimmed while it points at the hint.
    Image& TutorialBubbleHole;
    SceneObject& CoinPosition;
};

/// One customer: walks to the counter, says and shows its order, waits with a patience meter, thanks for a right
/// drink, complains about a wrong one and walks out.
class CustomerScript final : public Component {
public:
    enum class State {
        Arriving = 0,
        Waiting = 1,
        PreparingToSpeak = 2,
        Thanking = 3,
        AskingToCookAgain = 4,
        Leaving = 5
    };
    enum class Mood { Excited = 0, Waiting = 1, Satisfied = 2, Angry = 3, Disappointed = 4 };

    /// In world units.
    static constexpr float TargetDistanceThreshold = 0.1f;
    static constexpr float HintButtonShowDelay = 3.0f;
    static constexpr float HintButtonShowDelayTutorial = 1.0f;
    static constexpr float ReactionDelay = 0.5f;

    CustomerScript(CustomerParts parts, CustomerTemplate customerTemplate);

    Task<> SetOrderData(OrderPtr orderData);
    void SetVoiceOverSystem(IVoiceOverSystem& system) { _voiceOverSystem = &system; }
    void SetLeavingPosition(Vec2 position) { _leavingPosition = position; }

    CommandPtr Speak();
    CommandPtr Speak(RepleteList languageNodes);
    /// Says a thanks or a complaint, cutting off the order if it is still being said.
    CommandPtr SpeakReaction(RepleteList languageNodes);
    bool IsBlockingCommandRun() const { return _speakingCommand && _speakingCommand->IsRunning(); }

    /// The reactions to a right and a wrong drink.
    void Satisfy();
    void Unsatisfy();
    float GetTipRatio() const;

    void ShowHint();
    void OnHintHidden();
    /// Shows the bubble's order again without reporting a closed hint.
    void RestoreBubble();
    void HideControls();
    void SetBubbleVisibility(bool isVisible);
    void SetOpenHintButtonVisibility(bool isVisible);
    void SetDialogText(const std::string& text);
    void PlayHintButtonAnimation();

    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }
    void ForceDelete();

    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    void DisableAllButtonsExcept(const Button* button);
    void EnableAllButtons();

    State CurrentState() const { return _state; }
    /// A customer who has its drink takes no second one, while it thanks and walks out.
    bool IsServed() const {
        return _state == State::PreparingToSpeak || _state == State::Thanking || _state == State::Leaving;
    }
    Mood CurrentMood() const { return _mood; }
    const OrderPtr& OrderData() const { return _orderData; }
    bool IsOrderDataSet() const { return _orderDataIsSet; }
    const std::string& CurrentOrderText() const { return _currentOrderText; }
    float PatienceMeterValue() const;
    Vec2 DestinationPosition() const { return _destinationPosition; }
    void SetDestinationPosition(Vec2 position) { _destinationPosition = position; }
    bool HasTimeout() const { return _hasTimeout; }
    void SetHasTimeout(bool hasTimeout) { _hasTimeout = hasTimeout; }
    Button& OpenHintButton() const { return _parts.OpenHintButton; }
    Button& SpeakButton() const { return _parts.SpeakButtonNormal; }
    Image& TutorialHole() const { return _parts.TutorialHole; }
    Image& TutorialBubbleHole() const { return _parts.TutorialBubbleHole; }
    /// Where the coin of a paid drink shows, in the customer's canvas.
    Vec2 CoinPosition() const;
    const std::string& Voice() const { return _template.Voice; }
    /// Whether the order has been said once; a silent one may be said before the customer starts waiting.
    bool HasIntroduced() const { return _hasIntroduced; }

    Event<CustomerScript&> OnWaitStart;
    Event<CustomerScript&> OnIntroductionComplete;
    Event<CustomerScript&> OnWaitEnd;
    Event<CustomerScript&> OnLeavingUnsatisfied;
    Event<CustomerScript&> OnSpeakClicked;
    Event<CustomerScript&> OnDestroyed;
    Event<> OnHintOpened;
    Event<> OnHintClosed;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Tick();
    void TickArriving();
    void TickWaiting();
    void TickReaction();
    void StartWaiting();
    void ThankNow();
    void ComplainNow();
    bool MoveTowards(Vec2 target);
    void Animate();
    void OnSpeakButtonClick();
    void SetMood(Mood mood);
    void RegisterOrderImpression() const;
    void RegisterFeedbackImpression(bool isPositive) const;
    Task<> ShowHintButtonLater(Lifetime wait, float seconds);

    CustomerParts _parts;
    CustomerTemplate _template;
    State _state = State::Arriving;
    Mood _mood = Mood::Excited;
    std::optional<Mood> _shownMood;
    float _waitTime = 0;
    float _motionTime = 0;
    bool _isPaused = false;
    bool _orderDataIsSet = false;
    bool _hasTimeout = true;
    bool _hasIntroduced = false;
    OrderPtr _orderData;
    RepleteList _currentDialogLanguageNodes;
    std::string _currentOrderText;
    CommandPtr _speakingCommand;
    IVoiceOverSystem* _voiceOverSystem = nullptr;
    Vec2 _destinationPosition{};
    Vec2 _leavingPosition{};
    /// Seconds of unpaused time left before a pending reaction to a drink.
    std::optional<float> _thankIn;
    std::optional<float> _complainIn;
    Scope _hintButtonWait{this};
};

/// A customer of that template under the counter's container, at a position in it.
CustomerScript& AddCustomer(UiRect& container, const CustomerTemplate& customerTemplate, Vec2 position);

} // namespace Brindle::Cooking
