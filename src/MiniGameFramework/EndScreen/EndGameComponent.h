#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Session/IEndGameComponent.h"

namespace Brindle {

class Analytics;
class ClothesProviderBaseComponent;
class IPauseComponent;
class WinScreenPopupScript;

/// The end screen of every game: the win popup with the dressed character. A game's own block is a UI object of at most
/// `WinScreenPopupScript::CustomContentSize`, placed about the centre of its parent. The pause buttons lie above it, so
/// showing it hides them; the game shows them again when its next run starts.
class EndGameComponent final : public Component, public IEndGameComponent {
public:
    EndGameComponent(WinScreenPopupScript& winScreenPopup, ClothesProviderBaseComponent& clothesProvider,
                     IPauseComponent& pause);
    void Construct(Lazy<Analytics> analytics) { _analytics = analytics; }

    void Show(SceneObject* customData, int starsCount, int coinsCount) override;
    void Hide() override;
    void Refresh() override;

    /// Hides it at once, if it shows, without events.
    void ReturnToRest();

private:
    WinScreenPopupScript& _winScreenPopup;
    IPauseComponent& _pause;
    Lazy<Analytics> _analytics;
};

} // namespace Brindle
