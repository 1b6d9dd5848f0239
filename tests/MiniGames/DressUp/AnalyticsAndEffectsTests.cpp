/*
 * Covers three parts of the dress-up game: the controller that counts and logs a session, the
 * animations of a button, and the dark overlay with holes over chosen targets. The analytics tests
 * call the controller's log methods, then compare its report with the events gathered in Logged.
 * The button and overlay tests let time or frames pass and read the resulting scale or texels. The
 * overlay's picture is coarser than the screen and counts its rows from the other end, so a helper
 * converts screen points before looking them up.
 */
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/DressUp/Analytics/DressUpAnalyticsControllerScript.h"
#include "MiniGames/DressUp/View/DressUpButtonAnimationsScript.h"
#include "MiniGames/DressUp/View/DressUpCutOutTextureScript.h"
#include "Services/Analytics/Analytics.h"
#include "Support/EngineTest.h"

namespace Brindle::DressUp {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class DressUpAnalyticsTest : public EngineTest {
protected:
    DressUpAnalyticsTest() {
        // Bound before the scene is loaded, so that the service exists when the controller is
        // created.
        Services().Bind<Analytics>();
        LoadScene(
            [&](Scene& scene) { _analytics = &scene.CreateScript<DressUpAnalyticsControllerScript>("Analytics"); });
        Analytics::OnAnyEvent().Add(this,
                                    [this](const std::string& name, AnalyticsType, const EventParameters& parameters) {
                                        // Name and parameters are stored as copies in the order of
                                        // logging, which lets the tests pick the first and last
                                        // event.
                                        Logged.emplace_back(name, parameters);
                                    });
    }

