/*
 * Runs one race from its first prompt to the end screen. The order of calls is
 * InitWithLearningData, Start, Tick for each frame, and Stop. A mission asks for a word and places
 * two words on the lanes; the collision then comes back over the event bus. A correct catch spends
 * a practice and leads to obstacles and the next round or to the win, while a wrong one plays a
 * correction and brings the same words back. _currentMission holds the asking, and
 * _additionalMissions holds the praise, corrections, obstacles and fireworks that run beside it.
 */
#include "MiniGames/Runner/Play/RunnerGameSession.h"

#include "Data/Local/UserData.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Missions/MissionSteps.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/Utils/DateUtils.h"
#include "Learning/Content/ConsonantVowelUtils.h"
#include "Learning/Session/ImpressionEventStep.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"
#include "MiniGames/Runner/Learning/RunnerLearningDataGroups.h"
#include "MiniGames/Runner/Missions/RunnerMissionSteps.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"
#include "MiniGames/Runner/Scene/RunnerGameScript.h"
#include "MiniGames/Runner/Ui/RunnerUIScript.h"
#include "MiniGames/Runner/VoiceOvers/RunnerVoiceOversScript.h"
#include "MiniGames/Runner/World/RunnerPlayerScript.h"
#include "MiniGames/Runner/World/Track.h"
#include "MiniGames/Runner/World/TrackItems.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace Brindle::Runner {

namespace {

constexpr char FcIconTapped[] = "runner_fc_icon_tapped";
constexpr char PlayFireworksAndWinSequenceEvent[] = "play_fireworks_and_win_sequence";
constexpr char CoinsEarned[] = "coins_earned";
constexpr char AskedWordColor[] = "#4F9CC4";

} // namespace

// The lane pointers are taken from _parts because the parameter has already been moved from. Later
// code swaps these pointers, so neither is tied to one object for the whole run.
RunnerGameSession::RunnerGameSession(RunnerSessionParts parts)
    : _parts(std::move(parts)), _firstLaneItem(&_parts.FirstLaneItem), _secondLaneItem(&_parts.SecondLaneItem) {}

// Stop does its work once, so destroying a session that was already stopped does nothing more.
RunnerGameSession::~RunnerGameSession() {
    Stop();
}

// Puts each word in twice, as a slot and its clone side by side. Three words with one paired
// practice each give six slots and so six rounds.
void RunnerGameSession::InitWithLearningData(const RaceThroughLearningData& learningData) {
    _sessionItems.clear();
    for (const RaceThroughLearningDataItem& learningItem : learningData.GetLearningItems()) {
        auto item = std::make_shared<RaceThroughGameSessionItem>(learningItem);
        _sessionItems.push_back(item);
        _sessionItems.push_back(item->Clone());
    }
}

// This is the number of correct catches that the run needs; single practices are not counted. With
// three words, of which the first two are taught in the tutorial, it is 1 + 1 + 2 = 4.
int RunnerGameSession::GetTotalItemsCount() const {
    int total = 0;
    for (const SessionItemPtr& item : _sessionItems) {
        total += item->PairedPracticesCount + item->TutorialPracticesCount;
    }
    return total;
}

// The slots on screen are generated before any practice is spent, so their number covers the whole
// run. All stars are lit at first, and Tick sets the number from the elapsed time after that. Both
// listeners hang on _running, which Stop resets.
void RunnerGameSession::Start() {
    _isCountTime = true;
    RaceThroughSessionUIScript& sessionUI = _parts.Ui.SessionUI();
    sessionUI.SetActiveStarsCount(sessionUI.GetMaxStarsCount());
    sessionUI.GenerateItemsSlots(GetTotalItemsCount());
    sessionUI.Show();
    RecreateCurrentMission();
    EventBus::Listen(RunnerTrackEvents::PlayerItemCollision, _running, [this](const BusMessage& message) {
        if (const auto* identifier = message.Get<std::string>()) {
            OnPlayerItemCollision(*identifier);
        }
    });
    EventBus::Listen(FcIconTapped, _running, [this](const BusMessage&) { RepeatCurrentVoiceOver(); });
}

// The flag is set first, so that a call arriving while the missions are being cancelled returns at
// once. The listeners go before the missions, so no bus event reaches a run that is half taken
// down.
void RunnerGameSession::Stop() {
    if (_isStopped) {
        return;
    }
    _isStopped = true;
    _running.Reset();
    if (_currentMission && !_currentMission->IsFinished()) {
        _currentMission->Cancel();
    }
    for (const std::shared_ptr<Mission>& mission : _additionalMissions) {
        if (!mission->IsFinished()) {
            mission->Cancel();
        }
    }
    _additionalMissions.clear();
    FreeAllObstacles();
}

