#pragma once

#include "Engine/Core/Fields.h"

#include <string>
#include <vector>

namespace Brindle {

struct OnDeviceNativeResultsItem {
    std::string Word;
    float Confidence = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"word", &OnDeviceNativeResultsItem::Word},
                          Field{"conf", &OnDeviceNativeResultsItem::Confidence}};
    }
};

/// What the app reads of the recognizer's final result: the words heard, in spoken order.
struct OnDeviceNativeResults {
    std::vector<OnDeviceNativeResultsItem> Result;

    static constexpr auto Fields() { return std::tuple{Field{"result", &OnDeviceNativeResults::Result}}; }
};

} // namespace Brindle
