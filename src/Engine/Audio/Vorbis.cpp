/*
 * Handles Ogg Vorbis files held in memory in two ways: ProbeVorbis picks the format out of the raw
 * page bytes, and VorbisReader decodes samples with libvorbisfile. The decoder reaches the shared
 * bytes through callbacks that move a cursor in the reader. If the decoder cannot open the file,
 * the reader still exists, but Read returns 0 and Seek does nothing.
 */
#include "Engine/Audio/Vorbis.h"

#include "Engine/Audio/FileBytes.h"

#include <algorithm>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Brindle {
namespace {

// An Ogg page header has 27 fixed bytes, then a table with one byte per segment. The first page
// holds one segment, so the 30-byte identification packet starts at 28 and the page ends at 58.
constexpr std::size_t PageHeaderSize = 27;
constexpr std::size_t GranuleOffset = 6;
constexpr std::size_t IdentificationOffset = PageHeaderSize + 1;
constexpr std::size_t FirstPageSize = IdentificationOffset + 30;
constexpr std::uint64_t LongestSeconds = 3600;

/// Whether a page starts at `offset` and ends with the file. Compressed data may spell a page's tag by chance.
bool IsLastPage(std::span<const std::uint8_t> file, std::size_t offset) {
    if (!HasTag(file, offset, "OggS")) {
        return false;
    }
    const std::size_t table = offset + PageHeaderSize;
    // The last fixed header byte counts the segments. The caller must pass an offset at least 27
    // bytes before the end for this read to be in range; the table may still run past the end, so
    // the loop checks for that.
    const std::size_t segments = file[table - 1];
    std::size_t end = table + segments;
    for (std::size_t index = table; index < std::min(table + segments, file.size()); ++index) {
        end += file[index];
    }
    return end == file.size();
}

class VorbisReader final : public ISampleReader {
public:
    explicit VorbisReader(std::shared_ptr<const std::vector<std::uint8_t>> file) : _file(std::move(file)) {
        const ov_callbacks callbacks{&ReadBytes, &SeekBytes, nullptr, &TellBytes};
        _isOpen = ov_open_callbacks(this, &_decoder, nullptr, 0, callbacks) == 0;
    }
    // The decoder holds a pointer to this object for its callbacks, so a copy would read through
    // the wrong reader.
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader() override {
        if (_isOpen) {
            ov_clear(&_decoder);
        }
    }

    std::size_t Read(std::span<float> samples) override {
        // Chained streams could change the channel count part of the way through.
        if (!_isOpen || ov_streams(&_decoder) != 1) {
            return 0;
        }
        const int channels = ov_info(&_decoder, -1)->channels;
        float** planes = nullptr;
        long frames = OV_HOLE;
        // A hole is a gap in damaged data. The stream goes on after it, and each read moves past one.
        while (frames == OV_HOLE) {
            frames = ov_read_float(&_decoder, &planes, static_cast<int>(samples.size()) / channels, nullptr);
        }
        std::size_t count = 0;
        // At the end of the stream or on an error `frames` is zero or negative, so nothing is
        // copied and the result is 0. Otherwise the separate channels are interleaved: left 0,
        // right 0, left 1, right 1.
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                samples[count++] = planes[channel][frame];
            }
        }
        return count;
    }

    void Seek(int frame) override {
        if (_isOpen) {
            // A frame past the end becomes the end itself, from where the next Read gives 0.
            ov_pcm_seek(&_decoder, std::min<ogg_int64_t>(frame, ov_pcm_total(&_decoder, -1)));
        }
    }

private:
    static std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* self) {
        auto& reader = *static_cast<VorbisReader*>(self);
        // Like fread, this counts whole items: with 10 bytes left and a size of 4 it delivers 2.
        // The subtraction cannot wrap, because `_offset` never passes the file size.
        count = std::min(count, (reader._file->size() - reader._offset) / size);
        std::memcpy(target, reader._file->data() + reader._offset, count * size);
        reader._offset += count * size;
        return count;
    }

    static int SeekBytes(void* self, ogg_int64_t offset, int origin) {
        auto& reader = *static_cast<VorbisReader*>(self);
        const auto size = static_cast<ogg_int64_t>(reader._file->size());
        offset += origin == SEEK_END ? size : origin == SEEK_CUR ? static_cast<ogg_int64_t>(reader._offset) : 0;
        // The end itself is a valid position, since the decoder seeks there to learn the file's
        // length.
        if (offset < 0 || offset > size) {
            return -1;
        }
        reader._offset = static_cast<std::size_t>(offset);
        return 0;
    }

    static long TellBytes(void* self) { return static_cast<long>(static_cast<VorbisReader*>(self)->_offset); }

    std::shared_ptr<const std::vector<std::uint8_t>> _file;
    std::size_t _offset = 0;
    OggVorbis_File _decoder{};
    bool _isOpen = false;
};

} // namespace

std::optional<SoundFormat> ProbeVorbis(std::span<const std::uint8_t> file) {
    if (file.size() < FirstPageSize || !HasTag(file, 0, "OggS") || !HasTag(file, IdentificationOffset, "\1vorbis")) {
        return std::nullopt;
    }
    // The 7-byte tag and a 4-byte version come before the channel count, and the rate follows it.
    const int channels = file[IdentificationOffset + 11];
    const std::uint64_t frequency = ReadLittleEndian(file, IdentificationOffset + 12, 4);
    if (channels < 1 || channels > 2 || frequency < 1000 || frequency > 192000) {
        return std::nullopt;
    }
    // Searches backwards from the last place a page header fits. Offset 0 is left out, as the
    // first page holds only the identification header.
    for (std::size_t offset = file.size() - PageHeaderSize; offset > 0; --offset) {
        if (IsLastPage(file, offset)) {
            const std::uint64_t frames = ReadLittleEndian(file, offset + GranuleOffset, 8);
            // The last page's granule position is the stream's length in frames. The limit also
            // keeps it within an int: 192000 * 3600 is 691,200,000. A position of -1, which marks
            // a page where no packet ends, reads as a huge number and is refused here.
            if (frames > frequency * LongestSeconds) {
                return std::nullopt;
            }
            return SoundFormat{static_cast<int>(frequency), channels, static_cast<int>(frames)};
        }
    }
    return std::nullopt;
}

std::unique_ptr<ISampleReader> OpenVorbis(std::shared_ptr<const std::vector<std::uint8_t>> file) {
    return std::make_unique<VorbisReader>(std::move(file));
}

} // namespace Brindle
