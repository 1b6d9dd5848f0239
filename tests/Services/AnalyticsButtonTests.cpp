/*
 * Taps a button that carries both analytics scripts and checks which event comes out. The first
 * test watches the facade's event hook, the second runs without binding the facade at all.
 */
#include "Engine/Ui/UiKit.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/AnalyticsButton.h"
#include "Support/TouchTest.h"

namespace Brindle {
namespace {

using AnalyticsButtonTest = TouchTest;

TEST_F(AnalyticsButtonTest, EachScriptLogsOnlyItsKindOfTap) {
    Services().Bind<Analytics>();
    std::vector<std::string> events;
    Analytics::OnAnyEvent().Add(
        this, [&](const std::string& name, AnalyticsType, const EventParameters&) { events.push_back(name); });
    LoadScene([](Scene& scene) {
        Button& button =
            Ui::AddTextButton(Ui::AddCanvas(scene.Root(), "Canvas"), "Once", Place::Center(Ui::WideButton), "Once");
        button.Object().AddComponent<AnalyticsButton>("on");
        button.Object().AddComponent<DisabledAnalyticButtonScript>("off");
        // The button turns itself off on its first click, so one button serves both cases. The
        // first tap must still log "on", the last one "off", and the tap at (5, 5) between them
        // must add nothing.
        button.OnClick.Add(button, [&button] { button.SetInteractable(false); });
    });
    Tap("Once");
    Tap(Vec2(5, 5));
    Tap("Once");
    EXPECT_THAT(events, testing::ElementsAre("on", "off"));
}

TEST_F(AnalyticsButtonTest, WithoutTheFacadeATapIsIgnored) {
    LoadScene([](Scene& scene) {
        Button& button =
            Ui::AddTextButton(Ui::AddCanvas(scene.Root(), "Canvas"), "Off", Place::Center(Ui::WideButton), "Off");
        button.Object().AddComponent<AnalyticsButton>("on");
        button.Object().AddComponent<DisabledAnalyticButtonScript>("off");
        button.SetInteractable(false);
    });
    Tap("Off");
    // No Analytics is bound in this test, so all that can be checked is that the tap raised no
    // failure.
    EXPECT_TRUE(TakeFailures().empty());
}

} // namespace
} // namespace Brindle
