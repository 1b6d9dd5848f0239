#pragma once

#include <filesystem>
#include <string_view>

/// What a speech model folder holds.
namespace Brindle::SpeechModelLayout {

inline constexpr std::string_view AcousticModelFolder = "en-us";
inline constexpr std::string_view DictionaryFile = "cmudict-en-us.dict";
inline constexpr std::string_view TuningFile = "recognizer.json";

/// The build machine's model, which the content builder packs. Only tools and tests read it in place.
std::filesystem::path SystemFolder();

} // namespace Brindle::SpeechModelLayout
