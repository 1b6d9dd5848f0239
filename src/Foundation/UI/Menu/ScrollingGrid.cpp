/*
 * Shows a list of items as a grid of cells, each a button that holds a tile made for its item's
 * state. Redraw adds cells until there are enough, sizes them for the grid's width and hands each
 * its item; a cell changes its tile when the state differs. Released tiles go to a pool shared by
 * the cells, and the next cell that needs that state takes one from there before a new one is
 * made.
 */
#include "Foundation/UI/Menu/ScrollingGrid.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Menu/GenericMenuItemScript.h"

namespace Brindle {

GenericMenuItemPool::GenericMenuItemPool(Scene& scene) : _poolRoot(scene.CreateObject("Pool")) {}

SceneObject* GenericMenuItemPool::Take(ItemState state, SceneObject& parent) {
    // With no tile waiting for this state the result is null, and TakeTile instantiates the
    // template instead.
    SceneObject* tile = Get(state).value_or(nullptr).Get();
    if (tile) {
        tile->SetParent(parent);
        tile->SetActive(true);
    }
    return tile;
}

void GenericMenuItemPool::Put(const ItemState& state, Handle<SceneObject> tile) {
    tile->SetActive(false);
    tile->SetParent(*_poolRoot);
    ObjectPool::Put(state, std::move(tile));
}

void GenericMenuItemPool::Clear() {
    // The root takes the waiting tiles with it, as they are its children; the base class then
    // forgets their handles.
    if (_poolRoot) {
        _poolRoot->Destroy();
    }
    ObjectPool::Clear();
}

// The first call needs a config, because TakeTile reads the stored one. An item of the same state
// keeps the tile and just changes its data.
void GenericMenuItemStateScript::SetData(std::shared_ptr<MenuItemData> item, GenericMenuItemPool* pool,
                                         std::shared_ptr<const GenericItemsConfigScriptableObject> config) {
    if (config) {
        _config = std::move(config);
    }
    if (!_tile || _tile->State() != item->ItemState) {
        ReleaseTile(pool);
        TakeTile(item->ItemState, pool);
    }
    _tile->SetData(std::move(item));
}

void GenericMenuItemStateScript::ReleaseTile(GenericMenuItemPool* pool) {
    if (!_tile) {
        return;
    }
    SceneObject& tile = _tile->Object();
    if (pool) {
        // In a cell the tile fills its parent. Fixing its present size before it moves to the pool
        // gives the next TakeTile a real size to read, not one that follows the pool's root.
        UiRect::Of(tile).SetPlace(Place::Sized(UiRect::Of(tile).Size()));
        pool->Put(_tile->State(), tile);
    } else {
        tile.Destroy();
    }
}

void GenericMenuItemStateScript::TakeTile(ItemState state, GenericMenuItemPool* pool) {
    SceneObject* pooled = pool ? pool->Take(state, Object()) : nullptr;
    SceneObject& tile = pooled ? *pooled : Object().Instantiate(_config->GetPrefab(state));
    // The size must be read before the tile is set to fill, since from then on it follows the
    // cell.
    Box().SetSize(UiRect::Of(tile).Size());
    UiRect::Of(tile).SetPlace(Place::Fill());
    tile.SetLocalScale(1);
    _tile = tile.GetComponent<GenericMenuItemScript>();
}

void ParvelGenericScrollingGridScript::Redraw(const MenuItems& items) {
    if (!_layoutGroup) {
        _layoutGroup = &Object().GetOrAddComponent<GridLayout>();
        // Subscribed just once, when the layout is first found. Config must be set by then, as
        // both the handler and Redraw read its default size.
        _layoutGroup->Box().OnResized.Add(this, [this] { ResetCellSize(Config->DefaultSize); });
    }
    if (!_pool) {
        _pool.emplace(GetScene());
    }
    while (_items.size() < items.size()) {
        AddHolder();
    }
    _layoutGroup->ColumnCount = ColumnCount;
    ResetCellSize(Config->DefaultSize);
    // Surplus cells are hidden, not removed. After 8 items a redraw with 5 leaves 8 cells, the
    // last three inactive with their tiles still in them, ready for a longer list.
    for (size_t index = 0; index < _items.size(); ++index) {
        _items[index]->Object().SetActive(index < items.size());
        if (index < items.size()) {
            _items[index]->SetData(items[index], &*_pool, Config);
        }
    }
}

void ParvelGenericScrollingGridScript::ResetCellSize(Vec2 templateSize) {
    if (!_layoutGroup) {
        return;
    }
    const float totalSpacing = _layoutGroup->Spacing.x * static_cast<float>(ColumnCount - 1);
    const float width = CalcCellWidth(templateSize.x, _layoutGroup->Box().Size().x, totalSpacing);
    // With KeepRatio the height follows the width: a 420 by 210 template at a width of 300 gives a
    // height of 150. Without it the height stays 210.
    _layoutGroup->CellSize = {width, KeepRatio ? width / (templateSize.x / templateSize.y) : templateSize.y};
}

// Take four columns of 420 in a width of 1800 with gaps of 20, 60 in total. FlexiblePadding sets
// each side to (1800 - 1680 - 60) / 2 = 30. With no padding, FlexibleGaps sets the gaps to (1800 -
// 1680) / 3 = 40, and Stretch returns (1800 - 60) / 4 = 435. In a grid too narrow for its columns,
// the first two modes give negative padding or gaps.
float ParvelGenericScrollingGridScript::CalcCellWidth(float defaultWidth, float totalWidth, float totalSpacing) {
    const auto columns = static_cast<float>(std::max(ColumnCount, 1));
    Insets& padding = _layoutGroup->Padding;
    switch (Mode) {
    case HorizontalMode::FlexiblePadding:
        padding.Left = padding.Right = std::trunc((totalWidth - columns * defaultWidth - totalSpacing) * 0.5f);
        return defaultWidth;
    case HorizontalMode::FlexibleGaps:
        // A single column has no gap, and the division would be by zero.
        if (columns > 1) {
            _layoutGroup->Spacing.x = (totalWidth - columns * defaultWidth - padding.Total().x) / (columns - 1);
        }
        return defaultWidth;
    case HorizontalMode::Stretch: return (totalWidth - totalSpacing - padding.Total().x) / columns;
    }
    throw std::out_of_range("Unknown horizontal mode");
}

void ParvelGenericScrollingGridScript::FullyClear() {
    if (_pool) {
        _pool->Clear();
        _pool.reset();
    }
    // The list is emptied before the cells are destroyed, so nothing that runs meanwhile finds a
    // dying cell in it. The layout pointer stays, so a later Redraw doesn't subscribe to resizing
    // again.
    for (const auto& holder : std::exchange(_items, {})) {
        if (holder) {
            holder->Object().Destroy();
        }
    }
}

void ParvelGenericScrollingGridScript::AddHolder() {
    auto& holder =
        Ui::AddBox(*this, "ItemStateHolder", Place::Sized({})).Object().AddComponent<GenericMenuItemStateScript>();
    // The index is taken before the cell is appended, so the first cell reports 0. It stays right
    // because cells are not reordered or removed one by one.
    holder.OnClick.Add(this, [this, index = static_cast<int>(_items.size())] { OnItemClicked.Invoke(index); });
    _items.emplace_back(holder);
}

} // namespace Brindle
