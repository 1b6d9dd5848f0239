#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class IScenesNavigation;
class IUniversalDialog;

/// Refuses window shapes that the layouts were not made for, with a dialog that leads back to the hub.
class AspectRatioCheckerScript final : public Component {
public:
    static constexpr char HubSceneName[] = "wrapper_game_scene";

    void Construct(IUniversalDialog& dialog, IScenesNavigation& navigation);

    void CheckAspectRatio();

    Event<> BadRatioDetected;

private:
    void Start() override;
    Task<> CheckRegularly();
    void OnBadRatioDetected();
    void ReturnToHub();

    IUniversalDialog* _dialog = nullptr;
    IScenesNavigation* _navigation = nullptr;
    /// Held by the dialog's callback, so it also expires when another showing replaces ours.
    std::weak_ptr<bool> _popupShown;
};

} // namespace Brindle
