#pragma once

#include "MiniGames/Cooking/Orders/OrderContent.h"

namespace Brindle::Cooking {

/// The identifiers of the cooking game's learning data groups.
namespace CookingLearningDataGroups {
inline constexpr char CookingMainIngredients[] = "CookingMainIngredients";
inline constexpr char CookingOrderTypes[] = "CookingOrderTypes";
inline constexpr char CookingOrderTypeIngredients[] = "CookingOrderTypeIngredients";
inline constexpr char Requests[] = "Requests";
inline constexpr char RequestsNegative[] = "RequestsNegative";
inline constexpr char PositiveFeedback[] = "PositiveFeedback";
inline constexpr char NegativeFeedback[] = "NegativeFeedback";
inline constexpr char StationButtons[] = "StationButtons";
} // namespace CookingLearningDataGroups

/// Every word the child hears is heard and read: one successful impression each.
void RegisterOrderImpression(const OrderData& order);
void RegisterFeedbackImpression(const OrderData& order, bool isPositive);

} // namespace Brindle::Cooking
