#pragma once

#include "Frame/ContentBuild.h"

#include <span>

namespace Brindle {

/// Adds the bundle "speechrecognition": an archive of the acoustic model and the dictionary.
void AddSpeechModel(ContentBuild& build);

/// Fails the build, blaming the source `origin`, unless the recognizer can listen for each of the words.
void RequireRecognizable(std::span<const std::string> words, const std::string& origin);

} // namespace Brindle
