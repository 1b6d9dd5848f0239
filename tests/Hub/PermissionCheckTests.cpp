/*
 * Drives the permission check that precedes a mini game's launch with set permission states and
 * taps, and compares both how the command ends and what it reports. Check builds a new command for
 * each game, and the command's two callbacks write the one outcome that Result gives back. The
 * reports arrive separately over the event bus and gather in Reported, so a test that runs several
 * cases has to clear them in between.
 */
#include "Data/Device/IPermissionService.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiInspection.h"
#include "Hub/Launch/CheckMiniGamePermissionsCommand.h"
#include "LaunchTest.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Permissions/RequestAccessUIScript.h"

namespace Brindle::Hub {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PermissionCheckTest : public LaunchTest {
protected:
    enum class Outcome { Running, Completed, Denied };

    PermissionCheckTest() {
        EventBus::Listen(WrapperAnalyticsEvents::PermissionRequestProcessed, this, [this](const BusMessage& message) {
            ASSERT_TRUE(message.Get<PermissionRequestData>());
            Reported.push_back(*message.Get<PermissionRequestData>());
        });
    }

    void Check(const MiniGameIdSO& id) {
        // The command is held in a member because it goes on after Check returns, while the test
        // taps through the dialogs.
        _check = std::make_shared<CheckMiniGamePermissionsCommand>(
            Get<IPermissionService>(), Ids, id, Get<RequestAccessUIScript>(), [this] { _outcome = Outcome::Denied; });
        // Has to be set before Start: a game that needs no answer can complete during the steps
        // below, and a later reset would wipe out that result.
        _outcome = Outcome::Running;
        _check->OnComplete.Add(this, [this] { _outcome = Outcome::Completed; });
        _check->Start();
        Step(2);
    }
    Outcome Result() const { return _outcome; }
    void SetState(PermissionType type, PermissionState state) { Get<Permissions>().SetState(type, state); }

    std::vector<PermissionRequestData> Reported;

private:
    std::shared_ptr<CheckMiniGamePermissionsCommand> _check;
    Outcome _outcome = Outcome::Running;
};

TEST_F(PermissionCheckTest, GamesThatNeedNothingOrHaveItOpenAtOnce) {
    SetState(PermissionType::Microphone, PermissionState::Granted);
    // Maze uses the microphone granted above, so it must open like the others, with no dialog and
    // no report.
    for (const MiniGameIdSO& id : {Ids.Cooking, Ids.Runner, Ids.Dressup, Ids.Maze}) {
        Check(id);
        EXPECT_EQ(Result(), Outcome::Completed) << id.Value;
        EXPECT_FALSE(FindTappable("Allow")) << id.Value;
    }
    EXPECT_THAT(Reported, IsEmpty());
}

TEST_F(PermissionCheckTest, TheChildsAnswersDecideWhetherTheGameOpens) {
    struct Case {
        const char* What;
        MiniGameIdSO Id;
        PermissionState Before;
        std::vector<const char*> Taps;
        Outcome Expected;
        PermissionRequestData Report;
    };
    // The last two arguments are independent: a plain denial gives "Yes", "No", and a denial for
    // good gives "Yes", "Yes".
    const auto report = [](const char* type, const char* game, const char* denied, const char* never) {
        return PermissionRequestData{{"permission_type", type},
                                     {"permission_context", game},
                                     {"permission_is_denied", denied},
                                     {"android_do_not_ask_again_checked", never}};
    };
    const Case cases[] = {
        {"allowed and granted",
         Ids.Maze,
         PermissionState::Denied,
         {"Allow", "Grant"},
         Outcome::Completed,
         report("Microphone", "maze", "No", "No")},
        {"allowed, then denied",
         Ids.ARPhoto,
         PermissionState::Denied,
         {"Allow", "Deny"},
         Outcome::Denied,
         report("Camera", "arphoto", "Yes", "No")},
        {"allowed, then never again",
         Ids.ARPhoto,
         PermissionState::Denied,
         {"Allow", "NeverAskAgain"},
         Outcome::Denied,
         report("Camera", "arphoto", "Yes", "Yes")},
        {"closed at once", Ids.Maze, PermissionState::Denied, {"Close"}, Outcome::Denied, {}},
        {"to the settings after never again",
         Ids.ARPhoto,
         PermissionState::NeverAskAgain,
         {"OpenSettings", "Done"},
         Outcome::Denied,
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        Reported.clear();
        // The needed permission is dereferenced unchecked, so each case has to name a game that
        // needs one: Maze the microphone, ARPhoto the camera.
        SetState(*CheckMiniGamePermissionsCommand::NeededPermission(Ids, each.Id), each.Before);
        Check(each.Id);
        // Nothing is decided until the child answers, neither by completing nor by denying.
        EXPECT_EQ(Result(), Outcome::Running);
        for (const char* tap : each.Taps) {
            // The next button may belong to a dialog that opens only after the previous tap, so
            // each one is waited for before it is tapped.
            ASSERT_TRUE(AdvanceUntil([&] { return FindTappable(tap).has_value(); }, 3)) << tap;
            Tap(tap);
            Step(3);
        }
        EXPECT_EQ(Result(), each.Expected);
        // An empty report stands for no event at all, as when the child closes the request or goes
        // to the settings.
        if (each.Report.empty()) {
            EXPECT_THAT(Reported, IsEmpty());
        } else {
            EXPECT_THAT(Reported, ElementsAre(each.Report));
        }
    }
}

} // namespace
} // namespace Brindle::Hub