void RunnerGameSession::Tick(float deltaTime) {
    // A stopped run stays on screen under the menu until the next one replaces it; its clock stays where it was.
    if (_isStopped) {
        return;
    }
    RaceThroughSessionUIScript& sessionUI = _parts.Ui.SessionUI();
    // Once SetWinState has cleared the flag, the time, stars and coins keep their last values, and
    // these are what the end screen shows.
    if (_isCountTime) {
        _sessionData.AddTime(deltaTime);
        const float time = _sessionData.SessionTime();
        sessionUI.SetProgress(_runnerRewards.CalculateCurrentProgressForSessionTime(time));
        const auto match = _runnerRewards.GetBestMatchForSessionTime(time);
        // A time that matches no reward entry still earns one star.
        _sessionData.StarsCount = match ? match->StarsCount : 1;
        sessionUI.SetActiveStarsCount(_sessionData.StarsCount);
        _sessionData.SetCoinsRewardCount(_runnerRewards.CalculateCoinsCountForSessionTime(time));
    }
    sessionUI.SetTime(_sessionData.SessionTime());
    const float shipZ = _parts.Player.PlayerPosition().z;
    // Walks a copy, because FreeObstacle erases from _obstacles. An obstacle is freed once the
    // ship is further past it than the free distance, so it does not vanish while still beside the
    // ship.
    for (RaceThroughObstacleScript* obstacle : std::vector(_obstacles)) {
        if (obstacle->GetPosition().z + _obstacleFreeDistance < shipZ) {
            FreeObstacle(*obstacle);
        }
    }
}

// The obstacle is hidden and switched off before it goes back, since the pool may hand the same
// object out again. The reference stays valid after the erase because _obstacles holds pointers
// only.
void RunnerGameSession::FreeObstacle(RaceThroughObstacleScript& obstacle) {
    obstacle.HideParticles();
    obstacle.SetActive(false);
    _parts.ObstaclesPool.FreeObstacle(obstacle);
    std::erase(_obstacles, &obstacle);
}

void RunnerGameSession::FreeAllObstacles() {
    for (RaceThroughObstacleScript* obstacle : std::vector(_obstacles)) {
        FreeObstacle(*obstacle);
    }
}

// When no mission can be made, the current one becomes null and nothing starts; the win is decided
// elsewhere.
void RunnerGameSession::RecreateCurrentMission() {
    _currentMission = CreateNextMission();
    if (_currentMission) {
        _currentMission->StartMission();
    }
}

// Tutorial practices come before the regular ones. A null result means that neither kind can give
// a mission.
std::shared_ptr<Mission> RunnerGameSession::CreateNextMission() {
    if (HasAnyTutorialItemForPractice()) {
        // The tutorial needs two different words; with fewer it is skipped and its practices dropped.
        const SessionItemPtr first = GetNextAvailableSessionItemWithTutorialPractices({});
        const SessionItemPtr second = first ? GetNextAvailableSessionItemWithTutorialPractices({first}) : nullptr;
        // The second lookup leaves out the first slot, not its word, so the identifiers are
        // compared as well.
        if (second && second->ContentIdentifier() != first->ContentIdentifier()) {
            return CreateNextTutorialMissionV2();
        }
        CDebug::LogError("Not enough tutorial words: the tutorial is skipped");
        for (const SessionItemPtr& item : _sessionItems) {
            item->TutorialPracticesCount = 0;
        }
    }
    if (HasAnySessionItemForPairedPractice()) {
        return CreateNextRegularMission();
    }
    return nullptr;
}

bool RunnerGameSession::HasAnyTutorialItemForPractice() const {
    return std::ranges::any_of(_sessionItems,
                               [](const SessionItemPtr& item) { return item->TutorialPracticesCount > 0; });
}

bool RunnerGameSession::HasAnySessionItemForPairedPractice() const {
    return std::ranges::any_of(_sessionItems,
                               [](const SessionItemPtr& item) { return item->PairedPracticesCount > 0; });
}

// Names the phrase of the prompt and not the word asked for, so it does not depend on the round
// and can be built ahead with the mission.
LanguageNodeImpressionEntity RunnerGameSession::PromptImpression() const {
    return LanguageNodeImpressionBuilder::CreateBuilder()
        .SetGroupIdentifier(RunnerLearningDataGroups::PromptTemplate)
        .SetLanguageNodeContentIdentifier(RunnerLanguageNodes::IWantA)
        .SetImpressionTypes({ImpressionFlagsType::AudioOutput})
        .BuildSuccessfulImpression();
}

