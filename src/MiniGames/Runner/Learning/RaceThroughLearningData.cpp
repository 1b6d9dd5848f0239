/*
 * Turns a session's target words into the word list of a run and defines how help is withdrawn as
 * a word is learned. Provide reads the target group, asks for each word's prompt type, maps that
 * to a learning state, and at the end may move the first two words into the tutorial. It fills in
 * priorities but keeps the group's order; sorting is a separate call. GetNextLearningState later
 * gives the step after each correct answer.
 */
#include "MiniGames/Runner/Learning/RaceThroughLearningData.h"

#include "Foundation/Logging/CDebug.h"
#include "MiniGames/Runner/Learning/RunnerLearningDataGroups.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle::Runner {

// Each correct answer removes one level of help, and VoiceText leads back to itself as the last
// level. A word that starts in Tutorial therefore reaches VoiceText after three correct answers.
RaceThroughLearningState GetNextLearningState(RaceThroughLearningState state) {
    switch (state) {
    case RaceThroughLearningState::Tutorial: return RaceThroughLearningState::ImageVoiceText;
    case RaceThroughLearningState::ImageVoiceText: return RaceThroughLearningState::FadeImageVoiceText;
    case RaceThroughLearningState::FadeImageVoiceText:
    case RaceThroughLearningState::VoiceText: return RaceThroughLearningState::VoiceText;
    case RaceThroughLearningState::VoiceTextNoQuestion: break;
    }
    throw std::out_of_range("learningState");
}

// With duplicate identifiers the first one wins. The result points into the vector, so adding,
// clearing or sorting words can make it dangle or show another word.
const RaceThroughLearningDataItem*
RaceThroughLearningData::GetLearningDataItem(std::string_view contentIdentifier) const {
    const auto found =
        std::ranges::find(_learningItems, contentIdentifier, &RaceThroughLearningDataItem::ContentIdentifier);
    return found == _learningItems.end() ? nullptr : &*found;
}

// With priorities 2, 1, 2 for words A, B, C the order becomes B, A, C.
void RaceThroughLearningData::SortLearningItemsByPriority() {
    std::ranges::stable_sort(_learningItems, {}, &RaceThroughLearningDataItem::Priority);
}

// Moves a practice rather than adding one: a word with 1 paired and 0 tutorial practices ends with
// 0 and 1. Call it once per list, since another call would lower the paired count again while the
// tutorial count stays at 1. A list that is too short is logged and the loop's bound keeps the
// index in range.
void RaceThroughLearningData::EnableTutorialsForFirstTwoLearningItems() {
    if (_learningItems.size() <= 1) {
        CDebug::LogError("Not enough learning items to provide tutorial!");
    }
    for (size_t index = 0; index < std::min<size_t>(2, _learningItems.size()); ++index) {
        _learningItems[index].TutorialPracticesCount = 1;
        _learningItems[index].PairedPracticesCount -= 1;
    }
}

RaceThroughLearningAdaptivityDataProvider::RaceThroughLearningAdaptivityDataProvider(
    std::shared_ptr<MiniGameInputLearningInfo> inputLearningInfo,
    std::shared_ptr<ILanguageNodePromptTypeProvider> promptsTypeProvider, bool isTutorialEnabled)
    : _inputLearningInfo(std::move(inputLearningInfo)), _promptsTypeProvider(std::move(promptsTypeProvider)),
      _isTutorialEnabled(isTutorialEnabled), _promptFlags{.Listening = true, .Reading = true} {}

RaceThroughLearningState
RaceThroughLearningAdaptivityDataProvider::StateForPromptType(LanguageNodePromptType promptType) {
    switch (promptType) {
    case LanguageNodePromptType::ImageTextVoiceOver: return RaceThroughLearningState::ImageVoiceText;
    case LanguageNodePromptType::FadeImageTextVoiceOver: return RaceThroughLearningState::FadeImageVoiceText;
    // Prompt types other than the two with a picture get the least help.
    default: return RaceThroughLearningState::VoiceText;
    }
}

Task<RaceThroughLearningData> RaceThroughLearningAdaptivityDataProvider::Provide() {
    RaceThroughLearningData learningData;
    const InputGroupPtr targets =
        _inputLearningInfo->GetLearningDataGroupByIdentifier(RunnerLearningDataGroups::TargetItem);
    // A session without the target group yields an empty list rather than an error.
    if (targets) {
        for (const MiniGameInputLearningDataItem& item : targets->LearningDataItems) {
            // The loop keeps its own pointer to the node, because it is used again after the
            // co_await below.
            const LanguageNodePtr node = item.LanguageNode;
            RaceThroughLearningDataItem word{.ContentIdentifier = node->ContentIdentifier,
                                             .TextFormat = node->BuildString()};
            // Without a provider a word gets the full prompt of picture, text and voice. The words
            // are awaited one after another, so they keep the group's order.
            const LanguageNodePromptType promptType =
                _promptsTypeProvider ? co_await _promptsTypeProvider->ProvidePromptType(node, _promptFlags)
                                     : LanguageNodePromptType::ImageTextVoiceOver;
            word.LearningState = StateForPromptType(promptType);
            word.Priority = node->Priority;
            // A run makes two slots from each word, so one paired practice here means that the
            // word is asked twice.
            word.PairedPracticesCount = 1;
            learningData.AddLearningItem(std::move(word));
        }
    }
    if (_isTutorialEnabled) {
        learningData.EnableTutorialsForFirstTwoLearningItems();
    }
    co_return learningData;
}

} // namespace Brindle::Runner
