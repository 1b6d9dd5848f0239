#pragma once

#include "Engine/Async/Task.h"
#include "Learning/Content/LanguageConnections.h"
#include "Learning/Session/Impression.h"
#include "Learning/Session/InputLearningInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle {

/// One outcome of a session.
struct MiniGameOutputLearningDataItem {
    LanguageNodePtr LanguageNode;
    Brindle::DateTime DateTime;
    Brindle::ImpressionFlags ImpressionFlags;
    ImpressionResultType ResultType = ImpressionResultType::None;
    float ResultValue = 0;
};

/// The outcomes of one learning data group, in the order of their arrival.
struct MiniGameOutputLearningDataGroup {
    std::string GroupIdentifier;
    int ExternalId = 0;
    std::string ExternalDescription;
    std::vector<MiniGameOutputLearningDataItem> OutputLearningDataItems;
};

/// What happened in one session.
struct MiniGameOutputLearningInfo {
    std::vector<MiniGameOutputLearningDataGroup> OutputLearningDataGroups;

    /// Null when there is no such group.
    MiniGameOutputLearningDataGroup* GetOutputLearningDataGroupByIdentifier(std::string_view identifier);
};

/// How much support a game gives when it presents a node, from most to least.
enum class LanguageNodePromptType {
    ImageTextVoiceOver = -2,
    FadeImageTextVoiceOver = -1,
    TextVoiceOver = 1,
    VoiceOver = 2
};

class ILanguageNodePromptTypeProvider {
public:
    virtual ~ILanguageNodePromptTypeProvider() = default;

    /// The flags name the skills that the game's way of presenting the node exercises.
    virtual Task<LanguageNodePromptType> ProvidePromptType(LanguageNodePtr node, KnowledgeLevelFlags flags) = 0;
};

/// One session of a mini game: what to teach, and what came of it.
struct MiniGameLearningAdaptivity {
    std::shared_ptr<MiniGameInputLearningInfo> InputLearningInfo = std::make_shared<MiniGameInputLearningInfo>();
    MiniGameOutputLearningInfo OutputLearningInfo;
    LanguageConnectionsPtr Connections;
    std::shared_ptr<ILanguageNodePromptTypeProvider> PromptsTypeProvider;

    /// Adds the group to the input, and its empty counterpart to the output.
    void AddGroup(InputGroupPtr group);

    LanguageNodePtr GetLanguageNodeByGroupAndContentIdentifiers(std::string_view groupIdentifier,
                                                                std::string_view contentIdentifier) const;

    /// Records an outcome, unless the session lacks the impression's group or node.
    void RegisterImpression(const LanguageNodeImpressionEntity& impression);
};

/// This is also the data of the local event "mini_game_session_finished".
using LearningSessionPtr = std::shared_ptr<MiniGameLearningAdaptivity>;

/// A launched game's source of sessions.
class IMiniGameLearningAdaptivityProvider {
public:
    virtual ~IMiniGameLearningAdaptivityProvider() = default;

    virtual Task<LearningSessionPtr> Provide(std::vector<LanguageNodeRequest> includeNodes = {}) = 0;
    virtual const std::string& MiniGameIdentifier() const = 0;
};

/// A mini game's view of the learning core. The getters answer for the current session.
class IMiniGameLearningAdaptivity {
public:
    virtual ~IMiniGameLearningAdaptivity() = default;

    virtual Task<> RestartAdaptivitySession(std::vector<LanguageNodeRequest> includeNodes = {}) = 0;
    /// Whether there is a current session.
    virtual bool HasAdaptivity() const = 0;
    virtual std::shared_ptr<MiniGameInputLearningInfo> GetInputLearningInfo() const = 0;
    virtual LanguageConnectionsPtr GetConnections() const = 0;
    virtual std::shared_ptr<ILanguageNodePromptTypeProvider> GetPromptsTypeProvider() const = 0;
    virtual Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) = 0;
};

} // namespace Brindle