// Teaches in two parts. First a is asked with b as the other word, while the ship sits on the
// right lane behind an obstacle and has to steer left; then c is asked with words at the far end
// of the lanes. Both lookups that leave out a give the same slot, as building spends no practices,
// so the other word of the first part is the one asked in the second.
std::shared_ptr<Mission> RunnerGameSession::CreateNextTutorialMissionV2() {
    const SessionItemPtr a = GetNextAvailableSessionItemWithTutorialPractices({});
    // The Tutorial state makes a correct catch spend a tutorial practice instead of a paired one.
    // It has to be set before the word can be caught.
    a->SetLearningState(RaceThroughLearningState::Tutorial);
    const SessionItemPtr b = GetNextAvailableSessionItemWithTutorialPractices({a});
    const SessionItemPtr c = GetNextAvailableSessionItemWithTutorialPractices({a});
    c->SetLearningState(RaceThroughLearningState::Tutorial);
    const SessionItemPtr d = GetDistractionSessionItem(c);
    const RunnerPrompt promptA = _parts.VoiceOvers.GetPromptCommandForTarget(a->ContentIdentifier());
    const RunnerPrompt promptC = _parts.VoiceOvers.GetPromptCommandForTarget(c->ContentIdentifier());
    const std::string textA = FillFormat(promptA.TextFormat, a->Word(), true);
    const std::string textC = FillFormat(promptC.TextFormat, c->Word(), true);

    // Each part notes the catches when its words are placed: a word caught before its prompt ends the wait at once.
    auto placedAt = std::make_shared<int>(0);
    const auto caughtSincePlaced = [this, placedAt] { return _correctCollections > *placedAt; };
    const auto place = [this, placedAt] { *placedAt = _correctCollections; };
    // Wraps an action so that it does nothing once the word is caught. Otherwise a late prompt
    // would replace the praise on the panel and set the repeat target that the catch had just
    // cleared.
    const auto unlessCaught = [caughtSincePlaced](std::function<void()> action) {
        return [caughtSincePlaced, action = std::move(action)] {
            if (!caughtSincePlaced()) {
                action();
            }
        };
    };

    auto mission = std::make_shared<Mission>();
    // The target is set before the words are placed, because a collision is judged against the
    // current target. The warning is off before the obstacle appears.
    mission->Add<CallbackStep>(*this, [this, a, b] { SetSessionTargetDistractionItems(a, b); })
        .Add<CallbackStep>(*this, [this] { DisablePlayingObstacleWarning(); })
        .Add<CallbackStep>(*this, [this] { PutPlayerOnRightLane(); })
        .Add<CallbackStep>(*this,
                           [this, place] {
                               place();
                               PutItemsInTheMiddleOfTheLanes();
                           })
        .Add<CallbackStep>(*this, [this] { CreateTutorialObstacleOnRightLane(); })
        .Add<DelayStep>(0.5f)
        .Add<CommandMissionStep>(promptA.Command)
        .Add<CallbackStep>(*this, unlessCaught([this, a] { _voiceoverRepeatTarget = a->ContentIdentifier(); }))
        .Add<ImpressionEventStep>(PromptImpression())
        .Add<CallbackStep>(*this, unlessCaught([this, a, textA] {
            // The step is made and entered here, not added to the mission, so that the guard can
            // skip it. The panel changes within the call.
            ShowItemPanelStep(RaceThroughLearningState::Tutorial, _parts.Ui.PromptsUI(), textA,
                              PrefabOf(a->ContentIdentifier()))
                .Enter();
        }))
        .Add<CallbackStep>(*this, unlessCaught([this] { SetUpMissionForLeftArrowTutorial(); }))
        .Add<WaitItemCollectedStep>(caughtSincePlaced)
        .Add<DelayStep>(1.0f)
        .Add<CallbackStep>(*this, [this, c, d] { SetSessionTargetDistractionItems(c, d); })
        .Add<CallbackStep>(*this,
                           [this, place] {
                               // The count is noted again for the second pair; with the old number
                               // the first catch would end this wait too.
                               place();
                               PutItemsInTheEndOfTheLanes();
                           })
        .Add<CommandMissionStep>(promptC.Command)
        .Add<CallbackStep>(*this, unlessCaught([this, c] { _voiceoverRepeatTarget = c->ContentIdentifier(); }))
        .Add<ImpressionEventStep>(PromptImpression())
        .Add<CallbackStep>(*this, unlessCaught([this, c, textC] {
            ShowItemPanelStep(RaceThroughLearningState::Tutorial, _parts.Ui.PromptsUI(), textC,
                              PrefabOf(c->ContentIdentifier()))
                .Enter();
        }))
        .Add<WaitItemCollectedStep>(caughtSincePlaced)
        .Add<DelayStep>(1.0f)
        .Add<CallbackStep>(*this, [this] { EnablePlayingObstacleWarning(); })
        .Add<CallbackStep>(*this,
                           [this] {
                               // Starts the first regular round when paired practices are left. If
                               // there are none, this stays the current mission and the last
                               // callback decides the win.
                               if (HasAnySessionItemForPairedPractice()) {
                                   RecreateCurrentMission();
                               }
                           })
        .Add<CallbackStep>(*this, [this] {
            OnTutorialPassed();
            // A run whose words were all taught in the tutorial is already won.
            if (!HasAnySessionItemForPairedPractice() && !_isWon) {
                Win();
            }
        });
    return mission;
}

// Picks the words and fills the prompt when the mission is built, but places the words in the last
// step, after the prompt. The word asked before is passed as an exception, so it comes again at
// once only if no other word has practices left.
std::shared_ptr<Mission> RunnerGameSession::CreateNextRegularMission() {
    std::vector<SessionItemPtr> exceptions;
    if (_currentTargetItem) {
        exceptions.push_back(_currentTargetItem);
    }
    const SessionItemPtr target = GetNextAvailableSessionItemWithPairedPractices(exceptions);
    if (!target) {
        return nullptr;
    }
    // Set at once, although the words are placed later, because the next call reads it as the word
    // to avoid.
    _currentTargetItem = target;
    const RaceThroughLearningState state = target->LearningState();
    _currentDistractionItem = GetDistractionSessionItem(target);
    if (!_currentDistractionItem) {
        CDebug::LogError("A runner round needs two different words");
        return nullptr;
    }
    _firstLaneItem->InitItem(target->ContentIdentifier(), PrefabOf(target->ContentIdentifier()));
    _secondLaneItem->InitItem(_currentDistractionItem->ContentIdentifier(),
                              PrefabOf(_currentDistractionItem->ContentIdentifier()));
    // Puts the target on either lane with equal chance. Swapping the pointers is enough, since the
    // first item is later placed on the left and the second on the right.
    if (Random::Range(0, 100) < 50) {
        std::swap(_firstLaneItem, _secondLaneItem);
    }
    const RunnerPrompt prompt = _parts.VoiceOvers.GetPromptCommandForTarget(target->ContentIdentifier());
    const std::string text = FillFormat(prompt.TextFormat, target->Word(), true);

    auto mission = std::make_shared<Mission>();
    mission->Add<DelayStep>(1.0f)
        .Add<ShowItemPanelStep>(state, _parts.Ui.PromptsUI(), text, PrefabOf(target->ContentIdentifier()))
        .Add<CommandMissionStep>(prompt.Command)
        .Add<CallbackStep>(*this, [this, target] { _voiceoverRepeatTarget = target->ContentIdentifier(); })
        .Add<ImpressionEventStep>(PromptImpression())
        .Add<CallbackStep>(*this, [this] { PutItemsInTheEndOfTheLanes(); });
    return mission;
}

