/*
 * Checks two pieces of the cooking screen: a row of buttons that can be shuffled, and the popup at
 * the end of a run. The order of the buttons is read from the row's children, and the popup's
 * callbacks are collected as words in Calls, so that both their number and their sequence can be
 * compared. Time is advanced by hand, because the animated shuffle and the popup's closing go on
 * after the call that starts them.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Cooking/Ui/PopupRunCompleteScript.h"
#include "MiniGames/Cooking/Ui/ReorderableButtonContainerScript.h"
#include "Support/EngineTest.h"

#include <algorithm>

namespace Brindle::Cooking {
namespace {

// Reads the order from the scene tree instead of from positions on the screen, so a shuffle shows
// up without waiting for a layout.
std::vector<std::string> NamesInOrder(const SceneObject& row) {
    std::vector<std::string> names;
    for (const SceneObject* child : row.Children()) {
        names.push_back(child->Name());
    }
    return names;
}

class CookingPiecesTest : public EngineTest {
protected:
    CookingPiecesTest() {
        LoadScene([this](Scene& scene) {
            auto& canvas = Ui::AddCanvas(scene.Root(), "Bar");
            Popup = &AddPopupRunComplete(UiRect::Of(canvas.Object()));
            Row = &Ui::AddRow(canvas, "Buttons", Place::Center({1000, 200}), 10).Object();
            for (const char* name : {"Cut", "Add", "PutBack", "Compost"}) {
                Ui::AddTextButton(*Row, name, Place::Sized({200, 200}), name, Palette::Sky);
            }
            // A single button has no other order, so a shuffle that insists on a change has to
            // give up here instead of trying forever.
            Lonely = &Ui::AddRow(canvas, "Lonely", Place::Center({300, 200}), 10).Object();
            Ui::AddTextButton(*Lonely, "Only", Place::Sized({200, 200}), "Only", Palette::Sky);
            Shuffler = &Row->AddComponent<ReorderableButtonContainerScript>(*Row);
        });
        // Subscribed once for the whole test, so a second "hidden" in Calls would mean a second
        // completion.
        Popup->OnHideComplete.Add(this, [this] { Calls.push_back("hidden"); });
    }

    PopupRunCompleteScript* Popup = nullptr;
    SceneObject* Row = nullptr;
    SceneObject* Lonely = nullptr;
    ReorderableButtonContainerScript* Shuffler = nullptr;
    std::vector<std::string> Calls;
};

TEST_F(CookingPiecesTest, AShuffleAlwaysChangesTheOrderAndGivesUpOnASingleButton) {
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        // Taken again on each pass: a shuffle must differ from the order just before it, but may
        // bring back an earlier one.
        const auto before = NamesInOrder(*Row);
        Shuffler->ReorderButtons();
        EXPECT_NE(NamesInOrder(*Row), before);
    }
    ReorderableButtonContainerScript::Reorder(Lonely->GetComponentsInChildren<Button>());
    EXPECT_EQ(NamesInOrder(*Lonely), std::vector<std::string>{"Only"});
}

TEST_F(CookingPiecesTest, TheAnimatedShuffleHidesTheLabelsWhileTheButtonsMove) {
    Shuffler->IsAnimationEnabled = true;
    const auto before = NamesInOrder(*Row);
    bool reshown = false;
    // The callback writes to a local variable, so the task is awaited below before that variable
    // goes out of scope.
    Task<> reorder = Shuffler->ReorderButtons([&] { reshown = true; });
    Advance(0.6);
    // The reference is kept across the shuffle, so the later check looks at the same label
    // wherever its button has moved.
    const Label& label = *Row->Children().front()->GetComponentInChildren<Label>();
    EXPECT_FALSE(label.Object().IsActive());
    EXPECT_EQ(NamesInOrder(*Row), before) << "the buttons wait until their labels are gone";
    Await(std::move(reorder));
    EXPECT_TRUE(reshown);
    EXPECT_TRUE(label.Object().IsActive());
    EXPECT_NE(NamesInOrder(*Row), before);
}

TEST_F(CookingPiecesTest, TheRunCompletePopupShowsTheAmountsAndClosesBeforeItHasFaded) {
    // The first amount is 12345 with one decimal place and appears in full as 1,234.5; the second
    // is the whole number 12345, shortened to 12.3K.
    Popup->Show({Decimal::Scaled(12345, 1), Decimal(12345), [this] { Calls.push_back("closed"); }});
    Step();
    const auto labels = Popup->Content().GetComponentsInChildren<Label>();
    std::vector<std::string> texts;
    for (const Label* label : labels) {
        texts.push_back(label->Text());
    }
    EXPECT_NE(std::ranges::find(texts, "1,234.5"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "12.3K"), texts.end());
    Advance(1);
    Popup->CloseButton().Click();
    // The popup counts as closed from the click on, and the caller's callback has already run. The
    // completion event and the switching off of the object come only once the fade is over.
    EXPECT_FALSE(Popup->IsShown());
    EXPECT_EQ(Calls, std::vector<std::string>{"closed"});
    Advance(1);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Calls, (std::vector<std::string>{"closed", "hidden"}));
    EXPECT_FALSE(Popup->Object().IsActive());
}

TEST_F(CookingPiecesTest, HidingRightAfterShowingEndsHiddenWithOneCompletion) {
    Popup->Show({Decimal(3), Decimal(1), {}});
    // No time passes between the two calls, so hiding has to overtake a showing that has barely
    // begun. A showing that still ran to its end would leave the object or its content active.
    Popup->Hide();
    Advance(1);
    EXPECT_EQ(Calls, std::vector<std::string>{"hidden"});
    EXPECT_FALSE(Popup->Object().IsActive());
    EXPECT_FALSE(Popup->Content().IsActive());
}

} // namespace
} // namespace Brindle::Cooking
