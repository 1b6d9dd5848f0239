#pragma once

#include "Foundation/UI/Menu/MenuItemData.h"
#include "Foundation/Utils/CustomKeyValuePair.h"

namespace Brindle {

/// The tile templates of a menu. Each makes an object with a UiRect and a GenericMenuItemScript.
struct GenericItemsConfigScriptableObject {
    std::vector<CustomKeyValuePair<ItemState, ObjectTemplate>> ItemPrefabs;
    ObjectTemplate DefaultPrefab;
    /// The size that the default template is drawn for.
    Vec2 DefaultSize{420, 420};

    /// The app's five tiles.
    static GenericItemsConfigScriptableObject Standard();

    const ObjectTemplate& GetPrefab(ItemState state) const;
};

} // namespace Brindle
