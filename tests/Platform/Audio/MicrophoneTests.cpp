/*
 * Tests the capture ring, the virtual microphone and the SDL microphone, without checking any
 * sound that is played. The virtual microphone advances only when the test steps frames, while an
 * SDL device fills its ring by itself in real time.
 */
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Global.h"
#include "Platform/Desktop/SdlAudio.h"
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
    EXPECT_THAT(ring.Read(-1, 4), ElementsAre(0, 0.1f, 0.2f, 1));
    ring.Write(std::vector{0.4f, -3.0f});
    // The write position is kept within the ring: 3 + 2 samples in four slots give 1.
    EXPECT_EQ(ring.Position(), 1);
    EXPECT_THAT(ring.Read(2, 3), ElementsAre(1, 0.4f, -1));
}

using VirtualMicrophoneTest = EngineTest;

TEST_F(VirtualMicrophoneTest, HearsWhatIsSaidAtItsOwnRateAndOnTheClock) {
    VirtualMicrophone microphone;
    microphone.Start(8000, 2);
    Step(1, 0.25);
    microphone.Say({std::vector(44100, 0.5f), 44100, 2});
    Step(3, 0.25);
    const CaptureRing& ring = microphone.Capture();
    // Four steps of 0.25 s at 8000 samples a second make 8000, with the speech lying in the second
    // and third quarters.
    EXPECT_EQ(ring.Position(), 8000);
    EXPECT_THAT(ring.Read(0, 2000), Each(0));
    EXPECT_THAT(ring.Read(2100, 3800), Each(FloatNear(0.5f, 0.01f)));
    EXPECT_THAT(ring.Read(6000, 2000), Each(0));
    EXPECT_THROW(microphone.SayWav("no such file.wav"), std::runtime_error);
}

class SdlAudioTest : public EngineTest {
protected:
    ~SdlAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioTest, MissingDevicesWarnOnceEachAndGiveSilence) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    EXPECT_EQ(OpenSdlAudioOutput(), nullptr);
    const auto microphone = MakeSdlMicrophone();
    microphone->Start(16000, 10);
    microphone->Start(16000, 10);
    Step(1, 0.25);
    // Without a device the ring still advances with the clock, 16000 * 0.25 = 4000 samples, so
    // code that follows the position does not get stuck.
    EXPECT_EQ(microphone->Capture().Position(), 4000);
    EXPECT_EQ(LogLines.size(), 2U);
}

TEST_F(SdlAudioTest, ADeviceFillsTheRingWithoutFrames) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Global<AudioSystem>().SetOutput(OpenSdlAudioOutput());
    const auto microphone = MakeSdlMicrophone();
    microphone->Start(16000, 10);
    // No Step() is called here, so only the device itself can move the position. The wait gives up
    // after 500 * 10 ms, about 5 s.
    for (int tries = 0; tries < 500 && microphone->Capture().Position() == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(microphone->Capture().Position(), 0);
    EXPECT_TRUE(LogLines.empty());
}

} // namespace
} // namespace Brindle
