/*
 * Plays fingers and keys into the engine and checks what comes out as touches, taps, swipes,
 * clicks and collider hits. Events fed in wait until a frame is stepped, which then updates the
 * current finger and the key states that the tests read. Click handlers append to a shared list,
 * so its order and length show which object reacted and how often. Several tests put a camera,
 * colliders and canvases in the same scene to settle which of them a tap belongs to.
 */
#include "Engine/Animation/Tweens.h"
#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Ui/UiInspection.h"
#include "Engine/Ui/UiKit.h"
#include "Support/TouchTest.h"

namespace Brindle {
namespace {

using testing::ElementsAre;

constexpr Vec2 Middle{640, 360};

class InputTest : public TouchTest {
protected:
    // Size stays a template parameter because boxes take a vector while spheres and circles take a
    // radius.
    template <class T, class Size>
    T& AddCollider(std::string name, Vec3 position, Size size) {
        return World.CreateObject(std::move(name)).SetLocalPosition(position).AddComponent<T>(size);
    }

    // The name is copied when the handler is added, so a later rename does not show in Clicks.
    void RecordClicks(const Component& component) {
        component.Object().AddComponent<PointerArea>().OnClick.Add(
            this, [this, name = component.Object().Name()] { Clicks.push_back(name); });
    }

    // Members initialise in this order, so the scene is loaded before the finger is fetched.
    Scene& World = LoadScene();
    const Finger& Touch = Input::CurrentFinger();
    std::vector<std::string> Clicks;
};

TEST_F(InputTest, EachOfTwoTapsWithinOneFrameIsSeenWhole) {
    for (const Vec2& point : {Vec2(10, 10), Vec2(500, 500)}) {
        Input::FeedPointerDown(point);
        Input::FeedPointerUp(point);
    }
    // Each step must hand out one whole tap, down and up in the same frame. Merging the queued
    // events would lose the tap at 10.
    for (const float x : {10.0f, 500.0f}) {
        Step();
        EXPECT_TRUE(Touch.WentDown && Touch.IsActive && Touch.IsGoingUp);
        EXPECT_EQ(Touch.Position.x, x);
    }
    Step();
    EXPECT_FALSE(Touch.WentDown || Touch.IsActive || Touch.IsGoingUp);
}

TEST_F(InputTest, LostFocusEndsTheTouchAndTheKeysWithoutAClick) {
    auto& area = Ui::AddTouchArea(Ui::AddCanvas(World.Root(), "Canvas"), "Area");
    area.OnClick.Add(this, [this] { Clicks.push_back("click"); });
    area.OnPointerUp.Add(this, [this] { Clicks.push_back("up"); });
    Input::OnTap().Add(this, [this] { Clicks.push_back("tap"); });
    Input::FeedKeyDown(Key::Left);
    Press(Middle);
    EXPECT_TRUE(Touch.StartedOverUi && Input::KeyWentDown(Key::Left));

    // A second key down without a key up in between is a repeat: the key stays held but did not go
    // down anew.
    Input::FeedKeyDown(Key::Left);
    Step();
    EXPECT_TRUE(Input::IsKeyHeld(Key::Left) && !Input::KeyWentDown(Key::Left));

    Input::FeedFocusLost();
    Step();
    EXPECT_TRUE(Touch.IsGoingUp && Input::KeyWentUp(Key::Left) && !Input::IsKeyHeld(Key::Left));
    // The touch already ended with the focus, so this late release must add neither a second up
    // nor a click.
    Release();
    EXPECT_THAT(Clicks, ElementsAre("up"));
}

TEST_F(InputTest, TellsTapsSwipesAndSlowDragsApart) {
    int taps = 0;
    std::vector<SwipeDirection> swipes;
    Input::OnTap().Add(this, [&] { ++taps; });
    Input::OnSwipe().Add(this, [&](SwipeDirection direction, const Finger&) { swipes.push_back(direction); });

    // About 9 pixels of travel is still a tap, 400 to the left is a swipe, and 100 taken slowly is
    // neither.
    Drag(Middle, Middle + Vec2(8, 5));
    Drag(Middle, Middle + Vec2(-400, 60));
    Drag(Middle, Middle + Vec2(100, 0), 180);
    // After a long rest the quick move up still counts as a swipe, although the finger returns to
    // where it started. The way back adds no second one.
    Press(Middle);
    Advance(2);
    MoveTo(Middle + Vec2(0, 100), 4);
    MoveTo(Middle);
    Release();

    EXPECT_EQ(taps, 1);
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Left, SwipeDirection::Up));
}

