#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/Missions/MissionSteps.h"
#include "MiniGames/Runner/Learning/RaceThroughLearningData.h"

#include <functional>
#include <string>

namespace Brindle::Runner {

class RaceThroughPromptsUIScript;
class RaceThroughTutorialUIScript;
class RunnerPlayerScript;

namespace RunnerSessionEvents {
/// Both carry the content identifier of the word collected.
inline constexpr char ItemCollected[] = "item_collected";
inline constexpr char WrongItemCollected[] = "wrong_item_collected";
} // namespace RunnerSessionEvents

/// Shows the prompt panel with as much help as the word's state gives.
class ShowItemPanelStep final : public MissionStep {
public:
    ShowItemPanelStep(RaceThroughLearningState learningState, RaceThroughPromptsUIScript& promptsUI, std::string text,
                      ObjectTemplate itemPrefab)
        : _learningState(learningState), _promptsUI(promptsUI), _text(std::move(text)),
          _itemPrefab(std::move(itemPrefab)) {}

    void Enter() override;

private:
    RaceThroughLearningState _learningState;
    RaceThroughPromptsUIScript& _promptsUI;
    std::string _text;
    ObjectTemplate _itemPrefab;
};

/// Finishes once the ship has flown the distance since the step began.
class PlayerDistanceDelayStep final : public SceneTickingStep {
public:
    PlayerDistanceDelayStep(RunnerPlayerScript& player, float distance) : _player(player), _distance(distance) {}

    void Enter() override;
    void Tick() override;

private:
    RunnerPlayerScript& _player;
    float _distance;
    float _startDistance = 0;
};

/// Waits for the next correct word. When the word was caught before the step began, as a child who steers early can
/// do, it finishes at once, so that the tutorial never waits for a word that is gone.
class WaitItemCollectedStep final : public MissionStep {
public:
    explicit WaitItemCollectedStep(std::function<bool()> alreadyCollected = {})
        : _alreadyCollected(std::move(alreadyCollected)) {}

    void Enter() override;

private:
    std::function<bool()> _alreadyCollected;
};

/// Points at the left arrow once the ship has stood at an obstacle for more than the delay in all, until any word is
/// collected.
class WaitItemCollectedAndTutorialHandStep final : public SceneTickingStep {
public:
    WaitItemCollectedAndTutorialHandStep(RunnerPlayerScript& player, RaceThroughTutorialUIScript& tutorialUI,
                                         std::function<bool()> alreadyCollected = {})
        : _player(player), _tutorialUI(tutorialUI), _alreadyCollected(std::move(alreadyCollected)) {}

    void Enter() override;
    void Tick() override;

private:
    void OnCollected();

    RunnerPlayerScript& _player;
    RaceThroughTutorialUIScript& _tutorialUI;
    std::function<bool()> _alreadyCollected;
    float _handDelay = 2;
    float _stuckTime = 0;
};

} // namespace Brindle::Runner
