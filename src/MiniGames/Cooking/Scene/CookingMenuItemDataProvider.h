#pragma once

#include "Data/Menus/MiniGameMenuProviders.h"

namespace Brindle::Cooking {

/// The fruit menu: every main ingredient, with its picture.
class CookingMenuItemDataProvider final : public BaseMiniGameMenuItemDataProvider {
protected:
    std::string ItemGroupId() const override;
    Sprite GetPreviewSprite(const std::string& id) const override;
};

} // namespace Brindle::Cooking