TEST_F(InputTest, ARayHitsTheNearestBoxAndOneThatItStartsOn) {
    auto& far = AddCollider<BoxCollider>("Far", {0, 0, 20}, Vec3(2));
    auto& near = AddCollider<BoxCollider>("Near", {0, 0, 10.1f}, Vec3(1));
    // Doubling the scale makes the unit box reach from 9.1 to 11.1 along z, which the distances
    // below rely on.
    near.Object().SetLocalScale(2);
    const auto cast = [](Vec3 origin, float reach = 100) { return RayCast({origin}, reach).value_or(RayHit{}); };

    EXPECT_EQ(cast({}).Target, &near);
    EXPECT_NEAR(cast({}).Distance, 9.1f, 1e-4);
    // A ray that starts on the face hits it even with no reach.
    EXPECT_EQ(cast({0, 0, 9.1f}, 0).Target, &near);
    EXPECT_EQ(cast({}, 9).Target, nullptr);
    EXPECT_EQ(cast({1.1f, 0, 0}).Target, nullptr);
    EXPECT_EQ(cast({0, 0, 12}).Target, &far);
    near.Object().SetActive(false);
    EXPECT_EQ(cast({}).Target, &far);
}

TEST_F(InputTest, FlatShapesOverlapByTheirTrueOutlines) {
    auto& box = AddCollider<BoxCollider2D>("Box", {}, Vec2(2));
    auto& circle = AddCollider<CircleCollider2D>("Circle", {}, 0.25f);
    circle.Object().SetLocalScale(2);
    // The scaled radius is 0.5 and the box ends at 1, so 1.5 is the limit along x. Near the corner
    // (1, 1) the distance to it counts: (1.3, 1.3) is 0.42 away and (1.45, 1.3) is 0.54.
    for (const auto& [position, overlaps] : {std::pair{Vec2(1.49f, 0), true},
                                             {Vec2(1.51f, 0), false},
                                             {Vec2(1.3f, 1.3f), true},
                                             {Vec2(1.45f, 1.3f), false},
                                             {Vec2(0, 0), true}}) {
        circle.Object().SetLocalPosition(position);
        EXPECT_EQ(box.Overlaps(circle), overlaps) << position.x;
        EXPECT_EQ(circle.Overlaps(box), overlaps) << position.x;
    }
    // Turned by 45 degrees the box reaches 1.41 along x but only 1 along the diagonal, where (0.9,
    // 0.9) lies 1.27 out.
    box.Object().SetLocalAngle(45);
    EXPECT_TRUE(box.Contains({1.3f, 0}));
    EXPECT_FALSE(box.Contains({0.9f, 0.9f}));
    EXPECT_FALSE(circle.Contains({0.4f, 0.4f}));

    // The sprite's order of 1 puts the box ahead of the circle in the list.
    box.Object().AddComponent<SpriteRenderer>(Sprite(), 1);
    EXPECT_THAT(CollidersAt({}), ElementsAre(&box, &circle));
}

TEST_F(InputTest, ATapReachesTheNearestWorldObjectUnlessUiCoversIt) {
    auto& camera = World.CreateScript<Camera>("Camera");
    camera.Mode = Projection::Perspective;
    // All three centres lie on one line through the origin. Far sits behind Near, and Behind would
    // land on the same screen point if its negative depth were ignored.
    RecordClicks(AddCollider<SphereCollider>("Near", {2, 1, 5}, 0.5f));
    RecordClicks(AddCollider<SphereCollider>("Far", {4, 2, 10}, 3.0f));
    RecordClicks(AddCollider<SphereCollider>("Behind", {-2, -1, -5}, 1.0f));
    const Vec2 point = camera.WorldToScreenPoint({2, 1, 5});

    Tap(point);
    EXPECT_FALSE(Touch.StartedOverUi);
    Tap("Far");
    Ui::AddDimmer(Ui::AddCanvas(World.Root(), "Canvas"));
    // The dimmer takes this tap, so Clicks gains nothing.
    Tap(point);

    EXPECT_THAT(Clicks, ElementsAre("Near", "Far"));
    EXPECT_EQ(FindTappable("Near")->State, TapState::Covered);
    EXPECT_FALSE(FindTappable("Behind"));
}

