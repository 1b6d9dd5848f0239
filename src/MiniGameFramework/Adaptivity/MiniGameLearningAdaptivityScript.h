#pragma once

#include "Engine/Scene/Component.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"

namespace Brindle {

class IMiniGameRunHistoryService;
class IMiniGameSpecificUserAppDataProvider;
class LearningAdaptivityScript;
class LocalMiniGameEventHandler;
class SessionSnapshotDataProcessor;
class SessionSnapshotsController;
struct BusMessage;

/// A game scene's bridge to the learning core. It starts sessions, collects the impressions that the game emits, and
/// on "game_session_finished" hands the session to the core and to the run history. Games ask for it as
/// IMiniGameLearningAdaptivity.
class MiniGameLearningAdaptivityScript final : public Component, public IMiniGameLearningAdaptivity {
public:
    void Construct(IMiniGameLearningAdaptivityProvider* miniGameLearningAdaptivityProvider,
                   LocalMiniGameEventHandler* localMiniGameEventHandler, IMiniGameRunHistoryService& runsHistoryService,
                   Brindle::LearningAdaptivityScript& learningAdaptivityScript,
                   SessionSnapshotsController& sessionSnapshotsController,
                   SessionSnapshotDataProcessor& sessionSnapshotDataProcessor,
                   IMiniGameSpecificUserAppDataProvider& miniGameSpecificUserAppDataProvider);

    Brindle::LearningAdaptivityScript& LearningAdaptivityScript() const { return *_learningAdaptivityScript; }

    /// In a scene that was opened without a provider, this succeeds without a session.
    Task<> RestartAdaptivitySession(std::vector<LanguageNodeRequest> includeNodes = {}) override;
    bool HasAdaptivity() const override { return _currentLearningAdaptivity != nullptr; }

    /// These three throw std::logic_error without a session.
    std::shared_ptr<MiniGameInputLearningInfo> GetInputLearningInfo() const override;
    LanguageConnectionsPtr GetConnections() const override;
    std::shared_ptr<ILanguageNodePromptTypeProvider> GetPromptsTypeProvider() const override;

    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) override;

private:
    void Awake() override { RegisterListeners(); }
    void RegisterListeners();
    Task<> GetLearningAdaptivity(std::vector<LanguageNodeRequest> includeNodes);
    Task<> GetSnapshotData();
    void OnLanguageNodeImpression(const BusMessage& message);
    void RegisterImpression(const LanguageNodeImpressionEntity& languageNodeImpression);
    void OnGameSessionFinished(const BusMessage& message);
    const MiniGameLearningAdaptivity& CurrentSession() const;

    bool _sessionStarted = false;
    IMiniGameLearningAdaptivityProvider* _miniGameLearningAdaptivityProvider = nullptr;
    LearningSessionPtr _currentLearningAdaptivity;
    LocalMiniGameEventHandler* _localMiniGameEventHandler = nullptr;
    IMiniGameRunHistoryService* _runsHistoryService = nullptr;
    Brindle::LearningAdaptivityScript* _learningAdaptivityScript = nullptr;
    SessionSnapshotsController* _sessionSnapshotsController = nullptr;
    SessionSnapshotDataProcessor* _sessionSnapshotDataProcessor = nullptr;
    IMiniGameSpecificUserAppDataProvider* _miniGameSpecificUserAppDataProvider = nullptr;
};

} // namespace Brindle
