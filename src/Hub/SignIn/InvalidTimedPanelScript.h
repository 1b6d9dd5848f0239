#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Image.h"

#include <functional>

namespace Brindle::Hub {

/// The panel after a wrong parental answer. It stays for a while, so that guessing is slow, and then hands on.
class InvalidTimedPanelScript final : public Component {
public:
    /// The countdown, if there is one, runs from full to empty.
    explicit InvalidTimedPanelScript(float duration = 5.0f, Image* countdown = nullptr)
        : _duration(duration), _countdown(countdown) {}

    /// Calls `onFinish` after the duration, then hides the panel.
    void Show(std::function<void()> onFinish);

private:
    float _duration;
    Handle<Image> _countdown;
    Scope _showing{this};
};

} // namespace Brindle::Hub
