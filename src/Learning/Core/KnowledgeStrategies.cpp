/*
 * Turns the outcome of a mini-game into new knowledge levels, and knowledge levels into the kind
 * of prompt a node gets. Both read the child's state for the node from the learning adaptivity
 * service, but only the processor changes it and saves it back. The statistics provider just
 * passes its request on to the same service.
 */
#include "Learning/Core/KnowledgeStrategies.h"

#include "Learning/Core/LearningAdaptivity.h"

#include <stdexcept>

namespace Brindle {
namespace {

// Channels are named from the app's side: audio input is the child speaking, audio output the
// child listening. Each channel has a skill of its own, so one outcome changes a skill at most
// once.
constexpr std::pair<bool ImpressionFlags::*, float KnowledgeLevelEntity::*> SkillOfChannel[] = {
    {&ImpressionFlags::AudioInput, &KnowledgeLevelEntity::Speaking},
    {&ImpressionFlags::AudioOutput, &KnowledgeLevelEntity::Listening},
    {&ImpressionFlags::ImageOutput, &KnowledgeLevelEntity::Understanding},
    {&ImpressionFlags::TextInput, &KnowledgeLevelEntity::Writing},
    {&ImpressionFlags::TextOutput, &KnowledgeLevelEntity::Reading},
};

} // namespace

Task<> SimpleKnowledgeLevelProcessor::Process(KnowledgeLevelProcessorContext context) {
    // The reference stays valid across the awaits because the coroutine keeps its by-value
    // `context`.
    const MiniGameOutputLearningDataItem& outcome = context.MiniGameOutputLearningDataItem;
    const LanguageNodeStatePtr state = co_await context.LearningAdaptivity.GetLanguageNodeState(*outcome.LanguageNode);
    for (const auto& [channel, skill] : SkillOfChannel) {
        if (outcome.ImpressionFlags.*channel) {
            // The state is shared, so other holders see the new value before it is saved.
            state->KnowledgeLevels.*skill = ValueAfter(outcome.ResultType, state->KnowledgeLevels.*skill);
        }
    }
    // Saved even when no channel was flagged or the result changed nothing.
    co_await context.LearningAdaptivity.SaveLanguageNodeState(state);
}

float SimpleKnowledgeLevelProcessor::ValueAfter(ImpressionResultType result, float value) const {
    switch (result) {
    case ImpressionResultType::Success: return CalculateIncreasedValue(value);
    case ImpressionResultType::Failure: return CalculateDecreasedValue(value);
    // A result that is neither success nor failure leaves the level as it was.
    default: return value;
    }
}

Task<LanguageNodePromptType> LanguageNodePromptTypeProvider::ProvidePromptType(LanguageNodePtr node,
                                                                               KnowledgeLevelFlags flags) {
    if (!node) {
        throw std::invalid_argument("A prompt type needs a language node");
    }
    // The levels are copied, so a change to the shared state cannot affect the tests below.
    const KnowledgeLevelEntity levels = (co_await _learningAdaptivity.GetLanguageNodeState(*node))->KnowledgeLevels;
    // The first test that holds wins, so the order decides the prompt. A level passes on to the
    // next test as soon as one flagged skill exceeds the bound. Without flags the first test
    // holds.
    if (levels.IsLessOrEqualThan(ImageTextVoiceOverLevel, flags)) {
        co_return LanguageNodePromptType::ImageTextVoiceOver;
    }
    if (levels.IsLessOrEqualThan(FadeImageTextVoiceOverLevel, flags)) {
        co_return LanguageNodePromptType::FadeImageTextVoiceOver;
    }
    if (levels.IsLessOrEqualThan(TextVoiceOverLevel, flags)) {
        co_return LanguageNodePromptType::TextVoiceOver;
    }
    co_return LanguageNodePromptType::VoiceOver;
}

Task<ImpressionsStatistic>
SimpleInitialImpressionsStatisticProvider::Provide(ImpressionStatisticProviderContext context) {
    return context.LearningAdaptivity.GetImpressionsStatisticForLanguageNode(context.LanguageNode);
}

} // namespace Brindle
