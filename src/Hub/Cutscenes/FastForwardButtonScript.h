/*
 * Declares the component behind the skip button, which borrows the analytics and the load
 * controller through Construct and needs both by the first tap.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Analytics;
}

namespace Brindle::Hub {

class MiniGameLoadController;

/// The skip button of the cut scenes.
class FastForwardButtonScript final : public Component {
public:
    void Construct(Analytics& analytics, MiniGameLoadController& miniGameLoadController);

    void Show();
    void Hide();
    void FastForwardCutscene();

private:
    Analytics* _analytics = nullptr;
    MiniGameLoadController* _miniGameLoadController = nullptr;
};

} // namespace Brindle::Hub
