/*
 * Assembles a menu from a backdrop, a scroll view with a grid, and a scroll cue, and links it to
 * its user. Items go down to the grid through SetData, and the index of a tapped tile comes back
 * up through OnItemClicked.
 */
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"

#include "Foundation/UI/Menu/ScrollCue.h"
#include "Foundation/UI/Menu/ScrollingGrid.h"
#include "Foundation/UI/NightSky.h"

namespace Brindle {

namespace {

ParvelGenericScrollingGridScript& AddGrid(ScrollView& view) {
    // Static, because std::max takes it by reference inside the lambda, which does not capture it.
    static constexpr float Spacing = 48;
    constexpr float RowWidth = 4 * 420 + 3 * Spacing;
    SceneObject& content = view.Content().Object();
    auto& layout = content.AddComponent<GridLayout>(Vec2(), Vec2(Spacing));

    // The view spans the screen, so that a drag may start anywhere; the tiles keep to its middle.
    const auto centre = [&view, &layout, fitter = content.GetComponent<ContentSizeFitter>()] {
        const Vec2 size = view.Box().Size();
        // A row is 4 * 420 + 3 * 48 = 1824 wide. A view 2400 wide gets side margins of 288, while
        // one 1900 wide would get 38 and is held at 48.
        layout.Padding = {std::max((size.x - RowWidth) / 2, Spacing), 2 * Spacing};
        fitter->MinimumSize.y = size.y;
    };
    // Sets the layout for the present size, and the two listeners repeat it after later changes.
    centre();
    view.Content().OnResized.Add(layout, centre);
    view.Box().OnResized.Add(layout, centre);
    return content.AddComponent<ParvelGenericScrollingGridScript>();
}

} // namespace

GenericMenuComponentScript& AddGenericMenu(SceneObject& parent, Sprite backdrop,
                                           GenericItemsConfigScriptableObject config) {
    UiRect& menu = Ui::AddBox(parent, "GenericMenu");
    if (backdrop) {
        Ui::AddBackground(menu, std::move(backdrop));
    } else {
        AddNightSky(menu);
    }
    ScrollView& tiles = Ui::AddScrollView(menu, "Tiles", Place::Fill());
    auto& grid = AddGrid(tiles);
    AddScrollCue(menu.Object(), tiles);
    return menu.Object().AddComponent<GenericMenuComponentScript>(grid, std::move(config));
}

GenericMenuComponentScript::GenericMenuComponentScript(ParvelGenericScrollingGridScript& grid,
                                                       GenericItemsConfigScriptableObject config)
    : _grid(grid), _config(std::make_shared<GenericItemsConfigScriptableObject>(std::move(config))) {
    _grid.OnItemClicked.Add(this, [this](int index) { OnItemClicked.Invoke(index); });
}

void GenericMenuComponentScript::SetData(const MenuItems& itemsData, int columnCount) {
    // The column count and config are set before Redraw, which is given only the items. The
    // margins stay those of four columns, whatever count is passed.
    _grid.ColumnCount = columnCount;
    _grid.Config = _config;
    _grid.Redraw(itemsData);
}

} // namespace Brindle