// Picks a slot with paired practices at random, avoiding the words of the exception slots. If just
// those words are left, the exceptions are dropped, so a word may repeat. The result is null when
// no slot has a practice to give.
SessionItemPtr RunnerGameSession::ChooseTarget(const std::vector<SessionItemPtr>& items,
                                               const std::vector<SessionItemPtr>& exceptionItems) {
    // Excludes by word and not by slot, so that the clone of an excepted slot is left out too.
    std::set<std::string> excluded;
    for (const SessionItemPtr& item : exceptionItems) {
        excluded.insert(item->ContentIdentifier());
    }
    std::vector<SessionItemPtr> candidates;
    for (const SessionItemPtr& item : items) {
        if (item->PairedPracticesCount > 0 && !excluded.contains(item->ContentIdentifier())) {
            candidates.push_back(item);
        }
    }
    if (!candidates.empty()) {
        // With slots A, B and B, choosing A would leave B to be asked twice in a row, so B is
        // returned. Three different words fall through to the random choice.
        if (candidates.size() == 3) {
            // The word that still has both copies is asked now, so that its second copy is not left to the end.
            std::map<std::string, int> counts;
            for (const SessionItemPtr& item : candidates) {
                ++counts[item->ContentIdentifier()];
            }
            for (const SessionItemPtr& item : candidates) {
                if (counts[item->ContentIdentifier()] > 1) {
                    return item;
                }
            }
        }
        // The upper bound of the whole-number range is not included, so the size itself is never
        // used as an index.
        return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    }
    if (items.empty()) {
        return nullptr;
    }
    // Tries one slot from the whole list; if its practices are used up, the first slot that still
    // has some is taken.
    const SessionItemPtr& random = items[Random::Range(0, static_cast<int>(items.size()))];
    if (random->PairedPracticesCount != 0) {
        return random;
    }
    const auto found =
        std::ranges::find_if(items, [](const SessionItemPtr& item) { return item->PairedPracticesCount > 0; });
    return found == items.end() ? nullptr : *found;
}

// Sorts a copy, so the run's own order stays as it is. The lowest priority comes first and equal
// ones keep their order. Exceptions are compared as slots here, unlike in ChooseTarget.
SessionItemPtr RunnerGameSession::ChooseTutorialWord(const std::vector<SessionItemPtr>& items,
                                                     const std::vector<SessionItemPtr>& exceptionItems) {
    std::vector<SessionItemPtr> ordered = items;
    std::ranges::stable_sort(ordered, {}, [](const SessionItemPtr& item) { return item->Priority(); });
    for (const SessionItemPtr& item : ordered) {
        if (item->TutorialPracticesCount > 0 && std::ranges::find(exceptionItems, item) == exceptionItems.end()) {
            return item;
        }
    }
    return nullptr;
}

// Draws one slot at random and, if it holds the same word, takes the first slot with another word.
// Practices play no part, so a word that is already finished can still appear as the wrong choice.
// The result is null when the run has just one word.
SessionItemPtr RunnerGameSession::ChooseDistraction(const std::vector<SessionItemPtr>& items,
                                                    const SessionItemPtr& sessionItem) {
    if (items.empty() || !sessionItem) {
        return nullptr;
    }
    const SessionItemPtr& random = items[Random::Range(0, static_cast<int>(items.size()))];
    if (random->ContentIdentifier() != sessionItem->ContentIdentifier()) {
        return random;
    }
    const auto found = std::ranges::find_if(items, [&](const SessionItemPtr& item) {
        return item->ContentIdentifier() != sessionItem->ContentIdentifier();
    });
    return found == items.end() ? nullptr : *found;
}

// Gives the target to the first item without a shuffle, so it appears on the left lane, which is
// where the tutorial's hand points. The target must not be null. Without a distraction the second
// item keeps the word it had.
void RunnerGameSession::SetSessionTargetDistractionItems(SessionItemPtr targetItem, SessionItemPtr distractionItem) {
    _currentTargetItem = std::move(targetItem);
    _currentDistractionItem = std::move(distractionItem);
    _firstLaneItem->InitItem(_currentTargetItem->ContentIdentifier(),
                             PrefabOf(_currentTargetItem->ContentIdentifier()));
    if (_currentDistractionItem) {
        _secondLaneItem->InitItem(_currentDistractionItem->ContentIdentifier(),
                                  PrefabOf(_currentDistractionItem->ContentIdentifier()));
    }
}

