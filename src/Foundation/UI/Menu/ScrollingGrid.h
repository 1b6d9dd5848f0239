#pragma once

#include "Engine/Ui/Controls/Button.h"
#include "Foundation/UI/Menu/MenuTiles.h"
#include "Foundation/Utils/ObjectPool.h"

namespace Brindle {

class GenericMenuItemScript;
class GridLayout;

/// Tiles that are not on show, by state. They wait inactive under an object called "Pool".
class GenericMenuItemPool final : public ObjectPool<ItemState, Handle<SceneObject>> {
public:
    explicit GenericMenuItemPool(Scene& scene);

    /// A tile moved under the parent and activated, or null.
    SceneObject* Take(ItemState state, SceneObject& parent);
    void Put(const ItemState& state, Handle<SceneObject> tile) override;
    /// Destroys the tiles and their root.
    void Clear() override;

private:
    Handle<SceneObject> _poolRoot;
};

/// One cell of the grid: a button that holds the tile for its item's state.
class GenericMenuItemStateScript final : public Button {
public:
    /// A null `config` means the one given before. Without a pool, a tile of another state is destroyed.
    void SetData(std::shared_ptr<MenuItemData> item, GenericMenuItemPool* pool,
                 std::shared_ptr<const GenericItemsConfigScriptableObject> config);

private:
    void ReleaseTile(GenericMenuItemPool* pool);
    void TakeTile(ItemState state, GenericMenuItemPool* pool);

    std::shared_ptr<const GenericItemsConfigScriptableObject> _config;
    Handle<GenericMenuItemScript> _tile;
};

/// What gives way so that the columns fill the grid's width.
enum class HorizontalMode { FlexiblePadding, FlexibleGaps, Stretch };

/// Shows items in the GridLayout of its object. Cells are only ever added, and tiles are reused.
class ParvelGenericScrollingGridScript final : public Component {
public:
    HorizontalMode Mode = HorizontalMode::Stretch;
    bool KeepRatio = true;
    int ColumnCount = 4;
    std::shared_ptr<const GenericItemsConfigScriptableObject> Config;

    /// Carries the item's index.
    Event<int> OnItemClicked;

    void Redraw(const MenuItems& items);
    /// Does nothing before the first redraw.
    void ResetCellSize(Vec2 templateSize);
    /// Also sets the layout's padding or spacing, as the mode asks.
    float CalcCellWidth(float defaultWidth, float totalWidth, float totalSpacing);
    /// Destroys the cells and the pool.
    void FullyClear();

private:
    void OnDestroy() override { FullyClear(); }
    void AddHolder();

    GridLayout* _layoutGroup = nullptr;
    std::optional<GenericMenuItemPool> _pool;
    std::vector<Handle<GenericMenuItemStateScript>> _items;
};

} // namespace Brindle
