/*
 * Stores booleans in integer preferences and compares strings without regard to case.
 */
#include "Hub/Ui/PrefstoreX.h"

#include "Engine/Core/Log.h"
#include "Platform/Storage/Preferences.h"

#include <algorithm>
#include <cctype>

namespace Brindle::Hub {

// Turns an exception of the store into a logged error and a false result, so callers learn of a
// failed write only from the return value.
bool PrefstoreX::SetBool(Preferences& preferences, std::string_view name, bool value) {
    try {
        preferences.SetInt(name, value ? 1 : 0);
        return true;
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return false;
    }
}

bool PrefstoreX::GetBool(Preferences& preferences, std::string_view name) {
    // Only 1 counts as true; a stored 2, for instance, reads as false.
    return preferences.GetInt(name, 0) == 1;
}

bool PrefstoreX::GetBool(Preferences& preferences, std::string_view name, bool defaultValue) {
    // The default applies to a missing key only. With a default of true, a stored 0 or 2 still
    // gives false. Unlike `SetBool`, reading lets the store's exceptions through.
    return preferences.GetInt(name, defaultValue ? 1 : 0) == 1;
}

bool CompareValuesIgnoreCase::CompareValues(std::string_view value1, std::string_view value2) {
    // Strings of different lengths are unequal, and two empty ones are equal.
    return std::ranges::equal(value1, value2, [](char left, char right) {
        // The casts matter: `std::tolower` is undefined for negative values, which a plain `char`
        // above 127 may have.
        return std::tolower(static_cast<unsigned char>(left)) == std::tolower(static_cast<unsigned char>(right));
    });
}

} // namespace Brindle::Hub
