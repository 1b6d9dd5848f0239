/*
 * Checks the photo game's rules that can be worked out from plain values: highlighted feedback,
 * slot angles, stars and coins, hint directions, gallery counts, the capture square and the
 * dragged attitude. Static and free functions are called with literal inputs and compared with
 * literal or recomputed results, while the gallery and the gyroscope are built as objects because
 * they keep state between calls. The tests share nothing, so they can run in any order.
 */
#include "MiniGameFramework/EndScreen/CoinsCalculator.h"
#include "MiniGames/Photo/Learning/ARLearningProcessor.h"
#include "MiniGames/Photo/Play/ARCompletionState.h"
#include "MiniGames/Photo/Play/HintStates.h"
#include "MiniGames/Photo/Play/PlayStates.h"
#include "MiniGames/Photo/Ui/ARPhotoGallery.h"
#include "MiniGames/Photo/View/ARCameraScript.h"
#include "Platform/Device/DragGyroscope.h"

#include <gtest/gtest.h>

namespace Brindle::Photo {
namespace {

TEST(PhotoFeedbackTextTest, HighlightsOnlyTheTargetsOwnBlank) {
    const std::string start = HighlightStart;
    const std::string end = std::string(HighlightEnd) + ".";
    struct Case {
        std::string Text;
        std::string Target;
        std::string Expected;
    };
    // The caterpillar row keeps the match from landing inside a longer word that comes earlier.
    // The bare "Oops" row shows that text without the target comes back unchanged.
    for (const Case& sample : {
             Case{"Oops. That's a dog, not a cat", "cat", "Oops. That's a dog, not a " + start + "cat" + end},
             // "hat" sits inside "That's": only the word itself, at the end, is the target's.
             Case{"Oops. That's a cat, not a hat", "hat", "Oops. That's a cat, not a " + start + "hat" + end},
             Case{"Not quite. That's a caterpillar, not a cat", "cat",
                  "Not quite. That's a caterpillar, not a " + start + "cat" + end},
             Case{"Oops. That's a cat, not an owl", "owl", "Oops. That's a cat, not an " + start + "owl" + end},
             Case{"Oops", "cat", "Oops"},
         }) {
        EXPECT_EQ(ARLearningProcessor::HighlightTarget(sample.Text, sample.Target), sample.Expected) << sample.Text;
    }
}

TEST(PhotoPlacementTest, EveryObjectHasItsOwnSlotAndTheTutorialKeepsTheFirst) {
    // Five objects after a finished tutorial: 72 degree slots, each shifted by half a slot.
    for (int index = 0; index < 5; ++index) {
        // The slot width is 360 / (5 + 0) = 72 and the last argument shifts by a part of a slot,
        // so index 2 gives 2 * 72 + 0.5 * 72 = 180.
        EXPECT_FLOAT_EQ(ARObjectsPlacementState::SlotAngle(5, 0, index, 0.5f), 72.0f * static_cast<float>(index) + 36);
    }
    // Four left after the tutorial skip the slot where the tutorial's object stands.
    for (int index = 0; index < 4; ++index) {
        // Four objects plus one taken slot still divide the circle by five, so index 0 lands at 72
        // + 36 = 108 and leaves 36 to the tutorial's object.
        EXPECT_FLOAT_EQ(ARObjectsPlacementState::SlotAngle(4, 1, index, 0.5f),
                        72.0f * static_cast<float>(index + 1) + 36);
    }
    // Slots are whole divisions even when they do not come out even.
    EXPECT_FLOAT_EQ(ARObjectsPlacementState::SlotAngle(6, 1, 1, 0), 360.0f / 7 * 2);
}

TEST(PhotoRewardsTest, CorrectPhotosGiveStarsAndCoins) {
    struct Case {
        int Correct;
        int Stars;
        int Coins;
    };
    // Coins follow from the stars and not from the photos, so 4 and 3 correct both end at 2 stars
    // and 11 coins. A run with nothing correct still earns 1 star and 6 coins.
    for (const Case& run : {Case{5, 3, 16}, Case{4, 2, 11}, Case{3, 2, 11}, Case{2, 1, 6}, Case{0, 1, 6}}) {
        const int stars = ARCompletionState::CalculateStars(run.Correct);
        EXPECT_EQ(stars, run.Stars) << run.Correct << " correct";
        EXPECT_EQ(CoinsCalculator::CalculateNumberOfCoins(ARCompletionState::MaxReward, stars), run.Coins);
    }
}

TEST(PhotoHintTest, NamesTheWayToTurnAndFadesTheArrowsVerticalPartBehind) {
    // The larger of |x| and |y| picks the axis and its sign picks the word: (-1, 0.5) is mostly
    // sideways and negative, hence "left".
    EXPECT_EQ(GetHint({1, 0, 1}), "right");
    EXPECT_EQ(GetHint({-1, 0.5f, 1}), "left");
    EXPECT_EQ(GetHint({0.2f, 0.6f, 1}), "up");
    EXPECT_EQ(GetHint({0.2f, -0.6f, 1}), "down");
    // A tie goes to the side.
    EXPECT_EQ(GetHint({0.5f, 0.5f, 1}), "right");

    const Vec3 forward(0, 0, 1);
    // The y part shrinks with the cosine between forward and the target's direction, here about
    // 0.92, which turns 0.8 into about 0.74. EXPECT_EQ compares the floats exactly, so even a
    // different rounding would fail.
    EXPECT_EQ(ArrowDirection({0.3f, 0.8f, 2}, forward, {0.3f, 0.8f, 2}).y,
              0.8f * glm::dot(forward, glm::normalize(Vec3(0.3f, 0.8f, 2))));
    // Behind the player the arrow points straight to the side.
    EXPECT_EQ(ArrowDirection({0.4f, 0.8f, -2}, forward, {0.4f, 0.8f, -2}).y, 0);
    EXPECT_EQ(ArrowDirection({0.4f, 0.8f, -2}, forward, {0.4f, 0.8f, -2}).x, 0.4f);
}

TEST(PhotoGalleryTest, NamesPhotosInOrderAndIsFullAtFive) {
    ARPhotoGallery gallery;
    for (const ARSpottingResult result : {ARSpottingResult::Success, ARSpottingResult::NoTarget,
                                          ARSpottingResult::Success, ARSpottingResult::WrongTarget}) {
        gallery.Add(std::make_shared<ARPhoto>(ARPhoto{{}, result, {}}));
    }
    EXPECT_EQ(gallery[3]->Name, "Photo-3");
    // NoTarget and WrongTarget both count as incorrect, so the four photos split two and two.
    EXPECT_EQ(gallery.GetCorrectAmount(), 2);
    EXPECT_EQ(gallery.GetIncorrectAmount(), 2);
    EXPECT_FALSE(gallery.IsLimitReached());
    // The test keeps its own pointer so that the photo outlives Clear and its result can still be
    // read.
    const ARPhotoPtr last = std::make_shared<ARPhoto>(ARPhoto{{}, ARSpottingResult::Success, {}});
    gallery.Add(last);
    EXPECT_TRUE(gallery.IsLimitReached());
    gallery.Clear();
    EXPECT_EQ(gallery.Count(), 0);
    EXPECT_EQ(last->Result, ARSpottingResult::None) << "a cleared photo lets go of what it held";
}

TEST(PhotoCaptureTest, ThePhotoSquareIsHalfTheWidthButNeverTallerThanTheSafeArea) {
    // The side is the smaller of half the width and the safe height: 1080 / 2 = 540 fits, while
    // 2560 / 2 = 1280 is cut to 1080, or to 1000 when the safe area is lower than the screen.
    EXPECT_EQ(ARCameraScript::CaptureSide({1080, 1920}, 1920), 540);
    EXPECT_EQ(ARCameraScript::CaptureSide({1280, 720}, 720), 640);
    EXPECT_EQ(ARCameraScript::CaptureSide({2560, 1080}, 1080), 1080);
    EXPECT_EQ(ARCameraScript::CaptureSide({2560, 1080}, 1000), 1000);
}

TEST(DragGyroscopeTest, ItsAttitudeThroughTheRigStartsLevelAndTurnsAsDragged) {
    const Quat rig = FromEuler({90, 180, 0});
    const Quat fix(0, 0, 0, 1);
    // Quaternion products apply from right to left, so the order of rig, attitude and fix matters.
    const auto lookOf = [&](float yaw, float pitch) { return rig * DragGyroscope::AttitudeFor(yaw, pitch) * fix; };
    const auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-4f; };

    EXPECT_TRUE(near(lookOf(0, 0) * Vec3(0, 0, 1), {0, 0, 1}));
    EXPECT_TRUE(near(lookOf(0, 0) * Vec3(0, 1, 0), {0, 1, 0})) << "no roll";
    EXPECT_TRUE(near(lookOf(90, 0) * Vec3(0, 0, 1), {1, 0, 0})) << "positive yaw turns right";
    // A look raised by 30 degrees has y = sin 30 = 0.5, and 0.49 leaves room for rounding.
    EXPECT_GT((lookOf(0, 30) * Vec3(0, 0, 1)).y, 0.49f) << "positive pitch looks up";

    DragGyroscope gyroscope;
    gyroscope.Turn(0, 200);
    EXPECT_FLOAT_EQ(gyroscope.Pitch(), DragGyroscope::PitchLimit);
}

} // namespace
} // namespace Brindle::Photo
