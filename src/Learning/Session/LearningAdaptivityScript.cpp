/*
 * Connects game events to the learning core. A finished session arrives as an event, is unpacked
 * and handed to a coroutine that has the core process it, while a counter shows that work is under
 * way. Launched games get their provider from here, built on the same core and database.
 */
#include "Learning/Session/LearningAdaptivityScript.h"

#include "Foundation/Games/SharedEvents.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Session/MiniGameLearningAdaptivityProvider.h"

namespace Brindle {

LearningAdaptivityScript::LearningAdaptivityScript(
    Brindle::LearningAdaptivity& learningAdaptivity,
    const WrapperMiniGamesDatabaseScriptableObject& wrapperMiniGamesDatabase,
    Lazy<IMiniGameSpecificUserAppDataProvider> miniGameSpecificAppDataProvider)
    : _learningAdaptivity(learningAdaptivity), _wrapperMiniGamesDatabase(wrapperMiniGamesDatabase),
      _miniGameSpecificAppDataProvider(miniGameSpecificAppDataProvider) {}

void LearningAdaptivityScript::SendEvent(const std::string& miniGameIdentifier, const std::string& eventName,
                                         const std::any& data) {
    // The pointer form of `any_cast` gives null for other data instead of throwing.
    const auto* session = std::any_cast<LearningSessionPtr>(&data);
    if (session && eventName == CommonMiniGamesLocalEvents::MiniGameSessionFinished) {
        OnMiniGameSessionFinished(miniGameIdentifier, *session);
    }
}

// The parameters are taken by value because the coroutine may outlive the event that started it.
Task<> LearningAdaptivityScript::OnMiniGameSessionFinished(std::string miniGameIdentifier, LearningSessionPtr session) {
    if (!session) {
        co_return;
    }
    // A counter lets sessions overlap: two at once give 2, and the state clears only when both are
    // done. The catch below makes sure that the decrement is reached after a failure.
    ++_sessionsBeingProcessed;
    try {
        co_await _learningAdaptivity.ProcessMiniGameOutputLearningInfo(miniGameIdentifier, session->OutputLearningInfo);
    } catch (...) {
        CDebug::LogError("Could not process the session of {}: {}", miniGameIdentifier,
                         Failures::Describe(std::current_exception()));
    }
    --_sessionsBeingProcessed;
}

std::shared_ptr<IMiniGameLearningAdaptivityProvider>
LearningAdaptivityScript::CreateMiniGameLearningAdaptivityProviderByMiniGameIdentifier(
    std::string miniGameIdentifier) const {
    // The app data provider is dereferenced only now, when a game needs it.
    return std::make_shared<MiniGameLearningAdaptivityProvider>(_learningAdaptivity, std::move(miniGameIdentifier),
                                                                _wrapperMiniGamesDatabase,
                                                                *_miniGameSpecificAppDataProvider);
}

} // namespace Brindle
