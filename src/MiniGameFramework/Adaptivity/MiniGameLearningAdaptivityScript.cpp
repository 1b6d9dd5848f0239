/*
 * Keeps the current learning session of a game scene and passes its events on. A restart restores
 * the session from a cached snapshot or asks the provider for a new one; the getters then read
 * from it, and impressions from the event bus are registered with it. The finish event sends it to
 * the local event handler first and to the run history second. `Construct` must run before a
 * restart, since the stored pointers, apart from the provider and the handler, are used unchecked.
 */
#include "MiniGameFramework/Adaptivity/MiniGameLearningAdaptivityScript.h"

#include "Data/Runs/RunHistory.h"
#include "Data/Snapshots/SessionSnapshotDataProcessor.h"
#include "Data/Snapshots/SessionSnapshotTaker.h"
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Foundation/Games/SharedEvents.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Session/LearningAdaptivityScript.h"

namespace Brindle {
namespace {

// The caller does not await this task, so a failure is logged here instead of reaching it. The
// parameters are taken by value, and nothing here reads the component after a suspension.
Task<> RecordRun(Lifetime, IMiniGameRunHistoryService* history, LearningSessionPtr session,
                 std::optional<RunDictionary> runData) {
    try {
        co_await history->ProcessRunHistoryData(std::move(session), std::move(runData));
    } catch (const std::exception& failure) {
        CDebug::LogWarning("The run was not recorded: {}", failure.what());
    }
}

} // namespace

void MiniGameLearningAdaptivityScript::Construct(
    IMiniGameLearningAdaptivityProvider* miniGameLearningAdaptivityProvider,
    LocalMiniGameEventHandler* localMiniGameEventHandler, IMiniGameRunHistoryService& runsHistoryService,
    Brindle::LearningAdaptivityScript& learningAdaptivityScript, SessionSnapshotsController& sessionSnapshotsController,
    SessionSnapshotDataProcessor& sessionSnapshotDataProcessor,
    IMiniGameSpecificUserAppDataProvider& miniGameSpecificUserAppDataProvider) {
    _miniGameLearningAdaptivityProvider = miniGameLearningAdaptivityProvider;
    _localMiniGameEventHandler = localMiniGameEventHandler;
    _runsHistoryService = &runsHistoryService;
    _learningAdaptivityScript = &learningAdaptivityScript;
    _sessionSnapshotsController = &sessionSnapshotsController;
    _sessionSnapshotDataProcessor = &sessionSnapshotDataProcessor;
    _miniGameSpecificUserAppDataProvider = &miniGameSpecificUserAppDataProvider;
}

void MiniGameLearningAdaptivityScript::RegisterListeners() {
    using namespace MiniGameLearningAdaptivityEvents;
    EventBus::Listen(LanguageNodeImpression, this, &MiniGameLearningAdaptivityScript::OnLanguageNodeImpression);
    EventBus::Listen(GameSessionFinished, this, &MiniGameLearningAdaptivityScript::OnGameSessionFinished);
}

Task<> MiniGameLearningAdaptivityScript::RestartAdaptivitySession(std::vector<LanguageNodeRequest> includeNodes) {
    // A new session waits, frame by frame, until the core is done with the output of the last one.
    while (_learningAdaptivityScript->IsProcessingMiniGameOutput()) {
        co_await NextFrame();
    }
    if (!_miniGameLearningAdaptivityProvider) {
        CDebug::Log("No Learning Adaptivity Provider. No session was created");
        co_return;
    }
    // A cached snapshot wins over the provider, and `includeNodes` then has no effect.
    if (_sessionSnapshotsController->IsThereCachedSnapshot()) {
        co_await GetSnapshotData();
    } else {
        co_await GetLearningAdaptivity(std::move(includeNodes));
    }
    // Set last, so a restart that throws does not set the flag.
    _sessionStarted = true;
}

Task<> MiniGameLearningAdaptivityScript::GetSnapshotData() {
    // `Feed` has to come first, as the extractions read from what the processor was fed.
    _sessionSnapshotDataProcessor->Feed(*_sessionSnapshotsController->GetCachedSnapshot());
    _currentLearningAdaptivity = _sessionSnapshotDataProcessor->ExtractMiniGameLearningAdaptivity();
    co_await _sessionSnapshotDataProcessor->ExtractAndApplyMiniGameUserAppData();
    co_await _sessionSnapshotDataProcessor->ExtractAndApplyLanguageNodesStates();
}

Task<> MiniGameLearningAdaptivityScript::GetLearningAdaptivity(std::vector<LanguageNodeRequest> includeNodes) {
    _currentLearningAdaptivity = co_await _miniGameLearningAdaptivityProvider->Provide(std::move(includeNodes));
    if (_sessionSnapshotsController->SnapshotsRecordingEnabled) {
        // The snapshot takes in the session just provided, so it can only follow it.
        co_await _sessionSnapshotsController->TakeSessionSnapshot(std::make_shared<SessionSnapshotTaker>(
            _miniGameLearningAdaptivityProvider->MiniGameIdentifier(), _learningAdaptivityScript->LearningAdaptivity(),
            _currentLearningAdaptivity, *_miniGameSpecificUserAppDataProvider));
    }
}

// Guards the three getters below, so none of them dereferences a missing session.
const MiniGameLearningAdaptivity& MiniGameLearningAdaptivityScript::CurrentSession() const {
    if (!_currentLearningAdaptivity) {
        throw std::logic_error("No learning session has been started");
    }
    return *_currentLearningAdaptivity;
}

std::shared_ptr<MiniGameInputLearningInfo> MiniGameLearningAdaptivityScript::GetInputLearningInfo() const {
    return CurrentSession().InputLearningInfo;
}

LanguageConnectionsPtr MiniGameLearningAdaptivityScript::GetConnections() const {
    return CurrentSession().Connections;
}

std::shared_ptr<ILanguageNodePromptTypeProvider> MiniGameLearningAdaptivityScript::GetPromptsTypeProvider() const {
    return CurrentSession().PromptsTypeProvider;
}

// Asks the core rather than the session, so it needs no started session.
Task<LanguageNodePtr>
MiniGameLearningAdaptivityScript::GetLanguageNodeByContentIdentifier(std::string contentIdentifier) {
    return _learningAdaptivityScript->LearningAdaptivity().GetLanguageNodeByContentIdentifier(
        std::move(contentIdentifier));
}

void MiniGameLearningAdaptivityScript::OnLanguageNodeImpression(const BusMessage& message) {
    // A message with another kind of payload is ignored.
    if (const auto* impression = message.Get<LanguageNodeImpressionEntity>()) {
        RegisterImpression(*impression);
    }
}

void MiniGameLearningAdaptivityScript::RegisterImpression(const LanguageNodeImpressionEntity& languageNodeImpression) {
    if (_currentLearningAdaptivity) {
        _currentLearningAdaptivity->RegisterImpression(languageNodeImpression);
    } else {
        CDebug::Log("There is no MiniGameLearningAdaptivity to send to");
    }
}

// Handles one finish per restart: the exchange clears the flag, so a second finish is only logged.
// Without an event handler the run history is skipped too. The session itself is kept, so the
// getters still work afterwards.
void MiniGameLearningAdaptivityScript::OnGameSessionFinished(const BusMessage& message) {
    if (!std::exchange(_sessionStarted, false)) {
        CDebug::Log("Session was not started yet, history data won't be processed");
        return;
    }
    if (!_localMiniGameEventHandler) {
        CDebug::Log("There is no _localMiniGameEventHandler to send to");
        return;
    }
    _localMiniGameEventHandler->SendEvent(CommonMiniGamesLocalEvents::MiniGameSessionFinished,
                                          _currentLearningAdaptivity);
    const auto* runData = message.Get<RunDictionary>();
    // The run data is copied, so the recording does not depend on how long the message lives.
    RecordRun(AppLifetime(), _runsHistoryService, _currentLearningAdaptivity,
              runData ? std::optional(*runData) : std::nullopt);
}

} // namespace Brindle
