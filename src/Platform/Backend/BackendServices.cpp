/*
 * Reads remote texts leniently: blanks around them are trimmed, and booleans ignore case, so " On
 * " is true.
 */
#include "Platform/Backend/BackendServices.h"

#include "Engine/Core/Text.h"

namespace Brindle {

bool RemoteValue::AsBoolean() const {
    const std::string word = ToLower(Trim(Text));
    return word == "true" || word == "1" || word == "yes" || word == "on";
}

std::int64_t RemoteValue::AsInteger() const {
    return ParseNumber<std::int64_t>(Trim(Text)).value_or(0);
}

} // namespace Brindle
