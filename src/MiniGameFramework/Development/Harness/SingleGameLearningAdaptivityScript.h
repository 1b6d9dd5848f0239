#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "Learning/Content/LearningAssets.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"

namespace Brindle {

/// The JSON texts that the harness takes a game's words from. Any may be empty.
struct SingleGameLearningSources {
    /// A recorded session. It wins over the simplified form.
    std::string Snapshot;
    /// `{"LearningDataGroups": [{"Identifier", "ExternalId", "LanguageNodes": [content identifier]}]}`.
    std::string Simplified;
    /// As above, with "AmountToReplace": on each restart that many of a group's oldest nodes give way to others.
    std::string Progression;

    /// The simplified form of a game's own groups, with the words that a new child would meet first.
    static std::string SimplifiedFrom(const MiniGameLearningInfoScriptableObject& learningInfo);
};

namespace SingleGameLanguageNodeEntity {
/// Rebuilds a node of a snapshot, without the database.
LanguageNodePtr FromSnapshot(const Json& node);
} // namespace SingleGameLanguageNodeEntity

/// Gives every node the same, fairly supportive prompt.
class SingleGameLanguageNodePromptTypeProvider final : public ILanguageNodePromptTypeProvider {
public:
    Task<LanguageNodePromptType> ProvidePromptType(LanguageNodePtr, KnowledgeLevelFlags) override {
        return TaskFromResult(LanguageNodePromptType::FadeImageTextVoiceOver);
    }
};

/// Stands in for the learning core: sessions come from JSON, and their outcomes go nowhere.
class SingleGameLearningAdaptivityScript final : public Component,
                                                 public IMiniGameLearningAdaptivity,
                                                 public IGlobalMiniGameEventHandler {
public:
    static constexpr char SnapshotBindingId[] = "SessionSnapshot";

    explicit SingleGameLearningAdaptivityScript(SingleGameLearningSources sources) : _sources(std::move(sources)) {}

    /// The launcher's snapshot counts only when the sources have none.
    void Construct(const LanguageNodesDatabaseScriptableObject& database,
                   Named<std::string, "SessionSnapshot"> snapshot);

    /// The task is done on return. It fails for a source that is malformed.
    Task<> RestartAdaptivitySession(std::vector<LanguageNodeRequest> includeNodes = {}) override;
    bool HasAdaptivity() const override { return _currentLearningInfo != nullptr; }
    std::shared_ptr<MiniGameInputLearningInfo> GetInputLearningInfo() const override { return _currentLearningInfo; }
    std::shared_ptr<ILanguageNodePromptTypeProvider> GetPromptsTypeProvider() const override;

    /// The harness has no connections: this throws.
    LanguageConnectionsPtr GetConnections() const override;
    /// From the nodes that ship with the app. It fails for any other.
    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) override;

    void SendEvent(const std::string&, const std::string&, const std::any&) override {}

    using InputPtr = std::shared_ptr<MiniGameInputLearningInfo>;
    /// The session of a snapshot. Throws the JSON reader's error when the text is none.
    static InputPtr ParseSnapshot(const std::string& text);

private:
    InputPtr ParseSimplified() const;
    void ImitateProgression(MiniGameInputLearningInfo& sessionData, const Json& progressionSourceToken) const;
    void ReplaceOldestNodes(MiniGameInputLearningDataGroup& group, std::vector<std::string> candidates,
                            int amount) const;
    void IncludeNodes(const std::vector<LanguageNodeRequest>& requests) const;
    void AddNodeToGroup(MiniGameInputLearningDataGroup& group, std::string_view nodeName) const;

    SingleGameLearningSources _sources;
    const LanguageNodesDatabaseScriptableObject* _database = nullptr;
    InputPtr _currentLearningInfo;
};

} // namespace Brindle
