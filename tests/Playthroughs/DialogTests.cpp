/*
 * Plays the dialogs of the "services" scene, which is opened before each test, by tapping controls
 * by name one after another. The tests then check what the screen shows, what was reported to
 * analytics and what the resolved services hold. State built up by earlier taps carries into the
 * later ones of a test, so the order of the names matters.
 */
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiRect.h"
#include "Platform/Device/RecordedSystem.h"
#include "Platform/Storage/Settings.h"
#include "Playthrough.h"

namespace Brindle {
namespace {

class DialogPlaythrough : public Playthrough {
protected:
    void SetUp() override { App().OpenScene("services"); }

    void TapInTurn(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            App().TapWhenReady(name, 5);
            App().Wait(0.3);
        }
    }
};

TEST_F(DialogPlaythrough, ARefusedPermissionLeadsToTheSettingsWhereItCanBeGranted) {
    TapInTurn({"TryMicrophone", "Close"});
    EXPECT_EQ(Lines("analytics", "permision_request_closed").at(0)["params"],
              Json({{"permission_type", "Microphone"}, {"permission_context", "demo"}}));
    TapInTurn({"TryMicrophone", "Allow", "Deny", "TryMicrophone", "Allow", "NeverAskAgain"});
    EXPECT_TRUE(App().Sees("Microphone: refused"));

    TapInTurn({"TryMicrophone"});
    EXPECT_TRUE(App().Sees("Ask a grown-up"));
    EXPECT_FALSE(App().CanTap("Allow"));
    TapInTurn({"OpenSettings", "Plate/Microphone", "Done", "TryCamera", "Allow", "Grant"});
    EXPECT_TRUE(App().Sees("Camera: granted"));

    // Microphone was switched on in the settings dialog, so after a restart a single tap has to
    // show it as granted.
    Start().OpenScene("services");
    TapInTurn({"TryMicrophone"});
    EXPECT_TRUE(App().Sees("Microphone: granted"));
}

TEST_F(DialogPlaythrough, SharingCopiesTheLinkAndTheBackKeyDismisses) {
    TapInTurn({"TryReview", "Star4", "TryShare"});
    App().PressKey(Key::Escape);
    EXPECT_TRUE(App().Sees("Not shared"));
    TapInTurn({"TryShare", "CopyLink"});
    EXPECT_THAT(App().Services().Resolve<IClipboard>().Text(), testing::StartsWith("https://brindle.invalid/ref"));
}

TEST_F(DialogPlaythrough, TheExpiryCoverLeavesOnlyItsLink) {
    TapInTurn({"TryExpiry"});
    EXPECT_FALSE(App().CanTap("TryShare"));
    const Label& text = *Scenes().Persistent().Root().Find("ExpiredText")->GetComponent<Label>();
    Vec2 point = text.Box().ScreenCenter();
    // Climbs from the label's centre one unit at a time, at most 100, until a link lies under the
    // point.
    for (int rise = 0; rise < 100 && !text.LinkAt(point); ++rise) {
        ++point.y;
    }
    App().Tap(point);
    // The first tap came before this address was set; exactly one opened URL is expected after
    // both.
    App().Services().Resolve<Settings>().WebSite = "https://example.com";
    App().Tap(point);
    EXPECT_THAT(App().Services().Resolve<RecordedSystem>().OpenedUrls, testing::ElementsAre("https://example.com"));
}

} // namespace
} // namespace Brindle
