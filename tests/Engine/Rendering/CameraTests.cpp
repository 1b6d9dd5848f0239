/*
 * Checks cameras by converting points between world and screen and by reading back single drawn
 * pixels. The tests change a camera or the squares and then sample again, so each ScreenPixel
 * shows the state left by the lines before it. Positions count from the bottom left, and the
 * expected pixels assume a screen of 100 x 100 unless a test resizes it. Captures draw one camera
 * into a picture of their own.
 */
#include "Engine/Rendering/MeshRenderer.h"
#include "Support/RenderingTest.h"

namespace Brindle {
namespace {

MATCHER_P(IsNear, point, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, point) < 0.01f;
}

using CameraTest = RenderingTest;

TEST_F(CameraTest, TheReferenceCanvasStaysInViewOnEveryScreen) {
    MainCamera.Fit = ViewFit::Expand;
    // The canvas counts as 2732 x 1536 in the sums below. At 1024 x 768 the width is the tighter
    // fit, a scale of 0.375, and the 768 in that sum is half the canvas height, not the screen's.
    // At 2560 x 1080 the height decides.
    const Vec3 corner(Screen::ReferenceSize / 2.0f / Screen::PixelsPerUnit, 0);
    Global<Screen>().Resize(1024, 768);
    EXPECT_THAT(MainCamera.WorldToScreenPoint(corner), IsNear(Vec3(1024, 384 + 768 * 1024 / 2732.0f, 0)));
    Global<Screen>().Resize(2560, 1080);
    EXPECT_THAT(MainCamera.WorldToScreenPoint(corner), IsNear(Vec3(1280 + 1366 * 1080 / 1536.0f, 1080, 0)));
}

TEST_F(CameraTest, ATurnedPerspectiveCameraAgreesWithItsPictureAndItsRays) {
    MainCamera.Mode = Projection::Perspective;
    MainCamera.FieldOfView = 90;
    MainCamera.Object().SetLocalPosition(Vec3(0, 1, 0)).SetLocalEulerAngles({0, 90, 0});

    // Looking along +x, the right is -z.
    const Vec3 point{10, 6, -5};
    // The point is 10 deep, 5 to the right and 5 up. At 90 degrees half the view is as wide as the
    // depth, so 5 / 10 of the half screen gives 50 + 25 = 75. The z is depth, not distance, hence
    // the length passed to the ray below.
    EXPECT_THAT(MainCamera.WorldToScreenPoint(point), IsNear(Vec3(75, 75, 10)));
    EXPECT_THAT(MainCamera.ScreenToWorldPoint({75, 75, 10}), IsNear(point));
    EXPECT_THAT(MainCamera.ScreenPointToRay({75, 75}).At(glm::length(Vec3(10, 5, 5))), IsNear(point));
    EXPECT_LT(MainCamera.WorldToScreenPoint({-10, 0, 0}).z, 0);

    AddSquare(Red, point).Placement = SpritePlacement::Billboard;
    // Straight behind the camera; without a depth check it would be mirrored onto pixel (50, 50).
    AddSquare(Green, {-10, 1, 0}).Placement = SpritePlacement::Billboard;
    AddSquare(Blue, {10, 1, 5}).Placement = SpritePlacement::UprightBillboard;
    // A square 2 across at depth 10 covers 5 pixels to either side of its centre, here 70 to 80.
    EXPECT_EQ(ScreenPixel(79, 71), Red);
    EXPECT_EQ(ScreenPixel(81, 75), Black);
    EXPECT_EQ(ScreenPixel(50, 50), Black);
    EXPECT_EQ(ScreenPixel(21, 50), Blue);
}

TEST_F(CameraTest, SortsByLayerThenOrderThenDistance) {
    SpriteRenderer& red = AddSquare(Red, {0, 0.5f, 1});
    SpriteRenderer& green = AddSquare(Green, {0, 0, 2});
    EXPECT_EQ(ScreenPixel(), Red);
    // Distance is now measured along y, so green at 0 is nearer than red at 0.5.
    MainCamera.SortAxis = {0, 1, 0};
    EXPECT_EQ(ScreenPixel(), Green);
    red.SortingOrder = 1;
    EXPECT_EQ(ScreenPixel(), Red);
    green.SortingLayer = 1;
    EXPECT_EQ(ScreenPixel(), Green);
    green.Object().SetActive(false);
    EXPECT_EQ(ScreenPixel(), Red);
    red.Object().Destroy();
    EXPECT_EQ(ScreenPixel(), Black);
}

TEST_F(CameraTest, NothingComesBetweenTheMembersOfAGroup) {
    auto& outer = World.CreateScript<SortingGroup>("Outer");
    auto& inner = outer.Object().CreateChild("Inner").AddComponent<SortingGroup>();
    // The 100 counts only inside Inner. To Outer, Inner is a single member that sorts below blue,
    // until it is disabled and red competes there itself.
    AddSquare(Red, {}, &inner.Object()).SortingOrder = 100;
    AddSquare(Blue, {}, &outer.Object()).SortingOrder = 1;
    AddSquare(Green).SortingOrder = 1;
    EXPECT_EQ(ScreenPixel(), Green);
    outer.SortingOrder = 2;
    EXPECT_EQ(ScreenPixel(), Blue);
    inner.SetEnabled(false);
    EXPECT_EQ(ScreenPixel(), Red);
}

TEST_F(CameraTest, CamerasDrawTheirLayersByDepthAndACaptureLeavesOverlaysOut) {
    auto& upper = World.CreateScript<Camera>("Upper");
    upper.Depth = 1;
    upper.CullingMask = MaskOf(5);
    MainCamera.CullingMask = ~MaskOf(5);
    MainCamera.ClearColor = Color::FromRgb(0x0000FF);
    AddSquare(Red).SortingOrder = 10;
    AddSquare(Green).Object().SetLayer(5);
    Global<Renderer>().OnDrawOverlay.Add(*this, [](DrawList& list) { list.AddImage({}, Mat4(1), {{0, 0}, {9, 9}}); });

    EXPECT_EQ(Camera::Main(), &MainCamera);
    // Depth decides between cameras, so red's order of 10 does not help it against the upper
    // camera.
    EXPECT_EQ(ScreenPixel(), Green);
    EXPECT_EQ(ScreenPixel(5, 5), White);
    const Picture photo = Global<Renderer>().Capture(MainCamera, 40, 40);
    EXPECT_EQ(PixelAt(photo, 20, 20), Red);
    // Blue is the clear colour: the overlay that whitens this corner on screen is absent.
    EXPECT_EQ(PixelAt(photo, 2, 2), Blue);
}

TEST_F(CameraTest, ACaptureTakenLaterHoldsWhatTheCameraSawWhenAsked) {
    MainCamera.ClearColor = Color::FromRgb(0x0000FF);
    SpriteRenderer& square = AddSquare(Red);
    PendingPicture pending = Global<Renderer>().CaptureLater(MainCamera, 40, 40);
    // Frames and other captures in between draw into pictures of their own.
    square.Tint = Color::FromRgb(0x00FF00);
    EXPECT_EQ(ScreenPixel(), Green);
    EXPECT_EQ(PixelAt(Global<Renderer>().Capture(MainCamera, 20, 20), 10, 10), Green);

    const Picture photo = pending.Take();
    ASSERT_EQ(photo.Width, 40);
    EXPECT_EQ(PixelAt(photo, 20, 20), Red);
    EXPECT_EQ(PixelAt(photo, 2, 2), Blue);
    // The picture is handed over once, and a second take yields an empty one.
    EXPECT_EQ(pending.Take().Width, 0);
}

TEST_F(CameraTest, SpritesFlipAboutTheirPivotAndBackgroundsCoverTheView) {
    SpriteRenderer& square = AddSquare(Red);
    square.SetSprite(Sprite(WhiteSprite.Source(), {.Size = {40, 4}, .Pivot = {0, 0}}));
    square.FlipX = true;
    // The pivot is the bottom left corner, so flipping moves the span from 0..2 to -2..0.
    EXPECT_EQ(square.WorldBounds(), (Rect{{-2, 0}, {0, 2}}));
    EXPECT_EQ(ScreenPixel(35, 65), Red);
    EXPECT_EQ(ScreenPixel(65, 65), Black);
    square.Placement = SpritePlacement::CoverView;
    EXPECT_EQ(ScreenPixel(0, 0), Red);
    EXPECT_EQ(ScreenPixel(99, 99), Red);
}

TEST_F(CameraTest, AFloorAndAPanoramaMayReachBehindTheCamera) {
    MainCamera.Mode = Projection::Perspective;
    MainCamera.Object().SetLocalPosition(Vec3(0, 1, 0));
    World.CreateScript<MeshRenderer>("Sky", Mesh::Panorama(50), PlainSprite(4, 4, {0, 0, 1, 1}), -2);
    World.CreateScript<MeshRenderer>("Floor", Mesh::Floor({80, 80}, {9, 9}), PlainSprite(4, 4, {0, 1, 0, 1}), -1);
    // The camera looks level, so the horizon runs through y = 50: just above it is sky, and the
    // bottom corner is floor.
    EXPECT_EQ(ScreenPixel(50, 55), Blue);
    EXPECT_EQ(ScreenPixel(0, 0), Green);
}

} // namespace
} // namespace Brindle
