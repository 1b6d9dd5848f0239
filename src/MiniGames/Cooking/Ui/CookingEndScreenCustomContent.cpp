/*
 * Builds the end screen's card with a cup and a count, and turns a tap on it into an analytics
 * event. The builder makes the button and the label and hands both to the component. Setup fills
 * the label and stores the event's parameter, while Start hooks up the tap. Setup has to run
 * before the first tap, because the event carries whatever parameter is stored at that moment.
 */
#include "MiniGames/Cooking/Ui/CookingEndScreenCustomContent.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/SharedEvents.h"

namespace Brindle::Cooking {

void CookingEndScreenCustomContent::Setup(int successfulOrderCount, std::string cookingCustomFieldTypeParam) {
    _successfulOrderCount.SetText(std::to_string(successfulOrderCount));
    _eventParamName = std::move(cookingCustomFieldTypeParam);
}

void CookingEndScreenCustomContent::Start() {
    _button.OnClick.Add(this, &CookingEndScreenCustomContent::LogTapOnCustomField);
}

void CookingEndScreenCustomContent::LogTapOnCustomField() const {
    EventBus::EmitGroup(CommonAnalyticsEvents::OnEndgameCustomField, {_eventParamName});
}

CookingEndScreenCustomContent& AddCookingEndScreenCustomContent(SceneObject& parent) {
    auto& button = Ui::AddImageButton(parent, "DrinksPanel", Place::Center({720, 280}), "ui/card");
    Ui::AddImage(button, "Cup", Place::Left({60, 0}, {180, 240}), "cooking/bar/cup");
    auto& count = Ui::AddTitle(button, "Drinks", Place::Right({60, 0}, {380, 200}), {}, Palette::Night);
    return button.Object().AddComponent<CookingEndScreenCustomContent>(button, count);
}

} // namespace Brindle::Cooking
