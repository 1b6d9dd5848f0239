/*
 * Ties the fruit menu to the main-ingredient group and looks up each fruit's picture by id.
 */
#include "MiniGames/Cooking/Scene/CookingMenuItemDataProvider.h"

#include "Engine/Assets/Assets.h"
#include "MiniGames/Cooking/Learning/CookingLearningDataGroups.h"

namespace Brindle::Cooking {

std::string CookingMenuItemDataProvider::ItemGroupId() const {
    return CookingLearningDataGroups::CookingMainIngredients;
}

Sprite CookingMenuItemDataProvider::GetPreviewSprite(const std::string& id) const {
    // An id of "mango" gives "cooking/fruits/mango_whole"; without that asset the sprite is empty.
    const std::string path = "cooking/fruits/" + id + "_whole";
    return Assets::HasSprite(path) ? Assets::GetSprite(path) : Sprite();
}

} // namespace Brindle::Cooking
