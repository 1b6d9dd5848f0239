#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Commands/Command.h"
#include "Learning/Session/InputLearningInfo.h"

#include <string>
#include <vector>

namespace Brindle {
class IMiniGameLearningAdaptivity;
class IVoiceOverSystem;
} // namespace Brindle

namespace Brindle::Runner {

class RunnerGameplayControllerScript;

namespace RunnerVoiceOverEvents {
inline constexpr char Interrupted[] = "runner_voiceover_interrupted";
inline constexpr char PromptValue[] = "prompt";
inline constexpr char FeedbackValue[] = "feedback";
inline constexpr char IdleValue[] = "idle";
} // namespace RunnerVoiceOverEvents

/// A prompt and the text format of the template it chose.
struct RunnerPrompt {
    CommandPtr Command;
    std::string TextFormat;
};

struct RunnerCorrection {
    CommandPtr Command;
    std::string FirstTextFormat;
    std::string SecondTextFormat;
};

/// Builds everything the runner says from the session's groups, and knows whether any of it is being said.
class RunnerVoiceOversScript final : public Component {
public:
    void Construct(IVoiceOverSystem& voiceOverSystem, IMiniGameLearningAdaptivity& miniGameLearningAdaptivity,
                   RunnerGameplayControllerScript& gameplayController);

    /// Takes the groups of the run about to start; the game gives a fixed set when there is no learning session.
    void ResetAdaptivityGroups(const MiniGameInputLearningInfo* info);
    RunnerPrompt GetPromptCommandForTarget(const std::string& targetContentIdentifier);
    CommandPtr GetPositiveFeedbackCommandBy(const std::string& contentIdentifier);
    Task<RunnerCorrection> GetNegativeFeedbackCommandForTargetAndDistractor(std::string targetContentIdentifier,
                                                                            std::string distractorContentIdentifier);
    std::string GetRandomPositiveFeedbackContentIdentifier() const;
    void PlayHazardWarning();
    bool CanPlayHazardWarning() const { return !IsAnyVoiceOverPlaying(); }
    bool IsAnyVoiceOverPlaying() const;
    /// Stops and forgets every voice-over, for a new run or for leaving one.
    void OnGameStarted();

private:
    void Start() override;
    void OnDestroy() override;
    CommandPtr Create(RepleteList repletes, const char* interruptionData);
    LanguageNodeReplete WordReplete(const std::string& contentIdentifier) const;

    IVoiceOverSystem* _voiceOverSystem = nullptr;
    IMiniGameLearningAdaptivity* _miniGameLearningAdaptivity = nullptr;
    RunnerGameplayControllerScript* _gameplayController = nullptr;
    InputGroupPtr _hazardWarningLearningDataGroup;
    InputGroupPtr _targetLearningDataGroup;
    InputGroupPtr _distractorLearningDataGroup;
    InputGroupPtr _promptLearningDataGroup;
    InputGroupPtr _negativeFeedbackPart1LearningDataGroup;
    InputGroupPtr _negativeFeedbackPart2LearningDataGroup;
    InputGroupPtr _positiveFeedbackLearningDataGroup;
    std::vector<CommandPtr> _voiceOverCommands;
};

} // namespace Brindle::Runner
