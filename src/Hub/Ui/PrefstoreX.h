#pragma once

#include <string>
#include <string_view>

namespace Brindle {
class Preferences;
}

namespace Brindle::Hub {

/// Booleans kept as the integers 1 and 0 of the preferences.
namespace PrefstoreX {
/// False when the store fails.
bool SetBool(Preferences& preferences, std::string_view name, bool value);
/// A missing key is false.
bool GetBool(Preferences& preferences, std::string_view name);
bool GetBool(Preferences& preferences, std::string_view name, bool defaultValue);
} // namespace PrefstoreX

namespace CompareValuesIgnoreCase {
/// Equal but for the case of ASCII letters.
bool CompareValues(std::string_view value1, std::string_view value2);
} // namespace CompareValuesIgnoreCase

} // namespace Brindle::Hub
