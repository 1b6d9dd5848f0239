#pragma once

#include "Engine/Async/Task.h"
#include "Foundation/UI/Menu/ScrollingGrid.h"

namespace Brindle {

class GenericMenuComponentScript;

/// Redraws a menu with the same items twice a second, to show that a redraw disturbs nothing.
class GenericScrollTest final : public Component {
public:
    GenericScrollTest(GenericMenuComponentScript& menu, MenuItems itemData, int columns = 3)
        : _menu(menu), _itemData(std::move(itemData)), _columns(columns) {}

private:
    void Start() override { KeepRedrawing(); }
    Task<> KeepRedrawing();

    GenericMenuComponentScript& _menu;
    MenuItems _itemData;
    int _columns;
};

/// Gives one cell an item of a random state every two seconds. The cell must already know its templates.
class GenericMenuItemTest final : public Component {
public:
    explicit GenericMenuItemTest(GenericMenuItemStateScript& stateScript) : _stateScript(stateScript) {}

private:
    void Awake() override { KeepChanging(); }
    Task<> KeepChanging();

    GenericMenuItemStateScript& _stateScript;
};

} // namespace Brindle
