#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class Animator;
class Button;
class CanvasGroup;
class ClothesProviderBaseComponent;
class IAudioManager;
class SmoothTextNumberChangerScript;
class UiRect;
class WinScreenBackgroundScript;
class WinScreenStarsScript;

struct WinScreenLayout {
    WinScreenBackgroundScript& Background;
    CanvasGroup& Popup;
    Animator& PopupAnimator;
    UiRect& Panel;
    WinScreenStarsScript& Stars;
    SceneObject& Currency;
    SmoothTextNumberChangerScript& CurrencyText;
    SceneObject& CustomContent;
    SceneObject& CharacterContent;
    SceneObject& BottomButtons;
    Button& ExitButton;
    Button& RetryButton;
};

/// The popup that reveals a run's stars, its coins, the game's own block and then the exit and retry buttons.
class WinScreenPopupScript final : public Component {
public:
    /// The room for a game's own block, on paper, in canvas pixels.
    static constexpr Vec2 CustomContentSize{1240, 320};

    explicit WinScreenPopupScript(WinScreenLayout layout);
    void Construct(IAudioManager* audioManager) { _audioManager = audioManager; }

    /// Takes the object over, and destroys it when the popup hides.
    void AddCustomContent(SceneObject& content);
    void AddClothesProvider(ClothesProviderBaseComponent& clothesProvider);

    void ShowAnimated(int starsCount, int coinsCount);
    void HideAnimated();
    /// Hides it at once, if it shows.
    void Dismiss();
    void SetButtonsInteractable(bool isInteractable);

    void OnExitButtonClickCallback();
    void OnRetryButtonClickCallback();

    Event<> OnExitButtonClick;
    Event<> OnRetryButtonClick;

private:
    void ResetParts();
    void RevealInTurn(int starsCount, int coinsCount);
    void AnswerButton(Event<>& action, std::string_view actionName, float fadeOutTime);

    WinScreenLayout _layout;
    IAudioManager* _audioManager = nullptr;
    Handle<ClothesProviderBaseComponent> _clothesProvider;
    Scope _showing{this};
    float _fadeOutTime = 0;
    bool _isInteractable = false;
};

WinScreenPopupScript& AddWinScreen(SceneObject& parent);

} // namespace Brindle
