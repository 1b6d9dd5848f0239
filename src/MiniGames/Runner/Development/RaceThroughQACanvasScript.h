#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Button;
class Container;
class SceneObject;
} // namespace Brindle

namespace Brindle::Runner {

/// The tester's menu over a launched run: it starts closed, behind a small button.
class RaceThroughQACanvasScript final : public Component {
public:
    RaceThroughQACanvasScript(Button& qaButton, Button& closeButton, SceneObject& qaScroll)
        : _qaButton(qaButton), _closeButton(closeButton), _qaScroll(qaScroll) {}

    void ShowQAMenu();
    void HideQAMenu();

private:
    void Awake() override;

    Button& _qaButton;
    Button& _closeButton;
    SceneObject& _qaScroll;
};

/// Adds the QA canvas to the scene that the container belongs to, with the nitro reminder's delay to set.
void AddRaceThroughQACanvas(Container& services);

} // namespace Brindle::Runner
