#pragma once

#include "Engine/Async/Waits.h"
#include "Engine/Ui/Layout.h"

namespace Brindle {

/// Brings the layouts on and below its object up to date, one frame after each time it is enabled.
class LayoutRebuilderScript final : public Component {
private:
    void OnEnable() override {
        NextFrame().Then(WhileEnabled(), [this] { RebuildLayout(Object()); });
    }
};

} // namespace Brindle
