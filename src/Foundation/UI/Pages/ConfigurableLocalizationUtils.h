#pragma once

#include <string_view>

namespace Brindle {
class Label;
}

namespace Brindle::ConfigurableLocalizationUtils {

inline constexpr std::string_view LocalizationPrefix = "Localization/";

enum class Localizer { Present, Absent };

/// Hides the label for an empty text. With a localizer, a text that begins with the prefix is a key of the text table.
void SetupLocalization(Label& label, std::string_view text, Localizer localizer = Localizer::Present);

} // namespace Brindle::ConfigurableLocalizationUtils
