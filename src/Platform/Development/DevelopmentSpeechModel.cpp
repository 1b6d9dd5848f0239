/*
 * Assembles a speech model folder from symbolic links: the acoustic model and dictionary come from
 * the system's folder, the tuning from the caller. A static map keeps one temporary folder per
 * tuning path, so a later call with the same path gets the same folder back.
 */
#include "Platform/Development/DevelopmentSpeechModel.h"

#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Speech/ModelLayout.h"

#include <map>
#include <mutex>

namespace Brindle {
namespace {

struct DevelopmentModels {
    std::mutex Lock;
    std::map<std::filesystem::path, TemporaryFolder> ByTuning;
};

} // namespace

std::filesystem::path SourceSpeechTuning() {
    return BRINDLE_SPEECH_TUNING;
}

std::filesystem::path DevelopmentSpeechModel(const std::filesystem::path& tuning) {
    static DevelopmentModels models;
    const std::scoped_lock lock(models.Lock);
    // The absolute path is both the key and the link's target; a relative target would be resolved
    // from the folder that holds the link.
    const std::filesystem::path file = std::filesystem::absolute(tuning);
    if (const auto found = models.ByTuning.find(file); found != models.ByTuning.end()) {
        return found->second.Path();
    }
    const std::filesystem::path folder = models.ByTuning[file].Path();
    const std::filesystem::path system = SpeechModelLayout::SystemFolder();
    for (const std::string_view entry : {SpeechModelLayout::AcousticModelFolder, SpeechModelLayout::DictionaryFile}) {
        std::filesystem::create_symlink(system / entry, folder / entry);
    }
    std::filesystem::create_symlink(file, folder / SpeechModelLayout::TuningFile);
    return folder;
}

} // namespace Brindle
