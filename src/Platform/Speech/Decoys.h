#pragma once

#include <string>
#include <vector>

namespace Brindle {

/// Everyday words that between them cover the sounds of English. They compete with the expected
/// words, so that other speech finds something that fits it better.
std::vector<std::string> DecoyWords();

} // namespace Brindle