    DressUpAnalyticsControllerScript& Controller() { return *_analytics; }
    std::vector<std::pair<std::string, EventParameters>> Logged;

private:
    DressUpAnalyticsControllerScript* _analytics = nullptr;
};

TEST_F(DressUpAnalyticsTest, TheSessionReportCountsPurchasesRefusalsPutOnsAndHints) {
    Controller().LogDressUpRunStarted("40", 120);
    Controller().LogDressUpPurchaseSucceeded("Hats", "Crown", 25);
    // Refusals are counted by occurrence, not by item: the same spacesuit refused twice gives 2 in
    // the report.
    Controller().LogDressUpPurchaseFailed("Outfits", "Spacesuit", 30);
    Controller().LogDressUpPurchaseFailed("Outfits", "Spacesuit", 30);
    // A cancelled purchase shows up nowhere in the report: the items bought stay at 1, the
    // refusals at 2 and the coins spent at 25.
    Controller().LogDressUpPurchaseCanceled("Tops", "Jacket", 20);
    Controller().LogDressUpItemEquipped("Hats", "Crown");
    Controller().LogDressUpHintButtonTapped("root");
    Advance(2);
    Controller().LogDressUpRunFinished();

    const RunDictionary report = Controller().SessionDataToDictionary();
    // ElementsAre compares in sequence, so the entries are listed in the dictionary's own order.
    // The time is left open here, because it is measured and needs a tolerance.
    EXPECT_THAT(report, ElementsAre(Pair("NumberOfHintInitiationsPerSession", DocumentValue(1)),
                                    Pair("NumberOfItemsBoughtPerSession", DocumentValue(1)),
                                    Pair("NumberOfItemsPutOnPolluPerSession", DocumentValue(1)),
                                    Pair("NumberOfNotEnoughMoneyScreensShownInSession", DocumentValue(2)),
                                    Pair("TimeSpentInSecondsPerSession", ::testing::_),
                                    Pair("TotalCoinsSpentPerSession", DocumentValue(25))));
    EXPECT_NEAR(report.at("TimeSpentInSecondsPerSession").As<double>(), 2, 0.05) << "a real number of seconds";

    ASSERT_EQ(Logged.front().first, "dressup_run_started");
    EXPECT_EQ(Logged.front().second.at(0).Type(), ParameterType::String) << "coins_total is text when the run starts";
    const auto& finished = Logged.back();
    ASSERT_EQ(finished.first, "dressup_run_finished");
    // Parameters are checked by position, so changing their order in the event breaks these lines
    // even if names and values stay right.
    EXPECT_EQ(finished.second.at(1), EventParameter("coins_spent", 25));
    EXPECT_EQ(finished.second.at(2), EventParameter("items_purchased", 1));
    EXPECT_EQ(finished.second.at(3), EventParameter("items_equipped", 1));
}

TEST_F(DressUpAnalyticsTest, WithoutAnalyticsItOnlyCounts) {
    Services().Unbind<Analytics>();
    // Loads a scene after the service is gone, so that a new controller starts without it. The
    // test uses this one and not Controller(), which refers to the one made by the fixture.
    LoadScene([](Scene& scene) {
        auto& analytics = scene.CreateScript<DressUpAnalyticsControllerScript>("Analytics");
        analytics.LogDressUpPurchaseSucceeded("Hats", "Cap", 5);
        EXPECT_EQ(analytics.SessionDataToDictionary().at("TotalCoinsSpentPerSession"), DocumentValue(5));
    });
}

using DressUpButtonAnimationsTest = EngineTest;

TEST_F(DressUpButtonAnimationsTest, APressDuringAPressIsIgnoredAndTheButtonComesBackToItsSize) {
    DressUpButtonAnimationsScript* animations = nullptr;
    LoadScene([&](Scene& scene) {
        SceneObject& button = scene.CreateObject("Button");
        // A rest size other than 1 shows whether the animations return to the button's own scale
        // or to a fixed one.
        button.SetLocalScale(2.0f);
        animations = &button.AddComponent<DressUpButtonAnimationsScript>();
    });
    Advance(0.5);
    EXPECT_EQ(animations->Object().LocalScale(), Vec3(2)) << "the pop-in ends at the rest size";
    int finished = 0;
    animations->OnPressAnimationFinishEvent.Add(this, [&finished] { ++finished; });
    animations->OnPressAnimation();
    Advance(0.05);
    // Comes 0.05 s into the first press, while the button is not at rest. Were it to start a press
    // of its own, the finish event would come twice, and a scale taken in mid-press could be
    // mistaken for the rest size.
    animations->OnPressAnimation();
    Advance(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(animations->Object().LocalScale(), Vec3(2));

    animations->Highlight();
    Advance(0.5);
    // Highlighting enlarges the button to 1.2 times its rest size, 2 × 1.2 = 2.4, and it stays so
    // until MakeNormal is called.
    EXPECT_NEAR(animations->Object().LocalScale().x, 2.4f, 1e-3f);
    bool normal = false;
    animations->MakeNormal([&normal] { normal = true; });
    Advance(0.5);
    EXPECT_TRUE(normal);
    EXPECT_NEAR(animations->Object().LocalScale().x, 2.0f, 1e-3f);
}

class DressUpCutOutTest : public EngineTest {
protected:
    DressUpCutOutTest() {
        LoadScene([this](Scene& scene) {
            auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
            Overlay = &Ui::AddImage(canvas, "Overlay", Place::Fill(), "ui/box");
            CutOut = &Overlay->Object().AddComponent<DressUpCutOutTextureScript>(*Overlay, Dark);
            // The targets lie in two opposite corners and in the middle, so a picture flipped in
            // either direction would put holes in the wrong place.
            for (const Place& place : {Place::TopLeft({100, 100}, {400, 300}), Place::Center({500, 500}),
                                       Place::BottomRight({200, 150}, {600, 200})}) {
                Targets.push_back(&Ui::AddBox(canvas, "Target", place));
            }
        });
        Step();
    }

    /// Whether the texel under a point of the screen is cleared. Screen rows count from the bottom, the picture's from
    /// the top.
    bool IsClearAt(Vec2 screenPoint) const {
        const Picture& texture = CutOut->Texture();
        const int column = static_cast<int>(screenPoint.x) / DressUpCutOutTextureScript::ScreenPixelsPerTexel;
        const int row = static_cast<int>(screenPoint.y) / DressUpCutOutTextureScript::ScreenPixelsPerTexel;
        // The row is turned over because of the opposite directions. On a screen 720 high the
        // picture has 72 rows, so the point (250, 100) is column 25 and row 10 from the bottom,
        // which is row 72 - 1 - 10 = 61 of the picture. Index 3 is the alpha, and 0 means a hole.
        return texture.At(column, texture.Height - 1 - row)[3] == 0;
    }

    /// Texels a little way outside the target, on each side, that must stay dark.
    static std::vector<Vec2> Around(const UiRect& target) {
        const Rect area = target.ScreenBounds();
        const Vec2 centre = area.Center();
        // In screen pixels, one and a half texels: enough to land in another texel than the
        // target's edge, even where that edge does not fall on a texel's border.
        constexpr float Beyond = 15;
        return {{area.Min.x - Beyond, centre.y},
                {area.Max.x + Beyond, centre.y},
                {centre.x, area.Min.y - Beyond},
                {centre.x, area.Max.y + Beyond}};
    }

    static constexpr Color Dark = Color(0.1f, 0.1f, 0.2f, 1);
    Image* Overlay = nullptr;
    DressUpCutOutTextureScript* CutOut = nullptr;
    std::vector<UiRect*> Targets;
};

TEST_F(DressUpCutOutTest, TheOverlayIsATenthOfTheScreenWithAHoleForEveryTargetUntilItIsRecreated) {
    CutOut->RecreateTexture();
    const Picture& texture = CutOut->Texture();
    // The size is asserted, because the lines below index into the picture.
    ASSERT_EQ(texture.Width, Global<Screen>().Width() / 10);
    ASSERT_EQ(texture.Height, Global<Screen>().Height() / 10);
    // Points into the picture itself, so it is read before any hole is cut; the middle target will
    // clear this very texel.
    const std::uint8_t* filled = texture.At(texture.Width / 2, texture.Height / 2);
    // The colour's parts are scaled to bytes and rounded: 0.1 × 255 = 25.5 gives 26, 0.2 × 255
    // gives 51, and the full alpha gives 255.
    EXPECT_EQ(filled[0], 26);
    EXPECT_EQ(filled[2], 51);
    EXPECT_EQ(filled[3], 255);
    EXPECT_EQ(Overlay->GetSprite().Source()->Decode(PictureTier::Full), texture) << "the overlay shows the picture";

    for (UiRect* target : Targets) {
        CutOut->CutOutArea(*target);
    }
    EXPECT_EQ(CutOut->HoleCount(), 3);
    for (const UiRect* target : Targets) {
        const Rect area = target->ScreenBounds();
        // The two points one pixel in from opposite corners make sure that the hole reaches the
        // target's edges, so a texel that the target covers only in part has to be cleared too.
        for (const Vec2& inside : {area.Center(), area.Min + Vec2(1), area.Max - Vec2(1)}) {
            EXPECT_TRUE(IsClearAt(inside)) << "inside the hole at " << inside.x << ", " << inside.y;
        }
        for (const Vec2& outside : Around(*target)) {
            EXPECT_FALSE(IsClearAt(outside)) << "beside the hole at " << outside.x << ", " << outside.y;
        }
    }
    // The picture is drawn top row first: the target at the top left is cleared there, not at the bottom left.
    EXPECT_EQ(CutOut->Texture().At(10, 10)[3], 0);
    EXPECT_EQ(CutOut->Texture().At(10, CutOut->Texture().Height - 10)[3], 255);
    // Compared again after cutting, since the holes must reach the sprite on display and not only
    // the picture that the script keeps.
    EXPECT_EQ(Overlay->GetSprite().Source()->Decode(PictureTier::Full), CutOut->Texture());

    // Recreating also forgets the targets; otherwise their holes would come back with the next
    // redraw.
    CutOut->RecreateTexture();
    EXPECT_EQ(CutOut->HoleCount(), 0);
    for (const UiRect* target : Targets) {
        EXPECT_FALSE(IsClearAt(target->ScreenBounds().Center()));
    }
}

TEST_F(DressUpCutOutTest, AHoleFollowsItsTargetAndTheWindowsSize) {
    CutOut->RecreateTexture();
    UiRect& target = *Targets[0];
    CutOut->CutOutArea(target);
    const Vec2 before = target.ScreenBounds().Center();
    // The target moves without another call to CutOutArea, so the hole has to be tied to the
    // target and not to the rectangle it had when cut. The move is twice the target's width of
    // 400, which leaves the old centre well outside the new place.
    target.SetAnchoredPosition(target.AnchoredPosition() + Vec2(800, 0));
    Step(2);
    EXPECT_FALSE(IsClearAt(before));
    EXPECT_TRUE(IsClearAt(target.ScreenBounds().Center()));

    // A new window size calls for a new picture, 640 / 10 = 64 texels wide. Unlike RecreateTexture
    // called by hand, this must keep the hole and place it by the target's new bounds.
    Global<Screen>().Resize(640, 360);
    Step(2);
    EXPECT_EQ(CutOut->Texture().Width, 64);
    EXPECT_TRUE(IsClearAt(target.ScreenBounds().Center()));
    for (const Vec2& outside : Around(target)) {
        EXPECT_FALSE(IsClearAt(outside));
    }
    // The screen is global, so its size is put back instead of staying at 640 by 360 for whatever
    // uses it next.
    Global<Screen>().Resize(1280, 720);
}

} // namespace
} // namespace Brindle::DressUp
