/*
 * Names the events and parameters that the analytics controller sends. The constants are inline,
 * so all source files that include them share one definition. The texts are what goes out with an
 * event: a constant can be renamed freely in code, but a changed text starts a new name in the
 * collected data.
 */
#pragma once

namespace Brindle::DressUp::DressUpAnalyticsEvents {

inline constexpr char RunStarted[] = "dressup_run_started";
inline constexpr char RunFinished[] = "dressup_run_finished";
inline constexpr char TutorialFinished[] = "dressup_tutorial_finished";
inline constexpr char HintButtonTapped[] = "dressup_hint_button_tapped";
inline constexpr char HintImageTapped[] = "dressup_hint_image_tapped";
inline constexpr char MenuButtonTapped[] = "dressup_menu_button_tapped";
inline constexpr char BackButtonTapped[] = "dressup_back_button_tapped";
inline constexpr char CoinsTapped[] = "dressup_coins_tapped";
inline constexpr char PolluTapped[] = "dressup_pollu_tapped";
inline constexpr char PurchaseSucceeded[] = "dressup_purchase_successful";
inline constexpr char PurchaseFailed[] = "dressup_purchase_failed";
inline constexpr char PurchaseCanceled[] = "dressup_purchase_canceled";
inline constexpr char ItemEquipped[] = "dressup_item_equipped";

// Parameter names, which several events may share: this one goes out both when a run starts and
// when a menu button is tapped.
inline constexpr char CoinsTotalParam[] = "coins_total";
inline constexpr char UxLoaderTimeParam[] = "ux_loader_time";
inline constexpr char RunTimeParam[] = "run_time";
inline constexpr char CoinsSpentParam[] = "coins_spent";
inline constexpr char ItemsPurchasedParam[] = "items_purchased";
inline constexpr char ItemsEquippedParam[] = "items_equipped";
inline constexpr char CategoryParam[] = "category";
inline constexpr char ItemNameParam[] = "item_name";
inline constexpr char ItemStateParam[] = "item_state";
inline constexpr char ColourParam[] = "colour";
inline constexpr char PriceParam[] = "price";

// A value rather than a name, meant for the category parameter.
inline constexpr char RootCategoryParameterValue[] = "root";

} // namespace Brindle::DressUp::DressUpAnalyticsEvents
