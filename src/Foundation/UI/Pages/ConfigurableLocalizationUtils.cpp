/*
 * Hides a label that has no text, and otherwise fills it by key or with the text itself.
 */
#include "Foundation/UI/Pages/ConfigurableLocalizationUtils.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Label.h"

namespace Brindle {

void ConfigurableLocalizationUtils::SetupLocalization(Label& label, std::string_view text, Localizer localizer) {
    label.Object().SetActive(!text.empty());
    if (localizer == Localizer::Present && text.starts_with(LocalizationPrefix)) {
        // The whole text is the key, prefix included.
        label.SetTextKey(text);
    } else {
        label.SetText(text);
    }
}

} // namespace Brindle
