#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {

/// The character of the end screen.
class ClothesProviderBaseComponent : public Component {
public:
    /// Dresses and shows the character. It is called each time the screen opens.
    virtual void Setup() = 0;
};

} // namespace Brindle
