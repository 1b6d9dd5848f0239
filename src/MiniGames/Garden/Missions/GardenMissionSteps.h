#pragma once

#include "Foundation/Missions/MissionSteps.h"

#include <string>
#include <vector>

namespace Brindle {
class LocalMiniGameEventHandler;
}

namespace Brindle::Garden {

class DropZoneScript;
class PickAnObjectGameScript;
class PickableObjectScript;

using PickableObjects = std::vector<Handle<PickableObjectScript>>;

/// Touch is ignored.
class SetGameDemoStep final : public ActionMissionStep {
public:
    explicit SetGameDemoStep(PickAnObjectGameScript& game);
};

/// Touch and the hint clocks are live.
class SetGamePlayingStep final : public ActionMissionStep {
public:
    explicit SetGamePlayingStep(PickAnObjectGameScript& game);
};

class ScalePickablesToZeroStep final : public MissionStep {
public:
    explicit ScalePickablesToZeroStep(PickableObjects pickables) : _pickables(std::move(pickables)) {}

    void Enter() override;

private:
    PickableObjects _pickables;
};

/// Every object pops up at once, each at its own pace, and the step ends when the quickest has grown.
class ShowPickableObjectsStep final : public MissionStep {
public:
    ShowPickableObjectsStep(PickAnObjectGameScript& game, PickableObjects pickables)
        : _game(game), _pickables(std::move(pickables)) {}

    void Enter() override;

private:
    void OnFirstShown();

    PickAnObjectGameScript& _game;
    PickableObjects _pickables;
    bool _isFinished = false;
};

/// The character puts an object into the basket itself.
class MovePickableToBasketStep final : public MissionStep {
public:
    MovePickableToBasketStep(PickAnObjectGameScript& game, PickableObjectScript& pickable, DropZoneScript& dropZone)
        : _game(game), _pickable(pickable), _dropZone(dropZone) {}

    void Enter() override;

    static constexpr float MoveSeconds = 1;

private:
    void OnArrived();

    PickAnObjectGameScript& _game;
    Handle<PickableObjectScript> _pickable;
    DropZoneScript& _dropZone;
};

class SetDropZoneMatcherPickableIdStep final : public ActionMissionStep {
public:
    SetDropZoneMatcherPickableIdStep(DropZoneScript& dropZone, std::string pickableId);
};

/// Ends inside the emit of the right drop, so that the steps after it run before the drop handling returns.
class WaitForCorrectDropStep final : public MissionStep {
public:
    void Enter() override;
};

class FinishGameEventStep final : public MissionStep {
public:
    explicit FinishGameEventStep(LocalMiniGameEventHandler& eventHandler) : _eventHandler(eventHandler) {}

    void Enter() override;

private:
    LocalMiniGameEventHandler& _eventHandler;
};

} // namespace Brindle::Garden
