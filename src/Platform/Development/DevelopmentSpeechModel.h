#pragma once

#include <filesystem>

namespace Brindle {

/// The tuning that the content ships with the speech model.
std::filesystem::path SourceSpeechTuning();

/// A model folder of the build machine's acoustic model and dictionary, with the given tuning, as the app unpacks it.
/// It lasts as long as the process.
std::filesystem::path DevelopmentSpeechModel(const std::filesystem::path& tuning = SourceSpeechTuning());

} // namespace Brindle
