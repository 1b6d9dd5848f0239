/*
 * Tests recording and playback at three levels: the ring that holds captured samples, the virtual
 * microphone driven by the test's clock, and the SDL devices. The SDL tests choose a driver
 * through environment variables, which must be set before a device is opened. Sound on those
 * devices moves in real time, so these tests wait for a condition instead of counting frames.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Global.h"
#include "Platform/Desktop/SdlAudio.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Headless/VirtualMicrophone.h"
#include "Support/EngineTest.h"

#include <thread>

namespace Brindle {
namespace {

using namespace ::testing;

TEST(CaptureRing, ClampsWrapsAndReadsBackPastItsStart) {
    CaptureRing ring;
    ring.Reset(4, 4);
    ring.Write(std::vector{0.1f, 0.2f, 3.0f});
    // Slot -1 wraps to slot 3, which is still unwritten and reads 0. The 3.0 was clamped to 1 when
    // it was written.
    EXPECT_THAT(ring.Read(-1, 4), ElementsAre(0, 0.1f, 0.2f, 1));
    ring.Write(std::vector{0.4f, -3.0f});
    // Five samples in a ring of four leave the position at 1: 0.4 went into slot 3 and the clamped
    // -1 into slot 0.
    EXPECT_EQ(ring.Position(), 1);
    EXPECT_THAT(ring.Read(2, 3), ElementsAre(1, 0.4f, -1));
}

using VirtualMicrophoneTest = EngineTest;

TEST_F(VirtualMicrophoneTest, HearsWhatIsSaidAtItsOwnRateAndOnTheClock) {
    VirtualMicrophone microphone;
    microphone.Start(8000, 2);
    Step(1, 0.25);
    // 44100 interleaved samples in two channels are 22050 frames, or half a second. At 8000 a
    // second that fills samples 2000 to 6000, after the quarter second of silence.
    microphone.Say({std::vector(44100, 0.5f), 44100, 2});
    Step(3, 0.25);
    const CaptureRing& ring = microphone.Capture();
    EXPECT_EQ(ring.Position(), 8000);
    EXPECT_THAT(ring.Read(0, 2000), Each(0));
    // The 100 samples at either edge are left out, where resampling may blur the step.
    EXPECT_THAT(ring.Read(2100, 3800), Each(FloatNear(0.5f, 0.01f)));
    EXPECT_THAT(ring.Read(6000, 2000), Each(0));
    EXPECT_THROW(microphone.SayWav("no such file.wav"), std::runtime_error);
}

class SdlAudioTest : public EngineTest {
protected:
    // The driver choice belongs to the whole process, so it is taken back before another test
    // opens a device.
    ~SdlAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// Devices keep real time.
    static bool Eventually(const std::function<bool()>& condition) {
        // Waits up to 1000 times 10 ms, and the condition is checked once more on return.
        for (int tries = 0; tries < 1000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }
};

TEST_F(SdlAudioTest, MissingDevicesWarnOnceEachAndGiveSilence) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    EXPECT_EQ(OpenSdlAudioOutput(), nullptr);
    const auto microphone = MakeSdlMicrophone();
    microphone->Start(16000, 10);
    microphone->Start(16000, 10);
    Step(1, 0.25);
    EXPECT_EQ(microphone->Capture().Position(), 4000);
    // One warning comes from the output and one from the microphone. The second Start adds none.
    EXPECT_EQ(LogLines.size(), 2U);
}

TEST_F(SdlAudioTest, SoundReachesTheDeviceAndComesBackThroughTheMicrophone) {
    // SDL's disk driver plays into a file and records from one.
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "sound.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", file.c_str(), 1);
    Global<AudioSystem>().SetOutput(OpenSdlAudioOutput());
    PlaySound(AudioClip::FromSamples("steady", std::vector(80000, 0.25f), 8000));
    Step();
    // file_size throws for a missing file, so the device must have created it by now.
    const std::uintmax_t silentBytes = std::filesystem::file_size(file);
    ASSERT_TRUE(Eventually([&] { return std::filesystem::file_size(file) > silentBytes + 40000; }));
    // The output is let go before the microphone opens, since both use the same file.
    Global<AudioSystem>().SetOutput(nullptr);

    const auto microphone = MakeSdlMicrophone();
    microphone->Start(44100, 10);
    const CaptureRing& ring = microphone->Capture();
    // 0.25 is exact in binary, so the samples can be counted by equality.
    EXPECT_TRUE(Eventually([&] { return std::ranges::count(ring.Read(0, ring.Position()), 0.25f) > 1000; }));
    EXPECT_TRUE(LogLines.empty());
}

} // namespace
} // namespace Brindle
