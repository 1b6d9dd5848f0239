/*
 * Checks the badges that tell which permission or account a game still lacks. Shown builds a map
 * item for one game and returns its badges as three characters; Badges reads the same item again,
 * which shows how it follows later changes. Permission and download states are therefore set
 * before Shown, and Badges is called only after it.
 */
#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Engine/Ui/UiKit.h"
#include "Hub/Launch/MiniGameItemPermissionStatesScript.h"
#include "LaunchTest.h"
#include "Platform/Device/Permissions.h"
#include "ScriptedDownloader.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {
namespace {

class PermissionBadgeTest : public LaunchTest {
protected:
    /// Which of camera, microphone and account show, in that order.
    std::string Shown(const MiniGameIdSO& id) {
        SceneObject* item = nullptr;
        LoadScene(
            [&](Scene& scene) {
                auto& canvas = Ui::AddCanvas(scene.Root(), "Map");
                UiRect& box = Ui::AddBox(canvas, "Item", Place::Center({600, 600}));
                AddPermissionBadges(box).Init(id, {"maze_gamescene"});
                item = &box.Object();
            },
            [this](Container& services) { services.BindInstance<IAssetsDownloader>(Downloader); });
        Step(2);
        _item = item;
        return Badges();
    }
    std::string Badges() const {
        std::string shown;
        for (const char* badge : {"CameraBadge", "MicrophoneBadge", "AccountBadge"}) {
            // Uses the first letter of the badge's name, or a dash to keep the position, so a
            // microphone badge alone reads "-M-".
            shown += _item->Find(badge)->IsActive() ? badge[0] : '-';
        }
        return shown;
    }
    void SetState(PermissionType type, PermissionState state) { Get<Permissions>().SetState(type, state); }

    ScriptedDownloader Downloader;

private:
    // Null until Shown has built an item, and replaced by each further call.
    SceneObject* _item = nullptr;
};

TEST_F(PermissionBadgeTest, ABadgeShowsWhatAGameStillLacks) {
    using enum PermissionState;
    struct Case {
        MiniGameIdSO Id;
        PermissionState Camera;
        PermissionState Microphone;
        const char* Shown;
    };
    // A game shows at most one badge in these cases. The maze game asks for the microphone first,
    // and only once that is granted does the account badge appear. A permission that may not be
    // asked for again still counts as lacking.
    for (const Case& each : {Case{Ids.ARPhoto, Denied, Denied, "C--"},
                             {Ids.ARPhoto, Granted, Denied, "---"},
                             {Ids.Maze, Denied, NeverAskAgain, "-M-"},
                             {Ids.Maze, Denied, Granted, "--A"},
                             {Ids.Cooking, Denied, Denied, "---"}}) {
        SetState(PermissionType::Camera, each.Camera);
        SetState(PermissionType::Microphone, each.Microphone);
        EXPECT_EQ(Shown(each.Id), each.Shown) << each.Id.Value;
    }
}

TEST_F(PermissionBadgeTest, BadgesWaitForTheContentAndFollowALinkedAccount) {
    // With the microphone granted, the account is what the maze game lacks, but no badge shows
    // while its content is missing.
    SetState(PermissionType::Microphone, PermissionState::Granted);
    Downloader.IsDownloaded = false;
    EXPECT_EQ(Shown(Ids.Maze), "---");
    Downloader.IsDownloaded = true;
    // No delivery is announced here; the item notices the changed download state by itself within
    // a step.
    Step();
    EXPECT_EQ(Badges(), "--A");
    // The event carries no data, so the stored flag has to be set before it is sent. The badge
    // then disappears at once, without another frame.
    Get<ABTestingController>().GetConfig<ABLogInScriptableObject>().Data.WasAccountLinked = true;
    Get<FirebaseAuthController>().OnAccountLinked.Invoke();
    EXPECT_EQ(Badges(), "---");
}

} // namespace
} // namespace Brindle::Hub
