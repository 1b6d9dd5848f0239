#pragma once

#include "Foundation/Utils/Decimal.h"
#include "Foundation/Utils/UpdatingValue.h"

namespace Brindle::Cooking {

/// The counters of the current session, which the HUD shows.
struct GameplayDataKeeper {
    UpdatingValue<int> SuccessfulOrderCount;
    UpdatingValue<Decimal> MoneyAmount;
    UpdatingValue<Decimal> TipAmount;

    void Reset() {
        SuccessfulOrderCount.SetValue(0);
        MoneyAmount.SetValue({});
        TipAmount.SetValue({});
    }
};

} // namespace Brindle::Cooking
