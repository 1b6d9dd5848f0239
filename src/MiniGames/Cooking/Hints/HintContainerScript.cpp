/*
 * Turns an order into a flat list of recipe steps, builds one numbered picture for each, and plays
 * them back by lighting one at a time and raising its phrase. SetData fills the steps and the
 * elements together, so the same index means the same step in both lists. Steps that are done more
 * than once are expected at the front of the list, where a single frame can enclose them. Building
 * and narration each run in a scope of their own, so either can be restarted without touching the
 * other.
 */
#include "MiniGames/Cooking/Hints/HintContainerScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Ui/UiKit.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brindle::Cooking {

namespace {

constexpr Vec2 StepSize{230, 230};
constexpr float GrouperMargin = 24;

} // namespace

// Sets one of two looks at once and moves only the scale over time. A duration of zero or less
// sets the scale directly, as Awake does, so that a new element starts at scale 1 with no
// animation.
void HintElementScript::SetHighlightedState(bool isHighlighted, float duration) {
    _isHighlighted = isHighlighted;
    _defaultFrame.Object().SetActive(!isHighlighted);
    // A disc without its number would look broken, so the badge goes with it.
    _badge.Object().SetActive(!isHighlighted);
    _highlightedFrame.Object().SetActive(isHighlighted);
    // The earlier tween goes first, or a step that is unlit while still growing would have two
    // tweens pulling at its scale.
    Tweens::Kill(_content.Object());
    const float scale = isHighlighted ? HighlightedScale : 1.0f;
    if (duration <= 0) {
        _content.Object().SetLocalScale(scale);
    } else {
        Tweens::Scale(_content.Object(), scale, duration);
    }
}

// SetData can destroy an element while it is still growing or shrinking, so its tween has to end
// with it.
void HintElementScript::OnDestroy() {
    Tweens::Kill(_content.Object());
}

void HintElementScript::SetStepNumber(int number) {
    _number.SetText(std::to_string(number));
}

// Works from its arguments alone. Two known fruits with a count of 2, one option to include and
// one to leave out give 2 * 3 + 1 + 1 + 2 = 10 steps, of which the first six have a multiplier of
// 2.
std::vector<StepData> HintContainerScript::BuildSteps(const OrderData& order, const CookingContent& catalogue,
                                                      const LanguageNodeReplete& prepareNode,
                                                      const LanguageNodeReplete& addToBlenderNode,
                                                      const LanguageNodeReplete& blendNode,
                                                      const LanguageNodeReplete& serveNode) {
    std::vector<StepData> steps;
    for (const ElementPtr& element : order.IngredientDataContainer) {
        const IngredientPtr ingredient = catalogue.FindIngredient(element->ContentIdentifier);
        // An ingredient that the catalogue lacks adds no steps. Numbers are given out later from
        // the finished list, so they show no gap.
        if (!ingredient) {
            continue;
        }
        // All three steps carry the fruit's count, which keeps its repeated steps next to each
        // other for the frame.
        steps.push_back({ingredient->Sprite, ingredient->LanguageNode, ingredient->CountPerJuice});
        steps.push_back({ingredient->PreparedSprite, prepareNode, ingredient->CountPerJuice});
        steps.push_back({"cooking/icons/add_to_blender", addToBlenderNode, ingredient->CountPerJuice});
    }
    // Options, blending and serving are done once, so they must follow the fruits: a single step
    // among the repeated ones would end up inside their frame.
    for (const OptionPtr& option : order.IncludedOptionDataContainer) {
        steps.push_back({option->Sprite, option->LanguageNode, 1});
    }
    // The negative request is read only inside this loop, so an order that leaves nothing out does
    // not need one. A new phrase is put together for each option, and the order's own request
    // stays as it was.
    for (const OptionPtr& option : order.ExcludedOptionDataContainer) {
        // Said as "without" and the option.
        const LanguageNodeReplete& negative = order.NegativeRequest->LanguageNode;
        steps.push_back({option->Sprite, {negative.Source, negative.Group, {option->LanguageNode}}, 1, true});
    }
    steps.push_back({BlendSprite, blendNode, 1});
    steps.push_back({ServeSprite, serveNode, 1});
    return steps;
}

