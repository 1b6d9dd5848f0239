#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {

class Analytics;
struct MiniGameMenuComponentEventArgs;

/// Reports what the child does in a game's level menu.
class MenuComponentAnalyticsScript final : public Component {
public:
    void Construct(Analytics& analytics) { _analytics = &analytics; }

private:
    void OnEnable() override;
    void OnVisibilityChanged(const MiniGameMenuComponentEventArgs& menu);
    void OnItemTapped(const MiniGameMenuComponentEventArgs& menu);
    void OnExited(const MiniGameMenuComponentEventArgs& menu);

    Analytics* _analytics = nullptr;
};

} // namespace Brindle
