/*
 * Checks how assets are looked up, shared between their users and refused when their files are
 * missing or damaged. The tests read the built asset folder, or point the asset system at a
 * temporary folder that holds copies they then spoil. Getters log an error and give an empty
 * value, while opening or reading a bundle directly throws, and both ways are checked. The helpers
 * below patch raw zip and PNG bytes so that a header lies while the rest of the file stays well
 * formed.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Bundle.h"
#include "Engine/Assets/BundleIndex.h"
#include "Engine/Core/Json.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Support/EngineTest.h"
#include "Support/LargestAllocation.h"

#include <fstream>
#include <thread>

namespace Brindle {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using AssetsTest = EngineTest;

TEST_F(AssetsTest, WhatIsMissingLogsItsPathAndGivesAnEmptyValue) {
    EXPECT_FALSE(Assets::HasSprite("ui/nothing"));
    EXPECT_FALSE(Assets::HasFile("nowhere/nothing.txt"));
    // Asking whether something exists is no error, so nothing may be logged up to here.
    EXPECT_TRUE(LogLines.empty());

    EXPECT_FALSE(Assets::GetSprite("ui/nothing"));
    EXPECT_EQ(Assets::GetText("nowhere/nothing.txt"), "");
    // This file exists but holds no JSON, which has to end like a missing one: a null value and a
    // logged path.
    EXPECT_TRUE(Assets::GetJson("fonts/bold.ttf").is_null());
    for (const char* path : {"ui/nothing", "nowhere/nothing.txt", "fonts/bold.ttf"}) {
        EXPECT_TRUE(HasLogged(LogLevel::Error, path)) << path;
    }
    EXPECT_THROW(Assets::OpenBundle("nowhere"), BundleError);
}

TEST_F(AssetsTest, APageLivesExactlyAsLongAsItsSprites) {
    Sprite coin = Assets::GetSprite("ui/coin");
    EXPECT_EQ(coin, Assets::GetSprite("ui/coin"));
    EXPECT_NE(coin, Assets::GetSprite("ui/panel"));
    EXPECT_EQ(coin.Source(), Assets::GetSprite("ui/panel").Source());
    // The sprite is a temporary that dies at the end of this statement. Its page must go with it,
    // so nothing else may hold on to the page.
    const std::weak_ptr<const PictureSource> unused = Assets::GetSprite("ui/sky/night").Source();
    EXPECT_TRUE(unused.expired());

    const std::weak_ptr<const Bundle> bundle = Assets::OpenBundle("ui");
    Assets::UnloadBundle("ui");
    EXPECT_TRUE(bundle.expired());
    // The bundle is gone by now, so the page must be able to decode without it.
    EXPECT_FALSE(coin.Source()->Decode(PictureTier::Quarter).IsEmpty());
}

TEST_F(AssetsTest, ManyThreadsMayReadOneBundle) {
    const std::shared_ptr<const Bundle> fonts = Assets::OpenBundle("fonts");
    std::vector<std::jthread> readers;
    for (const char* name : {"regular.ttf", "bold.ttf", "regular.ttf", "bold.ttf"}) {
        // The expected bytes are read here on the main thread, while the readers started earlier
        // may already be at work. Each thread holds its own share of the bundle, and the threads
        // join when the vector goes out of scope.
        readers.emplace_back([fonts, name, expected = fonts->Read(name).value()] {
            for (int round = 0; round < 10; ++round) {
                EXPECT_TRUE(fonts->Read(name) == expected);
            }
        });
    }
}

TEST_F(AssetsTest, DamageGivesAnErrorThatNamesTheFile) {
    const TemporaryFolder folder;
    // Kept before the folder is changed, since the intact files are copied from here later.
    const std::filesystem::path built = Assets::Folder();
    const std::filesystem::path zip = folder.Path() / "fonts.zip";
    Assets::SetFolder(folder.Path());
    EXPECT_TRUE(Assets::Index().Bundles.empty());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "index.json"));

    // Only the index arrives, so it names a bundle whose zip is not there. The folder is set again
    // because the index was already read while it was missing.
    copy(built / BundleIndex::FileName, folder.Path());
    Assets::SetFolder(folder.Path());
    const auto namesTheFile = ThrowsMessage<BundleError>(HasSubstr(zip.string()));
    EXPECT_THAT([] { Assets::OpenBundle("fonts"); }, namesTheFile);

    copy(built / "fonts.zip", zip);
    // Opening for reading and writing keeps the contents, so seven bytes change in place and the
    // size stays the same. The temporary stream closes at the end of the statement, before the
    // bundle is opened.
    std::fstream(zip).seekp(1000).write("scratch", 7);
    EXPECT_THAT([] { Assets::OpenBundle("fonts")->Read("regular.ttf"); }, namesTheFile);
    EXPECT_TRUE(Assets::GetBytes("fonts/regular.ttf").empty());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "regular.ttf is damaged"));
    // The damage is confined to one entry, so its neighbour in the same zip still reads.
    EXPECT_FALSE(Assets::GetBytes("fonts/bold.ttf").empty());

    Assets::UnloadBundle("fonts");
    // A zip keeps its central directory at the end, so half a file has lost it and already fails
    // to open. The bundle is unloaded first so that the next call has to open the file anew.
    resize_file(zip, file_size(zip) / 2);
    EXPECT_THAT([] { Assets::OpenBundle("fonts"); }, namesTheFile);
}

Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Writes the highest byte first, as PNG stores its numbers: 16384 becomes 00 00 40 00. The four
// bytes from `at` must already exist.
void PutBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int index = 0; index < 4; ++index) {
        bytes[at + index] = static_cast<std::uint8_t>(value >> (24 - 8 * index));
    }
}

// The CRC-32 that PNG chunks carry, worked out bit by bit.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The mask 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so
            // the polynomial is mixed in for set bits without a branch.
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

// A header is only a claim: what it asks for must fit the file before any memory is taken for it.
TEST_F(AssetsTest, AHeaderThatClaimsFarMoreThanItsFileFailsWithoutAskingForIt) {
    constexpr std::size_t Claim = (std::size_t{1} << 30) - 1;
    const TemporaryFolder folder;
    copy(Assets::Folder() / BundleIndex::FileName, folder.Path());
    Bytes zip = ReadFile(Assets::Folder() / "fonts.zip");
    // The central directory's entry, where the uncompressed size lies 24 bytes in and the name 46.
    const std::string_view text = AsText(zip);
    std::size_t entry = 0;
    // Walks from one entry signature to the next until the name matches. The search begins one
    // byte past the last hit, or it would find the same entry for ever.
    while ((entry = text.find("PK\x01\x02", entry + 1)) != std::string_view::npos &&
           text.substr(entry + 46, 11) != "regular.ttf") {
    }
    ASSERT_NE(entry, std::string_view::npos);
    for (int index = 0; index < 4; ++index) {
        // Zip numbers have their lowest byte first, so the claim 0x3FFFFFFF is written as FF FF FF
        // 3F.
        zip[entry + 24 + index] = static_cast<std::uint8_t>(Claim >> (8 * index));
    }
    std::ofstream(folder.Path() / "fonts.zip", std::ios::binary)
        .write(reinterpret_cast<const char*>(zip.data()), std::ssize(zip));
    Assets::SetFolder(folder.Path());

    Picture small(8, 8);
    Bytes png = small.ToPng();
    // Width and height lie at bytes 16 and 20. At four bytes a pixel, 16384 by 16384 asks for 2^30
    // bytes.
    PutBigEndian(png, 16, 16384);
    PutBigEndian(png, 20, 16384);
    // The checksum covers the chunk's type and its 13 bytes of data, 17 bytes from offset 12. It
    // has to match again, or the picture could be refused for a bad checksum before its size is
    // looked at.
    PutBigEndian(png, 29, Crc32(std::span(png).subspan(12, 17)));

    const LargestAllocation largest;
    EXPECT_THAT([] { Assets::OpenBundle("fonts")->Read("regular.ttf"); },
                ThrowsMessage<BundleError>(HasSubstr("regular.ttf is damaged")));
    EXPECT_FALSE(Assets::OpenBundle("fonts")->Read("bold.ttf")->empty());
    EXPECT_THAT([&] { Picture::FromPng(png); }, ThrowsMessage<std::runtime_error>(HasSubstr("bad PNG picture")));
    // Without the check of the claim, the bundle asked for a gigabyte and the picture for one more.
    if (LargestAllocation::IsWatching()) {
        EXPECT_LE(largest.Bytes(), zip.size());
    }
}

TEST(PictureTest, SurvivesPngWithEveryAlphaAndRejectsADamagedFile) {
    Picture picture(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int red = 0; red < 256; ++red) {
            // Red is held at or below alpha, as in premultiplied colour. Each row is one alpha and
            // runs through every red it allows: at alpha 100, the pixels from 100 to 255 all have
            // red 100.
            picture.At(red, alpha)[0] = static_cast<std::uint8_t>(std::min(red, alpha));
            picture.At(red, alpha)[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    const Bytes file = picture.ToPng();
    EXPECT_TRUE(Picture::FromPng(file) == picture);
    EXPECT_THROW(Picture::FromPng(std::span(file).first(file.size() / 2)), std::runtime_error);
    EXPECT_THROW(Picture::FromPng({}), std::runtime_error);
}

} // namespace
} // namespace Brindle
