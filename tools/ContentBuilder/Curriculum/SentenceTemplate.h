#pragma once

#include "Learning/Content/Representation.h"

#include <string_view>

namespace Brindle {

/// Reads a template as authors write it: "{word}" is a blank, "{a} " before it is its article, and square brackets
/// enclose what is repeated, as in "I see [{a} {word}, and ]{a} {word}". Throws `std::invalid_argument`.
TemplateParts ParseSentenceTemplate(std::string_view text);

} // namespace Brindle
