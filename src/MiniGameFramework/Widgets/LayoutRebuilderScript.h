#pragma once

#include "Engine/Async/Waits.h"
#include "Engine/Ui/Layout.h"

namespace Brindle {

/// Brings the layouts on and below its object up to date, one frame after each time it is enabled, inactive ones too.
///
/// No scene carries it: every enabled layout catches up by itself before each frame is drawn or touched, and the pages
/// and scroll views, which must measure content that is not laid out yet, rebuild it themselves at once.
class LayoutRebuilderScript final : public Component {
private:
    void OnEnable() override {
        NextFrame().Then(WhileEnabled(), [this] { RebuildLayout(Object()); });
    }
};

} // namespace Brindle