// An unknown word gives an empty template instead of an error.
ObjectTemplate RunnerGameSession::PrefabOf(const std::string& contentIdentifier) const {
    const auto* item = _parts.Items.GetItemDataByContentIdentifier(contentIdentifier);
    return item ? item->ItemPrefab : ObjectTemplate();
}

// Compares both items, because swapping means that neither pointer tells which word it holds. Null
// means that the word is on neither lane, and the callers then skip the effect.
RaceThroughItem3dScript* RunnerGameSession::GetItemByIdentifier(const std::string& identifier) const {
    if (_firstLaneItem->GetIdentifier() == identifier) {
        return _firstLaneItem;
    }
    if (_secondLaneItem->GetIdentifier() == identifier) {
        return _secondLaneItem;
    }
    return nullptr;
}

// Reports what the prompt offered in that state: the picture counts in the first three and drops
// out at VoiceText. The throw covers the praise state, which advancing a word does not lead to.
std::vector<ImpressionFlagsType> RunnerGameSession::FlagsFor(RaceThroughLearningState learningState) {
    switch (learningState) {
    case RaceThroughLearningState::Tutorial:
    case RaceThroughLearningState::ImageVoiceText:
    case RaceThroughLearningState::FadeImageVoiceText:
        return {ImpressionFlagsType::AudioOutput, ImpressionFlagsType::ImageOutput, ImpressionFlagsType::TextOutput};
    case RaceThroughLearningState::VoiceText:
        return {ImpressionFlagsType::AudioOutput, ImpressionFlagsType::TextOutput};
    case RaceThroughLearningState::VoiceTextNoQuestion: break;
    }
    throw std::out_of_range("learningState");
}

void RunnerGameSession::EmitImpression(const std::string& group, const std::string& node,
                                       std::vector<ImpressionFlagsType> flags, ImpressionResultType result) const {
    auto builder = LanguageNodeImpressionBuilder::CreateBuilder();
    builder.SetGroupIdentifier(group).SetLanguageNodeContentIdentifier(node).SetImpressionTypes(flags);
    // The namespace is spelled out because the plain name would find this member function instead.
    // Results other than Success are reported as failures.
    Brindle::EmitImpression(result == ImpressionResultType::Success ? builder.BuildSuccessfulImpression()
                                                                    : builder.BuildFailureImpression());
}

// Before the first target there is nothing to compare with, and after the win a late collision
// would spend a practice and could win a second time.
void RunnerGameSession::OnPlayerItemCollision(const std::string& contentIdentifier) {
    if (!_currentTargetItem || _isWon) {
        return;
    }
    if (contentIdentifier == _currentTargetItem->ContentIdentifier()) {
        OnCorrectCollision(contentIdentifier);
    } else {
        OnWrongCollision(contentIdentifier);
    }
}

// Spends one practice of the target and sets off what follows. The learning state is read for the
// impression and for the kind of practice first, and advanced near the end, so both match the help
// that the child really had.
void RunnerGameSession::OnCorrectCollision(const std::string& contentIdentifier) {
    // No check that the word is the target's: only OnPlayerItemCollision calls this, after it has compared them.
    const SessionItemPtr target = _currentTargetItem;
    _voiceoverRepeatTarget.clear();
    // Raised before the event goes out, so that a listener which asks whether the word was caught
    // gets the new answer.
    ++_correctCollections;
    EventBus::Emit(RunnerSessionEvents::ItemCollected, contentIdentifier);
    _sessionData.RegisterSuccessfulItem(contentIdentifier);
    EmitImpression(RunnerLearningDataGroups::TargetItem, contentIdentifier, FlagsFor(target->LearningState()),
                   ImpressionResultType::Success);
    _parts.Game.PlayCorrectEffect();
    ++_parts.Player.CollectedItemsCount;
    // Both colliders go off, so the same pass cannot count twice or also hit the other word.
    // Placing the words again switches them on.
    _firstLaneItem->DeactivateCollider();
    _secondLaneItem->DeactivateCollider();

    const std::string praise = _parts.VoiceOvers.GetRandomPositiveFeedbackContentIdentifier();
    const CommandPtr praiseCommand = _parts.VoiceOvers.GetPositiveFeedbackCommandBy(praise);
    EmitImpression(RunnerLearningDataGroups::PositiveFeedback, praise, {ImpressionFlagsType::AudioOutput},
                   ImpressionResultType::Success);
    // Stays empty when the group or the phrase is not in the input; the voice still plays.
    std::string praiseText;
    if (const auto group =
            _parts.InputLearningInfo->GetLearningDataGroupByIdentifier(RunnerLearningDataGroups::PositiveFeedback)) {
        if (const LanguageNodePtr node = group->GetFirstLanguageNodeByIdentifier(praise)) {
            praiseText = node->BuildString();
        }
    }
    auto feedback = std::make_shared<Mission>();
    feedback
        ->Add<ShowItemPanelStep>(RaceThroughLearningState::VoiceTextNoQuestion, _parts.Ui.PromptsUI(), praiseText,
                                 ObjectTemplate())
        .Add<CommandMissionStep>(praiseCommand);
    // The praise runs as a mission of its own, so it does not hold back the obstacles or the
    // tutorial's next part.
    StartAdditionalMission(feedback);

    if (RaceThroughItem3dScript* item = GetItemByIdentifier(contentIdentifier)) {
        item->PlayCollectEffect();
    }
    // A tutorial catch starts neither obstacles nor the win, because the tutorial mission is
    // waiting for it and goes on by itself.
    if (target->IsTutorialState()) {
        if (target->TutorialPracticesCount <= 0) {
            CDebug::LogWarning(fmt::format("{} has already zero tutorial practices", target->ContentIdentifier()));
        }
        --target->TutorialPracticesCount;
    } else {
        if (target->PairedPracticesCount <= 0) {
            CDebug::LogWarning(fmt::format("{} has already zero practices", target->ContentIdentifier()));
        }
        --target->PairedPracticesCount;
        // Asked after the practice is spent, so the last one leads to the win and not to another
        // stretch of obstacles.
        if (HasAnySessionItemForPairedPractice()) {
            PlayObstaclesAndNextItemSequence();
        } else {
            Win();
        }
    }
    // The state is shared, so the word's other slot will also be asked with less help.
    target->AdvanceLearningState();
    ShowWordSlot(target->ContentIdentifier());
}

