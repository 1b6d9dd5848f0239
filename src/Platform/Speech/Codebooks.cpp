/*
 * Loads the Gaussian parameters and phone names of a speech model from three binary files and
 * gives access to single mean and variance vectors. `Reader` walks through the bytes with bounds
 * checks and swaps words when the file's byte order differs from the machine's. The two parsers
 * check one file each, and `Codebooks::Read` then checks that the files fit together before it
 * raises small variances to a floor. The values stay in one flat array for the means and one for
 * the variances, and `Offset` turns a codebook, stream and density into a position in either.
 */
#include "Platform/Speech/Codebooks.h"

#include "Platform/Storage/Disk.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace Brindle {
namespace {

// Reverses the four bytes: 0x11223344 becomes 0x44332211.
constexpr std::uint32_t Swapped(std::uint32_t word) {
    return (word >> 24) | ((word >> 8) & 0xff00u) | ((word << 8) & 0xff0000u) | (word << 24);
}

// Reads little- or big-endian words, as the file's own marker says.
class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : _bytes(bytes) {}

    std::size_t Position() const { return _position; }
    std::size_t Left() const { return _bytes.size() - _position; }
    void SetSwapped(bool isSwapped) { _isSwapped = isSwapped; }

    std::uint32_t Word() {
        std::uint32_t word = 0;
        // Copied rather than read through a cast pointer, because headers and names of any length
        // leave the words unaligned.
        std::memcpy(&word, Take(sizeof word).data(), sizeof word);
        return _isSwapped ? Swapped(word) : word;
    }
    // Reads a size and rejects one above `most` before it is used to reserve memory or skip bytes.
    // The default limit of 2^28 also fits an `int`, so the cast keeps the value.
    int Count(std::string_view what, std::uint32_t most = 1u << 28) {
        const std::uint32_t value = Word();
        if (value > most) {
            throw std::runtime_error(fmt::format("an impossible {}: {}", what, value));
        }
        return static_cast<int>(value);
    }
    float Float() { return std::bit_cast<float>(Word()); }
    std::span<const std::byte> Take(std::size_t size) {
        // Compared with what is left rather than by adding to the position, which could overflow
        // for a huge size.
        if (size > Left()) {
            throw std::runtime_error("it is cut short");
        }
        const std::span<const std::byte> taken = _bytes.subspan(_position, size);
        _position += size;
        return taken;
    }
    std::string_view Text(std::size_t size) {
        const std::span<const std::byte> taken = Take(size);
        return {reinterpret_cast<const char*>(taken.data()), taken.size()};
    }

private:
    std::span<const std::byte> _bytes;
    std::size_t _position = 0;
    bool _isSwapped = false;
};

constexpr std::uint32_t ByteOrderMarker = 0x11223344;
constexpr float VarianceFloor = 1e-4f;

std::span<const std::byte> BytesOf(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = Disk::Read(file);
    if (!text) {
        throw std::runtime_error("The speech model lacks " + file.string());
    }
    return std::move(*text);
}

// Reads a file, parses it and puts the file's path before the message of a parsing error. The
// bytes live only until this returns, so `parse` must return data of its own, not views into them.
template <class Parse>
auto Parsed(const std::filesystem::path& file, Parse parse) {
    const std::string bytes = ReadFile(file);
    try {
        return parse(BytesOf(bytes));
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

} // namespace

// Checks the text header, settles the byte order, then reads the sizes and the values. The sizes
// must agree with the stated number of values and with the bytes that remain, so a damaged file
// fails before the values are reserved.
GaussianFile ParseGaussianFile(std::span<const std::byte> bytes) {
    Reader reader(bytes);
    if (reader.Left() < 3 || reader.Text(3) != "s3\n") {
        throw std::runtime_error("it is not a file of model parameters");
    }
    // Lines of "name value" up to the end of the header.
    const std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t headerEnd = rest.find("endhdr\n");
    if (headerEnd == std::string_view::npos) {
        throw std::runtime_error("its header has no end");
    }
    // Searched for only within the header, since the binary values after it could hold any bytes.
    const bool hasChecksum = rest.substr(0, headerEnd).find("chksum0 yes") != std::string_view::npos;
    // Skips to just after the 7 characters of "endhdr\n", less the 3 already read. With
    // `headerEnd` at 60 it takes 64 bytes and stops at 67.
    reader.Take(headerEnd + 7 - reader.Position());
    const std::uint32_t marker = reader.Word();
    if (marker != ByteOrderMarker && marker != Swapped(ByteOrderMarker)) {
        throw std::runtime_error("it has no byte order marker");
    }
    // Must come before the first count, which would otherwise be read with its bytes reversed.
    reader.SetSwapped(marker != ByteOrderMarker);

    GaussianFile file;
    file.Codebooks = reader.Count("number of codebooks", 1 << 16);
    const int streams = reader.Count("number of streams", 16);
    file.Densities = reader.Count("number of densities", 1 << 16);
    std::size_t perDensity = 0;
    for (int stream = 0; stream < streams; ++stream) {
        file.StreamLengths.push_back(reader.Count("stream length", 1 << 10));
        perDensity += static_cast<std::size_t>(file.StreamLengths.back());
    }
    const std::size_t count = static_cast<std::size_t>(reader.Count("number of values"));
    // For example, 40 codebooks of 128 densities with streams of 13, 13 and 13 need 40 * 128 * 39
    // = 199680 values. The cast makes the product a `size_t`, where an `int` could overflow.
    if (streams == 0 || count != static_cast<std::size_t>(file.Codebooks) * file.Densities * perDensity) {
        throw std::runtime_error("its number of values does not fit its sizes");
    }
    // A checksum announced by the header takes four more bytes after the values.
    if (reader.Left() != count * 4 + (hasChecksum ? 4 : 0)) {
        throw std::runtime_error("its length does not fit its sizes");
    }
    file.Values.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        file.Values.push_back(reader.Float());
    }
    return file;
}

