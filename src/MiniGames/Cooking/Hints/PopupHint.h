#pragma once

#include "MiniGames/Cooking/Hints/PopupScript.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"

#include <functional>

namespace Brindle {
class Button;
class UiRect;
} // namespace Brindle

namespace Brindle::Cooking {

class HintContainerScript;

struct PopupHintData {
    OrderPtr OrderData;
    bool IsInTutorial = false;
    std::function<void(const LanguageNodeReplete&)> OnPhrase;
    bool CloseOnTouch = true;
    LanguageNodeReplete PrepareNode;
    LanguageNodeReplete AddToBlenderNode;
    LanguageNodeReplete BlendNode;
    LanguageNodeReplete ServeNode;
};

/// The recipe of the first waiting customer's order. Outside the tutorial it says itself and closes on any touch.
class PopupHint final : public PopupScript<PopupHintData> {
public:
    PopupHint(SceneObject& blocker, DarkLayerScript& darkLayer, SceneObject& content, HintContainerScript& container,
              Button& closeButton);

    HintContainerScript& HintContainer() const { return _container; }
    Button& CloseButton() const { return _closeButton; }
    void SetCloseButtonVisible(bool isVisible);
    /// Ready once its steps are built.
    Task<> Built() const { return _built; }

private:
    void Awake() override;
    void StartUp() override;
    void ShutDown() override;
    bool UsesDarkLayer() const override { return !Data().IsInTutorial; }
    Task<> Build(Lifetime showing);

    HintContainerScript& _container;
    Button& _closeButton;
    Scope _listening{this};
    Task<> _built;
};

PopupHint& AddPopupHint(UiRect& canvas, std::shared_ptr<const CookingContent> catalogue);

} // namespace Brindle::Cooking
