#pragma once

#include <memory>

namespace Brindle {
class Mission;
}

namespace Brindle::DressUp {

class DressUpGameTutorialScript;
class DressUpMiniGameSetupSceneScript;
class InventoryCanvasScript;

/// The first visit's fourteen steps: the hint, then Bottoms, Jeans, Yes and Blue, so that the child buys and wears
/// the blue jeans. A child who left half way and owns or wears them already skips those steps.
class DressUpGameTutorialMissionGenerator {
public:
    static constexpr char Bottoms[] = "Bottoms";
    static constexpr char Jeans[] = "Jeans";
    static constexpr char Blue[] = "Blue";
    static constexpr char JeansId[] = "jeans";
    static constexpr char BlueJeansId[] = "jeans_blue";

    DressUpGameTutorialMissionGenerator(DressUpMiniGameSetupSceneScript& controller, InventoryCanvasScript& inventory,
                                        DressUpGameTutorialScript& tutorial)
        : _controller(controller), _inventory(inventory), _tutorial(tutorial) {}

    std::shared_ptr<Mission> GenerateMission() const;

private:
    DressUpMiniGameSetupSceneScript& _controller;
    InventoryCanvasScript& _inventory;
    DressUpGameTutorialScript& _tutorial;
};

} // namespace Brindle::DressUp
