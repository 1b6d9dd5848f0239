/*
 * Shows a recipe popup for one fixed order and checks what it says, at what moment, and how many
 * of its elements are highlighted. The fixture builds the popup and gives the content language
 * nodes named after their identifiers, so the callback passed in through Data can record a step as
 * plain text in Said. The tests then advance the time in small pieces and compare Said and
 * Highlighted with the step that is due. In tutorial mode the popup keeps silent until the test
 * itself calls Narrate.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "Learning/Content/LanguageNode.h"
#include "MiniGames/Cooking/Hints/HintContainerScript.h"
#include "MiniGames/Cooking/Hints/PopupHint.h"
#include "Support/EngineTest.h"

#include <algorithm>

namespace Brindle::Cooking {
namespace {

LanguageNodeReplete Node(const std::string& identifier) {
    auto node = std::make_shared<LanguageNodeEntity>();
    node->ContentIdentifier = identifier;
    return {node, nullptr, {}};
}

/// The recipe popup on its own canvas, with an apple drink that wants ice and leaves out water.
class CookingHintTest : public EngineTest {
protected:
    CookingHintTest() {
        LoadScene([this](Scene& scene) {
            auto& canvas = Ui::AddCanvas(scene.Root(), "Hint");
            Popup = &AddPopupHint(UiRect::Of(canvas.Object()), Content);
        });
        // The callback in Data reads the identifier through a node's Source without testing it for
        // null, so the nodes have to be in place before the popup is shown.
        for (const auto& element : Content->Ingredients) {
            element->LanguageNode = Node(element->ContentIdentifier);
        }
        for (const auto& option : Content->Options) {
            option->LanguageNode = Node(option->ContentIdentifier);
        }
        Order->IngredientDataContainer = {Content->FindIngredient("apple")};
        Order->IncludedOptionDataContainer = {Content->Ice()};
        Order->ExcludedOptionDataContainer = {Content->Water()};
        Order->NegativeRequest = Content->NegativeRequests.front();
        // This node supplies the first word of "without water"; the water's own node follows it as
        // a blank.
        Order->NegativeRequest->LanguageNode = Node("without");
    }

    PopupHintData Data(bool isInTutorial) {
        return {Order,
                isInTutorial,
                [this](const LanguageNodeReplete& node) {
                    // A node is flattened to its own identifier followed by those of its blanks,
                    // so a request "without" with the blank "water" is recorded as one entry, not
                    // two.
                    std::string said = node.Source->ContentIdentifier;
                    for (const LanguageNodeReplete& blank : node.Blanks) {
                        said += " " + blank.Source->ContentIdentifier;
                    }
                    Said.push_back(said);
                },
                !isInTutorial,
                Node("prepare"),
                Node("add_to_blender"),
                Node("blend"),
                Node("serve")};
    }

    size_t Highlighted() const {
        // count_if returns a signed difference, cast here so that comparing with 1u does not mix
        // signed and unsigned.
        return static_cast<size_t>(
            std::ranges::count_if(Popup->HintContainer().Elements(), &HintElementScript::IsHighlighted));
    }

    std::shared_ptr<CookingContent> Content = std::make_shared<CookingContent>(CookingContent::Load());
    OrderPtr Order = std::make_shared<OrderData>();
    PopupHint* Popup = nullptr;
    std::vector<std::string> Said;
};

TEST_F(CookingHintTest, TheRecipeIsSaidStepByStepTwoSecondsApartAndThenRests) {
    Popup->Show(Data(false));
    // The moment of the first step is waited for, not assumed, and the times below are counted
    // from it.
    ASSERT_TRUE(AdvanceUntil([&] { return Said.size() == 1; }, 1));
    const std::vector<std::string> recipe{"apple",         "prepare", "add_to_blender", "ice",
                                          "without water", "blend",   "serve"};
    // From 0.1 s after one step to 0.1 s before the next, then past it.
    for (size_t step = 1; step < recipe.size(); ++step) {
        // The checks fall at 1.9 and 2.1 s after the first step, then at 3.9 and 4.1 s, 5.9 and
        // 6.1 s, and so on, one pair around each two-second mark.
        Advance(step == 1 ? 1.9 : 1.8);
        EXPECT_EQ(Said.size(), step) << "too early for step " << step + 1;
        Advance(0.2);
        EXPECT_EQ(Said.size(), step + 1);
        EXPECT_EQ(Highlighted(), 1u);
    }
    EXPECT_EQ(Said, recipe) << "the water left out is said as the negative request";
    // The loop ended about 0.1 s after the seventh step, so two more seconds run past that step's
    // own time.
    Advance(2);
    EXPECT_EQ(Highlighted(), 0u) << "after the last step the recipe rests";
    EXPECT_EQ(Said.size(), recipe.size()) << "and is said once";

    // Shown again, it starts over from the first step.
    Popup->Hide();
    Advance(1);
    // Cleared only after the wait, so that what follows counts the second showing alone.
    Said.clear();
    Popup->Show(Data(false));
    ASSERT_TRUE(AdvanceUntil([&] { return !Said.empty(); }, 1));
    EXPECT_EQ(Said.front(), "apple");
    // Half a second is well short of the two-second gap, so a second entry could only come from a
    // step being said twice.
    Advance(0.5);
    EXPECT_EQ(Said.size(), 1u) << "one listener, however often it was shown";
}

TEST_F(CookingHintTest, TheTutorialsRecipeStaysSilentAndOpenUntilTheTutorialSaysAStep) {
    Popup->Show(Data(true));
    Advance(5);
    EXPECT_TRUE(Said.empty());
    EXPECT_TRUE(Popup->IsShown());
    // Steps are numbered from zero: 0 is the apple, 1 is "prepare" and 2 is "add_to_blender".
    Popup->HintContainer().Narrate(2);
    EXPECT_EQ(Said, std::vector<std::string>{"add_to_blender"});
    EXPECT_EQ(Highlighted(), 1u);
}

} // namespace
} // namespace Brindle::Cooking
