#pragma once

#include "Engine/Core/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindle {

enum class CharacterTypes { Both, Female, Male };

/// How much and how lately the child has played one game.
struct MiniGameGameplayStatsData {
    std::string GameId;
    int InGameSeconds = 0;
    DateTime LastPlayedDateTime;
};

/// A stretch of play time, in seconds.
struct TimeInterval {
    float Start = 0;
    float End = 0;

    float Delta() const { return End - Start; }
};

/// The base of the records that each area of the app keeps in the user. They are shared, and changed in place.
struct UserAppDataEntity {
    virtual ~UserAppDataEntity() = default;
};

using UserAppDataPtr = std::shared_ptr<UserAppDataEntity>;

/// App data that counts the runs of its game.
struct IHasNumberOfRun {
    virtual ~IHasNumberOfRun() = default;

    int NumberOfRun = 0;
};

struct SettingsUserAppDataEntity : UserAppDataEntity {
    bool BackgroundMusicEnabled = true;
    bool SoundEffectsEnabled = true;
    bool PushNotificationsEnabled = true;
};

/// The hub's record.
struct WrapperUserAppDataEntity : UserAppDataEntity {
    bool FirstEntry = true;
    bool GenderIsConfirmed = false;
    bool TutorialFinished = false;
    int TutorialStep = 0;
};

/// What all games share.
struct SharedUserAppDataEntity : UserAppDataEntity {
    int Coins = 0;
    std::int64_t TotalCoinsEarned = 0;
    CharacterTypes Gender = CharacterTypes::Female;
    std::optional<std::vector<MiniGameGameplayStatsData>> GameplayDataContainer;
    std::string MessageToken;

    /// A list of one entry that names no game.
    static std::vector<MiniGameGameplayStatsData> GetDefaultDataContainerList();

    /// Neither checks the sign or a floor; sums stop at the limits of their types.
    void IncreaseCoins(int delta);
    void DecreaseCoins(int delta);

    /// The game's entry, or a fresh one. A fresh one is kept only when there was no list at all.
    MiniGameGameplayStatsData GetMiniGameGameplayStatusData(const std::string& miniGameId);
    void UpdateMiniGameGameplayStatusData(MiniGameGameplayStatsData data, const std::string& miniGameId);
};

struct MazeUserAppDataEntity : UserAppDataEntity, IHasNumberOfRun {
    std::vector<std::string> FinishedLevels;
    /// Kept on the device only; empty when there is none.
    std::string LastPlayedMapName;
};

struct RunnerUserAppDataEntity : UserAppDataEntity, IHasNumberOfRun {
    bool TutorialFinished = false;
};

/// The photo game's record.
struct ARUserAppDataEntity : UserAppDataEntity, IHasNumberOfRun {
    bool TutorialFinished = false;
};

struct CookingUserAppDataEntity : UserAppDataEntity, IHasNumberOfRun {
    bool TutorialFinished = false;
};

struct DressUpUserAppDataEntity : UserAppDataEntity {
    bool TutorialFinished = false;
    std::vector<std::string> CurrentlyEquippedInventoryItemIDs;
    std::vector<std::string> UnlockedItems;
};

} // namespace Brindle
