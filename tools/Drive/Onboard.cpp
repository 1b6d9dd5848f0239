#include "Drive/Onboard.h"

#include "Drive/Driver.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/UiInspection.h"

namespace Brindle {

namespace {

// What the first run asks of the child, in the order in which a child would answer. The avatar screen has the girl
// chosen already, so Done is enough.
constexpr std::string_view Answers[] = {"Buttons/next", "Buttons/skip_notifications", "Screen/Done"};

} // namespace

bool IsMapUsable() {
    return std::ranges::any_of(ListTappables(), [](const Tappable& tappable) {
        return tappable.State == TapState::Reachable && Contains(tappable.Path, "/MiniGamesWrapper/") &&
               tappable.Path.ends_with("/Button");
    });
}

bool AnswerTheFirstRun(Driver& driver) {
    const auto* answer = std::ranges::find_if(Answers, [&](std::string_view name) { return driver.CanTap(name); });
    if (answer == std::end(Answers)) {
        return false;
    }
    driver.Tap(*answer);
    return true;
}

void Onboard(Driver& driver, double limitSeconds, const std::function<bool()>& done) {
    // Both the map and the answers are read off the screen, so look only as often as a person would.
    const double end = Time::GameTime() + limitSeconds;
    while (!done()) {
        if (Time::GameTime() > end) {
            throw DriveError("The first run did not reach the map. " + driver.DescribeScreen());
        }
        if (!AnswerTheFirstRun(driver)) {
            driver.TryWaitUntil([] { return false; }, Driver::LookPeriod);
        }
    }
}

} // namespace Brindle
