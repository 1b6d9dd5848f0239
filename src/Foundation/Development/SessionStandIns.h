#pragma once

#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/UI/Menu/MenuItemData.h"

namespace Brindle {

/// The session services that a start menu needs, without screens. They only remember what they were told.
class StandInPause final : public IPauseComponent {
public:
    void SetPauseButtonEnabled(bool, PauseButtonPosition) override {}
    void SetPauseButtonActive(bool, PauseButtonPosition) override {}
    void ForceExit() override { OnExit.Invoke(); }
    bool StraightExit() const override { return _isStraightExit; }
    void SetStraightExit(bool isStraightExit) override { _isStraightExit = isStraightExit; }

private:
    bool _isStraightExit = false;
};

class StandInEndGame final : public IEndGameComponent {
public:
    void Show(SceneObject*, int, int) override {}
    void Hide() override {}
    void Refresh() override {}
};

class StandInGameplay final : public IGameplayController {
public:
    void StartRun() override { OnStart.Invoke(); }
    void CompleteRun(std::function<void(float)> onTimeAggregated) override { onTimeAggregated(0); }
    float AggregatePlayedTime() override { return 0; }
    void SuspendSceneManagement() override { IsSuspended = true; }
    void ContinueSceneManagement() override { IsSuspended = false; }

    bool IsSuspended = false;
};

class StandInMenuSource final : public IMenuItemDataProvider, public IMiniGameMenuSettingsProvider {
public:
    Task<MenuItems> Provide() override { return Items(); }
    bool IsMenuOnStartRequired(const std::string&) override { return ShowsOnStart; }

    std::function<Task<MenuItems>()> Items;
    bool ShowsOnStart = true;
};

/// All four, ready to bind.
struct SessionStandIns {
    /// This object must outlive the container's users.
    void BindTo(Container& container) {
        container.BindInstance<IPauseComponent>(Pause);
        container.BindInstance<IEndGameComponent>(EndGame);
        container.BindInstance<IGameplayController>(Gameplay);
        container.BindInstance<IMenuItemDataProvider>(Menu).As<IMiniGameMenuSettingsProvider>();
    }

    StandInPause Pause;
    StandInEndGame EndGame;
    StandInGameplay Gameplay;
    StandInMenuSource Menu;
};

} // namespace Brindle