// Relies on the catch being registered already: the third success gives index 2.
void RunnerGameSession::ShowWordSlot(const std::string& contentIdentifier) {
    _parts.Ui.SessionUI().ShowItemWithPrefab(_sessionData.CalculateSuccessfulItemsCount() - 1,
                                             PrefabOf(contentIdentifier));
}

// Marks the run as won before anything else, so collisions that follow are ignored. The finishing
// event goes out last, because its dictionary has to hold the played time set just above it.
void RunnerGameSession::Win() {
    _isWon = true;
    _parts.UserData.CityWrapper.SetCharacterEmotionState(_sessionData.StarsCount);
    EventBus::Emit(CoinsEarned, _sessionData.CoinsRewardCount());
    FreeAllObstacles();
    PlayFireworksAndWinSequence();
    _parts.Game.OnGameSessionFinished();
    // Read at once: the save that follows the run clears the intervals when its push returns.
    _sessionData.MillisecondsSinceCreated =
        TimeExtensions::WholeMilliseconds(_parts.GameplayController.AggregatePlayedTime());
    EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished, _sessionData.ToDictionary());
}

// Leaves the practices and the learning state alone, so the same word is asked for again with the
// same help. The failed impression names the word that was asked for, while the session data
// records the one that was caught.
void RunnerGameSession::OnWrongCollision(const std::string& contentIdentifier) {
    const SessionItemPtr target = _currentTargetItem;
    EventBus::Emit(RunnerSessionEvents::WrongItemCollected, contentIdentifier);
    EmitImpression(RunnerLearningDataGroups::TargetItem, target->ContentIdentifier(), FlagsFor(target->LearningState()),
                   ImpressionResultType::Failure);
    _sessionData.RegisterFailedItem(contentIdentifier);
    _firstLaneItem->DeactivateCollider();
    _secondLaneItem->DeactivateCollider();
    _parts.Sfx.PlayItemWrongCollected();
    _parts.Game.PlayIncorrectEffect();
    if (RaceThroughItem3dScript* item = GetItemByIdentifier(contentIdentifier)) {
        item->PlayIncorrectEffect();
    }
    // A word that has no slot in this run falls back to the current distraction.
    const auto distractor = std::ranges::find_if(
        _sessionItems, [&](const SessionItemPtr& item) { return item->ContentIdentifier() == contentIdentifier; });
    PlayNegativeFeedbackSequence(_running, target,
                                 distractor == _sessionItems.end() ? _currentDistractionItem : *distractor);
}

// Both slots are taken by value, so the coroutine holds them while it waits for the correction,
// even if the current target changes meanwhile. The words come back to the lanes half a second
// after the correction's command step.
Task<> RunnerGameSession::PlayNegativeFeedbackSequence(Lifetime, SessionItemPtr target, SessionItemPtr distractor) {
    const RunnerCorrection correction = co_await _parts.VoiceOvers.GetNegativeFeedbackCommandForTargetAndDistractor(
        target->ContentIdentifier(), distractor->ContentIdentifier());
    auto mission = std::make_shared<Mission>();
    mission
        ->Add<ShowItemPanelStep>(target->LearningState(), _parts.Ui.PromptsUI(),
                                 BuildIWantNotTextForItemsText(correction.FirstTextFormat, distractor->Word(),
                                                               correction.SecondTextFormat, target->Word()),
                                 PrefabOf(target->ContentIdentifier()))
        .Add<CommandMissionStep>(correction.Command)
        .Add<DelayStep>(0.5f)
        .Add<CallbackStep>(*this, [this] { ResetCurrentItems(); });
    StartAdditionalMission(mission);
    using namespace RunnerLearningDataGroups;
    // These report phrases that were played, so they count as successes; the wrong answer itself
    // was reported in OnWrongCollision. They go out as the mission starts, not when the voice
    // ends.
    const std::vector<ImpressionFlagsType> audio{ImpressionFlagsType::AudioOutput};
    EmitImpression(TargetItem, distractor->ContentIdentifier(), audio, ImpressionResultType::Success);
    EmitImpression(TargetItem, target->ContentIdentifier(), audio, ImpressionResultType::Success);
    EmitImpression(NegativeFeedbackPart1, RunnerLanguageNodes::ThatsA, audio, ImpressionResultType::Success);
    EmitImpression(NegativeFeedbackPart2, RunnerLanguageNodes::IWantedA, audio, ImpressionResultType::Success);
}