std::vector<std::string> ParseBasePhones(std::span<const std::byte> bytes) {
    Reader reader(bytes);
    const std::string_view magic = reader.Text(4);
    if (magic != "BMDF" && magic != "FDMB") {
        throw std::runtime_error("it is not a binary model definition");
    }
    // The magic text doubles as the byte order marker, so it is read as characters before any
    // word.
    reader.SetSwapped(magic == "FDMB");
    reader.Word();
    reader.Take(static_cast<std::size_t>(reader.Count("description length")));
    const int phones = reader.Count("number of base phones", 1 << 12);
    // The other counts, up to the silence phone's number.
    for (int field = 0; field < 9; ++field) {
        reader.Word();
    }
    std::vector<std::string> names;
    for (int phone = 0; phone < phones; ++phone) {
        std::string name;
        // Each name ends with a null. If the bytes run out first, `Text` throws, so the loop
        // cannot run past the end.
        for (char letter; (letter = reader.Text(1).front()) != '\0';) {
            name.push_back(letter);
        }
        if (name.empty()) {
            throw std::runtime_error("a base phone has no name");
        }
        names.push_back(std::move(name));
    }
    return names;
}

Codebooks Codebooks::Read(const std::filesystem::path& acousticModelFolder) {
    GaussianFile means = Parsed(acousticModelFolder / "means", ParseGaussianFile);
    GaussianFile variances = Parsed(acousticModelFolder / "variances", ParseGaussianFile);
    std::vector<std::string> phones = Parsed(acousticModelFolder / "mdef", ParseBasePhones);
    // Equal shapes let one `Offset` serve both arrays.
    if (means.Codebooks != variances.Codebooks || means.Densities != variances.Densities ||
        means.StreamLengths != variances.StreamLengths) {
        throw std::runtime_error("The speech model's means and variances differ in size: " +
                                 acousticModelFolder.string());
    }
    // `CodebookOf` uses a phone's position as its codebook, which needs exactly one codebook for
    // each phone.
    if (means.Codebooks != static_cast<int>(phones.size())) {
        throw std::runtime_error("The speech model's codebooks are not one for each base phone: " +
                                 acousticModelFolder.string());
    }
    // As the library does: densities that training left unused have no variance.
    for (float& variance : variances.Values) {
        // `std::max` alone would not reliably replace a NaN, hence the test first. A variance of 0
        // or NaN becomes 0.0001, and 0.5 stays as it is.
        variance = std::isfinite(variance) ? std::max(variance, VarianceFloor) : VarianceFloor;
    }
    return {.Count = means.Codebooks,
            .Densities = means.Densities,
            .StreamLengths = std::move(means.StreamLengths),
            .Means = std::move(means.Values),
            .Variances = std::move(variances.Values),
            .Phones = std::move(phones)};
}

// Counts the values of earlier codebooks, then of earlier streams in this codebook, then of
// earlier densities in this stream. With streams of 2 and 3 values and 4 densities, codebook 1,
// stream 1, density 2 starts at 1 * 4 * 5 + 2 * 4 + 2 * 3 = 34. The indices are not checked, so
// callers must keep them in range.
std::size_t Codebooks::Offset(int codebook, int stream, int density) const {
    std::size_t perDensity = 0;
    std::size_t before = 0;
    for (int index = 0; index < Streams(); ++index) {
        const auto length = static_cast<std::size_t>(StreamLengths[index]);
        before += index < stream ? length * Densities : 0;
        perDensity += length;
    }
    return static_cast<std::size_t>(codebook) * Densities * perDensity + before +
           static_cast<std::size_t>(density) * StreamLengths[stream];
}

// Returns a view into `Means`, valid only while that vector is alive and unchanged.
std::span<const float> Codebooks::Mean(int codebook, int stream, int density) const {
    return std::span(Means).subspan(Offset(codebook, stream, density), StreamLengths[stream]);
}

std::span<const float> Codebooks::Variance(int codebook, int stream, int density) const {
    return std::span(Variances).subspan(Offset(codebook, stream, density), StreamLengths[stream]);
}

int Codebooks::CodebookOf(std::string_view phone) const {
    // The match is exact, including case, and searches the names one by one.
    const auto found = std::ranges::find(Phones, phone);
    return found == Phones.end() ? -1 : static_cast<int>(found - Phones.begin());
}

} // namespace Brindle
