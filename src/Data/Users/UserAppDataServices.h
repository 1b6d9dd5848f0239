#pragma once

#include "Engine/Async/Task.h"
#include "Learning/Entities/UserAppData.h"

namespace Brindle {

/// One area's view of its record in the current user. Setters change memory only, so push in the same frame: the next
/// version of the user's document replaces what was not pushed. Lists are the record's own; edit them in place, but do
/// not keep one across a wait. Members throw unless `Initialized`.
class IMiniGameUserAppDataService {
public:
    virtual ~IMiniGameUserAppDataService() = default;

    virtual bool Initialized() const = 0;
    /// Completes once the write is issued. It needs no waiter, and outlives the caller's scene.
    virtual Task<> PushChanges() = 0;
};

/// The sound and notification switches.
class ISettingsUserAppDataService : public IMiniGameUserAppDataService {
public:
    virtual bool BackgroundMusicEnabled() const = 0;
    virtual void SetBackgroundMusicEnabled(bool value) = 0;
    virtual bool SoundEffectsEnabled() const = 0;
    virtual void SetSoundEffectsEnabled(bool value) = 0;
    virtual bool PushNotificationsEnabled() const = 0;
    virtual void SetPushNotificationsEnabled(bool value) = 0;
};

/// The hub's progress.
class IWrapperUserAppDataService : public IMiniGameUserAppDataService {
public:
    virtual bool FirstEntry() const = 0;
    virtual void SetFirstEntry(bool value) = 0;
    virtual bool GenderIsConfirmed() const = 0;
    virtual void SetGenderIsConfirmed(bool value) = 0;
    virtual bool TutorialFinished() const = 0;
    virtual void SetTutorialFinished(bool value) = 0;
    virtual int TutorialStep() const = 0;
    virtual void SetTutorialStep(int value) = 0;
};

/// A service whose game counts its runs. Code that only needs the count takes this, whatever the game.
class IHasNumberOfRunService {
public:
    virtual ~IHasNumberOfRunService() = default;
    virtual int NumberOfRun() const = 0;
    virtual void SetNumberOfRun(int value) = 0;
};

class IMazeUserAppDataService : public IMiniGameUserAppDataService, public IHasNumberOfRunService {
public:
    virtual std::vector<std::string>& FinishedLevels() const = 0;
    virtual void SetFinishedLevels(std::vector<std::string> value) = 0;
    virtual std::string LastPlayedMapName() const = 0;
    virtual void SetLastPlayedMapName(std::string value) = 0;
};

class IDressUpUserAppDataService : public IMiniGameUserAppDataService {
public:
    virtual bool TutorialFinished() const = 0;
    virtual void SetTutorialFinished(bool value) = 0;
    virtual std::vector<std::string>& CurrentlyEquippedInventoryItemIDs() const = 0;
    virtual void SetCurrentlyEquippedInventoryItemIDs(std::vector<std::string> value) = 0;
    virtual std::vector<std::string>& UnlockedItems() const = 0;
    virtual void SetUnlockedItems(std::vector<std::string> value) = 0;
};

/// What all games share.
class ISharedUserAppDataService : public IMiniGameUserAppDataService {
public:
    virtual int Coins() const = 0;
    virtual void SetCoins(int value) = 0;
    virtual std::int64_t TotalCoinsEarned() const = 0;
    virtual void SetTotalCoinsEarned(std::int64_t value) = 0;
    virtual CharacterTypes Gender() const = 0;
    virtual void SetGender(CharacterTypes value) = 0;
    virtual std::string MessageToken() const = 0;
    virtual void SetMessageToken(std::string value) = 0;

    virtual std::vector<MiniGameGameplayStatsData> GameplayDataContainer() const = 0;
    /// A copy; a fresh one for a game that was never played.
    virtual MiniGameGameplayStatsData GetMiniGameGameplayStatsData(const std::string& miniGameId) = 0;
    virtual void UpdateMiniGameGameplayStatsData(MiniGameGameplayStatsData data, const std::string& miniGameId) = 0;

    /// Also counts toward `TotalCoinsEarned`.
    virtual void IncreaseCoins(int delta) = 0;
    /// It may go below zero.
    virtual void DecreaseCoins(int delta) = 0;
};

/// For a game that keeps only whether its tutorial is done and how often it was played.
class ITutorialAndRunsService : public IMiniGameUserAppDataService {
public:
    virtual bool TutorialFinished() const = 0;
    virtual void SetTutorialFinished(bool value) = 0;
    virtual int NumberOfRun() const = 0;
    virtual void SetNumberOfRun(int value) = 0;
};

/// It counts its runs too, but is not among the games whose count is read through `IHasNumberOfRunService`.
class ICookingUserAppDataService : public ITutorialAndRunsService {};
class IRunnerUserAppDataService : public ITutorialAndRunsService, public IHasNumberOfRunService {
public:
    using ITutorialAndRunsService::NumberOfRun;
    using ITutorialAndRunsService::SetNumberOfRun;
};
/// The photo game's.
class IARUserAppDataService : public ITutorialAndRunsService, public IHasNumberOfRunService {
public:
    using ITutorialAndRunsService::NumberOfRun;
    using ITutorialAndRunsService::SetNumberOfRun;
};

} // namespace Brindle
