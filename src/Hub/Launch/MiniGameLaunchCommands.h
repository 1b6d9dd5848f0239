#pragma once

#include "Foundation/Commands/Command.h"
#include "Foundation/Games/MiniGameId.h"
#include "Foundation/Navigation/IScenesNavigation.h"

namespace Brindle::Hub {

class MiniGamesLauncherScript;

/// Starts loading a game's scene, with its activation held, once the load controller allows it.
class IMiniGameLaunchCommand : public Command {
public:
    /// The scene's load, once the command has completed.
    virtual const SceneLoad& Operation() const = 0;
    virtual bool LoadCanBeStarted() const = 0;
    virtual void SetLoadCanBeStarted(bool canBeStarted) = 0;
};

using MiniGameLaunchCommandPtr = std::shared_ptr<IMiniGameLaunchCommand>;

class MiniGameLaunchCommandBasic : public IMiniGameLaunchCommand {
public:
    static constexpr double PollSeconds = 0.1;

    MiniGameLaunchCommandBasic(MiniGamesLauncherScript& miniGamesLauncher, MiniGameIdSO miniGameIdentifier,
                               std::string gamePlaySceneName)
        : _miniGamesLauncher(miniGamesLauncher), _miniGameIdentifier(std::move(miniGameIdentifier)),
          _gamePlaySceneName(std::move(gamePlaySceneName)) {}

    const SceneLoad& Operation() const override { return _operation; }
    bool LoadCanBeStarted() const override { return _loadCanBeStarted; }
    void SetLoadCanBeStarted(bool canBeStarted) override { _loadCanBeStarted = canBeStarted; }

protected:
    void HandleStart() override;
    void HandleCancel() override;

private:
    Task<> Launch(Lifetime run);

    MiniGamesLauncherScript& _miniGamesLauncher;
    MiniGameIdSO _miniGameIdentifier;
    std::string _gamePlaySceneName;
    bool _loadCanBeStarted = false;
    SceneLoad _operation;
};

// The games' own kinds, told apart by their type alone.
class ARPhotoMiniGameLaunchCommand final : public MiniGameLaunchCommandBasic {
    using MiniGameLaunchCommandBasic::MiniGameLaunchCommandBasic;
};
class CookingMiniGameLaunchCommand final : public MiniGameLaunchCommandBasic {
    using MiniGameLaunchCommandBasic::MiniGameLaunchCommandBasic;
};
class DressUpMiniGameLaunchCommand final : public MiniGameLaunchCommandBasic {
    using MiniGameLaunchCommandBasic::MiniGameLaunchCommandBasic;
};
class MazeMiniGameLaunchCommand final : public MiniGameLaunchCommandBasic {
    using MiniGameLaunchCommandBasic::MiniGameLaunchCommandBasic;
};
class RunnerMiniGameLaunchCommand final : public MiniGameLaunchCommandBasic {
    using MiniGameLaunchCommandBasic::MiniGameLaunchCommandBasic;
};
class MicroGameLauncherCommand final : public MiniGameLaunchCommandBasic {
    using MiniGameLaunchCommandBasic::MiniGameLaunchCommandBasic;
};

/// Holds the game that the opener is launching, and makes the launch command for a game.
class LaunchMiniGameCommand {
public:
    void Construct(MiniGamesLauncherScript& miniGamesLauncher, const MiniGameIdCatalogueSO& miniGameIds);

    MiniGameIdSO LaunchingMiniGameId;
    std::string LaunchingMiniGameGamePlaySceneName;

    MiniGameLaunchCommandPtr LaunchMiniGame() const;
    /// Null for an id that no launch command serves.
    MiniGameLaunchCommandPtr GetMiniGameCommand(const MiniGameIdSO& miniGameIdentifier,
                                                const std::string& gamePlaySceneName) const;

private:
    MiniGamesLauncherScript* _miniGamesLauncher = nullptr;
    const MiniGameIdCatalogueSO* _miniGameIds = nullptr;
};

} // namespace Brindle::Hub
