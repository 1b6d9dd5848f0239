/*
 * Turns a level menu's messages on the event bus into analytics events. OnEnable ties three bus
 * events to a handler each, and the handler picks its parameters from the menu state that the
 * message carries. Nothing is kept between messages, so Construct only has to supply the analytics
 * before the first of them arrives.
 */
#include "MiniGameFramework/Session/MenuComponentAnalyticsScript.h"

#include "Engine/Core/EventBus.h"
#include "Foundation/UI/Menu/MiniGameMenuEvents.h"
#include "Services/Analytics/Analytics.h"

namespace Brindle {

using namespace MiniGameMenuEventNames;

void MenuComponentAnalyticsScript::OnEnable() {
    const auto listen = [this](std::string_view eventName, auto handler) {
        // The handler is copied into the closure, which is called after this function has
        // returned. A message with another payload is dropped.
        EventBus::Listen(eventName, WhileEnabled(), [this, handler](const BusMessage& message) {
            if (const auto* menu = message.Get<MiniGameMenuComponentEventArgs>()) {
                (this->*handler)(*menu);
            }
        });
    };
    listen(MenuVisibilityChangedEventName, &MenuComponentAnalyticsScript::OnVisibilityChanged);
    listen(MenuOnClickEventName, &MenuComponentAnalyticsScript::OnItemTapped);
    listen(MenuExitedEventName, &MenuComponentAnalyticsScript::OnExited);
}

void MenuComponentAnalyticsScript::OnVisibilityChanged(const MiniGameMenuComponentEventArgs& menu) {
    // The same event also tells of hiding, which is not reported.
    if (!menu.IsShown) {
        return;
    }
    const auto count = [&](ItemState state) {
        return static_cast<int>(std::ranges::count(menu.ItemData, state, &MenuItemData::ItemState));
    };
    const int locked = count(ItemState::Locked);
    const int placeholders = count(ItemState::Placeholder);
    // Whatever is neither locked nor a placeholder counts as active: 10 items with 3 locked and 2
    // placeholders give 5. A new state would be counted here too.
    const int active = static_cast<int>(menu.ItemData.size()) - locked - placeholders;
    _analytics->LogEventWithParam(MenuShownEventName, {{HostParamName, menu.CurrentHost},
                                                       {NumberOfActiveItemsParamName, active},
                                                       {NumberOfLockedItemsParamName, locked},
                                                       {NumberOfPlaceholdersParamName, placeholders},
                                                       {LayoutTypeParamName, menu.LayoutType}});
}

void MenuComponentAnalyticsScript::OnItemTapped(const MiniGameMenuComponentEventArgs& menu) {
    const MenuItemData& item = *menu.ItemData.at(menu.ClickedOn);
    // A placeholder is reported without an item name, unlike locked and active items.
    if (item.ItemState == ItemState::Placeholder) {
        _analytics->LogEventWithParam(MenuPlaceholderTappedEventName, {{HostParamName, menu.CurrentHost}});
        return;
    }
    _analytics->LogEventWithParam(item.ItemState == ItemState::Locked ? MenuLockedItemTappedEventName
                                                                      : MenuActiveItemTappedEventName,
                                  {{HostParamName, menu.CurrentHost}, {ItemNameParamName, item.Label}});
}

void MenuComponentAnalyticsScript::OnExited(const MiniGameMenuComponentEventArgs& menu) {
    // The bus event and the analytics event share this one name, so changing it changes both.
    _analytics->LogEventWithParam(MenuExitedEventName, {{HostParamName, menu.CurrentHost}});
}

} // namespace Brindle
