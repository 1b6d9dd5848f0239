/*
 * Holds the state of play and the controls by which other scripts steer it. A new script starts in
 * Demo, so nothing can be picked until SetPlayingState is called. The content generator sets the
 * two hint limits, play counts towards them, and a hint or ResetPlay brings both counters back to
 * zero.
 */
#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {
class Camera;
class LocalMiniGameEventHandler;
struct Finger;
} // namespace Brindle

namespace Brindle::Garden {

class DropZoneScript;
class PickAnObjectGameContentScript;
class PickableObjectScript;

/// The child's side of the game: picking an object up, dragging it, and dropping it beside or into the basket. It
/// listens to the finger only while playing, and shakes the asked-for objects after mistakes or a long wait.
class PickAnObjectGameScript final : public Component {
public:
    enum class GameState { Demo, Playing, Finished };

    // Each list holds the clips that may be heard at one moment, and one is drawn at random each
    // time. The players are borrowed and must outlive this script.
    struct Sounds {
        std::vector<AudioSource*> DropSuccess;
        std::vector<AudioSource*> Drop;
        std::vector<AudioSource*> Pick;
        std::vector<AudioSource*> Wrong;
        std::vector<AudioSource*> Pop;
        AudioSource* Win = nullptr;
    };

    // The content is kept by reference and must outlive this script too.
    PickAnObjectGameScript(PickAnObjectGameContentScript& gameContent, Sounds sounds)
        : _gameContent(gameContent), _sounds(std::move(sounds)) {}

    void Construct(LocalMiniGameEventHandler& eventHandler);

    GameState GetGameState() const { return _gameState; }
    void SetDemoState() { _gameState = GameState::Demo; }
    void SetPlayingState() { _gameState = GameState::Playing; }
    void SetFinishedState() { _gameState = GameState::Finished; }

    void SetIdleTimeBeforeHint(float seconds) { _idleTimeBeforeHint = seconds; }
    void SetMaxMistakesBeforeHintAmount(int count) { _maxMistakesBeforeHintAmount = count; }
    // Counting alone gives no hint; ProcessMistakes has to follow to compare the count with the
    // limit.
    void IncreaseMistakes() { ++_currentMistakesBeforeHintAmount; }
    void ResetMistakes() { _currentMistakesBeforeHintAmount = 0; }
    void ResetCurrentIdleTime() { _currentIdleTime = 0; }
    int GetCurrentMistakes() const { return _currentMistakesBeforeHintAmount; }
    float GetCurrentIdleTime() const { return _currentIdleTime; }
    void ProcessMistakes();
    void PlayHintAnimation();
    void ShakeDropZone();

    /// For a new start: no object held, and both hint counters at zero.
    void ResetPlay();
    PickableObjectScript* GetSelectedObject() const { return _selectedObject.Get(); }

    void PlayWrongSound();
    void PlayPickSound();
    void PlayDropSound();
    void PlayPopSound();
    void PlayDropSuccessSound();

    PickAnObjectGameContentScript& GetGameContent() const { return _gameContent; }
    // Win starts as null, so it must be set in the Sounds passed to the constructor before this is
    // called.
    AudioSource& GetWinSound() const { return *_sounds.Win; }

protected:
    void Update() override;

private:
    void ProcessIdleTime();
    void ProcessTouch(const Finger& finger);
    void Select(const Finger& finger);
    void Drag(const Finger& finger);
    void Release();
    Vec3 WorldPoint(const Finger& finger) const;
    void PlayOne(const std::vector<AudioSource*>& sounds, std::string_view warning);

    PickAnObjectGameContentScript& _gameContent;
    Sounds _sounds;
    LocalMiniGameEventHandler* _eventHandler = nullptr;
    // Empty between drags: Select fills it, and Release or ResetPlay clears it.
    Handle<PickableObjectScript> _selectedObject;
    GameState _gameState = GameState::Demo;
    // Seconds. This and the limit of 3 mistakes hold until the content generator writes the
    // configured values over them.
    float _idleTimeBeforeHint = 10;
    float _currentIdleTime = 0;
    int _maxMistakesBeforeHintAmount = 3;
    int _currentMistakesBeforeHintAmount = 0;
};

} // namespace Brindle::Garden