TEST_F(InputTest, AWorldCanvasIsTappedWhereTheCameraShowsItAndSortsAmongSprites) {
    auto& camera = World.CreateScript<Camera>("Camera");
    camera.Object().SetLocalPosition(Vec2(20, 0));
    RecordClicks(Ui::AddBox(Ui::AddWorldCanvas(World.Root(), "Canvas", {22, 1, 0}, {200, 200}, 5), "Bubble"));
    auto& fruit = AddCollider<CircleCollider2D>("Fruit", {22, 1, -1}, 2.0f);
    RecordClicks(fruit);
    const Vec2 point = camera.WorldToScreenPoint({22, 1, 0});

    Tap(point);
    // One unit to the right is past the edge of the canvas but still within the fruit's radius of
    // 2.
    Tap(camera.WorldToScreenPoint({23, 1, 0}));
    // Order 6 now beats the canvas's 5, where the fruit lost the first tap despite its smaller z.
    fruit.Object().AddComponent<SpriteRenderer>(Sprite(), 6);
    Tap(point);
    EXPECT_THAT(Clicks, ElementsAre("Bubble", "Fruit", "Fruit"));
}

TEST_F(InputTest, APressThatWandersBeyondATapIsNoClickThoughItEndsOnWhatItPressed) {
    auto& camera = World.CreateScript<Camera>("Camera");
    camera.Mode = Projection::Perspective;
    RecordClicks(AddCollider<SphereCollider>("Animal", {2, 0, 10}, 1.5f));
    RecordClicks(
        Ui::AddTouchArea(Ui::AddCanvas(World.Root(), "Canvas"), "Button", Place::Center({-600, 0}, {300, 300})));
    for (const char* name : {"Animal", "Button"}) {
        const Vec2 point = FindTappable(name)->Point;
        // Out 200 pixels and back, as when the view turns with the finger and what it pressed stays under it.
        Press(point);
        MoveTo(point + Vec2(200, 0), 4);
        MoveTo(point, 4);
        Release();
        // A finger that wobbles within a tap's slack still taps.
        Press(point);
        MoveTo(point + Vec2(8, -6));
        Release();
    }
    // Only the wobbling press clicks, so each name appears once.
    EXPECT_THAT(Clicks, ElementsAre("Animal", "Button"));
}

TEST_F(InputTest, AnObjectThatSquashesItselfWhenTouchedGetsOneClickATap) {
    World.CreateScript<Camera>("Camera");
    auto& box = Ui::AddTouchArea(Ui::AddCanvas(World.Root(), "Canvas"), "Box", Place::Center({-300, 0}, {300, 300}));
    auto& ball = AddCollider<SphereCollider>("Ball", {4, 0, 10}, 1.0f).Object().AddComponent<PointerArea>();
    for (PointerArea* area : {&box, &ball}) {
        SceneObject& object = area->Object();
        // Both handlers rescale the object they belong to, so its outline changes between press
        // and release.
        const auto squash = [this, &object](std::string what) {
            Clicks.push_back(what + " " + object.Name());
            Tweens::PunchScale(object, {0.1f, -0.1f, 0}, 0.35f, 7, 1);
        };
        // The closure is captured by copy because squash goes out of scope before any press
        // happens.
        area->OnPointerDown.Add(this, [squash] { squash("down"); });
        area->OnClick.Add(this, [squash] { squash("click"); });
    }
    for (const char* name : {"Box", "Ball"}) {
        // Released at once, and while the squash is under way.
        for (const int frames : {0, 8}) {
            Press(FindTappable(name)->Point);
            Step(frames);
            Release();
            // Outlasts the punch, so the next press meets the object at rest.
            Advance(1);
        }
    }
    EXPECT_THAT(Clicks, ElementsAre("down Box", "click Box", "down Box", "click Box", "down Ball", "click Ball",
                                    "down Ball", "click Ball"));
}

} // namespace
} // namespace Brindle
