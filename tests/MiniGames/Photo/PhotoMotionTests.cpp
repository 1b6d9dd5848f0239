/*
 * Checks the ways in which the photo game can follow the device: by accelerometer, by the shift of
 * the camera's picture, or by gyroscope. Fake sensors are bound in the scene's services, and which
 * of them are bound decides what the components find. The accelerometer tests store a tracking way
 * in the preferences, load the scene and call Turn themselves for each frame. The remaining ones
 * cover the choice between the sensors, the handover from a gyroscope that is not supported, and
 * the backdrop shown when there is no camera.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Photo/Motion/AccelerometerCameraControl.h"
#include "MiniGames/Photo/Motion/DeviceChecks.h"
#include "MiniGames/Photo/Motion/GyroCameraControl.h"
#include "MiniGames/Photo/Motion/OpticalYawEstimate.h"
#include "Platform/Device/CameraFeed.h"
#include "Platform/Device/MotionSensors.h"
#include "Platform/Storage/Preferences.h"
#include "Support/PlatformTest.h"

namespace Brindle::Photo {
namespace {

class FakeAccelerometer final : public IAccelerometer {
public:
    bool IsSupported() const override { return true; }
    Vec3 Acceleration() const override { return Value; }
    Vec3 Value{0, 0, 0};
};

// Running is kept here, outside the scene, so a test can still read it after the component that
// switched it has gone.
class FakeGyroscope final : public IGyroscope {
public:
    bool IsSupported() const override { return Supported; }
    bool IsRunning() const override { return Running; }
    void SetRunning(bool isRunning) override { Running = isRunning; }
    Quat Attitude() const override { return {1, 0, 0, 0}; }
    bool Supported = true;
    bool Running = false;
};

/// A camera that shows a striped picture, moved sideways by `Offset` pixels, with a little noise as a real one has.
class FakeCameraFeed final : public ICameraFeed {
public:
    static constexpr int Size = 256;

    bool HasCamera() const override { return true; }
    void Play(int, int, int) override { IsPlaying = true; }
    void Stop() override { IsPlaying = false; }
    int Width() const override { return Size; }
    int Height() const override { return Size; }
    std::span<const uint8_t> Pixels() const override {
        _pixels.assign(static_cast<size_t>(Size) * Size * 4, 0);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // Gives 0, 1 or 2 and changes with the frame, so two pictures at the same offset
                // are close but not equal.
                const int noise =
                    static_cast<int>((static_cast<unsigned>(x * 7919 + y * 104729 + _frame * 31) >> 3) % 3);
                // With an offset of zero or more the stripes reach 247 at most, and the noise
                // brings that to 249, so the value fits a byte.
                const auto value = static_cast<uint8_t>(((x + Offset) * 37 + y * 11) % 248 + noise);
                // Fills the first three of a pixel's four bytes alike, which makes it grey; the
                // fourth stays 0.
                std::fill_n(&_pixels[(static_cast<size_t>(y) * Size + x) * 4], 3, value);
            }
        }
        ++_frame;
        // The span looks into the feed's own buffer, which the next call overwrites, so a frame
        // needed for comparison later has to be copied.
        return _pixels;
    }
    int RotationAngle() const override { return 0; }
    bool IsVerticallyMirrored() const override { return false; }

    int Offset = 0;
    bool IsPlaying = false;

private:
    mutable std::vector<uint8_t> _pixels;
    mutable int _frame = 0;
};

TEST(OpticalYawEstimateTest, AStillPictureGivesNoTurnAndAShiftedOneItsDirection) {
    OpticalYawEstimate estimate;
    estimate.InitCamera(FakeCameraFeed::Size, FakeCameraFeed::Size);
    EXPECT_EQ(estimate.ShiftUnit(), 4);
    EXPECT_EQ(estimate.RowStep(), 77);

    FakeCameraFeed feed;
    // Starts at a value that no check expects, so that the 0 below must have been written by the
    // estimate.
    int shift = 99;
    EXPECT_FALSE(estimate.AddFrame(feed.Pixels(), shift)) << "the first frame has nothing to compare with";
    // The noise differs between these two frames, and the result must still be no shift.
    ASSERT_TRUE(estimate.AddFrame(feed.Pixels(), shift));
    EXPECT_EQ(shift, 0);

    // The picture moves two shift units to one side, and then back again.
    feed.Offset = 2 * estimate.ShiftUnit();
    ASSERT_TRUE(estimate.AddFrame(feed.Pixels(), shift));
    // The shift is counted in units, not pixels: 8 pixels at 4 a unit give 2. Moving back gives
    // the same number with the other sign.
    EXPECT_EQ(shift, 2);
    feed.Offset = 0;
    ASSERT_TRUE(estimate.AddFrame(feed.Pixels(), shift));
    EXPECT_EQ(shift, -2);

    // A perfect match is no turn, whatever the shift.
    OpticalYawEstimate exact;
    exact.InitCamera(8, 1);
    // Where all values are equal, any shift matches as well as none, and the estimate must settle
    // on 0.
    exact.SetFrames(std::vector<int32_t>(8, 5), std::vector<int32_t>(8, 5));
    EXPECT_EQ(exact.CalculateCurrentRotationYaw(), 0);
}

TEST(OpticalYawEstimateTest, ComparesWithinBothFramesForNegativeAndLargeShifts) {
    OpticalYawEstimate estimate;
    estimate.InitCamera(4, 4);
    std::vector<int32_t> previous(16, 10);
    std::vector<int32_t> current(16, 10);
    // Index 5 is column 1 of row 1 in this 4 by 4 frame, so the difference of 1000 lies outside
    // the row that is sampled.
    current[5] = 1010;
    estimate.SetFrames(previous, current);
    // Shifts of 8 and 30000 leave no overlap between frames four pixels wide, and the negative
    // ones reach before the first pixel. The sum must stay at zero or above for each.
    for (const auto& [dx, dy] : {std::pair{-8, -8}, {8, 8}, {-3, 0}, {0, -3}, {30000, 0}}) {
        EXPECT_GE(estimate.AccumulatePixelDifference(dx, dy), 0) << dx << ", " << dy;
    }
    EXPECT_EQ(estimate.AccumulatePixelDifference(0, 0), 0) << "row 0 alone is sampled, and it matches";
}

TEST(AccelerometerControlTest, TheSmoothedTurnApproachesTheShiftAtItsSpeed) {
    // In 0.05 s half of what remains is covered: from 0 to 1 on the way to 2, then from 1 to 1.5.
    // Ten times that time would overshoot, so the step ends at 2.
    EXPECT_FLOAT_EQ(AccelerometerCameraControl::GetFlatteningAngle(0, 0.05f, 2), 1);
    EXPECT_FLOAT_EQ(AccelerometerCameraControl::GetFlatteningAngle(1, 0.05f, 2), 1.5f);
    EXPECT_FLOAT_EQ(AccelerometerCameraControl::GetFlatteningAngle(0, 0.5f, 2), 2) << "never past the shift";
}

class PhotoMotionTest : public PlatformTest {
protected:
    SceneObject* Eye = nullptr;
    AccelerometerCameraControl* Control = nullptr;
    FakeAccelerometer Accelerometer;
    FakeCameraFeed Feed;

    void LoadWithWay(AccelerometerTracking way, bool hasCamera = true) {
        // The way must be stored before the scene is loaded, as the component takes it from the
        // preferences.
        AccelerometerCameraControl::SetTrackingWayWithPlayerPrefs(Get<Preferences>(), way);
        LoadScene([&](Scene& scene) {
            scene.Services().BindInstance<IAccelerometer>(Accelerometer);
            // Leaving the feed unbound is how a test stands for a device without a camera.
            if (hasCamera) {
                scene.Services().BindInstance<ICameraFeed>(Feed);
            }
            Eye = &scene.CreateObject("Eye");
            // The control sits on the object that it turns, so the tests read the result from Eye.
            // Loading again replaces both pointers.
            Control = &Eye->AddComponent<AccelerometerCameraControl>(*Eye);
        });
    }

    float Yaw() const { return ToEuler(Eye->LocalRotation()).y; }
};

TEST_F(PhotoMotionTest, TheAccelerometerTurnsOnlyOutsideItsDeadZone) {
    LoadWithWay(AccelerometerTracking::NoneCamera);
    EXPECT_EQ(Control->TrackingWay, AccelerometerTracking::NoneCamera) << "the stored way is read";
    // Held upright, with gravity along the device's length.
    Accelerometer.Value = {0.05f, -1, 0};
    // A sideways pull of 0.05 lies inside the dead zone and must give no turn; 0.5 lies well
    // outside it.
    Control->Turn(FrameSeconds);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
    Accelerometer.Value = {0.5f, -1, 0};
    const float before = Yaw();
    Control->Turn(FrameSeconds);
    // The product comes to 2.75 degrees, so a limit of 2 leaves some room.
    EXPECT_GT(Yaw() - before, 2) << "0.11 x 50 x 0.5 degrees a frame";
}

TEST_F(PhotoMotionTest, TheThirdWayOnlyTiltsAndTheCameraWayFollowsThePicture) {
    LoadWithWay(AccelerometerTracking::NoneCameraXZRotation);
    Accelerometer.Value = {0.5f, 0, 0};
    // The tilt is smoothed, so it takes many frames to settle near its end value; one would not
    // show it.
    for (int frame = 0; frame < 120; ++frame) {
        Control->Turn(FrameSeconds);
    }
    EXPECT_NEAR(Yaw(), 0, 1e-2f);
    EXPECT_NEAR(ToEuler(Eye->LocalRotation()).z, -45, 2) << "the tilt follows the pull";

    LoadWithWay(AccelerometerTracking::BackCamera);
    EXPECT_TRUE(Control->HasOpticalEstimate());
    EXPECT_TRUE(Feed.IsPlaying);
    for (int frame = 0; frame < 20; ++frame) {
        // Eight pixels a frame are two shift units, so the smoothed estimate comes close to -2
        // after 20 frames, and the yaw follows its sign.
        Feed.Offset -= 8;
        Control->Turn(FrameSeconds);
    }
    EXPECT_NEAR(Control->CurrentRotationYaw(), -2, 0.1f);
    EXPECT_LT(Yaw(), -0.5f);
}

TEST_F(PhotoMotionTest, WithoutACameraTheCameraWayLogsAndGoesOnWithoutTheEstimate) {
    LoadWithWay(AccelerometerTracking::BackCamera, false);
    EXPECT_FALSE(Control->HasOpticalEstimate());
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "Camera 🎥 is not available: "));
    // Turning must still work with no estimate at hand. The accelerometer reads zero here, so the
    // view stays put.
    Control->Turn(FrameSeconds);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
}

TEST_F(PhotoMotionTest, ADeviceWithoutAGyroscopeOrAListedOneTracksByTheAccelerometer) {
    Preferences& preferences = Get<Preferences>();
    FakeGyroscope gyroscope;
    const std::vector<std::string> listed{"Meizu 16th"};
    // The answer is true when the accelerometer has to take over. A supported gyroscope on a
    // device that is not listed gives false and leaves the preference unwritten.
    EXPECT_FALSE(CheckGyroAvailabilityScript::Check(&gyroscope, "Headless", listed, preferences));
    EXPECT_FALSE(preferences.HasKey(AccelerometerCameraControl::TrackingWayPrefstoreKey));
    EXPECT_TRUE(CheckGyroAvailabilityScript::Check(&gyroscope, "Meizu 16th", listed, preferences));
    EXPECT_EQ(preferences.GetInt(AccelerometerCameraControl::TrackingWayPrefstoreKey), 1);
    // Removes what the listed device stored before the cases without a usable gyroscope are tried.
    preferences.DeleteKey(AccelerometerCameraControl::TrackingWayPrefstoreKey);
    gyroscope.Supported = false;
    EXPECT_TRUE(CheckGyroAvailabilityScript::Check(&gyroscope, "Headless", listed, preferences));
    // No gyroscope at all counts the same as one that is not supported.
    EXPECT_TRUE(CheckGyroAvailabilityScript::Check(nullptr, "Headless", listed, preferences));
}

TEST_F(PhotoMotionTest, AnUnsupportedGyroscopeHandsOverAndASupportedOneRunsUntilTheEnd) {
    FakeGyroscope gyroscope;
    gyroscope.Supported = false;
    GyroCameraControl* control = nullptr;
    int handovers = 0;
    LoadScene([&](Scene& scene) {
        scene.Services().BindInstance<IGyroscope>(gyroscope);
        SceneObject& rig = scene.CreateObject("Rig");
        control = &rig.CreateChild("Eye").AddComponent<GyroCameraControl>(rig.Child(0));
        // Added while the scene is being built, so the listener is in place before the first
        // frame, by the end of which the handover must have come.
        control->OnGyroIsNotSupported.Add(this, [&] { ++handovers; });
    });
    Step();
    EXPECT_EQ(handovers, 1);
    // Having handed over, the component switches itself off, so it does not turn the view
    // alongside its successor.
    EXPECT_FALSE(control->IsEnabled());

    gyroscope.Supported = true;
    LoadScene([&](Scene& scene) {
        scene.Services().BindInstance<IGyroscope>(gyroscope);
        SceneObject& rig = scene.CreateObject("Rig");
        rig.CreateChild("Eye").AddComponent<GyroCameraControl>(rig.Child(0));
    });
    Step();
    EXPECT_TRUE(gyroscope.Running);
    // Loading another scene takes the rig away, and with it the component that had set the
    // gyroscope running.
    LoadScene();
    EXPECT_FALSE(gyroscope.Running) << "the gyroscope is switched off with the scene";
}

TEST_F(PhotoMotionTest, ALiveCameraPictureTakesThePaintedBackdropsPlace) {
    // The round with a camera goes first, so the warning from the other round cannot be in the log
    // yet when its absence is checked.
    for (const bool hasCamera : {true, false}) {
        Image* picture = nullptr;
        SceneObject* backdrop = nullptr;
        LoadScene([&](Scene& scene) {
            if (hasCamera) {
                scene.Services().BindInstance<ICameraFeed>(Feed);
            }
            backdrop = &scene.CreateObject("Backdrop");
            auto& canvas = Ui::AddCanvas(scene.Root(), "Picture");
            picture = &Ui::AddImage(canvas, "CameraPicture", Place::Fill());
            canvas.Object().AddComponent<CameraAsBackground>(*picture, *backdrop);
        });
        Step();
        // Exactly one of the two is shown: the picture with a camera, the painted backdrop
        // without.
        EXPECT_EQ(picture->Object().IsActive(), hasCamera);
        EXPECT_EQ(backdrop->IsActive(), !hasCamera);
        EXPECT_EQ(HasLogged(LogLevel::Warning, "No 🎥 cameras found"), !hasCamera);
    }
}

} // namespace
} // namespace Brindle::Photo