// Finished missions are removed when the next one is added, so the list may hold some for a while.
// The new one is listed before it starts, so that Stop can find it even when called from its first
// step.
std::shared_ptr<Mission> RunnerGameSession::StartAdditionalMission(std::shared_ptr<Mission> mission) {
    std::erase_if(_additionalMissions, [](const std::shared_ptr<Mission>& done) { return done->IsFinished(); });
    _additionalMissions.push_back(mission);
    mission->StartMission();
    return mission;
}

// Brings back the same two words after a correction, possibly on swapped lanes. The shuffle comes
// before the placing, since swapped pointers take effect when positions are set.
void RunnerGameSession::ResetCurrentItems() {
    _firstLaneItem->Show();
    _secondLaneItem->Show();
    _firstLaneItem->ActivateCollider();
    _secondLaneItem->ActivateCollider();
    ShuffleLaneItems();
    PutItemsInTheEndOfTheLanes();
}

void RunnerGameSession::ShuffleLaneItems() {
    if (Random::Range(0, 100) < 50) {
        std::swap(_firstLaneItem, _secondLaneItem);
    }
}

// Builds the stretch between two rounds, with each distance measured from the step before it and
// the first one halved. Drawn distances of 40 and 50 put obstacles in after about 20 and 70 units,
// and the next round begins at about 90. The upper count is excluded, so there is at least one
// obstacle fewer than the maximum when the two bounds differ.
void RunnerGameSession::PlayObstaclesAndNextItemSequence() {
    auto mission = std::make_shared<Mission>();
    const int count = Random::Range(_minObstaclesPerInterval, _maxObstaclesPerInterval);
    for (int index = 0; index < count; ++index) {
        const float distance = Random::Range(_minDistanceBeforeNextObstacle, _maxDistanceBeforeNextObstacle);
        mission->Add<PlayerDistanceDelayStep>(_parts.Player, index == 0 ? distance * 0.5f : distance)
            .Add<CallbackStep>(*this, [this] { CreateObstacleAtPlayerObjectsGenerationPosition(); });
    }
    mission->Add<PlayerDistanceDelayStep>(_parts.Player, 20.0f)
        .Add<CallbackStep>(*this, [this] { RecreateCurrentMission(); })
        .Add<PlayerDistanceDelayStep>(_parts.Player, 30.0f);
    StartAdditionalMission(mission);
}

// Stops the clock in the first step, so the fireworks cost no time or stars. There are 5 to 9
// bangs, each after 0.2 to 0.6 s, so the end screen opens after roughly 1 to 5.4 s.
void RunnerGameSession::PlayFireworksAndWinSequence() {
    EventBus::Emit(PlayFireworksAndWinSequenceEvent);
    auto mission = std::make_shared<Mission>();
    mission->Add<CallbackStep>(*this, [this] { SetWinState(); });
    const int bangs = Random::Range(5, 10);
    for (int index = 0; index < bangs; ++index) {
        mission->Add<DelayStep>(Random::Range(0.2f, 0.6f)).Add<CallbackStep>(*this, [this] { CreateFirework(); });
    }
    mission->Add<CallbackStep>(*this, [this] { HideItemPanel(); }).Add<CallbackStep>(*this, [this] {
        ShowWinWindow();
    });
    StartAdditionalMission(mission);
}

void RunnerGameSession::SetWinState() {
    _isCountTime = false;
    _parts.Ui.ControlUI().HideAllButtons();
    _parts.Ui.SessionUI().Hide();
}

void RunnerGameSession::CreateFirework() {
    _parts.Game.CreateFireworkBangEffect();
}

void RunnerGameSession::HideItemPanel() {
    _parts.Ui.PromptsUI().HideItemPanel();
}

// The custom content is filled before the end screen is shown with it. The values are those at
// which the clock stopped.
void RunnerGameSession::ShowWinWindow() {
    RunnerEndScreenCustomContent& content = AddRunnerEndScreenCustomContent(_parts.Ui.EndScreenParent());
    content.Setup(_sessionData.SessionTime(), RunnerCustomFieldTypeParam);
    _parts.Ui.EndGameComponent().Show(&content.Object(), _sessionData.StarsCount, _sessionData.CoinsRewardCount());
    _parts.PauseScreen.SetPauseButtonActive(false, PauseButtonPosition::Right);
}

Vec3 RunnerGameSession::LaneEnd(float laneX) const {
    const Vec3 generation = _parts.Player.GetObjectsGenerationPosition();
    return {laneX, generation.y, generation.z};
}

// A share of 0 is the point where objects appear and 1 is level with the ship. With the ship at
// 100 and that point at 200, a share of 0.2 gives 180 and 0.5 gives 150.
Vec3 RunnerGameSession::LaneShare(float laneX, float shareBack) const {
    const Vec3 generation = _parts.Player.GetObjectsGenerationPosition();
    const float shipZ = _parts.Player.PlayerPosition().z;
    return {laneX, generation.y, generation.z - shareBack * (generation.z - shipZ)};
}

