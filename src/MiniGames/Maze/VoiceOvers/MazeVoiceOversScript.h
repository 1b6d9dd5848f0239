#pragma once

#include "Engine/Scene/Component.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"
#include "MiniGames/Maze/VoiceOvers/MazeVoiceOverCommand.h"

#include <functional>
#include <string>
#include <vector>

namespace Brindle {
class IMiniGameLearningAdaptivity;
}

namespace Brindle::Maze {

/// Receives the identifier of each word as its clip starts, so that its card can show.
using SignObjectPlayStart = std::function<void(const std::string&)>;

struct InitialPrompt {
    MazeVoiceOverPtr Command;
    /// Passed back to replay the question with the same second sentence.
    LanguageNodeReplete WhichWayNow;
};

struct TryAgainPrompt {
    MazeVoiceOverPtr Command;
    LanguageNodeReplete Part1;
    LanguageNodeReplete Part2;
    LanguageNodeReplete Part3;
};

struct IdleNotification {
    LanguageNodeReplete Idle;
    MazeVoiceOverPtr Command;
};

/// Everything the maze says, made of the nodes that the learning core chose for this session. Each builder draws
/// anew and returns a command that has not started, with the text of the prompt's bubble. A group that the session
/// lacks, or that is empty, fails the builders that draw from it.
class MazeVoiceOversScript final : public Component {
public:
    void Construct(IVoiceOverSystem& voiceOverSystem, IMiniGameLearningAdaptivity& miniGameLearningAdaptivity);

    /// Takes the groups of the current session; call it after each restart of the session, before any prompt.
    void ResetAdaptivityGroups();

    /// The question at a junction, about the words in direction order.
    Task<InitialPrompt> GetInitialPrompt(std::vector<std::string> identifiers,
                                         SignObjectPlayStart onSignObjectPlayStart);
    /// The same question with a given second sentence, which a replay keeps.
    Task<InitialPrompt> GetInitialPrompt(std::vector<std::string> identifiers,
                                         SignObjectPlayStart onSignObjectPlayStart,
                                         LanguageNodeReplete whichWayNowReplete);
    /// At a waypoint with one way on.
    TryAgainPrompt GetTryAgainPromptCommand(const std::string& signObjectId);
    /// The same prompt again, unchanged.
    TryAgainPrompt GetTryAgainPromptCommand(const std::string& signObjectId, const LanguageNodeReplete& part1,
                                            const LanguageNodeReplete& part2, const LanguageNodeReplete& part3);
    Task<MazeVoiceOverPtr> GetConfirmationCommand(std::string identifier);
    /// Comes with the popup of words after repeated failures.
    Task<MazeVoiceOverPtr> GetClarificationPromptCommand(std::vector<std::string> identifiers,
                                                         SignObjectPlayStart onSignObjectPlayStart);
    /// After a single failed answer.
    MazeVoiceOverPtr GetFailsafePromptCommand();
    MazeVoiceOverPtr GetIntroductionDialogueCommand(const std::string& identifier);
    MazeVoiceOverPtr GetExclamationCommand();
    IdleNotification GetIdleNotification();
    IdleNotification GetIdleNotification(const LanguageNodeReplete& idleReplete);

    /// Starts the prompt. The task ends with it, and is cancelled with it, so a flow that awaits a cancelled prompt
    /// does not go on.
    Task<> PlayPromptAsync(const MazeVoiceOverPtr& command);
    void PauseVoiceOvers();
    void ResumeVoiceOvers();

    /// Reports each identifier whose lower-case form is in the clip's name; one name may report several.
    ClipCallback GetSignObjectPlayCallback(std::vector<std::string> identifiers,
                                           SignObjectPlayStart onSignObjectPlayStart);

private:
    struct Groups {
        InputGroupPtr InitialPrompts;
        InputGroupPtr SignObjects;
        InputGroupPtr ConfirmationsPart1;
        InputGroupPtr ConfirmationsPart2;
        InputGroupPtr Clarifications;
        InputGroupPtr Exclamations;
        InputGroupPtr IntroductionDialogue;
        InputGroupPtr TryAgainPromptsPart1;
        InputGroupPtr TryAgainPromptsPart2;
        InputGroupPtr TryAgainPromptsPart3;
        InputGroupPtr WhichWayNowPrompts;
        InputGroupPtr IdleNotifications;
    };

    static LanguageNodeReplete GetRandomLanguageNodeRepleteFromGroup(const InputGroupPtr& group,
                                                                     RepleteList blanks = {});
    static LanguageNodeReplete GetLanguageNodeRepleteFromGroup(const InputGroupPtr& group, std::string_view identifier);
    static const std::string& GetRepleteTextFormat(const LanguageNodeReplete& replete);
    LanguageNodePtr GetLanguageNodeOfSignObject(std::string_view identifier) const;
    LanguageNodeReplete GetLanguageNodeRepleteOfSignObject(std::string_view identifier) const;
    LanguageNodeList SignObjectNodes(const std::vector<std::string>& identifiers) const;
    RepleteList SignObjectRepletes(const std::vector<std::string>& identifiers) const;
    Task<LanguageNodeReplete> OrganicOrRandom(const InputGroupPtr& group, RepleteList blanks);
    MazeVoiceOverPtr Make(RepleteList repletes, std::string text, ClipCallback onPartStart = {});
    MazeVoiceOverPtr MakeFromOne(const LanguageNodeReplete& replete);

    IVoiceOverSystem* _voiceOverSystem = nullptr;
    IMiniGameLearningAdaptivity* _miniGameLearningAdaptivity = nullptr;
    Groups _groups;
};

} // namespace Brindle::Maze
