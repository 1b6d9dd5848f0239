#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "Learning/Session/Impression.h"
#include "Learning/Session/InputLearningInfo.h"
#include "MiniGameFramework/Speech/SpeechRecognitionResult.h"
#include "MiniGames/Maze/Map/MapsDatabase.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Scene/MazeInputData.h"
#include "MiniGames/Maze/Tutorial/MazeTutorialScript.h"
#include "MiniGames/Maze/View/MazeDirectionalArrows.h"
#include "MiniGames/Maze/VoiceOvers/MazeVoiceOverCommand.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brindle {
class Analytics;
class IAudioManager;
class IMiniGameLearningAdaptivity;
class IPauseComponent;
class IUniversalDialog;
class SpeechInputUIControllerScript;
class SpeechRecognitionBridgeScript;
struct MazeMiniGameConfigScriptableObject;
struct SpeechRecognitionConfigScriptableObject;
} // namespace Brindle

namespace Brindle::Maze {

class AudioEngineScript;
class MazeFailsafePopupControllerScript;
class MazeGoalScript;
class MazeMapModel;
class MazePlayerControllerScript;
class MazePlayerScript;
class MazePromptsUIControllerScript;
class MazeTutorialScript;
class MazeVoiceOversScript;
struct AudioDatabaseScriptableObject;
struct TryAgainPrompt;

/// Everything a turn loop is played with; none of it is owned.
struct GameplayCollaborators {
    MazePlayerScript& Player;
    MazeGoalScript& Goal;
    MazePlayerControllerScript& PlayerController;
    AudioEngineScript& AudioEngine;
    const AudioDatabaseScriptableObject& AudioDatabase;
    SpeechRecognitionBridgeScript& SpeechBridge;
    SpeechInputUIControllerScript& Controls;
    IMiniGameLearningAdaptivity& LearningAdaptivity;
    MazeFailsafePopupControllerScript& FailsafePopup;
    MazePromptsUIControllerScript& Prompt;
    MazeVoiceOversScript& VoiceOvers;
    IPauseComponent& PauseScreen;
    IUniversalDialog& Dialog;
    const MazeMiniGameConfigScriptableObject& Config;
    MazeDirectionalArrowsControllerScript& Arrows;
    Analytics& Analytics;
    MazeTutorialScript& Tutorial;
    IAudioManager& AudioManager;
    const SpeechRecognitionConfigScriptableObject& SpeechConfig;
    MazeTargetFocusScript& TargetFocus;
    MazeCardUIScript& Cards;
};

/// The turn loop: at each waypoint a word for every open direction, a spoken question, and the child's answer by
/// voice or, after two failures, by tap; then a walk to the next waypoint, until the goal ends the run.
///
/// Its flows are owned by scopes: a run's by `_run`, one waypoint's prompts and reminders by `_waypoint`, a recording's
/// timer by `_recording`. Ending a scope is how an answer, a new map or the scene's end drops what no longer applies.
class GameplayProcessorScript : public Component {
public:
    static constexpr int SpeechRecognitionFailuresForFailsafe = 2;
    static constexpr float SpeechRecognitionConfidenceEpsilon = 0.25f;
    static constexpr char SignObjectsGroup[] = "SignObjects";

    void SetCollaborators(const GameplayCollaborators& collaborators);
    void SetupGame(const MazeMapModel& mazeMap, MazeInputDataPtr inputData, const MapAssetsItem& mazeMapData);
    /// Drops the run: its flows, recording, cards, popup and tutorial aids.
    void EndRunFlows();
    int MapNumber() const { return _mapNumber; }
    const MazeMapModel* MazeMap() const { return _mazeMap; }
    int PassedWaypoints() const { return _passedWaypoints; }
    bool IsTutorial() const { return _isTutorial; }

    void StartGameAsync() { StartGame(_run); }
    void Pause();
    void Resume();
    void QAEndGame();

    /// The word on each open direction of the current waypoint.
    const DirectionWords& WaypointSignObjects() const { return _waypointSignObjects; }
    /// True while a waypoint waits for the child's answer.
    bool IsAwaitingAnswer() const { return _isAwaitingAnswer; }

    /// The bridge's two handlers. An answer belongs to the waypoint it was spoken at: one still waiting for its
    /// playback when the child taps a word and walks on must not be judged against the next waypoint's words.
    void OnSpeechRecognitionResult(std::vector<SpeechRecognitionResult> results) { ProcessResults(_waypoint, results); }
    void OnSpeechRecognitionError(SpeechRecognitionError error) { ProcessError(_waypoint, error); }
    void OnFailsafePopupClick(const BasicItemScriptableObject& word);

protected:
    GameplayProcessorScript() = default;

    virtual void ResetGame();
    virtual Task<> StartGame(Lifetime run);
    virtual DirectionWords GetWordsForTile(const MazeTileModel& tile);
    virtual void ChooseMovementDirectionWithSpeechRecognition(MazeTileDirection direction);
    virtual void ProcessSpeechRecognitionFailure();
    virtual void ProcessRecurredSpeechRecognitionFailure();
    virtual void OnWalkieTalkieButtonPointerDown();
    /// After the walker has reached a waypoint and its question has been asked.
    virtual void OnArrivedAtWaypoint() {}
    /// False while the game itself shows how to answer, when no reminder may interrupt.
    virtual bool AllowsIdleReminders() const { return true; }
    /// Holds a flow until the game is resumed.
    Task<> WaitWhilePaused(Lifetime run);

