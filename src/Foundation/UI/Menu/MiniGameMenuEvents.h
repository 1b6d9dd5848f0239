/*
 * Holds the names under which menu events and their parameters are reported, and the one payload
 * that the start menu sends with its events. A listener picks an event by name and reads the
 * state, the tapped index and the items from the payload.
 */
#pragma once

#include "Foundation/UI/Menu/MenuItemData.h"

namespace Brindle {

namespace MiniGameMenuEventNames {
/// The menu emits these three, each with a MiniGameMenuComponentEventArgs.
inline constexpr char MenuVisibilityChangedEventName[] = "menu_visibility_changed";
inline constexpr char MenuOnClickEventName[] = "menu_on_item_tapped";
inline constexpr char MenuExitedEventName[] = "menu_exited";

inline constexpr char MenuShownEventName[] = "menu_shown";
inline constexpr char MenuActiveItemTappedEventName[] = "menu_active_item_tapped";
inline constexpr char MenuLockedItemTappedEventName[] = "menu_locked_item_tapped";
inline constexpr char MenuPlaceholderTappedEventName[] = "menu_placeholder_item_tapped";
inline constexpr char HostParamName[] = "host";
inline constexpr char NumberOfActiveItemsParamName[] = "active_items_num";
inline constexpr char NumberOfLockedItemsParamName[] = "locked_items_num";
inline constexpr char NumberOfPlaceholdersParamName[] = "placeholder_items_num";
inline constexpr char LayoutTypeParamName[] = "layout_type";
inline constexpr char ItemNameParamName[] = "host, item_name";
inline constexpr char MenuSettingsInitialized[] = "menu_settings_initialized";
} // namespace MiniGameMenuEventNames

struct MiniGameMenuComponentEventArgs {
    // No valid index is negative, so this can't be mistaken for a tap: the third item gives 2, a
    // change of visibility gives -1.
    static constexpr int NoItem = -1;

    /// After the change.
    bool IsShown = false;
    /// The game's id.
    std::string CurrentHost;
    /// An index into ItemData.
    int ClickedOn = NoItem;
    std::string LayoutType;
    // The list is the event's own, but its items are reached through pointers, so a rating set
    // later shows here too. It is empty in the exit event sent when the items could not be
    // provided.
    MenuItems ItemData;
};

} // namespace Brindle
