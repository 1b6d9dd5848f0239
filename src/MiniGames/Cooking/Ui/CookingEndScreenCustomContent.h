/*
 * Declares the card's component, which sits on the button's own object and only borrows the button
 * and the label.
 */
#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {
class Button;
class Label;
} // namespace Brindle

namespace Brindle::Cooking {

/// The end screen's cooking block: the drinks served.
class CookingEndScreenCustomContent final : public Component {
public:
    CookingEndScreenCustomContent(Button& button, Label& successfulOrderCount)
        : _button(button), _successfulOrderCount(successfulOrderCount) {}

    void Setup(int successfulOrderCount, std::string cookingCustomFieldTypeParam);
    void LogTapOnCustomField() const;

private:
    void Start() override;

    Button& _button;
    Label& _successfulOrderCount;
    // Empty until Setup runs; LogTapOnCustomField sends it as the event's only parameter.
    std::string _eventParamName;
};

// Setup is left to the caller, since the count is not known while the card is built.
CookingEndScreenCustomContent& AddCookingEndScreenCustomContent(SceneObject& parent);

} // namespace Brindle::Cooking
