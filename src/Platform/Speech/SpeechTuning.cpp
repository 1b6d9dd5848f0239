/*
 * Loads the tuning from its JSON file and checks the rules that span several fields, turning each
 * failure into an error that names the file.
 */
#include "Platform/Speech/SpeechTuning.h"

#include "Engine/Core/Json.h"
#include "Platform/Storage/Disk.h"

#include <algorithm>

namespace Brindle {

SpeechTuning SpeechTuning::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = Disk::Read(file);
    if (!text) {
        throw std::runtime_error("The speech model lacks " + file.string());
    }
    try {
        auto tuning = ParseJson(*text).get<SpeechTuning>();
        if (tuning.Warps.empty() || tuning.ConfidenceScale <= 0) {
            throw std::runtime_error("it needs a warp and a positive confidence scale");
        }
        const HeardPhoneOdds& odds = tuning.HeardPhones;
        // Rows match Phones by position: with 40 phones, Added and each row of Changed need 40
        // costs. An empty table passes.
        const auto listsEach = [&](const auto& row) { return row.second.size() == odds.Phones.size(); };
        if (odds.Added.size() != odds.Phones.size() || !std::ranges::all_of(odds.Changed, listsEach)) {
            throw std::runtime_error("HeardPhones needs a cost for each of its phones");
        }
        return tuning;
    } catch (const std::exception& failure) {
        // Parse errors and the checks above both end here, so their messages need not name the
        // file.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

} // namespace Brindle
