/*
 * Makes the launch command that fits a game's id, and runs it: the command waits for permission to
 * load, then has the launcher load the scene and keeps the resulting operation.
 * LaunchMiniGameCommand is the factory, and the commands it makes share the behaviour of
 * MiniGameLaunchCommandBasic.
 */
#include "Hub/Launch/MiniGameLaunchCommands.h"

#include "Engine/Async/Waits.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Launch/MiniGamesLauncherScript.h"

namespace Brindle::Hub {

void MiniGameLaunchCommandBasic::HandleStart() {
    CompleteAfter(Launch(WhileRunning()));
}

void MiniGameLaunchCommandBasic::HandleCancel() {
    CDebug::Log("Command is canceled");
}

Task<> MiniGameLaunchCommandBasic::Launch(Lifetime) {
    // Nothing else ends this wait, so whoever starts the command must also call
    // SetLoadCanBeStarted(true). The flag is polled in real time, so the load may begin up to
    // about 0.1 seconds after it is set.
    while (!_loadCanBeStarted) {
        co_await Delay(PollSeconds, TimeBase::Real);
    }
    CDebug::Log("Load {} scene via assetbundles", _miniGameIdentifier.ToString());
    // Operation stays empty until this assignment, which a caller must allow for if it asks before
    // completion.
    _operation = co_await _miniGamesLauncher.LaunchMiniGamePAD(_miniGameIdentifier, _gamePlaySceneName);
}

void LaunchMiniGameCommand::Construct(MiniGamesLauncherScript& miniGamesLauncher,
                                      const MiniGameIdCatalogueSO& miniGameIds) {
    _miniGamesLauncher = &miniGamesLauncher;
    _miniGameIds = &miniGameIds;
}

MiniGameLaunchCommandPtr LaunchMiniGameCommand::LaunchMiniGame() const {
    // Both fields must be filled in beforehand, as they alone decide which command is made.
    return GetMiniGameCommand(LaunchingMiniGameId, LaunchingMiniGameGamePlaySceneName);
}

namespace {

// Gives every kind of command the same function signature, so that the table can hold them side by
// side.
template <class LaunchCommand>
MiniGameLaunchCommandPtr Make(MiniGamesLauncherScript& launcher, const MiniGameIdSO& id, const std::string& scene) {
    return std::make_shared<LaunchCommand>(launcher, id, scene);
}

} // namespace

MiniGameLaunchCommandPtr LaunchMiniGameCommand::GetMiniGameCommand(const MiniGameIdSO& miniGameIdentifier,
                                                                   const std::string& gamePlaySceneName) const {
    using Factory = MiniGameLaunchCommandPtr (*)(MiniGamesLauncherScript&, const MiniGameIdSO&, const std::string&);
    const std::pair<const MiniGameIdSO*, Factory> table[] = {
        {&_miniGameIds->ARPhoto, &Make<ARPhotoMiniGameLaunchCommand>},
        {&_miniGameIds->Cooking, &Make<CookingMiniGameLaunchCommand>},
        {&_miniGameIds->Dressup, &Make<DressUpMiniGameLaunchCommand>},
        {&_miniGameIds->Maze, &Make<MazeMiniGameLaunchCommand>},
        {&_miniGameIds->Runner, &Make<RunnerMiniGameLaunchCommand>},
        {&_miniGameIds->MicroGamesWrapper, &Make<MicroGameLauncherCommand>},
    };
    for (const auto& [id, make] : table) {
        // Ids are compared by value, not by address. A game without a row gets null, which
        // MiniGameLoadController turns into an exception, so a new game needs its own row.
        if (*id == miniGameIdentifier) {
            return make(*_miniGamesLauncher, miniGameIdentifier, gamePlaySceneName);
        }
    }
    return nullptr;
}

} // namespace Brindle::Hub
