#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class IScreenSleep;
}

namespace Brindle::Hub {

/// Keeps the screen from going dark while a child plays without touching it, as when listening to a cut scene.
class SleepTimeoutScript final : public Component {
public:
    void Construct(IScreenSleep& screenSleep) { _screenSleep = &screenSleep; }

private:
    void Start() override;

    IScreenSleep* _screenSleep = nullptr;
};

} // namespace Brindle::Hub
