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

constexpr double LookSeconds = 0.25;

} // namespace

bool IsMapUsable() {
    return std::ranges::any_of(ListTappables(), [](const Tappable& tappable) {
        return tappable.State == TapState::Reachable && Contains(tappable.Path, "/MiniGamesWrapper/") &&
               tappable.Path.ends_with("/Button");
    });
}

void Onboard(Driver& driver, double limitSeconds, const std::function<bool()>& done) {
    const double end = Time::GameTime() + limitSeconds;
    while (!driver.TryWaitUntil(done, LookSeconds)) {
        if (Time::GameTime() > end) {
            throw DriveError("The first run did not reach its end");
        }
        for (const std::string_view answer : Answers) {
            if (driver.CanTap(answer)) {
                driver.Tap(answer);
                break;
            }
        }
    }
}

} // namespace Brindle
