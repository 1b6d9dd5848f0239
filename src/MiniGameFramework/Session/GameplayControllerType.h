#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/Session/IGameplayController.h"

#include <functional>

namespace Brindle {

/// The app's gameplay controller as a type that can be passed around: a game scene that adds its controller at run
/// time, to an object of its own, asks for this under `BindingId` and adds one with `AddTo`.
struct GameplayControllerType {
    static constexpr char BindingId[] = "IGameplayController";

    std::function<IGameplayController&(SceneObject&)> AddTo;

    template <class T>
        requires std::derived_from<T, Component> && std::derived_from<T, IGameplayController>
    static GameplayControllerType Of() {
        return {[](SceneObject& object) -> IGameplayController& { return object.AddComponent<T>(); }};
    }
};

} // namespace Brindle
