/*
 * Encodes samples as 16-bit WAV bytes, checks them one by one and decodes them again. Damage is
 * made by cutting the file short, clearing header fields or inserting a foreign chunk.
 */
#include "Engine/Audio/Pcm.h"

#include <gmock/gmock.h>

namespace Brindle {
namespace {

using namespace ::testing;

TEST(Wav, SamplesAreClampedAndTruncatedTowardZero) {
    const std::vector<float> samples{0.5f, -0.5f, 2, -2};
    const auto file = EncodeWav(samples, 16000, 2);
    // The samples follow a header of 44 bytes, lowest byte first. 0.5 * 32767 = 16383.5 is cut to
    // 0x3FFF, and -2 is clamped to -1 and becomes -32767, or 0x8001.
    EXPECT_THAT(std::span(file).subspan(44), ElementsAre(0xFF, 0x3F, 0x01, 0xC0, 0xFF, 0x7F, 0x01, 0x80));

    const Pcm sound = DecodeWav(file).value();
    EXPECT_EQ(sound.Frequency, 16000);
    EXPECT_EQ(sound.Channels, 2);
    EXPECT_THAT(sound.Samples, Pointwise(FloatNear(1e-4f), std::vector{0.5f, -0.5f, 1.0f, -1.0f}));
}

TEST(Wav, OtherChunksAreSkippedAndDamageIsRefused) {
    auto file = EncodeWav(std::vector(4, 0.25f), 8000, 1);
    for (std::size_t size = 0; size < file.size(); ++size) {
        // A complete header is enough: a file cut within its samples still decodes.
        EXPECT_EQ(DecodeWav(std::span(file).first(size)).has_value(), size >= 44) << size;
    }
    // These bytes belong to the format, the channel count, the sample rate and the bits per
    // sample. Clearing byte 25 turns 8000 Hz, 0x1F40, into 64 Hz.
    for (const std::size_t field : {20, 22, 25, 34}) {
        auto damaged = file;
        damaged[field] = 0;
        EXPECT_FALSE(DecodeWav(damaged)) << field;
    }
    // The chunk has one byte of data, and a further byte pads it to an even length. A decoder that
    // forgot the padding would look for the samples one byte too early.
    file.insert(file.begin() + 36, {'L', 'I', 'S', 'T', 1, 0, 0, 0, 'x', 0});
    EXPECT_EQ(DecodeWav(file).value().FrameCount(), 4);
}

} // namespace
} // namespace Brindle
