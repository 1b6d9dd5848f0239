/*
 * Checks when the speech model is unpacked into the data folder and which archives are refused.
 * Download events drive the first case through the running app, while the second calls the
 * unpacking directly with archives built by libzip.
 */
#include "MiniGameFramework/Speech/OnDevice/OnDeviceRecognitionUtils.h"
#include "MiniGameFramework/Speech/SpeechTest.h"

#include <zip.h>

namespace Brindle {
namespace {

class SpeechModelTest : public SpeechTest {
protected:
    std::filesystem::path Model() const { return DataPath() / "SpeechRecognitionModel"; }

    Bytes ArchiveOf(const std::vector<std::string>& names) const {
        // The same file is used for each archive, so it is truncated to drop the earlier entries.
        zip_t* archive = zip_open((DataPath() / "test.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& name : names) {
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "text", 4, 0), 0);
        }
        // libzip writes the entries on closing, so the file can be read only afterwards.
        zip_close(archive);
        return ToBytes(ReadFromDisk("test.zip"));
    }
};

TEST_F(SpeechModelTest, IsUnpackedOnceWhenItsLabelArrives) {
    WriteToDisk(Model() / "spm_hash", "abc");
    WriteToDisk(Model() / "stale", "from an interrupted unpacking");
    StartSpeech();
    Step();
    Surroundings.OnContentDownloaded.Invoke({"maze"});
    Advance(1);
    EXPECT_TRUE(exists(Model() / "stale"));

    // The event may carry several labels; one match is enough. The old folder is replaced as a
    // whole, including files that the new model lacks.
    Surroundings.OnContentDownloaded.Invoke({"maze", "speechrecognition"});
    Advance(1);
    EXPECT_FALSE(exists(Model() / "stale"));
    EXPECT_TRUE(exists(Model() / "en-us/means"));
    EXPECT_TRUE(exists(Model() / "recognizer.json")) << "the recognizer's tuning travels with the model";

    // A marker that a second unpacking would remove.
    WriteToDisk(Model() / "kept", "");
    Surroundings.OnContentDownloaded.Invoke({"speechrecognition"});
    Advance(1);
    EXPECT_TRUE(exists(Model() / "kept"));
}

TEST_F(SpeechModelTest, AnEscapingOrDamagedArchiveIsRefused) {
    const std::filesystem::path outside = DataPath() / "outside";
    Bytes corrupted = ArchiveOf({"inside"});
    // Changes one stored byte, so the entry no longer matches its checksum.
    corrupted.at(AsText(corrupted).find("text")) = 'n';

    for (const Bytes& archive : {ArchiveOf({"inside", "../outside"}), ArchiveOf({"a/../../outside"}),
                                 ArchiveOf({outside}), corrupted, ToBytes("no archive"), Bytes()}) {
        EXPECT_THROW(OnDeviceRecognitionUtils::UnpackSpeechRecognitionModel(Model(), archive, 1), std::runtime_error);
        EXPECT_FALSE(exists(outside));
        // A refused archive leaves no hash behind, so the folder does not pass for an installed
        // model.
        EXPECT_FALSE(OnDeviceRecognitionUtils::TryGetSpeechRecognitionModelDependencyHash(Model()));
    }
}

} // namespace
} // namespace Brindle
