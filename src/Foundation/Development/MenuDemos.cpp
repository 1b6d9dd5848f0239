/*
 * Two coroutines, started by their components, endlessly hand data to menu objects held by
 * reference, with a pause in each round.
 */
#include "Foundation/Development/MenuDemos.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Random.h"
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"

namespace Brindle {

Task<> GenericScrollTest::KeepRedrawing() {
    while (true) {
        _menu.SetData(_itemData, _columns);
        co_await Delay(0.5);
    }
}

Task<> GenericMenuItemTest::KeepChanging() {
    GenericMenuItemPool pool(GetScene());
    while (true) {
        co_await Delay(2);
        // The integer range leaves out its upper end, so Placeholder is never drawn.
        const auto state = static_cast<ItemState>(Random::Range(0, static_cast<int>(ItemState::Placeholder)));
        _stateScript.SetData(std::make_shared<MenuItemData>(state, Sprite(), "", Sprite(), 0, 0), &pool, nullptr);
    }
}

} // namespace Brindle
