#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Learning/Session/Impression.h"
#include "MiniGames/Runner/Play/RaceThroughGameSessionItem.h"
#include "MiniGames/Runner/Play/RunnerGameSessionData.h"
#include "MiniGames/Runner/Rewards/RunnerRewards.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle {
class IGameplayController;
class IPauseComponent;
class Mission;
class UserData;
struct BusMessage;
struct MiniGameInputLearningInfo;
} // namespace Brindle

namespace Brindle::Runner {

class GameLanesScript;
class RaceThroughItem3dScript;
class RaceThroughObstacleScript;
class RunnerGameScript;
class RunnerObstaclesPoolScript;
class RunnerPlayerScript;
class RunnerSFXScript;
class RunnerUIScript;
class RunnerVoiceOversScript;
struct RunnerItemsScriptableObject;

/// Everything a session plays with, handed over by the scene controller.
struct RunnerSessionParts {
    RunnerGameScript& Game;
    RunnerPlayerScript& Player;
    RunnerObstaclesPoolScript& ObstaclesPool;
    RunnerUIScript& Ui;
    RunnerSFXScript& Sfx;
    RunnerVoiceOversScript& VoiceOvers;
    const RunnerItemsScriptableObject& Items;
    GameLanesScript& GameLanes;
    RaceThroughItem3dScript& FirstLaneItem;
    RaceThroughItem3dScript& SecondLaneItem;
    std::shared_ptr<MiniGameInputLearningInfo> InputLearningInfo;
    UserData& UserData;
    IPauseComponent& PauseScreen;
    IGameplayController& GameplayController;
};

/// The rules of one run: which word to ask, what a catch means, obstacles between rounds, time, stars and coins.
class RunnerGameSession final : public Owner {
public:
    static constexpr char RunnerCustomFieldTypeParam[] = "total_run_time";

    explicit RunnerGameSession(RunnerSessionParts parts);
    ~RunnerGameSession();

    void InitWithLearningData(const RaceThroughLearningData& learningData);
    void Start();
    void Stop();
    void Tick(float deltaTime);

    int GetTotalItemsCount() const;
    void RecreateCurrentMission();
    void SetSessionTargetDistractionItems(SessionItemPtr targetItem, SessionItemPtr distractionItem);

    // What missions call.
    void ResetCurrentItems();
    void PutItemsInTheEndOfTheLanes();
    void PutItemsInTheMiddleOfTheLanes();
    void PutPlayerOnRightLane();
    void CreateTutorialObstacleOnRightLane();
    void CreateObstacleAtPlayerObjectsGenerationPosition();
    void EnablePlayingObstacleWarning();
    void DisablePlayingObstacleWarning();
    void SetUpMissionForLeftArrowTutorial();
    void OnTutorialPassed();
    void SetWinState();
    void CreateFirework();
    void HideItemPanel();
    void ShowWinWindow();
    void ShuffleLaneItems();

    SessionItemPtr
    GetNextAvailableSessionItemWithPairedPractices(const std::vector<SessionItemPtr>& exceptionItems) const {
        return ChooseTarget(_sessionItems, exceptionItems);
    }
    SessionItemPtr
    GetNextAvailableSessionItemWithTutorialPractices(const std::vector<SessionItemPtr>& exceptionItems) const {
        return ChooseTutorialWord(_sessionItems, exceptionItems);
    }
    SessionItemPtr GetDistractionSessionItem(const SessionItemPtr& sessionItem) const {
        return ChooseDistraction(_sessionItems, sessionItem);
    }

    /// The next word to ask; the exceptions are excluded by content identifier, so both copies of a word are.
    static SessionItemPtr ChooseTarget(const std::vector<SessionItemPtr>& items,
                                       const std::vector<SessionItemPtr>& exceptionItems);
    /// The first by priority, equal priorities in list order; the exceptions are excluded as the very items.
    static SessionItemPtr ChooseTutorialWord(const std::vector<SessionItemPtr>& items,
                                             const std::vector<SessionItemPtr>& exceptionItems);
    /// Any other word, with practices left or not; null when every item is the same word.
    static SessionItemPtr ChooseDistraction(const std::vector<SessionItemPtr>& items,
                                            const SessionItemPtr& sessionItem);
    bool HasAnyTutorialItemForPractice() const;
    bool HasAnySessionItemForPairedPractice() const;