    Task<> PlayStartGamePrompt(Lifetime run);
    Task<> DisplayWaypoint(Lifetime run);
    void ResetRunDuration();
    void SetupIdleCommands();
    bool TryCancelIdleCommands();
    void ChooseMovementDirection(MazeTileDirection direction);
    void RegisterWordImpression(const std::string& identifier, std::vector<ImpressionFlagsType> flags);
    void SetInputEnabled(bool isEnabled);

    std::optional<GameplayCollaborators> _c;
    const MazeMapModel* _mazeMap = nullptr;
    MazeInputDataPtr _inputData;
    Scope _run{this};

private:
    const MazeTileModel& PlayerTile() const;
    const BasicItemScriptableObject* GetNextAvailableSignObject();
    Task<> DisplayWaypointOptions(Lifetime waypoint, DirectionWords words);
    Task<> DisplaySingleWaypointOption(Lifetime waypoint, DirectionWords words);
    Task<> DisplayMultipleWaypointOptions(Lifetime waypoint, DirectionWords words);
    Task<> ReplaySingleOption(Lifetime waypoint, DirectionWords words, TryAgainPrompt asked);
    Task<> ReplayMultipleOptions(Lifetime waypoint, DirectionWords words, LanguageNodeReplete whichWayNow);
    Task<> ClearAndShowDirections(Lifetime waypoint, DirectionWords words);
    Task<> CheckPermissions(Lifetime waypoint);
    void SetPromptUIEnable();
    void OnSignObjectWaypointHighlight(const std::string& identifier);
    /// Plays a prompt that this waypoint owns; a new waypoint cancels it.
    Task<> PlayPrompt(Lifetime owner, MazeVoiceOverPtr command);
    Task<> ReplayPrompt(Lifetime owner, MazeVoiceOverPtr command);

    void OnWalkieTalkieButtonPointerUp() {}
    Task<> StopRecording(Lifetime run);
    Task<> PlayBack(Lifetime run, AudioClip clip);
    Task<> StopRecordingAfter(Lifetime recording, double seconds);
    Task<> ChooseDirection(Lifetime run, MazeTileDirection direction);
    Task<> PlayConfirmationAudio(Lifetime run, std::string identifier);
    Task<> ReplayConfirmation(Lifetime run, std::string identifier);
    Task<> ReplayClarification(Lifetime waypoint, std::vector<std::string> identifiers);
    void OnPlayerMoveEnd();
    Task<> ArriveAtWaypoint(Lifetime run);

    Task<> ProcessResults(Lifetime run, std::vector<SpeechRecognitionResult> results);
    Task<> ProcessError(Lifetime run, SpeechRecognitionError error);
    Task<> WaitForRecordingAndPlayback(Lifetime run);
    void LogVoiceInputProcessed(const std::string& recognizedWord);
    Task<> ProcessTryAgainSpeechRecognitionFailure(Lifetime waypoint);
    Task<> ShowFailsafe(Lifetime waypoint, std::vector<const BasicItemScriptableObject*> words);
    void OnSignObjectFailsafeHighlight(const std::string& identifier);

    Task<> PlayIdleNotifications(Lifetime idle);
    Task<> ReplayCurrentWaypointAfter(Lifetime idle);
    Task<> ReplayCurrentWaypoint(Lifetime waypoint);
    /// Ends the run once: drops the turn in flight, then plays the end under `_ending`.
    void EndRun();
    Task<> EndGame(Lifetime ending);

    const MapAssetsItem* _mazeMapData = nullptr;
    int _mapNumber = 0;
    DirectionWords _waypointSignObjects;
    size_t _nextSignObjectIndex = 0;
    std::set<const BasicItemScriptableObject*> _eliminatedWords;
    std::vector<std::set<const BasicItemScriptableObject*>> _failedWords;
    int _passedWaypoints = 0;
    int _speechRecognitionFailures = 0;
    bool _repeating = false;
    bool _isAwaitingAnswer = false;
    bool _hasEnded = false;
    bool _isTutorial = false;
    bool _isPaused = false;
    bool _recordingDroppedByPause = false;
    /// From a press of the talk button until its recording is judged or dropped: no other flow may enable the button.
    bool _isListening = false;
    /// Idle timers still waiting.
    int _idleRunning = 0;
    Scope _waypoint{this};
    Scope _idle{this};
    Scope _recording{this};
    Scope _ending{this};
    std::vector<MazeVoiceOverPtr> _prompts;
    std::optional<Task<>> _currentPlaybackAudioTask;
    // Seconds of real time.
    double _recordingStartDate = 0;
    double _recordingEndDate = 0;
    std::optional<double> _playbackEndDate;
    double _startTime = 0;
    double _pauseDuration = 0;
    double _pauseStartedAt = 0;

    friend class TutorialV2GameplayProcessorScript;
    friend class TutorialGameplayProcessorScript;
};

/// Ordinary maps: reminders start once the first question has been asked.
class DefaultGameplayProcessorScript final : public GameplayProcessorScript {
protected:
    Task<> StartGame(Lifetime run) override;
};

} // namespace Brindle::Maze
