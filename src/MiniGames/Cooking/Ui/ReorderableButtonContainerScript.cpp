/*
 * Puts a container's buttons into a new random order, either at once or while their labels are
 * hidden. ReorderButtons collects the buttons and picks the path by IsAnimationEnabled; both paths
 * end in Reorder, which works on sibling indexes alone.
 */
#include "MiniGames/Cooking/Ui/ReorderableButtonContainerScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Label.h"

#include <algorithm>

namespace Brindle::Cooking {

namespace {

constexpr double LabelFadeSeconds = 0.5;

std::vector<Button*> BySiblingIndex(std::vector<Button*> buttons) {
    std::ranges::stable_sort(buttons, {}, [](const Button* button) { return button->Object().SiblingIndex(); });
    return buttons;
}

} // namespace

// Moving one button can shift the others, so a round of random moves may end where it began; the
// whole order is compared after each round. Fewer than two buttons cannot change order, so they
// use up all 100 attempts and stay as they were.
void ReorderableButtonContainerScript::Reorder(const std::vector<Button*>& buttons) {
    const int count = static_cast<int>(buttons.size());
    for (int attempt = 0; attempt < MaxShuffleAttempts; ++attempt) {
        const std::vector<Button*> before = BySiblingIndex(buttons);
        for (Button* button : buttons) {
            button->Object().SetSiblingIndex(static_cast<size_t>(Random::Range(0, count)));
        }
        if (BySiblingIndex(buttons) != before) {
            return;
        }
    }
}

// Without the animation the new order is in place when this returns, and beforeReshow is not
// called.
Task<> ReorderableButtonContainerScript::ReorderButtons(std::function<void()> beforeReshow) {
    std::vector<Button*> buttons = _buttonContainer.GetComponentsInChildren<Button>();
    if (!IsAnimationEnabled) {
        Reorder(buttons);
        return CompletedTask();
    }
    return ReorderAnimated(std::move(buttons), std::move(beforeReshow));
}

// Both parameters are taken by value because the coroutine goes on after its caller's arguments
// are gone. The labels disappear after 0.5 s, and the buttons move after 1 s.
Task<> ReorderableButtonContainerScript::ReorderAnimated(std::vector<Button*> buttons,
                                                         std::function<void()> beforeReshow) {
    co_await Delay(LabelFadeSeconds);
    std::vector<Label*> labels;
    for (const Button* button : buttons) {
        for (Label* label : button->Object().GetComponentsInChildren<Label>()) {
            labels.push_back(label);
            label->Object().SetActive(false);
        }
    }
    co_await Delay(LabelFadeSeconds);
    Reorder(buttons);
    // Runs while the labels are still hidden, so the caller can change them unseen.
    if (beforeReshow) {
        beforeReshow();
    }
    for (Label* label : labels) {
        label->Object().SetActive(true);
    }
}

} // namespace Brindle::Cooking