// The first item goes left and the second right; chance enters by swapping the pointers
// beforehand. The items are shown and their colliders switched on again, because the last catch
// switched those off.
void RunnerGameSession::PutItemsInTheEndOfTheLanes() {
    for (RaceThroughItem3dScript* item : {_firstLaneItem, _secondLaneItem}) {
        item->Show();
        item->ShowProgress();
        item->ActivateCollider();
    }
    _firstLaneItem->SetPosition(LaneEnd(_parts.GameLanes.GetLeftLane().LanePositionX()));
    _secondLaneItem->SetPosition(LaneEnd(_parts.GameLanes.GetRightLane().LanePositionX()));
}

// At a share of 0.2 the words lie beyond the tutorial obstacle, which is placed at 0.5, so the
// ship meets the obstacle first and the words after it.
void RunnerGameSession::PutItemsInTheMiddleOfTheLanes() {
    for (RaceThroughItem3dScript* item : {_firstLaneItem, _secondLaneItem}) {
        item->Show();
        item->ShowProgress();
        item->ActivateCollider();
    }
    _firstLaneItem->SetPosition(LaneShare(_parts.GameLanes.GetLeftLane().LanePositionX(), 0.2f));
    _secondLaneItem->SetPosition(LaneShare(_parts.GameLanes.GetRightLane().LanePositionX(), 0.2f));
}

// The tutorial's obstacle stands on the right lane, so the ship has to be there for the move to
// the left to be needed.
void RunnerGameSession::PutPlayerOnRightLane() {
    _parts.Player.ForceSwitchToRightLaneWithoutAnimation();
}

// When the pool has nothing free, this obstacle is left out and the round goes on. Particles are
// hidden because the object may have been used before.
void RunnerGameSession::CreateObstacleAtPlayerObjectsGenerationPosition() {
    RaceThroughObstacleScript* obstacle = _parts.ObstaclesPool.GetFreeObstacle();
    if (!obstacle) {
        return;
    }
    obstacle->SetActive(true);
    obstacle->HideParticles();
    obstacle->SetPosition(LaneEnd(_parts.GameLanes.GetRandomLane().LanePositionX()));
    _obstacles.push_back(obstacle);
}

// Halfway between the ship and the point where objects appear, on the ship's own lane in the
// tutorial.
void RunnerGameSession::CreateTutorialObstacleOnRightLane() {
    RaceThroughObstacleScript* obstacle = _parts.ObstaclesPool.GetFreeObstacle();
    if (!obstacle) {
        return;
    }
    obstacle->SetActive(true);
    obstacle->HideParticles();
    obstacle->SetPosition(LaneShare(_parts.GameLanes.GetRightLane().LanePositionX(), 0.5f));
    _obstacles.push_back(obstacle);
}

void RunnerGameSession::EnablePlayingObstacleWarning() {
    _parts.Player.SetPlayingObstacleWarningEnabled(true);
}

void RunnerGameSession::DisablePlayingObstacleWarning() {
    _parts.Player.SetPlayingObstacleWarningEnabled(false);
}

// Runs beside the tutorial mission, which is itself waiting for the correct word. No check for an
// earlier catch is passed, because the caller already skips this after one.
void RunnerGameSession::SetUpMissionForLeftArrowTutorial() {
    auto mission = std::make_shared<Mission>();
    mission->Add<WaitItemCollectedAndTutorialHandStep>(_parts.Player, _parts.Ui.TutorialUI());
    StartAdditionalMission(mission);
}

void RunnerGameSession::OnTutorialPassed() {
    _parts.Game.OnTutorialPassed();
}

std::string RunnerGameSession::FillFormat(const std::string& format, const std::string& item, bool colored) {
    std::string word = item;
    // The letter is taken as unsigned because std::tolower is undefined for negative values, which
    // a plain char can hold outside ASCII.
    std::ranges::transform(word, word.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    if (colored) {
        word = fmt::format("<color={}>{}</color>", AskedWordColor, word);
    }
    const std::string article = ConsonantVowelUtils::IsFirstSoundVowel(item) ? "an" : "a";
    try {
        return fmt::format(fmt::runtime(format), article, word);
    } catch (const fmt::format_error&) {
        return word;
    }
}

// Just the second word is coloured, since that is the one the child should look for.
std::string RunnerGameSession::BuildIWantNotTextForItemsText(const std::string& item1Format,
                                                             const std::string& item1Text,
                                                             const std::string& item2Format,
                                                             const std::string& item2Text) {
    return FillFormat(item1Format, item1Text, false) + "\n" + FillFormat(item2Format, item2Text, true);
}

// A tap does nothing when no word is being asked, when a repeat is still running or when another
// voice is speaking. The target is set after a prompt and cleared by a correct catch, so a tap
// between rounds stays silent.
void RunnerGameSession::RepeatCurrentVoiceOver() {
    if (_voiceoverRepeatTarget.empty() || _repeatingVoiceover || _parts.VoiceOvers.IsAnyVoiceOverPlaying()) {
        return;
    }
    _repeatingVoiceover = true;
    const RunnerPrompt prompt = _parts.VoiceOvers.GetPromptCommandForTarget(_voiceoverRepeatTarget);
    // Added before the start, so that a command which completes at once still clears the flag;
    // otherwise later taps would be ignored.
    prompt.Command->OnComplete.Add(*this, [this] { _repeatingVoiceover = false; });
    prompt.Command->Start();
}

} // namespace Brindle::Runner
