/*
 * Connects the end screen interface to the win popup. Button clicks in the popup are passed on as
 * this component's own events, while showing, hiding and refreshing are forwarded to the popup.
 * Showing also logs the launch and switches off the pause buttons.
 */
#include "MiniGameFramework/EndScreen/EndGameComponent.h"

#include "Engine/Core/Global.h"
#include "Foundation/Games/SharedEvents.h"
#include "Foundation/Session/IPauseComponent.h"
#include "MiniGameFramework/EndScreen/WinScreenPopupScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle {

EndGameComponent::EndGameComponent(WinScreenPopupScript& winScreenPopup, ClothesProviderBaseComponent& clothesProvider,
                                   IPauseComponent& pause)
    : _winScreenPopup(winScreenPopup), _pause(pause) {
    winScreenPopup.OnExitButtonClick.Add(this, [this] { OnExitButtonTapped.Invoke(); });
    winScreenPopup.OnRetryButtonClick.Add(this, [this] { OnRetryButtonTapped.Invoke(); });
    // The character is handed over once, here, while a game's own block is passed with each Show.
    winScreenPopup.AddClothesProvider(clothesProvider);
}

void EndGameComponent::Show(SceneObject* customData, int starsCount, int coinsCount) {
    // The analytics service comes from Construct, which must therefore run before the first Show.
    _analytics->LogEventWithParam(
        WrapperAnalyticsEvents::OnEndgameLaunched, AnalyticsType::Tarvex,
        {{CommonAnalyticsEvents::GameNameParam, Global<WrapperAnalyticsValues>().WrapperLaunchSource}});
    _pause.SetPauseButtonActive(false, PauseButtonPosition::Both);
    // A game without its own block passes null, and the popup then opens without adding one.
    if (customData) {
        _winScreenPopup.AddCustomContent(*customData);
    }
    _winScreenPopup.ShowAnimated(starsCount, coinsCount);
}

void EndGameComponent::Hide() {
    _winScreenPopup.HideAnimated();
}

void EndGameComponent::Refresh() {
    _winScreenPopup.SetButtonsInteractable(true);
}

void EndGameComponent::ReturnToRest() {
    _winScreenPopup.Dismiss();
}

} // namespace Brindle
