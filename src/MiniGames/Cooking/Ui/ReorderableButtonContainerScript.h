#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <vector>

namespace Brindle {
class Button;
class SceneObject;
} // namespace Brindle

namespace Brindle::Cooking {

/// A row of station buttons that can be shown in a new order, so that a child reads a button instead of
/// remembering where it stood.
class ReorderableButtonContainerScript final : public Component {
public:
    static constexpr int MaxShuffleAttempts = 100;

    explicit ReorderableButtonContainerScript(SceneObject& buttonContainer) : _buttonContainer(buttonContainer) {}

    bool IsAnimationEnabled = false;

    /// With the animation, the labels hide while the buttons change places.
    Task<> ReorderButtons(std::function<void()> beforeReshow = {});
    /// Shuffles the buttons' sibling order until it differs from the one they had, or gives up.
    static void Reorder(const std::vector<Button*>& buttons);

private:
    Task<> ReorderAnimated(std::vector<Button*> buttons, std::function<void()> beforeReshow);

    SceneObject& _buttonContainer;
};

} // namespace Brindle::Cooking