// Replaces the steps and elements of the last order. All of that happens before the first wait;
// only the frame around repeated steps comes later, and the task ends once it stands.
Task<> HintContainerScript::SetData(OrderPtr orderData, LanguageNodeReplete prepareNode,
                                    LanguageNodeReplete addToBlenderNode, LanguageNodeReplete blendNode,
                                    LanguageNodeReplete serveNode) {
    // An earlier call may still be waiting to place its frame, and it would then measure elements
    // that are destroyed below.
    _building.Reset();
    _steps = BuildSteps(*orderData, *_catalogue, prepareNode, addToBlenderNode, blendNode, serveNode);
    for (HintElementScript* element : _elements) {
        element->Object().Destroy();
    }
    // The list holds plain pointers that Narrate and ResetNarration follow, so none may stay
    // behind after its object is destroyed.
    _elements.clear();
    for (size_t index = 0; index < _steps.size(); ++index) {
        const StepData& step = _steps[index];
        auto& root = Ui::AddBox(_row, fmt::format("Step{}", index + 1), Place::Sized(StepSize));
        // Only this inner box is scaled by the highlight. The badge and the tutorial hole hang on
        // the root instead and keep their size while the picture grows.
        auto& content = Ui::AddBox(root, "Content");
        auto& frame = Ui::AddImage(content, "Frame", Place::Fill(), "cooking/icons/step_frame");
        auto& lit = Ui::AddImage(content, "Lit", Place::Fill(), "cooking/icons/step_frame_lit");
        Ui::AddImage(content, "Picture", Place::Fill(36), step.Sprite);
        if (step.IsCrossed) {
            Ui::AddImage(content, "Excluded", Place::Fill(20), "cooking/icons/cross");
        }
        auto& badge = Ui::AddImage(root, "Badge", Place::TopLeft({-20, -20}, {80, 80}), "ui/circle", Palette::Violet);
        auto& number = Ui::AddLabel(badge, "Number", Place::Fill(), {}, Ui::SmallText, Palette::Paper);
        auto& hole = Ui::AddImage(root, "TutorialHole", Place::Fill(-16), "ui/mask_box", Color(1, 1, 1, 0));
        auto& element = root.Object().AddComponent<HintElementScript>(content, frame, lit, badge, number, hole);
        element.SetStepNumber(static_cast<int>(index) + 1);
        element.LanguageNode = step.LanguageNode;
        _elements.push_back(&element);
    }
    const auto repeated =
        static_cast<size_t>(std::ranges::count_if(_steps, [](const StepData& step) { return step.Multiplier > 1; }));
    // The frame still has the place and size of the last order, so it stays hidden until it is
    // measured again.
    _grouper.Object().SetActive(false);
    // With no repeated step there is nothing to frame, and a count of 0 would make the index
    // `count - 1` wrap around.
    if (repeated > 0) {
        co_await FrameRepeatedSteps(_building, repeated);
    }
}

// Encloses the first `count` elements, which must be at least 1 and at most the number of
// elements. For example, with steps 230 wide, the first centred at 115 and the last framed one at
// 1515, left is 0 and right is 1630, so the frame is 1630 + 2 * 24 = 1678 wide. In a row 2200 wide
// centred at 0, its centre is at -1100 + 815 = -285.
Task<> HintContainerScript::FrameRepeatedSteps(Lifetime, size_t count) {
    // The row places its steps at the end of the frame.
    co_await EndOfFrame();
    // The row places its steps from its left edge; the frame is centred on the framed ones, beside the row.
    const UiRect& first = UiRect::Of(_elements.front()->Object());
    const UiRect& last = UiRect::Of(_elements[count - 1]->Object());
    const float left = first.AnchoredPosition().x - first.Size().x / 2;
    const float right = last.AnchoredPosition().x + last.Size().x / 2;
    _grouper.SetSize({right - left + 2 * GrouperMargin, _grouper.Size().y});
    _grouper.SetAnchoredPosition(
        {_row.AnchoredPosition().x - _row.Size().x / 2 + (left + right) / 2, _grouper.AnchoredPosition().y});
    _grouperLabel.SetText("2x");
    _grouper.Object().SetActive(true);
}

// Stops first, so that a second call starts again from the first step instead of running two
// narrations side by side.
void HintContainerScript::PlayNarration() {
    StopNarration();
    RunNarration(_narration);
}

// The first step is said without a delay. Three steps are said at 0, 2 and 4 seconds, and the last
// highlight goes at 6, so that the last step stays lit as long as the others.
Task<> HintContainerScript::RunNarration(Lifetime) {
    for (size_t index = 0; index < _elements.size(); ++index) {
        if (index > 0) {
            co_await Delay(StepSeconds);
        }
        Narrate(index);
    }
    co_await Delay(StepSeconds);
    ResetNarration();
}

// Goes through all elements, so lighting one also unlights the one before. An index past the end
// just unlights everything, and a step without a node is lit but raises no phrase.
void HintContainerScript::Narrate(size_t index) {
    for (size_t each = 0; each < _elements.size(); ++each) {
        _elements[each]->SetHighlightedState(each == index, HighlightSeconds);
    }
    if (index < _elements.size() && _elements[index]->LanguageNode.Source) {
        OnPhrase.Invoke(_elements[index]->LanguageNode);
    }
}

void HintContainerScript::ResetNarration() {
    for (HintElementScript* element : _elements) {
        element->SetHighlightedState(false, HighlightSeconds);
    }
}

void HintContainerScript::StopNarration() {
    // The running narration has to end before the highlights are cleared, or it could light its
    // next step afterwards.
    _narration.Reset();
    ResetNarration();
}

// The popup activates its content before StartUp calls SetData, so this hides a frame left from
// the last showing and not the new one.
void HintContainerScript::OnEnable() {
    _grouper.Object().SetActive(false);
}

void HintContainerScript::OnDisable() {
    StopNarration();
}

} // namespace Brindle::Cooking
