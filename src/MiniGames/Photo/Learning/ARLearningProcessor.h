#pragma once

#include "Engine/Core/Lifetime.h"
#include "Foundation/Commands/Command.h"
#include "Learning/Session/Impression.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGames/Photo/Learning/LanguageNodeGroup.h"

#include <functional>
#include <memory>

namespace Brindle {
class IVoiceOverSystem;
}

namespace Brindle::Photo {

class ARObject;

enum class VoiceOverType : int32_t { Other = 0, Prompt = 1, Idle = 2, Feedback = 3 };

std::string_view ToString(VoiceOverType type);

/// The highlight that marks the asked-for word in a bubble.
inline constexpr char HighlightStart[] = "<b><color=#58AFD7FF>";
inline constexpr char HighlightEnd[] = "</color></b>";

/// The photo game's one link to a session's learning content: it voices prompts, hints and feedback, gives their
/// texts, and reports what was shown and heard. A new one serves each session.
class ARLearningProcessor final : public Owner {
public:
    ARLearningProcessor(IMiniGameLearningAdaptivity& learningAdaptivity, IVoiceOverSystem& voSystem);

    const std::shared_ptr<MiniGameInputLearningInfo>& Info() const { return _inputInfo; }
    const LanguageNodeGroup& ObjectsNodes() const { return _objects; }
    const LanguageNodeGroup& PromptsNodes() const { return _prompts; }
    const LanguageNodeGroup& HintsNodes() const { return _hints; }
    const LanguageNodeGroup& PositiveFeedbackNodes() const { return _positiveFeedback; }
    const LanguageNodeGroup& NegativeFeedbackPart1Nodes() const { return _negativeFeedbackPart1; }
    const LanguageNodeGroup& NegativeFeedbackPart2Nodes() const { return _negativeFeedbackPart2; }
    bool IsPlayingVO() const { return _currentVOCommand != nullptr; }

    InputGroupPtr ExtractDataGroup(std::string_view identifier) const;
    Task<LanguageNodePromptType> GetPromptType(const ARObject& object);
    Task<LanguageNodePromptType> GetPromptType(LanguageNodePtr node);

    /// Cuts off a voice-over of this processor that still plays, and reports the kind that was cut.
    void PlayVoiceOver(RepleteList repletes, VoiceOverType type, std::function<void()> callback = {});

    /// The prompt sentence, without the word; `callback` follows the voice-over.
    std::string PlayPhotoPromptVOAndBuildString(const ARObject& target, std::function<void()> callback);
    /// `direction` is "left", "right", "up" or "down".
    std::string PlayHintVOAndBuildString(std::string_view direction);
    std::string PlayPositiveFeedbackVOAndBuildString();
    std::string PlayNoTargetFeedbackVOAndBuildString();
    /// Only the target's own blank is highlighted.
    std::string PlayWrongTargetFeedbackVOAndBuildString(const ARObject& wrongTarget, const ARObject& target);

    /// The sentence with the target's word highlighted and followed by a period; only its last occurrence, which
    /// is the target's blank, is touched.
    static std::string HighlightTarget(std::string text, const std::string& targetText);

private:
    static void EmitImpression(const LanguageNodeGroup& group, const LanguageNodePtr& node,
                               std::vector<ImpressionFlagsType> flags);

    std::shared_ptr<MiniGameInputLearningInfo> _inputInfo;
    std::shared_ptr<ILanguageNodePromptTypeProvider> _promptsTypeProvider;
    IVoiceOverSystem* _voSystem;
    KnowledgeLevelFlags _promptFlags{.Listening = true, .Reading = true};
    LanguageNodeGroup _objects;
    LanguageNodeGroup _prompts;
    LanguageNodeGroup _hints;
    LanguageNodeGroup _positiveFeedback;
    LanguageNodeGroup _negativeFeedbackPart1;
    LanguageNodeGroup _negativeFeedbackPart2;
    CommandPtr _currentVOCommand;
    VoiceOverType _currentVOType = VoiceOverType::Other;
    /// Ends the listeners of the voice-over that is cut off.
    Scope _voiceOver{this};
};

using ARLearningProcessorPtr = std::shared_ptr<ARLearningProcessor>;

} // namespace Brindle::Photo
