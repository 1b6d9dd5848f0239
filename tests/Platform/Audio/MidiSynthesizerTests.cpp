/*
 * Checks that the MIDI synthesizer reports a missing sound bank and that notes, volume and
 * sound-off can be heard in its output. Messages are sent to the synthesizer, and samples are
 * pulled from a reader opened on its output, so the test needs no audio device. The audible part
 * is skipped on a machine without a sound bank.
 */
#include "Engine/Audio/SampleReader.h"
#include "Platform/Music/MidiSynthesizer.h"
#include "Support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace Brindle {
namespace {

using MidiSynthesizerTest = EngineTest;

float Loudest(ISampleReader& reader, int frames) {
    // Each frame holds two samples. The reader has to fill the whole buffer, with silence where
    // nothing sounds.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    EXPECT_EQ(reader.Read(samples), samples.size());
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

TEST_F(MidiSynthesizerTest, WithoutASoundBankSaysSoAndGivesNone) {
    const std::string missing[] = {"/nonexistent/bank.sf2"};
    EXPECT_EQ(CreateMidiSynthesizer(missing, 0.5f), nullptr);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "No General MIDI sound bank"));
}

TEST_F(MidiSynthesizerTest, PlaysNotesAsTheyAreSentAndFallsSilentAtSoundOff) {
    const auto found = std::ranges::find_if(
        MidiSoundBankPaths(), [](const std::string& path) { return std::filesystem::is_regular_file(path); });
    // MidiSoundBankPaths() has to return the same container on each call, because an iterator from
    // one call is compared with the end from another.
    if (found == MidiSoundBankPaths().end()) {
        GTEST_SKIP() << "no sound bank is installed";
    }
    const std::unique_ptr<IMidiSynthesizer> synthesizer = CreateMidiSynthesizer(MidiSoundBankPaths(), 0.5f);
    ASSERT_NE(synthesizer, nullptr);
    const std::unique_ptr<ISampleReader> reader = synthesizer->Output().OpenReader();
    // An instrument chosen before the bank is there must still be used once it is.
    synthesizer->Send(0xC0, 73, 0);
    // The bank gets ready while this thread only sleeps; the wait ends after 200 * 50 ms, about 10
    // s.
    for (int wait = 0; wait < 200 && !synthesizer->IsReady(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(synthesizer->IsReady());
    EXPECT_LT(Loudest(*reader, 4410), 1e-4f);

    synthesizer->Send(0x90, 72, 110);
    EXPECT_GT(Loudest(*reader, 4410), 0.01f);
    // The note is still held, so the silence that follows comes from the volume alone. The volume
    // is restored before SoundOff(), so that the last silence cannot be due to it.
    synthesizer->SetVolume(0.0f);
    EXPECT_LT(Loudest(*reader, 4410), 1e-6f);
    synthesizer->SetVolume(1.0f);
    synthesizer->SoundOff();
    // Reverb may ring for a moment after the voices stop.
    std::ignore = Loudest(*reader, 44100);
    EXPECT_LT(Loudest(*reader, 4410), 1e-3f);
}

} // namespace
} // namespace Brindle
