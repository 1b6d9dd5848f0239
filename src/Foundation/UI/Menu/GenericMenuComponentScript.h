#pragma once

#include "Foundation/UI/Menu/MenuTiles.h"

namespace Brindle {

class ParvelGenericScrollingGridScript;

/// A scrolling grid of tiles that reports a tap by the item's index.
class GenericMenuComponentScript final : public Component {
public:
    GenericMenuComponentScript(ParvelGenericScrollingGridScript& grid, GenericItemsConfigScriptableObject config);

    void SetData(const MenuItems& itemsData, int columnCount);

    Event<int> OnItemClicked;

private:
    ParvelGenericScrollingGridScript& _grid;
    std::shared_ptr<const GenericItemsConfigScriptableObject> _config;
};

/// Adds a menu that fills its parent on a canvas, with room for four tiles a row and free margins at both sides. It
/// stands before the night sky, unless it is given a backdrop.
GenericMenuComponentScript&
AddGenericMenu(SceneObject& parent, Sprite backdrop = {},
               GenericItemsConfigScriptableObject config = GenericItemsConfigScriptableObject::Standard());

} // namespace Brindle
