/*
 * Assembles impressions and sends them out on the event bus. The setters fill a template held by
 * the builder and return the builder for chaining. Each build call copies that template and adds a
 * result and the current time, so one builder can report several outcomes for the same node.
 */
#include "Learning/Session/Impression.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"

#include <array>

namespace Brindle {

ImpressionFlags LanguageNodeImpressionBuilder::GetImpressionFlagsFromImpressionFlagsTypes(
    const std::vector<ImpressionFlagsType>& types) {
    // The entries must follow the order of `ImpressionFlagsType`, whose values serve as indexes:
    // `AudioInput` is 3 and picks the fourth entry.
    static constexpr std::array FlagOfType{&ImpressionFlags::ImageOutput, &ImpressionFlags::TextOutput,
                                           &ImpressionFlags::AudioOutput, &ImpressionFlags::AudioInput,
                                           &ImpressionFlags::TextInput};
    ImpressionFlags flags;
    for (const ImpressionFlagsType type : types) {
        // The checked access throws for a value outside the table. Repeating a type has no further
        // effect, and an empty list leaves all flags false.
        flags.*FlagOfType.at(static_cast<std::size_t>(type)) = true;
    }
    return flags;
}

LanguageNodeImpressionBuilder& LanguageNodeImpressionBuilder::SetGroupIdentifier(std::string groupIdentifier) {
    _languageNodeImpression.LearningDataGroupIdentifier = std::move(groupIdentifier);
    return *this;
}

LanguageNodeImpressionBuilder&
LanguageNodeImpressionBuilder::SetLanguageNodeContentIdentifier(std::string contentIdentifier) {
    _languageNodeImpression.LanguageNodeContentIdentifier = std::move(contentIdentifier);
    return *this;
}

LanguageNodeImpressionBuilder&
LanguageNodeImpressionBuilder::SetImpressionTypes(const std::vector<ImpressionFlagsType>& types) {
    // Replaces the flags of an earlier call, so the types of two calls do not add up.
    _languageNodeImpression.Flags = GetImpressionFlagsFromImpressionFlagsTypes(types);
    return *this;
}

LanguageNodeImpressionEntity LanguageNodeImpressionBuilder::BuildSuccessfulImpression() const {
    return Build(ImpressionResultType::Success, DefaultSuccessValue);
}

LanguageNodeImpressionEntity LanguageNodeImpressionBuilder::BuildFailureImpression() const {
    return Build(ImpressionResultType::Failure, DefaultFailureValue);
}

LanguageNodeImpressionEntity LanguageNodeImpressionBuilder::Build(ImpressionResultType resultType,
                                                                  float resultValue) const {
    // Working on a copy keeps the result and time of one impression out of the next.
    LanguageNodeImpressionEntity impression = _languageNodeImpression;
    impression.ResultType = resultType;
    impression.ResultValue = resultValue;
    // The instant, not the wall clock: records store it as a timestamp, and those already stored were written so.
    impression.DateTime = Time::UtcNow();
    return impression;
}

void EmitImpression(const LanguageNodeImpressionEntity& impression) {
    EventBus::Emit(MiniGameLearningAdaptivityEvents::LanguageNodeImpression, impression);
}

} // namespace Brindle
