/*
 * Checks the version, the device description and the permission answers that the platform layer
 * gives. The device tests start the engine more than once over one data folder, so what they
 * compare is what survives a restart.
 */
#include "Platform/Device/AppBuild.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Device/RecordedSystem.h"
#include "Support/PlatformTest.h"

namespace Brindle {
namespace {

using DeviceTest = PlatformTest;

// The package and the app must name one version.
TEST(AppBuildTest, TheAppsVersionIsThePackagesVersion) {
    EXPECT_EQ(AppBuild().Version, BRINDLE_PROJECT_VERSION);
}

TEST_F(DeviceTest, TheDesktopIsCompleteAndKeepsARandomDeviceIdUntilItIsDamaged) {
    const auto startDesktop = [this] {
        RestartEngine();
        InstallPlatform(Services(), {.Kind = PlatformKind::Desktop, .DataPath = DataPath()});
        Services().ResolveAll();
        return Get<IDeviceInformation>().Description();
    };
    const DeviceDescription device = startDesktop();
    EXPECT_THAT(device.Id, ::testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_GT(device.MemoryMegabytes, 0);
    EXPECT_NE(device.TimeZone, "");
    EXPECT_EQ(startDesktop().Id, device.Id);

    // No device id has this form, so the next start must make a new one and set the old text
    // aside.
    WriteToDisk("device-id", "torn");
    EXPECT_NE(startDesktop().Id, device.Id);
    EXPECT_EQ(ReadFromDisk("device-id.damaged"), "torn");
}

TEST_F(DeviceTest, PermissionsOutlastARestartAndNeverAskAgainHolds) {
    Await(Get<IPermissionPrompt>().Ask(PermissionType::Microphone));
    Get<RecordedSystem>().PermissionAnswer = PermissionState::NeverAskAgain;
    Await(Get<IPermissionPrompt>().Ask(PermissionType::Camera));
    Restart();
    // The earlier refusal must still hold after the restart, even when the app asks once more.
    Await(Get<IPermissionPrompt>().Ask(PermissionType::Camera));
    EXPECT_TRUE(Get<Permissions>().IsGranted(PermissionType::Microphone));
    EXPECT_TRUE(Get<Permissions>().IsNeverAskAgain(PermissionType::Camera));
}

} // namespace
} // namespace Brindle
