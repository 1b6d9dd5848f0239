#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle::Runner {

/// Flies its object by the keys, for a tester to look round the track: J and L across, I and K along it.
class PlayerControlScript final : public Component {
public:
    float MovementSpeed = 20;

private:
    void Update() override;
};

} // namespace Brindle::Runner
