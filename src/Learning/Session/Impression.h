#pragma once

#include "Engine/Core/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle {

namespace MiniGameLearningAdaptivityEvents {
/// Carries a `LanguageNodeImpressionEntity` by value.
inline constexpr char LanguageNodeImpression[] = "language_node_impression";
inline constexpr char GameSessionFinished[] = "game_session_finished";
} // namespace MiniGameLearningAdaptivityEvents

/// The channels through which a child meets a node: saw its picture, read it, heard it, said it, wrote it.
enum class ImpressionFlagsType { ImageOutput, TextOutput, AudioOutput, AudioInput, TextInput };
enum class ImpressionLearningType { None, Explicit, Implicit };
enum class ImpressionResultType { None, Success, Failure };

struct ImpressionFlags {
    bool ImageOutput = false;
    bool TextOutput = false;
    bool AudioOutput = false;
    bool AudioInput = false;
    bool TextInput = false;

    bool operator==(const ImpressionFlags&) const = default;
};

/// How often a child has met a node through each channel.
struct ImpressionsStatistic {
    int ImageOutputNumber = 0;
    int TextOutputNumber = 0;
    int AudioOutputNumber = 0;
    int AudioInputNumber = 0;
    int TextInputNumber = 0;

    bool operator==(const ImpressionsStatistic&) const = default;
};

/// One meeting of a child with a node, and how it went.
struct LanguageNodeImpressionEntity {
    std::string LanguageNodeContentIdentifier;
    Brindle::DateTime DateTime;
    /// Filled in from the group when the impression enters the history.
    ImpressionLearningType LearningType = ImpressionLearningType::None;
    std::string LearningDataGroupIdentifier;
    ImpressionFlags Flags;
    ImpressionResultType ResultType = ImpressionResultType::None;
    float ResultValue = 0;

    bool operator==(const LanguageNodeImpressionEntity&) const = default;
};

using ImpressionList = std::vector<LanguageNodeImpressionEntity>;
/// A list that its owner may go on adding to.
using ImpressionListPtr = std::shared_ptr<const ImpressionList>;

/// Builds the impressions that games report.
class LanguageNodeImpressionBuilder {
public:
    static constexpr float DefaultSuccessValue = 1;
    static constexpr float DefaultFailureValue = 0;

    static LanguageNodeImpressionBuilder CreateBuilder() { return {}; }
    /// Throws `std::out_of_range` for a value that names no channel.
    static ImpressionFlags GetImpressionFlagsFromImpressionFlagsTypes(const std::vector<ImpressionFlagsType>& types);

    LanguageNodeImpressionBuilder& SetGroupIdentifier(std::string groupIdentifier);
    LanguageNodeImpressionBuilder& SetLanguageNodeContentIdentifier(std::string contentIdentifier);
    LanguageNodeImpressionBuilder& SetImpressionTypes(const std::vector<ImpressionFlagsType>& types);

    LanguageNodeImpressionEntity BuildSuccessfulImpression() const;
    LanguageNodeImpressionEntity BuildFailureImpression() const;

private:
    LanguageNodeImpressionEntity Build(ImpressionResultType resultType, float resultValue) const;

    LanguageNodeImpressionEntity _languageNodeImpression;
};

/// Reports an impression to the running session, over the event bus.
void EmitImpression(const LanguageNodeImpressionEntity& impression);

} // namespace Brindle
