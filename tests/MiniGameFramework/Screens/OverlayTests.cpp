/*
 * Tests what can lie over the screens: the loader, the dialog, the no-internet view, the dark
 * layer and the support page, as well as the check of the window's shape. Many tests judge an
 * overlay by its effect on the player: as long as it blocks, the Win button beneath can't be
 * tapped, and once it's gone the button can. OverlayTest runs in the development scene, while
 * AspectRatioTest builds a persistent scene of its own, because its dialog has to outlive the
 * change to the hub.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Navigation/ScenesNavigationDefaultImpl.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Overlays/DarkLayerScript.h"
#include "MiniGameFramework/Overlays/NoInternetViewScript.h"
#include "MiniGameFramework/Overlays/UniversalDialogScript.h"
#include "MiniGameFramework/Support/AspectRatioCheckerScript.h"
#include "MiniGameFramework/Support/SupportScreenScript.h"
#include "ScreensTest.h"

namespace Brindle {
namespace {

using OverlayTest = ScreensTest;
using enum AsyncOperationViewTransparencyState;

TEST_F(OverlayTest, TheLoaderBlocksUntilEveryTaskHasEndedInWhateverWay) {
    auto& loader = Get<AsyncOperationViewControllerScript>();
    // Releasing a lock that nobody holds must do nothing. If it lowered a count, the real locks
    // below would no longer block.
    loader.ReleaseLock("never taken");
    const TaskSource<> failing;
    const TaskSource<> cancelled;
    // The returned task ends as the one passed in does, so the error set below reaches whoever
    // waits for it, and the lock is still released.
    const Task<> locked = loader.LockWith(failing.GetTask(), TransaprentBackground, "first");
    const Image& cover = *Find("Loader").GetComponentInChildren<Image>();
    EXPECT_EQ(cover.Tint().A, 0.5f);
    // The first lock is still held here. The cover turns solid for the second one at once, from an
    // alpha of 0.5 to 1.
    loader.LockWith(cancelled.GetTask(), SolidBackground, "");
    EXPECT_EQ(cover.Tint().A, 1);
    EXPECT_EQ(std::ranges::count(BusEvents, "loader_culprit_registered"), 2);

    // One of two tasks has ended, so its lock is released but the loader stays up for the other.
    failing.SetError(std::runtime_error("no"));
    Step();
    EXPECT_THROW(locked.Result(), std::runtime_error);
    EXPECT_TRUE(HasLogged("Unlocked first"));
    EXPECT_FALSE(CanTap("Win"));

    // Cancelling counts as an ending, just like the error before it; otherwise the player would be
    // stuck under the loader.
    cancelled.Cancel();
    Step(2);
    EXPECT_FALSE(loader.IsLocked());
    EXPECT_TRUE(CanTap("Win"));
}

TEST_F(OverlayTest, TheDialogCallsOnlyItsLatestCallbacksAndStaysOpenOnAccept) {
    auto& dialog = Get<IUniversalDialog>();
    std::string calls;
    // Replaced before it's answered. Its callback must not run, or "old" would turn up in the
    // calls.
    dialog.Show(this, {.OnAccept = [&] { calls += "old "; }});
    dialog.Show(this, {"Title", "Question", UniversalDialogActionsTypes::Prompt, true, [&] { calls += "accept "; },
                       [&] { calls += "close"; }, [&] { calls += "option "; }});
    Advance(0.5);
    Tap("DialogAccept");
    // Accept and option leave the dialog open, which is why all three buttons can be tapped in a
    // row. Close ends it, and the second close tap finds nothing left to call.
    Tap("DialogOption");
    Tap("DialogClose");
    Tap("DialogClose");
    EXPECT_EQ(calls, "accept option close");
    Advance(0.4);
    EXPECT_TRUE(CanTap("Win"));
}

TEST_F(OverlayTest, ACallbackMayShowAnotherDialogWhichGoesWithItsOwner) {
    auto& dialog = Get<IUniversalDialog>();
    Scope game(this);
    dialog.Show(this, {.OnAccept =
                           [&, text = std::string(40, 'a')] {
                               // Replaces the dialog's callbacks while one of them is running. The
                               // captured text is read again afterwards, so the running callback
                               // has to outlive the call. Forty characters exceed the inline
                               // buffer of the usual std::string, so the text lies on the heap and
                               // would be lost if the callback were destroyed early.
                               dialog.Show(game, {.Text = "Second", .Type = UniversalDialogActionsTypes::Block});
                               EXPECT_EQ(text, std::string(40, 'a'));
                           },
                       .Voice = "screens/bad_aspect_ratio"});
    Advance(0.5);
    const AudioSource& voice = *Find("Dialog").GetComponentInChildren<AudioSource>();
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_FALSE(CanTap("DialogOption") || CanTap("DialogClose"));
    Tap("DialogAccept");
    Advance(0.5);
    EXPECT_TRUE(IsShown("Second"));
    // A dialog of the Block type offers no accept button, so it's up to its owner to end it.
    EXPECT_FALSE(CanTap("DialogAccept"));
    // The first showing's words are not said over the second's.
    EXPECT_FALSE(voice.IsPlaying());

    // Ends the owner that the second dialog was shown for, and the dialog closes without any tap.
    game.Reset();
    Advance(0.4);
    EXPECT_TRUE(CanTap("Win"));
}

TEST_F(OverlayTest, TheNoInternetViewSaysWhatItShowsAndReconnectHidesIt) {
    const AudioSource& voice = *Find("NoInternet").GetComponentInChildren<AudioSource>();
    EXPECT_FALSE(voice.IsPlaying());
    Tap("Offline");
    EXPECT_TRUE(Get<NoInternetViewScript>().IsPopupShown());
    // A child who cannot read yet hears it.
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.Group(), AudioGroup::Voice);
    EXPECT_EQ(voice.Clip().Name(), "no_internet");
    Tap("Reconnect");
    EXPECT_FALSE(Get<NoInternetViewScript>().IsPopupShown());
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(OverlayTest, AFadeInOutlastsAnEarlierFadeOutOfTheDarkLayer) {
    DarkLayerScript& layer = AddDarkLayer(Find("Screens"));
    layer.FadeOut();
    Advance(0.5);
    // Starts while the fade-out is half a second under way. If that one kept running, it would
    // pull the alpha below 0.8 again and free the button beneath.
    Await(layer.FadeIn());
    Step();
    EXPECT_FLOAT_EQ(layer.DarkImage().Tint().A, 0.8f);
    EXPECT_FALSE(CanTap("Win"));
    Await(layer.FadeOut());
    Step();
    EXPECT_TRUE(CanTap("Win"));

    // Drives the same layer through the canvas script. These calls aren't awaited here, so the
    // test gives each fade a second to finish.
    auto& host = Find("Screens").AddComponent<CommonUICanvasScript>(layer);
    host.ShowDarkImage();
    Advance(1);
    EXPECT_FALSE(CanTap("Win"));
    host.HideDarkImage();
    Advance(1);
    EXPECT_TRUE(CanTap("Win"));
}

TEST_F(OverlayTest, TheSupportPageGetsAnyMessageUnchanged) {
    // Loads the scene again with these settings, so the support script must be resolved after this
    // line and not before.
    Open({.SupportChatAddress = "https://chat.test", .SupportWebsiteId = "a&b"});
    // Quotes, a closing bracket, a backslash and a placeholder would each change the meaning of a
    // script or format string if the message were pasted in without escaping.
    const std::string message = "\"); quit(\"\\ {0}";
    auto& support = Get<SupportScreenScript>();
    support.Open(message);
    // The page is already open, so this call is logged and ignored, and the first message stays.
    support.Open();
    EXPECT_TRUE(HasLogged("Support webview is already opened!"));
    Advance(0.3);
    EXPECT_TRUE(IsShown(message));
    EXPECT_TRUE(IsShown("Your ID: sample-user"));

    Tap("SupportBrowser");
    // The ampersand of the id arrives as %26. Left as it is, it would end the id and start another
    // query parameter.
    EXPECT_EQ(OpenedUrl, "https://chat.test/chat/embed/?website_id=a%26b");
    Tap("SupportClose");
    EXPECT_TRUE(support.IsClosed());
}

class AspectRatioTest : public TouchTest {
protected:
    AspectRatioTest() {
        Scenes().Register(AspectRatioCheckerScript::HubSceneName, [](Scene&) {});
        Scenes().Persistent().Build([](Scene& app) {
            app.Services().Bind<IScenesNavigation, ScenesNavigationDefaultImpl>();
            app.Services().BindInstance<IUniversalDialog>(AddUniversalDialog(app.Root()));
            app.CreateScript<AspectRatioCheckerScript>("Checker");
        });
    }
};

TEST_F(AspectRatioTest, ABadShapeLeadsBackToTheHubAndCutsTheStack) {
    auto& navigation = Services().Resolve<IScenesNavigation>();
    // Lies on the stack so that the end of the test can tell whether the return to the hub removed
    // it.
    navigation.PutSceneToStack("game");
    Step();

    // Width divided by height decides: 1.33, 1.78 and 2.6 are accepted, while 2.74 is too wide and
    // 0.56 too narrow.
    for (const auto& [width, height, isBad] : {std::tuple{1024, 768, false},
                                               {2600, 1000, false},
                                               {2960, 1080, true},
                                               {1920, 1080, false},
                                               {720, 1280, true}}) {
        Global<Screen>().Resize(width, height);
        Application::SetFocused(false);
        Application::SetFocused(true);
        Advance(0.5);
        ASSERT_EQ(IsShown("Please change the shape of the window."), isBad) << width;
        // The dialog has to be accepted before the next row, or it would still be open when a good
        // shape is checked.
        if (isBad) {
            Tap("DialogAccept");
            Advance(0.5);
        }
    }
    EXPECT_EQ(Scenes().Active()->Name(), AspectRatioCheckerScript::HubSceneName);
    EXPECT_FALSE(navigation.HasSceneInStack("game"));

    // The window still has the bad shape of the last row. Accepting the dialog doesn't settle
    // that, so a minute later it is shown again.
    Advance(60);
    EXPECT_TRUE(IsShown("Oops!"));
}

TEST_F(AspectRatioTest, AWindowGivenABadShapeIsToldAtOnceWithoutAChangeOfFocus) {
    Step();
    Global<Screen>().Resize(1280, 720);
    Advance(0.5);
    EXPECT_FALSE(IsShown("Oops!"));
    // 900 / 720 is 1.25, just below the 1.33 that the other test accepts. The focus never changes
    // here, so the new size itself has to trigger the check.
    Global<Screen>().Resize(900, 720);
    Advance(0.5);
    EXPECT_TRUE(IsShown("Please change the shape of the window."));
    // It also says so, for a child who cannot read yet, and is quiet once accepted.
    const AudioSource& voice = *Scenes().Persistent().Root().Find("Dialog")->GetComponentInChildren<AudioSource>();
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.Clip().Name(), "bad_aspect_ratio");
    Tap("DialogAccept");
    EXPECT_FALSE(voice.IsPlaying());
}

} // namespace
} // namespace Brindle
