#pragma once

#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "Learning/Core/LearningAdaptivity.h"

namespace Brindle {

class IMiniGameSpecificUserAppDataProvider;
struct WrapperMiniGamesDatabaseScriptableObject;

/// The hub's side of learning, one for the whole app. It starts and ends the core, gives each launched game its source
/// of sessions, and has finished sessions processed, whatever becomes of their game's scene.
class LearningAdaptivityScript final : public IGlobalMiniGameEventHandler,
                                       public IInitializable,
                                       public IDisposable,
                                       public Owner {
public:
    LearningAdaptivityScript(Brindle::LearningAdaptivity& learningAdaptivity,
                             const WrapperMiniGamesDatabaseScriptableObject& wrapperMiniGamesDatabase,
                             Lazy<IMiniGameSpecificUserAppDataProvider> miniGameSpecificAppDataProvider);

    Brindle::LearningAdaptivity& LearningAdaptivity() const { return _learningAdaptivity; }

    /// A game waits for this to clear before it asks for its next session, which is then chosen from the new levels.
    bool IsProcessingMiniGameOutput() const { return _sessionsBeingProcessed > 0; }

    void Initialize() override { _learningAdaptivity.Init(); }
    void Dispose() override { _learningAdaptivity.Destroy(); }

    /// Heeds only "mini_game_session_finished" with a `LearningSessionPtr` as its data.
    void SendEvent(const std::string& miniGameIdentifier, const std::string& eventName, const std::any& data) override;
    /// A failure is logged and goes no further.
    Task<> OnMiniGameSessionFinished(std::string miniGameIdentifier, LearningSessionPtr session);

    std::shared_ptr<IMiniGameLearningAdaptivityProvider>
    CreateMiniGameLearningAdaptivityProviderByMiniGameIdentifier(std::string miniGameIdentifier) const;

private:
    Brindle::LearningAdaptivity& _learningAdaptivity;
    const WrapperMiniGamesDatabaseScriptableObject& _wrapperMiniGamesDatabase;
    Lazy<IMiniGameSpecificUserAppDataProvider> _miniGameSpecificAppDataProvider;
    int _sessionsBeingProcessed = 0;
};

} // namespace Brindle
