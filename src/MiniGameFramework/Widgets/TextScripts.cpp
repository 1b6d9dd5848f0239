/*
 * Fills labels with text: a number that counts to its final value over several frames, a language
 * node's words set once on waking, and a decimal number split into two font sizes. A count runs as
 * a coroutine bound to a scope, which SetValue resets before it writes.
 */
#include "MiniGameFramework/Widgets/TextScripts.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Label.h"
#include "Learning/Content/LearningAssets.h"

#include <fmt/format.h>

namespace Brindle {

void SmoothTextNumberChangerScript::SetValue(int value) {
    // Ending the count comes first, or its next frame would overwrite this value.
    _counting.Reset();
    _text.SetText(std::to_string(value));
}

void SmoothTextNumberChangerScript::SmoothSetValue(int startValue, int finalValue) {
    // The final value is written first, so an object that is inactive and does not count still
    // shows the right number.
    SetValue(finalValue);
    if (Object().IsActiveInHierarchy()) {
        Count(_counting, startValue, finalValue);
    }
}

Task<> SmoothTextNumberChangerScript::Count(Lifetime, int startValue, int finalValue) {
    for (float elapsed = 0; elapsed < SmoothValueUpdateTime; elapsed += Time::DeltaTime()) {
        // Counting from 10 to 20 over 0.5 seconds shows 15 after 0.25 seconds.
        const float value =
            std::lerp(static_cast<float>(startValue), static_cast<float>(finalValue), elapsed / SmoothValueUpdateTime);
        _text.SetText(std::to_string(std::lrint(value)));
        co_await NextFrame();
    }
    // The loop ends without drawing the full duration, so the exact end value is set here.
    _text.SetText(std::to_string(finalValue));
}

LanguageNodeTextSetterScript::LanguageNodeTextSetterScript(const LanguageNodeScriptableObject& node)
    : _text(node.ToEntity()->RepresentationTextFormat()) {}

void LanguageNodeTextSetterScript::Awake() {
    Object().GetOrAddComponent<Label>().SetText(_text);
    Destroy();
}

std::string FloatNumbersFormatUtils::FormatValueForUIText(float value, int decimalPlacesCount, int integerPartFontSize,
                                                          int fractionPartFontSize) {
    const std::string digits = fmt::format("{:.{}f}", value, decimalPlacesCount);
    // Without a point, find gives npos, which substr would reject as a start; the minimum makes it
    // the length and leaves the fraction empty. 3.14159 with two places splits into "3" and ".14".
    const size_t point = std::min(digits.find('.'), digits.size());
    return fmt::format("<size={}>{}</size><size={}>{}</size>", integerPartFontSize, digits.substr(0, point),
                       fractionPartFontSize, digits.substr(point));
}

} // namespace Brindle
