#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"

#include <optional>
#include <vector>

namespace Brindle {
class Image;
class Label;
class UiRect;
} // namespace Brindle

namespace Brindle::Cooking {

/// One recipe step: what it shows, what is said, and how many times it is done.
struct StepData {
    std::string Sprite;
    LanguageNodeReplete LanguageNode;
    int Multiplier = 1;
    /// An option to leave out shows crossed.
    bool IsCrossed = false;
};

/// One numbered step of the recipe, which grows while it is said.
class HintElementScript final : public Component {
public:
    static constexpr float HighlightedScale = 1.6f;

    /// `badge` is the disc behind `number`; the two show and hide together.
    HintElementScript(UiRect& content, Image& defaultFrame, Image& highlightedFrame, Image& badge, Label& number,
                      Image& tutorialHole)
        : _content(content), _defaultFrame(defaultFrame), _highlightedFrame(highlightedFrame), _badge(badge),
          _number(number), _tutorialHole(tutorialHole) {}

    void SetHighlightedState(bool isHighlighted, float duration);
    void SetStepNumber(int number);
    Image& TutorialHole() const { return _tutorialHole; }
    bool IsHighlighted() const { return _isHighlighted; }

    LanguageNodeReplete LanguageNode;

private:
    void Awake() override { SetHighlightedState(false, 0); }
    void OnDestroy() override;

    UiRect& _content;
    Image& _defaultFrame;
    Image& _highlightedFrame;
    Image& _badge;
    Label& _number;
    Image& _tutorialHole;
    bool _isHighlighted = false;
};

/// The recipe of one order as a row of numbered picture steps, said one after another.
class HintContainerScript final : public Component {
public:
    static constexpr float StepSeconds = 2;
    static constexpr float HighlightSeconds = 0.15f;
    static constexpr char BlendSprite[] = "cooking/icons/blend";
    static constexpr char ServeSprite[] = "cooking/icons/serve";

    HintContainerScript(UiRect& row, UiRect& grouper, Label& grouperLabel,
                        std::shared_ptr<const CookingContent> catalogue)
        : _row(row), _grouper(grouper), _grouperLabel(grouperLabel), _catalogue(std::move(catalogue)) {}

    Task<> SetData(OrderPtr orderData, LanguageNodeReplete prepareNode, LanguageNodeReplete addToBlenderNode,
                   LanguageNodeReplete blendNode, LanguageNodeReplete serveNode);
    void PlayNarration();
    void Narrate(size_t index);
    void ResetNarration();
    void StopNarration();

    const std::vector<HintElementScript*>& Elements() const { return _elements; }
    const std::vector<StepData>& Steps() const { return _steps; }
    static std::vector<StepData> BuildSteps(const OrderData& order, const CookingContent& catalogue,
                                            const LanguageNodeReplete& prepareNode,
                                            const LanguageNodeReplete& addToBlenderNode,
                                            const LanguageNodeReplete& blendNode, const LanguageNodeReplete& serveNode);

    Event<const LanguageNodeReplete&> OnPhrase;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> RunNarration(Lifetime narration);
    Task<> FrameRepeatedSteps(Lifetime building, size_t count);

    UiRect& _row;
    UiRect& _grouper;
    Label& _grouperLabel;
    std::shared_ptr<const CookingContent> _catalogue;
    std::vector<StepData> _steps;
    std::vector<HintElementScript*> _elements;
    Scope _narration{this};
    Scope _building{this};
};

} // namespace Brindle::Cooking
