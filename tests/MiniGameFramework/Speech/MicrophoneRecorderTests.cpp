/*
 * Drives the recorder with a virtual microphone in simulated time and compares what listeners
 * receive with the clip that stopping returns. Further cases cover the refusals, the effect of a
 * recording on the drawing rate, and the gain applied to samples. The fixture sets the microphone
 * up at 16000 Hz, so samples are already being gathered before a recording starts.
 */
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "MiniGameFramework/Speech/MicrophoneRecorderScript.h"
#include "MiniGameFramework/Speech/SpeechTest.h"
#include "Support/Pixels.h"
#include "Support/RecordingBackend.h"

namespace Brindle {
namespace {

class MicrophoneRecorderTest : public SpeechTest {
protected:
    MicrophoneRecorderTest() {
        Scenes().Persistent().Build([](Scene& app) {
            app.Services().Bind<VirtualMicrophone>().As<IMicrophone>();
            InstallMicrophoneRecorder(app.Services());
        });
        Recorder().SetupMicrophone(16000);
    }

    IMicrophoneRecorder& Recorder() { return Get<IMicrophoneRecorder>(); }
};

TEST_F(MicrophoneRecorderTest, KeepsPreRollAndNewSamplesInOrderWhereverTheRingWraps) {
    Pcm ramp{.Frequency = 16000};
    for (int index = 0; index < 22 * 16000; ++index) {
        // Dividing by a power of two keeps each step exact in a float, so neighbouring samples
        // differ by exactly 1 / 2^19. The 22 seconds outlast the 20.5 that the loop below
        // advances.
        ramp.Samples.push_back(static_cast<float>(index) / (1 << 19));
    }
    Microphone().Say(ramp);
    std::vector<float> delivered;
    Recorder().OnDataChunkReceived.Add(
        this, [&](std::span<const float> block) { delivered.insert(delivered.end(), block.begin(), block.end()); });

    // The wrap falls first into the pre-roll, then into the recording.
    for (const double wait : {10.2, 8.3}) {
        Advance(wait);
        delivered.clear();
        Recorder().StartRecording();
        // The pre-roll, 8000 samples or half a second at 16000 Hz, reaches the listener inside
        // StartRecording, before time moves on.
        EXPECT_EQ(delivered.size(), 8000u);
        Advance(1);
        const AudioClip clip = Recorder().StopRecording();

        EXPECT_NEAR(clip.Length(), 1.5, 0.04);
        EXPECT_TRUE(std::ranges::equal(clip.Samples(), delivered));
        // Finding no pair whose step differs from 1 means that no sample was lost, repeated or
        // swapped at the wrap.
        EXPECT_EQ(
            std::ranges::adjacent_find(delivered, [](float one, float next) { return (next - one) * (1 << 19) != 1; }),
            delivered.end());
    }
}

TEST_F(MicrophoneRecorderTest, RefusesWhatItCannotDo) {
    ExpectRefusal([&] { Recorder().StopRecording(); }, "Cannot stop recording: recording is not in progress");
    Microphone().SetConnected(false);
    ExpectRefusal([&] { Recorder().StartRecording(); }, "Cannot start recording: no recording device connected");
    Microphone().SetConnected(true);
    Recorder().StartRecording();
    ExpectRefusal([&] { Recorder().StartRecording(); }, "Cannot start recording: recording has already started");

    Advance(1);
    EXPECT_EQ(Recorder().StopRecording().SampleCount(), 8000) << "Without a listener only the pre-roll is kept.";
}

TEST_F(MicrophoneRecorderTest, WhatTheChildSaysShowsSlowMotionAtTheFullRateAsATouchWould) {
    Global<Screen>().Resize(1000, 100);
    std::vector<RecordingBackend::Frame> frames;
    Global<Renderer>().SetBackendFactory([&] { return std::make_unique<RecordingBackend>(frames); });
    // A slow walk across the screen, such as the one that an answer starts.
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(Scenes().Persistent(), [&](DrawList& list) {
        // The image moves 1.5 units a frame. Over the 600 frames of all the calls below it gets to
        // about 905, still inside the width of 1000, so there is motion to draw until the end.
        list.AddImage({}, Mat4(1), Rect::FromSize({5 + 1.5f * static_cast<float>(frame), 20}, {10, 10}));
    });
    const auto drawn = [&](double seconds) {
        const size_t before = frames.size();
        // The frame counter runs on between calls, so the end is taken relative to it. Only frames
        // that reach the backend are counted, not the calls to DrawFrame.
        for (const int end = frame + static_cast<int>(seconds * 30); frame < end; ++frame) {
            Step(1, 1.0 / 30);
            Global<Renderer>().DrawFrame();
        }
        return frames.size() - before;
    };
    drawn(11);
    ASSERT_EQ(drawn(1), 10u) << "long after the last touch, every third frame";

    Microphone().Say(Pcm{.Samples = std::vector<float>(16000, 0.3f), .Frequency = 16000});
    Recorder().StartRecording();
    EXPECT_EQ(drawn(4), 120u) << "while the child speaks";
    Recorder().StopRecording();
    EXPECT_EQ(drawn(3), 90u) << "as the answer plays";
    EXPECT_EQ(drawn(1), 15u) << "until, three seconds on, the screen's own motion waits again";
}

TEST(MicrophoneGainTest, RaisesEachChunkByItsOwnLargestValue) {
    // The factor depends on the level: 0.3 is doubled, 0.1 is multiplied by four and 0.7 stays.
    // The chunk of -0.1 stays too, because its largest value is signed, not a magnitude.
    const std::pair<float, float> cases[] = {{0.3f, 0.6f}, {0.1f, 0.4f}, {0.7f, 0.7f}, {-0.1f, -0.1f}, {0, 0}};
    std::vector<float> samples;
    std::vector<float> expected;
    for (const auto& [level, gained] : cases) {
        // resize fills only the new elements, so each level gets 128 samples of its own after the
        // earlier ones.
        samples.resize(samples.size() + 128, level);
        expected.resize(expected.size() + 128, gained);
    }
    EXPECT_THAT(MicrophoneRecorderScript::GetGainedSamples(samples), testing::Pointwise(testing::FloatEq(), expected));
}

} // namespace
} // namespace Brindle
