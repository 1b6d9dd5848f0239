#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"

namespace Brindle {
class Analytics;
class Animator;
class AudioSource;
} // namespace Brindle

namespace Brindle::Hub {

class CutsceneLoadCommand;
class CutscenesDataProvider;
class MiniGameLoadController;

/// The child's ship. It flies in on the first visit, waits on its pad, and flies to a game, where it starts the load.
/// The script sits above the ship, so that it listens while the ship is hidden.
class SpaceShipAnimationControllerScript final : public Component {
public:
    static constexpr char ParkedState[] = "parked";
    static constexpr char FlyInState[] = "fly_in";

    struct Parts {
        /// Its object is the ship, whose parent shares the coordinates of the map's items.
        Animator& Animation;
        AudioSource& ShipLandingSound;
        AudioSource& ShipFlyTowardsMiniGameSound;
    };

    explicit SpaceShipAnimationControllerScript(Parts parts) : _parts(parts) {}

    void Construct(MiniGameLoadController& miniGameLoadController, CutscenesDataProvider& cutscenesDataProvider,
                   Analytics& analytics);

    void EnableAnimator();

    /// The top of the climb with which a flight begins.
    Vec2 AscendPosition{330, 200};
    float ShipScaleUpFactor = 1.3f;
    float ShipScaleDownFactor = 0.8f;

protected:
    void OnEnable() override;

private:
    SceneObject& SpaceShip() const;
    void FlyIn();
    void BackToParkingLot();
    void PlaySpaceshipAnimation(const SceneObject& miniGameItem, const MiniGameIdSO& miniGameId);
    Sequence CreateFlight(Vec2 target);
    Task<> InitiateMiniGameLaunch(MiniGameIdSO miniGameId, std::shared_ptr<CutsceneLoadCommand> cutsceneLoad);

    Parts _parts;
    MiniGameLoadController* _miniGameLoadController = nullptr;
    CutscenesDataProvider* _cutscenesDataProvider = nullptr;
    Analytics* _analytics = nullptr;
    Sequence _animationSequence;
};

} // namespace Brindle::Hub
