/*
 * Turns the session's groups of language nodes into prompts, each pairing a list of repletes for
 * the voice with a separately built text for the bubble. Construct has to run first, then
 * ResetAdaptivityGroups, which fills the _groups that the builders read. A builder picks its
 * repletes at random, by identifier or through the voice-over system, and hands them to Make with
 * the text. Sign objects therefore go in twice, as blanks for the voice and as nodes or text for
 * the bubble. Overloads that take repletes keep those parts instead of drawing them.
 */
#include "MiniGames/Maze/VoiceOvers/MazeVoiceOversScript.h"

#include "Engine/Core/Text.h"
#include "Foundation/Utils/ListUtils.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGames/Maze/Learning/MazeLearningDataGroups.h"

namespace Brindle::Maze {
namespace {

/// The voice of most games.
const std::string Voice;

// Hands back the same reference it was given, so a caller can check a group in the middle of an
// expression. A null group and a group without nodes fail alike, before a random pick from an
// empty list or a lookup through a null pointer.
const InputGroupPtr& Required(const InputGroupPtr& group) {
    if (!group || group->LearningDataItems.empty()) {
        throw std::invalid_argument("A maze prompt needs a group of the session that has nodes");
    }
    return group;
}

} // namespace

void MazeVoiceOversScript::Construct(IVoiceOverSystem& voiceOverSystem,
                                     IMiniGameLearningAdaptivity& miniGameLearningAdaptivity) {
    // Only the addresses are kept, so both objects must outlive this component.
    _voiceOverSystem = &voiceOverSystem;
    _miniGameLearningAdaptivity = &miniGameLearningAdaptivity;
}

// Asks for the learning info afresh on each call, because the groups belong to one session. It
// reads the pointer that Construct set, without a check.
void MazeVoiceOversScript::ResetAdaptivityGroups() {
    const std::shared_ptr<MiniGameInputLearningInfo> info = _miniGameLearningAdaptivity->GetInputLearningInfo();
    const auto group = [&](std::string_view identifier) { return info->GetLearningDataGroupByIdentifier(identifier); };
    using namespace MazeLearningDataGroups;
    // The whole struct is replaced at once, so no group of the previous session can stay behind.
    // Designated initialisers must follow the order in which Groups declares its fields. After a
    // dot the name is the field; inside group() it is the identifier constant.
    _groups = {.InitialPrompts = group(InitialPrompts),
               .SignObjects = group(SignObjects),
               .ConfirmationsPart1 = group(ConfirmationsPart1),
               .ConfirmationsPart2 = group(ConfirmationsPart2),
               .Clarifications = group(Clarifications),
               .Exclamations = group(Exclamations),
               .IntroductionDialogue = group(IntroductionDialogue),
               .TryAgainPromptsPart1 = group(TryAgainPromptsPart1),
               .TryAgainPromptsPart2 = group(TryAgainPromptsPart2),
               .TryAgainPromptsPart3 = group(TryAgainPromptsPart3),
               .WhichWayNowPrompts = group(WhichWayNowPrompts),
               .IdleNotifications = group(IdleNotifications)};
}

// The parameters are taken by value because this is a coroutine: they live in its frame and stay
// valid across the co_await, when a caller's temporaries may be gone.
Task<InitialPrompt> MazeVoiceOversScript::GetInitialPrompt(std::vector<std::string> identifiers,
                                                           SignObjectPlayStart onSignObjectPlayStart) {
    LanguageNodeReplete whichWayNow = GetRandomLanguageNodeRepleteFromGroup(_groups.WhichWayNowPrompts);
    co_return co_await GetInitialPrompt(std::move(identifiers), std::move(onSignObjectPlayStart),
                                        std::move(whichWayNow));
}

Task<InitialPrompt> MazeVoiceOversScript::GetInitialPrompt(std::vector<std::string> identifiers,
                                                           SignObjectPlayStart onSignObjectPlayStart,
                                                           LanguageNodeReplete whichWayNowReplete) {
    // Only this first sentence has the sign objects as blanks; the second is used as it was given.
    // On a replay the first sentence is therefore chosen again while the second stays.
    const LanguageNodeReplete initial =
        co_await OrganicOrRandom(_groups.InitialPrompts, SignObjectRepletes(identifiers));
    std::string text =
        initial.Source->BuildString(SignObjectNodes(identifiers)) + ". " + whichWayNowReplete.Source->BuildString();
    // The identifiers are copied into the callback, which runs after this coroutine has finished.
    ClipCallback callback = GetSignObjectPlayCallback(identifiers, std::move(onSignObjectPlayStart));
    // Braces evaluate from left to right, so Make copies the second sentence into its list before
    // the move empties it into the result.
    co_return InitialPrompt{Make({initial, whichWayNowReplete}, std::move(text), std::move(callback)),
                            std::move(whichWayNowReplete)};
}

TryAgainPrompt MazeVoiceOversScript::GetTryAgainPromptCommand(const std::string& signObjectId) {
    // Looked up before the draws, so an unknown sign object throws before anything is picked. The
    // word becomes the blank of part 2 only.
    const LanguageNodeReplete word = GetLanguageNodeRepleteOfSignObject(signObjectId);
    LanguageNodeReplete part1 = GetRandomLanguageNodeRepleteFromGroup(_groups.TryAgainPromptsPart1);
    LanguageNodeReplete part2 = GetRandomLanguageNodeRepleteFromGroup(_groups.TryAgainPromptsPart2, {word});
    LanguageNodeReplete part3 = GetRandomLanguageNodeRepleteFromGroup(_groups.TryAgainPromptsPart3);
    return GetTryAgainPromptCommand(signObjectId, part1, part2, part3);
}

TryAgainPrompt MazeVoiceOversScript::GetTryAgainPromptCommand(const std::string& signObjectId,
                                                              const LanguageNodeReplete& part1,
                                                              const LanguageNodeReplete& part2,
                                                              const LanguageNodeReplete& part3) {
    // The sentence for the bubble is looked up again in the current groups by part 2's content
    // identifier. A part 2 whose node the current session lacks throws here, so repletes kept for
    // a replay are good only while the group still has that node.
    const LanguageNodeReplete& sentence =
        GetLanguageNodeRepleteFromGroup(Required(_groups.TryAgainPromptsPart2), part2.Source->ContentIdentifier);
    // The punctuation between the parts is added here and not taken from the nodes. Parts "Oh no",
    // "Let's find the tree" and "Shall we" read "Oh no! Let's find the tree. Shall we?".
    std::string text = GetRepleteTextFormat(part1) + "! " +
                       sentence.Source->BuildString({GetLanguageNodeOfSignObject(signObjectId)}) + ". " +
                       GetRepleteTextFormat(part3) + "?";
    // The three parts go back with the command, so that the caller can pass them to this overload
    // for a repeat.
    return {Make({part1, part2, part3}, std::move(text)), part1, part2, part3};
}

Task<MazeVoiceOverPtr> MazeVoiceOversScript::GetConfirmationCommand(std::string identifier) {
    const LanguageNodeReplete word = GetLanguageNodeRepleteOfSignObject(identifier);
    const LanguageNodeReplete part1 = GetRandomLanguageNodeRepleteFromGroup(_groups.ConfirmationsPart1);
    // The word travels as the blank of part 2, which is why the list given to Make below has two
    // entries and not three.
    const LanguageNodeReplete part2 = co_await OrganicOrRandom(_groups.ConfirmationsPart2, {word});
    // The colour goes on first and the lower case wraps around it, so both apply to the word.
    const std::string chosen =
        PromptsFormatter::ToLoweCase(PromptsFormatter::ToHighlightedString(GetRepleteTextFormat(word)));
    // The bubble fills part 2 by plain replacement, not with BuildString, so that the word can
    // carry its markup. With "Yes" and "That is the {0}" the text is "Yes! That is the " followed
    // by the marked-up word. A part 2 without "{0}" is shown unchanged.
    std::string text = GetRepleteTextFormat(part1) + "! " + ReplaceAll(GetRepleteTextFormat(part2), "{0}", chosen);
    co_return Make({part1, part2}, std::move(text));
}

Task<MazeVoiceOverPtr> MazeVoiceOversScript::GetClarificationPromptCommand(std::vector<std::string> identifiers,
                                                                           SignObjectPlayStart onSignObjectPlayStart) {
    const LanguageNodeReplete clarification =
        co_await OrganicOrRandom(_groups.Clarifications, SignObjectRepletes(identifiers));
    std::string text = clarification.Source->BuildString(SignObjectNodes(identifiers));
    ClipCallback callback = GetSignObjectPlayCallback(identifiers, std::move(onSignObjectPlayStart));
    co_return Make({clarification}, std::move(text), std::move(callback));
}

// Shares its group with GetClarificationPromptCommand, but the draw is always random and no clip
// callback is attached.
MazeVoiceOverPtr MazeVoiceOversScript::GetFailsafePromptCommand() {
    return MakeFromOne(GetRandomLanguageNodeRepleteFromGroup(_groups.Clarifications));
}

// The caller names the line, so nothing is drawn; an identifier that the group lacks throws.
MazeVoiceOverPtr MazeVoiceOversScript::GetIntroductionDialogueCommand(const std::string& identifier) {
    return MakeFromOne(GetLanguageNodeRepleteFromGroup(Required(_groups.IntroductionDialogue), identifier));
}

MazeVoiceOverPtr MazeVoiceOversScript::GetExclamationCommand() {
    return MakeFromOne(GetRandomLanguageNodeRepleteFromGroup(_groups.Exclamations));
}

IdleNotification MazeVoiceOversScript::GetIdleNotification() {
    return GetIdleNotification(GetRandomLanguageNodeRepleteFromGroup(_groups.IdleNotifications));
}

// Returns the replete beside its command, so passing it in again gives a new command for the same
// notification.
IdleNotification MazeVoiceOversScript::GetIdleNotification(const LanguageNodeReplete& idleReplete) {
    return {idleReplete, MakeFromOne(idleReplete)};
}

Task<> MazeVoiceOversScript::PlayPromptAsync(const MazeVoiceOverPtr& command) {
    return command->AsTask();
}

void MazeVoiceOversScript::PauseVoiceOvers() {
    _voiceOverSystem->Pause();
}

void MazeVoiceOversScript::ResumeVoiceOvers() {
    _voiceOverSystem->Resume();
}

ClipCallback MazeVoiceOversScript::GetSignObjectPlayCallback(std::vector<std::string> identifiers,
                                                             SignObjectPlayStart onSignObjectPlayStart) {
    // The lambda owns the identifiers and the function, since clips start after the builder has
    // returned.
    return {this, [identifiers = std::move(identifiers),
                   onSignObjectPlayStart = std::move(onSignObjectPlayStart)](const std::string& clipName) {
                // The loop goes on after a match and reports in list order. For "Tree" and
                // "Treehouse", a clip named "treehouse_01" reports both. An empty function would
                // throw std::bad_function_call at the first match.
                for (const std::string& identifier : identifiers) {
                    if (Contains(clipName, ToLower(identifier))) {
                        onSignObjectPlayStart(identifier);
                    }
                }
            }};
}

LanguageNodeReplete MazeVoiceOversScript::GetRandomLanguageNodeRepleteFromGroup(const InputGroupPtr& group,
                                                                                RepleteList blanks) {
    // The replete keeps its group and blanks beside the node, so the voice-over system receives
    // all three together.
    return {ListUtils::GetRandomItem(Required(group)->LearningDataItems).LanguageNode, group, std::move(blanks)};
}

// Dereferences the group at once, so callers pass it through Required first. The replete it
// returns has no blanks.
LanguageNodeReplete MazeVoiceOversScript::GetLanguageNodeRepleteFromGroup(const InputGroupPtr& group,
                                                                          std::string_view identifier) {
    LanguageNodePtr node = group->GetFirstLanguageNodeByIdentifier(identifier);
    if (!node) {
        throw std::invalid_argument(fmt::format("The group {} has no node {}", group->GroupIdentifier, identifier));
    }
    return {std::move(node), group};
}

// This is the unfilled format: placeholders such as "{0}" are still in it, and the caller has to
// replace them.
const std::string& MazeVoiceOversScript::GetRepleteTextFormat(const LanguageNodeReplete& replete) {
    return replete.Source->RepresentationTextFormat();
}

LanguageNodePtr MazeVoiceOversScript::GetLanguageNodeOfSignObject(std::string_view identifier) const {
    return GetLanguageNodeRepleteOfSignObject(identifier).Source;
}

LanguageNodeReplete MazeVoiceOversScript::GetLanguageNodeRepleteOfSignObject(std::string_view identifier) const {
    return GetLanguageNodeRepleteFromGroup(Required(_groups.SignObjects), identifier);
}

// Nodes for the bubble text. Order and duplicates are kept, so position 0 belongs to the first
// identifier, and one unknown identifier fails the whole list.
LanguageNodeList MazeVoiceOversScript::SignObjectNodes(const std::vector<std::string>& identifiers) const {
    LanguageNodeList nodes;
    for (const std::string& identifier : identifiers) {
        nodes.push_back(GetLanguageNodeOfSignObject(identifier));
    }
    return nodes;
}

// The counterpart of SignObjectNodes for the voice. Builders give both the same identifiers, so
// that the spoken words and the shown words match in order.
RepleteList MazeVoiceOversScript::SignObjectRepletes(const std::vector<std::string>& identifiers) const {
    RepleteList repletes;
    for (const std::string& identifier : identifiers) {
        repletes.push_back(GetLanguageNodeRepleteOfSignObject(identifier));
    }
    return repletes;
}

Task<LanguageNodeReplete> MazeVoiceOversScript::OrganicOrRandom(const InputGroupPtr& group, RepleteList blanks) {
    return _voiceOverSystem->GetOrganicOrRandomLanguageNodeRepleteFromGroup(Voice, group, std::move(blanks));
}

// Every prompt is put together here. The text is not checked against the repletes, so a builder
// that changes one must change the other.
MazeVoiceOverPtr MazeVoiceOversScript::Make(RepleteList repletes, std::string text, ClipCallback onPartStart) {
    CommandPtr voiceOver = _voiceOverSystem->CreateVoiceOver(
        std::move(repletes), {.Voice = Voice, .OnAudioClipPartPlayStart = std::move(onPartStart)});
    return std::make_shared<MazeVoiceOverCommand>(std::move(voiceOver), std::move(text));
}

MazeVoiceOverPtr MazeVoiceOversScript::MakeFromOne(const LanguageNodeReplete& replete) {
    return Make({replete}, GetRepleteTextFormat(replete));
}

} // namespace Brindle::Maze
