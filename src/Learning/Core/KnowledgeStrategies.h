#pragma once

#include "Learning/Core/LearningStrategies.h"

namespace Brindle {

/// Moves each skill that an outcome exercised a fixed fraction of the way up to 1, or down to 0.
class SimpleKnowledgeLevelProcessor final : public IKnowledgeLevelProcessor, public Owner {
public:
    float IncreasingCoefficient = 0.2f;
    float DecreasingCoefficient = 0.2f;

    Task<> Process(KnowledgeLevelProcessorContext context) override;

    float CalculateIncreasedValue(float value) const { return (1 - value) * IncreasingCoefficient + value; }
    float CalculateDecreasedValue(float value) const { return value - DecreasingCoefficient * value; }

private:
    float ValueAfter(ImpressionResultType result, float value) const;
};

/// Takes support away as the highest of the flagged skills rises.
class LanguageNodePromptTypeProvider final : public ILanguageNodePromptTypeProvider, public Owner {
public:
    static constexpr KnowledgeLevelEntity ImageTextVoiceOverLevel{0.2f};
    static constexpr KnowledgeLevelEntity FadeImageTextVoiceOverLevel{0.45f};
    static constexpr KnowledgeLevelEntity TextVoiceOverLevel{0.8f};

    explicit LanguageNodePromptTypeProvider(LearningAdaptivity& learningAdaptivity)
        : _learningAdaptivity(learningAdaptivity) {}

    Task<LanguageNodePromptType> ProvidePromptType(LanguageNodePtr node, KnowledgeLevelFlags flags) override;

private:
    LearningAdaptivity& _learningAdaptivity;
};

/// Counts over the child's whole history.
class SimpleInitialImpressionsStatisticProvider final : public IImpressionsStatisticProvider {
public:
    Task<ImpressionsStatistic> Provide(ImpressionStatisticProviderContext context) override;
};

} // namespace Brindle
