/*
 * Drives a word row through taps and slider moves and checks the counts it reports and the titles
 * it shows. The fixture builds the scene, hands the controls to LaunchWordItemScript and puts the
 * row on its defaults, so the test starts with the defaults in force. From there each tap on the
 * Defaults toggle swaps between the default counts and the custom ones.
 */
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Garden/Development/LaunchWordItemScript.h"
#include "Support/TouchTest.h"

namespace Brindle::Garden {
namespace {

class LaunchWordItemTest : public TouchTest {
protected:
    LaunchWordItemTest() {
        LoadScene([this](Scene& scene) {
            Canvas& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
            auto slider = [&](std::string name, float y) -> Slider& {
                Slider& made = Ui::AddSlider(canvas, std::move(name), Place::Center({0, y}, {700, 120}));
                made.SetRange(0, 5, SliderSteps::WholeNumbers);
                return made;
            };
            _learning = &slider("Learning", 300);
            _practices = &slider("Practices", 0);
            _defaults = &Ui::AddToggle(canvas, "Defaults", Place::Center({0, -300}, {400, 140}), "Defaults");
            _learningTitle = &Ui::AddLabel(canvas, "LearningTitle", Place::Top({0, 40}, {900, 100}));
            _practicesTitle = &Ui::AddLabel(canvas, "PracticesTitle", Place::Top({0, 160}, {900, 100}));
            // The script takes references to its controls at construction, so the sliders, the
            // toggle and the titles have to exist before it is added.
            _row = &canvas.Object().AddComponent<LaunchWordItemScript>(LaunchWordItemScript::Parts{
                Ui::AddLabel(canvas, "Word", Place::Bottom({0, 40}, {400, 100})), *_defaults,
                Ui::AddToggle(canvas, "Selected", Place::Bottom({0, 200}, {400, 140}), "Play"), *_learningTitle,
                *_learning, *_practicesTitle, *_practices});
        });
        // ResetToDefault comes after both setters, so that the row starts from learning 1 and
        // practices 3.
        _row->SetDefaultLearningPracticesAmount(1);
        _row->SetDefaultPracticesAmount(3);
        _row->ResetToDefault();
    }

    LaunchWordItemScript* _row = nullptr;
    Slider* _learning = nullptr;
    Slider* _practices = nullptr;
    Toggle* _defaults = nullptr;
    Label* _learningTitle = nullptr;
    Label* _practicesTitle = nullptr;
};

TEST_F(LaunchWordItemTest, TheDefaultsToggleShowsTheDefaultsAndGivesBackTheCustomCounts) {
    EXPECT_TRUE(_row->IsUseDefaultPracticesAmount());
    EXPECT_EQ(_row->GetPracticesAmount(), 3);
    EXPECT_EQ(_practicesTitle->Text(), "Practices(3)");
    EXPECT_FALSE(_practices->IsInteractable());

    Tap("Defaults");
    ASSERT_FALSE(_row->IsUseDefaultPracticesAmount());
    // 5 and 0 are the ends of the slider range and differ from the defaults 3 and 1, so the reads
    // after the next taps can tell which pair is in force.
    _practices->SetValue(5);
    _learning->SetValue(0);
    EXPECT_EQ(_practicesTitle->Text(), "Practices(5)");
    EXPECT_EQ(_learningTitle->Text(), "LearningPractices(0)");

    Tap("Defaults");
    EXPECT_EQ(_row->GetPracticesAmount(), 3);
    EXPECT_EQ(_row->GetLearningPracticesAmount(), 1);
    Tap("Defaults");
    EXPECT_EQ(_row->GetPracticesAmount(), 5);
    EXPECT_EQ(_row->GetLearningPracticesAmount(), 0);
    EXPECT_TRUE(_practices->IsInteractable());
}

} // namespace
} // namespace Brindle::Garden
