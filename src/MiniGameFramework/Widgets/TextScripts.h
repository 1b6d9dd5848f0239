#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {

class Label;
struct LanguageNodeScriptableObject;

/// Counts the number in a label up or down.
class SmoothTextNumberChangerScript final : public Component {
public:
    explicit SmoothTextNumberChangerScript(Label& text) : _text(text) {}

    float SmoothValueUpdateTime = 0.5f;

    /// Both stop a running count.
    void SetValue(int value);
    void SmoothSetValue(int startValue, int finalValue);

private:
    Task<> Count(Lifetime counting, int startValue, int finalValue);

    Label& _text;
    Scope _counting{this};
};

/// Puts a language node's text into the label of its object, and then removes itself.
class LanguageNodeTextSetterScript final : public Component {
public:
    /// Throws for a node without a common representation.
    explicit LanguageNodeTextSetterScript(const LanguageNodeScriptableObject& node);

private:
    void Awake() override;

    std::string _text;
};

namespace FloatNumbersFormatUtils {
/// Rich text with the fraction in a size of its own. It needs at least one decimal place.
std::string FormatValueForUIText(float value, int decimalPlacesCount, int integerPartFontSize,
                                 int fractionPartFontSize);
} // namespace FloatNumbersFormatUtils

} // namespace Brindle
