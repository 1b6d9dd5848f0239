#pragma once

#include "MiniGames/Cooking/Orders/OrderContent.h"

namespace Brindle {
class CookingData;
}

namespace Brindle::Cooking {

class CookingGameSessionOrderIngredients;

/// Makes a customer's order: the next fruit of the rotation, and, once the child has served four right drinks ever,
/// sometimes options to leave out.
class OrderGenerator final {
public:
    static constexpr int OrdersBeforeExclusions = 4;

    OrderGenerator(CookingGameSessionOrderIngredients& orderIngredients, const CookingContent& content,
                   CookingData& userData);

    OrderPtr Generate();

private:
    CookingGameSessionOrderIngredients& _orderIngredients;
    const CookingContent& _content;
    CookingData& _userData;
};

} // namespace Brindle::Cooking
