#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Tickables/TickRegistry.h"

namespace Brindle {

class ISceneTickable {
public:
    virtual ~ISceneTickable() = default;
    virtual void Tick() = 0;
};

/// Ticks plain objects for as long as its scene lasts. Each frame it applies its queues and then ticks.
class SceneTickables final : public Component, public TickRegistry<ISceneTickable> {
public:
    /// Gives a scene its registry, and binds it.
    static void AddTo(Scene& scene);

    /// The registry injected last, among those that still exist. Where no scene has one, it is an app-wide one.
    static SceneTickables& GetInstance();

    void Construct();

private:
    void Update() override;
};

} // namespace Brindle
