/*
 * Runs tweens and an animator against one scene object in simulated time and compares the object's
 * place with values worked out by hand. The fixture makes the object in a fresh scene, and
 * callbacks write to a shared list of notes, so both the values and the order of events can be
 * checked. A tween starts to move when time is advanced, so a test sets up its start state first
 * and then steps the clock.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EnumNames.h"
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    float X() const { return Box.Position().x; }

    SceneObject& Box = LoadScene().CreateObject("Box");
    std::vector<std::string> Notes;
};

TEST(Ease, CurvesAreContinuous) {
    // A jump inside a curve would show as a large change between neighbours that lie a thousandth
    // apart. The last step compares 0.999 with 1, so the end is covered too.
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int index) { return Evaluate(ease, static_cast<float>(index) / 1000); };
            ASSERT_NEAR(at(step), at(step + 1), 0.05) << EnumName(ease) << " at " << step;
        }
    }
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST_F(TweenTest, DelayLoopsAndReplayFromTheFirstStartValue) {
    const Tween tween = Tweens::LocalMoveX(Box, 10, 1)
                            .SetEase(Ease::Linear)
                            .SetDelay(0.5f)
                            .SetLoops(3, LoopType::Yoyo)
                            .KeepAfterCompletion();
    // Moved after the tween was made but before it runs: the start value is read when the motion
    // begins, so it is 2 and not 0.
    Box.SetLocalPosition(Vec2(2, 0));
    // 1.75 less the delay of 0.5 is 1.25, a quarter into the second loop, which runs backwards: 10
    // - 8 * 0.25 = 8. The third loop runs forwards again and ends at 10.
    Advance(1.75);
    EXPECT_NEAR(X(), 8, 0.01);
    Await(tween.AsTask());
    EXPECT_EQ(X(), 10);

    // The delay counts again after a restart. At 0.4 the box still waits at 2, and at 1.0 it is
    // halfway through the first loop, at 2 + 8 / 2 = 6.
    tween.Restart();
    Advance(0.4);
    EXPECT_EQ(X(), 2);
    Advance(0.6);
    EXPECT_NEAR(X(), 6, 0.01);
    // Rewinding also halts the tween, so a further second leaves the box at the start value.
    tween.Rewind();
    Advance(1);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, KillIsSilentAndCompleteIsAtOnce) {
    const auto note = [this] { Notes.emplace_back("done"); };
    const Task<> killed = Tweens::LocalMoveX(Box, 5, 1).SetId("slide").OnComplete(this, note).AsTask();
    Tweens::Kill("slide");
    Advance(2);
    EXPECT_TRUE(killed.IsCancelled());
    EXPECT_THAT(Notes, ElementsAre());

    // A tween of no length ends within this call, callback included, without a frame in between.
    Tweens::LocalMoveX(Box, 7, 0).OnComplete(this, note).CompleteIfInstant();
    EXPECT_EQ(X(), 7);
    EXPECT_THAT(Notes, ElementsAre("done"));
}

TEST_F(TweenTest, SequenceKeepsItsOrderInOneLongFrameAndLoops) {
    Sequence(this)
        .Append(Tweens::LocalMoveX(Box, 4, 0.05f))
        .AppendCallback([this] { Notes.push_back(std::to_string(static_cast<int>(X()))); })
        .Append(Tweens::LocalMoveX(Box, 3, 0.05f).SetRelative())
        .Join(Tweens::Scale(Box, 2, 0.02f))
        .SetLoops(2)
        .OnComplete(this, [this] { Notes.emplace_back("done"); });
    // Each loop takes 0.05 + 0.05 seconds, as the joined scale runs beside the second move, so one
    // frame of 0.25 passes both loops. The callback must still see X at 4 each time, and the
    // relative move ends at 4 + 3 = 7 in both loops rather than adding up.
    Step(1, 0.25);
    EXPECT_THAT(Notes, ElementsAre("4", "4", "done"));
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Box.LocalScale().y, 2);
}

TEST_F(TweenTest, ShakeLeavesNothingBehind) {
    Tweens::ShakePosition(Box, Vec3(5, 5, 0), 1).SetLoops(Tween::Forever);
    Tweens::LocalMoveX(Box, 10, 0.5f);
    Advance(1.15);
    EXPECT_NE(Box.Position(), Vec3(10, 0, 0));
    // The move ended at 10 long ago while the shake loops on top of it. Killing the shake must
    // take its offset away, leaving exactly what the move had set.
    Tweens::Kill(Box);
    EXPECT_EQ(Box.Position(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, AnimatorRaisesEventsAndMovesOnToTheNextState) {
    auto& animator = Box.AddComponent<Animator>();
    int picture = 0;
    animator.AddState("Open", 1)
        .Position(Box, {{0, {0, 0}}, {1, {8, 0}, Ease::Linear}})
        .AddEvent(1, "opened")
        .FollowWith("Idle");
    animator.AddState("Idle", 1).Frames<int>([&](int value) { picture = value; }, {1, 2}).AddEvent(0, "blink").Loop();
    animator.OnEvent.Add(this, [this](const std::string& name) { Notes.push_back(name); });

    Advance(0.5);
    EXPECT_NEAR(X(), 4, 0.01);
    // At 2.75 seconds Idle has run for 1.75: it began at 1 and again at 2, hence two blinks, and
    // 0.75 into a loop the second of its two frames shows.
    Advance(2.25);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(picture, 2);
    EXPECT_THAT(Notes, ElementsAre("opened", "blink", "blink"));
}

} // namespace
} // namespace Brindle