    static std::string FillFormat(const std::string& format, const std::string& item, bool colored);
    static std::string BuildIWantNotTextForItemsText(const std::string& item1Format, const std::string& item1Text,
                                                     const std::string& item2Format, const std::string& item2Text);

    const std::vector<SessionItemPtr>& SessionItems() const { return _sessionItems; }
    const SessionItemPtr& CurrentTarget() const { return _currentTargetItem; }
    const SessionItemPtr& CurrentDistraction() const { return _currentDistractionItem; }
    const RunnerGameSessionData& SessionData() const { return _sessionData; }
    const std::vector<RaceThroughObstacleScript*>& Obstacles() const { return _obstacles; }
    bool IsWon() const { return _isWon; }
    bool IsCountingTime() const { return _isCountTime; }
    /// The word whose prompt a tap on the friendly character repeats; empty when none.
    const std::string& RepeatTarget() const { return _voiceoverRepeatTarget; }

    void OnPlayerItemCollision(const std::string& contentIdentifier);
    void RepeatCurrentVoiceOver();

private:
    std::shared_ptr<Mission> CreateNextMission();
    std::shared_ptr<Mission> CreateNextTutorialMissionV2();
    std::shared_ptr<Mission> CreateNextRegularMission();
    std::shared_ptr<Mission> StartAdditionalMission(std::shared_ptr<Mission> mission);
    void OnCorrectCollision(const std::string& contentIdentifier);
    void OnWrongCollision(const std::string& contentIdentifier);
    void Win();
    Task<> PlayNegativeFeedbackSequence(Lifetime whileRunning, SessionItemPtr target, SessionItemPtr distractor);
    void PlayObstaclesAndNextItemSequence();
    void PlayFireworksAndWinSequence();
    void FreeObstacle(RaceThroughObstacleScript& obstacle);
    void FreeAllObstacles();
    void EmitImpression(const std::string& group, const std::string& node, std::vector<ImpressionFlagsType> flags,
                        ImpressionResultType result) const;
    static std::vector<ImpressionFlagsType> FlagsFor(RaceThroughLearningState learningState);
    LanguageNodeImpressionEntity PromptImpression() const;
    /// Empty for a word that the game has no picture for.
    ObjectTemplate PrefabOf(const std::string& contentIdentifier) const;
    RaceThroughItem3dScript* GetItemByIdentifier(const std::string& identifier) const;
    void ShowWordSlot(const std::string& contentIdentifier);
    Vec3 LaneEnd(float laneX) const;
    Vec3 LaneShare(float laneX, float shareBack) const;

    RunnerSessionParts _parts;
    RaceThroughItem3dScript* _firstLaneItem;
    RaceThroughItem3dScript* _secondLaneItem;
    std::vector<SessionItemPtr> _sessionItems;
    std::shared_ptr<Mission> _currentMission;
    std::vector<std::shared_ptr<Mission>> _additionalMissions;
    SessionItemPtr _currentTargetItem;
    SessionItemPtr _currentDistractionItem;
    int _minObstaclesPerInterval = 2;
    int _maxObstaclesPerInterval = 6;
    float _minDistanceBeforeNextObstacle = 50;
    float _maxDistanceBeforeNextObstacle = 70;
    float _obstacleFreeDistance = 10;
    std::vector<RaceThroughObstacleScript*> _obstacles;
    bool _isCountTime = true;
    bool _repeatingVoiceover = false;
    bool _isWon = false;
    bool _isStopped = false;
    std::string _voiceoverRepeatTarget;
    /// Correct catches so far, so that a tutorial part knows whether its word went before it listened.
    int _correctCollections = 0;
    RunnerRewards _runnerRewards;
    RunnerGameSessionData _sessionData;
    /// Ends with `Stop`: the awaited correction and every listener of the session.
    Scope _running{this};
};

} // namespace Brindle::Runner
