#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

/// Tells when the window is minimised, and when it is back.
class AppBackgroundStateManagerScript final : public Component {
public:
    Event<> Background;
    Event<> Foreground;

private:
    void Awake() override {
        Application::OnPauseChanged().Add(this,
                                          [this](bool isPaused) { (isPaused ? Background : Foreground).Invoke(); });
    }
};

} // namespace Brindle
