/*
 * Turns the session's learning groups into voice-over commands for prompts, praise, corrections
 * and hazard warnings. Construct and ResetAdaptivityGroups must both have run before a command is
 * asked for, as each request needs the voice-over system and a filled group. Create makes every
 * command and records it in one shared list, which IsAnyVoiceOverPlaying reads and OnGameStarted
 * cancels. The hazard warning is started here, while the other commands are handed to the caller
 * without a Start.
 */
#include "MiniGames/Runner/VoiceOvers/RunnerVoiceOversScript.h"

#include "Foundation/Utils/ListUtils.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"
#include "MiniGames/Runner/Learning/RunnerLearningDataGroups.h"
#include "MiniGames/Runner/Scene/RunnerGameplayControllerScript.h"

#include <stdexcept>

namespace Brindle::Runner {

namespace {

// A null group and one without items are refused alike, so callers can pick an item without
// checking. The result is the very reference passed in, so pass something that outlives its use,
// such as a member.
const InputGroupPtr& Required(const InputGroupPtr& group, const char* name) {
    if (!group || group->LearningDataItems.empty()) {
        throw std::invalid_argument(std::string("The runner's session lacks the group ") + name);
    }
    return group;
}

// The blanks are the repletes that go inside the chosen sentence, as the target word does in a
// prompt.
LanguageNodeReplete RandomReplete(const InputGroupPtr& group, const char* name, RepleteList blanks = {}) {
    const MiniGameInputLearningDataItem item = ListUtils::GetRandomItem(Required(group, name)->LearningDataItems);
    return {item.LanguageNode, group, std::move(blanks)};
}

} // namespace

void RunnerVoiceOversScript::Construct(IVoiceOverSystem& voiceOverSystem,
                                       IMiniGameLearningAdaptivity& miniGameLearningAdaptivity,
                                       RunnerGameplayControllerScript& gameplayController) {
    _voiceOverSystem = &voiceOverSystem;
    _miniGameLearningAdaptivity = &miniGameLearningAdaptivity;
    _gameplayController = &gameplayController;
}

void RunnerVoiceOversScript::Start() {
    // Construct has to come before Start, because the controller pointer is used here without a
    // test.
    _gameplayController->OnStart.Add(this, &RunnerVoiceOversScript::OnGameStarted);
}

void RunnerVoiceOversScript::OnDestroy() {
    // Destruction needs the same clean-up as a game start: every tracked command is cancelled.
    OnGameStarted();
}

// A null info clears all the groups, after which each request for a voice-over throws in Required.
void RunnerVoiceOversScript::ResetAdaptivityGroups(const MiniGameInputLearningInfo* info) {
    const auto group = [&](std::string_view identifier) {
        return info ? info->GetLearningDataGroupByIdentifier(identifier) : nullptr;
    };
    using namespace RunnerLearningDataGroups;
    _hazardWarningLearningDataGroup = group(HazardWarning);
    _targetLearningDataGroup = group(TargetItem);
    _distractorLearningDataGroup = group(DistractorItem);
    _promptLearningDataGroup = group(PromptTemplate);
    _negativeFeedbackPart1LearningDataGroup = group(NegativeFeedbackPart1);
    _negativeFeedbackPart2LearningDataGroup = group(NegativeFeedbackPart2);
    _positiveFeedbackLearningDataGroup = group(PositiveFeedback);
}

// Words are looked up in the target group, including the wrong word of a correction.
LanguageNodeReplete RunnerVoiceOversScript::WordReplete(const std::string& contentIdentifier) const {
    const InputGroupPtr& group = Required(_targetLearningDataGroup, RunnerLearningDataGroups::TargetItem);
    return {group->GetFirstLanguageNodeByIdentifier(contentIdentifier), group, {}};
}

CommandPtr RunnerVoiceOversScript::Create(RepleteList repletes, const char* interruptionData) {
    CommandPtr command = _voiceOverSystem->CreateVoiceOver(
        std::move(repletes), {.Interruption = {RunnerVoiceOverEvents::Interrupted, std::string(interruptionData)}});
    // Finished and cancelled commands are dropped whenever a new one is made, so the list does not
    // grow through a long run.
    std::erase_if(_voiceOverCommands,
                  [](const CommandPtr& tracked) { return tracked->IsComplete() || tracked->IsCancelled(); });
    _voiceOverCommands.push_back(command);
    return command;
}

RunnerPrompt RunnerVoiceOversScript::GetPromptCommandForTarget(const std::string& targetContentIdentifier) {
    LanguageNodeReplete word = WordReplete(targetContentIdentifier);
    LanguageNodeReplete sentence =
        RandomReplete(_promptLearningDataGroup, RunnerLearningDataGroups::PromptTemplate, {std::move(word)});
    // The format is read before the sentence is moved into Create; the braces below evaluate from
    // left to right, so reading it there would come too late.
    std::string format = sentence.Source->RepresentationTextFormat();
    return {Create({std::move(sentence)}, RunnerVoiceOverEvents::PromptValue), std::move(format)};
}

CommandPtr RunnerVoiceOversScript::GetPositiveFeedbackCommandBy(const std::string& contentIdentifier) {
    const InputGroupPtr& group =
        Required(_positiveFeedbackLearningDataGroup, RunnerLearningDataGroups::PositiveFeedback);
    return Create({{group->GetFirstLanguageNodeByIdentifier(contentIdentifier), group, {}}},
                  RunnerVoiceOverEvents::FeedbackValue);
}

// The identifiers are taken by value because the coroutine can suspend, and references to the
// caller's strings might not last until it resumes.
Task<RunnerCorrection>
RunnerVoiceOversScript::GetNegativeFeedbackCommandForTargetAndDistractor(std::string targetContentIdentifier,
                                                                         std::string distractorContentIdentifier) {
    LanguageNodeReplete target = WordReplete(targetContentIdentifier);
    LanguageNodeReplete distractor = WordReplete(distractorContentIdentifier);
    // The first part is built around the wrong word and the second around the right one.
    LanguageNodeReplete first = co_await _voiceOverSystem->GetOrganicOrRandomLanguageNodeRepleteFromGroup(
        "", Required(_negativeFeedbackPart1LearningDataGroup, RunnerLearningDataGroups::NegativeFeedbackPart1),
        {distractor});
    LanguageNodeReplete second = co_await _voiceOverSystem->GetOrganicOrRandomLanguageNodeRepleteFromGroup(
        "", Required(_negativeFeedbackPart2LearningDataGroup, RunnerLearningDataGroups::NegativeFeedbackPart2),
        {target});
    std::string firstFormat = first.Source->RepresentationTextFormat();
    std::string secondFormat = second.Source->RepresentationTextFormat();
    // Both parts go into a single command, so one Start or Cancel covers the whole correction.
    co_return RunnerCorrection{Create({std::move(first), std::move(second)}, RunnerVoiceOverEvents::FeedbackValue),
                               std::move(firstFormat), std::move(secondFormat)};
}

// Returns only the identifier, which GetPositiveFeedbackCommandBy can turn into a command for the
// same praise.
std::string RunnerVoiceOversScript::GetRandomPositiveFeedbackContentIdentifier() const {
    const InputGroupPtr& group =
        Required(_positiveFeedbackLearningDataGroup, RunnerLearningDataGroups::PositiveFeedback);
    return ListUtils::GetRandomItem(group->LearningDataItems).LanguageNode->ContentIdentifier;
}

void RunnerVoiceOversScript::PlayHazardWarning() {
    // Going through Create keeps the warning in the list, so a game start cancels it too.
    Create({RandomReplete(_hazardWarningLearningDataGroup, RunnerLearningDataGroups::HazardWarning)},
           RunnerVoiceOverEvents::IdleValue)
        ->Start();
}

bool RunnerVoiceOversScript::IsAnyVoiceOverPlaying() const {
    return std::ranges::any_of(_voiceOverCommands, [](const CommandPtr& command) { return command->IsRunning(); });
}

void RunnerVoiceOversScript::OnGameStarted() {
    // The list is taken over before anything is cancelled, so that a command created in response
    // to a Cancel cannot change the vector during the loop.
    const std::vector<CommandPtr> commands = std::move(_voiceOverCommands);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    _voiceOverCommands.clear();
    for (const CommandPtr& command : commands) {
        command->Cancel();
    }
}

} // namespace Brindle::Runner
