#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle::Garden {

/// A closing window that the scene keeps hidden. The game ends on its win sound and the back button, so nothing
/// shows this yet; it is here for a game that wants a last screen.
class VictoryWindowScript final : public Component {
public:
    void Show() { Object().SetActive(true); }
};

} // namespace Brindle::Garden
