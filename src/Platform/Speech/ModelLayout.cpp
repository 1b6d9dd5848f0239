/*
 * Names the fixed folder of a model installed on the system.
 */
#include "Platform/Speech/ModelLayout.h"

namespace Brindle::SpeechModelLayout {

std::filesystem::path SystemFolder() {
    return "/usr/share/pocketsphinx/model/en-us";
}

} // namespace Brindle::SpeechModelLayout
