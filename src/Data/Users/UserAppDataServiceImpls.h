/*
 * Implements the per-area app-data services as thin views over records that belong to the current
 * user. A shared template base finds the record anew on each call, and the derived classes read or
 * write its fields. No values are cached here, so a replaced user takes effect on the next call.
 * Changes reach the repository only through PushChanges, which passes on the whole record and not
 * single fields.
 */
#pragma once

#include "Data/Users/UserAppDataProviders.h"
#include "Data/Users/UserAppDataServices.h"

namespace Brindle {

/// Serves `Interface` from the current user's record of type T, which it looks up on every call.
template <class T, class Interface>
class MiniGameUserAppDataServiceImplBase : public Interface {
public:
    // Only a reference is kept, so the provider must outlive the service.
    explicit MiniGameUserAppDataServiceImplBase(IUserAppDataProvider& provider) : _provider(provider) {}

    // Can be asked at any time: a missing user or record gives false, where the accessors would
    // throw.
    bool Initialized() const override { return _provider.IsInitialized<T>(); }
    // The record is looked up at the moment of the push. With UserAppDataProviderBase, a missing
    // record comes back as a failed task, not as an exception from this call.
    Task<> PushChanges() override { return _provider.PushChanges<T>(); }

protected:
    // It is const yet returns a mutable reference, because the record belongs to the user and not
    // to this object. That lets const getters hand out editable lists.
    T& Data() const {
        const std::shared_ptr<T> record = _provider.GetData<T>();
        if (!record) {
            throw std::logic_error("The user's app data is used before it is initialized");
        }
        // The local pointer ends here, so the reference is good only while the user still holds
        // the record. Use it within the same call and don't store it.
        return *record;
    }

private:
    IUserAppDataProvider& _provider;
};

class SettingsUserAppDataServiceImpl final
    : public MiniGameUserAppDataServiceImplBase<SettingsUserAppDataEntity, ISettingsUserAppDataService> {
public:
    using MiniGameUserAppDataServiceImplBase::MiniGameUserAppDataServiceImplBase;

    bool BackgroundMusicEnabled() const override { return Data().BackgroundMusicEnabled; }
    // As in the other setters, the lookup comes first, so without a record this throws and changes
    // nothing.
    void SetBackgroundMusicEnabled(bool value) override { Data().BackgroundMusicEnabled = value; }
    bool SoundEffectsEnabled() const override { return Data().SoundEffectsEnabled; }
    void SetSoundEffectsEnabled(bool value) override { Data().SoundEffectsEnabled = value; }
    bool PushNotificationsEnabled() const override { return Data().PushNotificationsEnabled; }
    void SetPushNotificationsEnabled(bool value) override { Data().PushNotificationsEnabled = value; }
};

class WrapperUserAppDataServiceImpl final
    : public MiniGameUserAppDataServiceImplBase<WrapperUserAppDataEntity, IWrapperUserAppDataService> {
public:
    using MiniGameUserAppDataServiceImplBase::MiniGameUserAppDataServiceImplBase;

    bool FirstEntry() const override { return Data().FirstEntry; }
    void SetFirstEntry(bool value) override { Data().FirstEntry = value; }
    bool GenderIsConfirmed() const override { return Data().GenderIsConfirmed; }
    void SetGenderIsConfirmed(bool value) override { Data().GenderIsConfirmed = value; }
    bool TutorialFinished() const override { return Data().TutorialFinished; }
    void SetTutorialFinished(bool value) override { Data().TutorialFinished = value; }
    int TutorialStep() const override { return Data().TutorialStep; }
    // The step is stored as given, with no range check, and does not touch TutorialFinished; a
    // caller that ends the tutorial sets both.
    void SetTutorialStep(int value) override { Data().TutorialStep = value; }
};

class MazeUserAppDataServiceImpl final
    : public MiniGameUserAppDataServiceImplBase<MazeUserAppDataEntity, IMazeUserAppDataService> {
public:
    using MiniGameUserAppDataServiceImplBase::MiniGameUserAppDataServiceImplBase;

    // Returns the record's own list, so an edit through the reference changes the record without a
    // call to the setter.
    std::vector<std::string>& FinishedLevels() const override { return Data().FinishedLevels; }
    // Fills the same vector object, so a reference from FinishedLevels() then shows the new list,
    // but iterators and references to its old elements are no longer valid.
    void SetFinishedLevels(std::vector<std::string> value) override { Data().FinishedLevels = std::move(value); }
    // This one override answers for IHasNumberOfRunService, so code that only knows that interface
    // reads the maze's count here.
    int NumberOfRun() const override { return Data().NumberOfRun; }
    void SetNumberOfRun(int value) override { Data().NumberOfRun = value; }
    // This is a copy, unlike the list above: editing it leaves the record as it was.
    std::string LastPlayedMapName() const override { return Data().LastPlayedMapName; }
    void SetLastPlayedMapName(std::string value) override { Data().LastPlayedMapName = std::move(value); }
};

class DressUpUserAppDataServiceImpl final
    : public MiniGameUserAppDataServiceImplBase<DressUpUserAppDataEntity, IDressUpUserAppDataService> {
public:
    using MiniGameUserAppDataServiceImplBase::MiniGameUserAppDataServiceImplBase;

    bool TutorialFinished() const override { return Data().TutorialFinished; }
    void SetTutorialFinished(bool value) override { Data().TutorialFinished = value; }
    std::vector<std::string>& CurrentlyEquippedInventoryItemIDs() const override {
        return Data().CurrentlyEquippedInventoryItemIDs;
    }
    // The equipped and unlocked lists are independent here. Nothing checks that an equipped id is
    // also unlocked, so the caller keeps them consistent.
    void SetCurrentlyEquippedInventoryItemIDs(std::vector<std::string> value) override {
        Data().CurrentlyEquippedInventoryItemIDs = std::move(value);
    }
    std::vector<std::string>& UnlockedItems() const override { return Data().UnlockedItems; }
    void SetUnlockedItems(std::vector<std::string> value) override { Data().UnlockedItems = std::move(value); }
};

class SharedUserAppDataServiceImpl final
    : public MiniGameUserAppDataServiceImplBase<SharedUserAppDataEntity, ISharedUserAppDataService> {
public:
    using MiniGameUserAppDataServiceImplBase::MiniGameUserAppDataServiceImplBase;

    int Coins() const override { return Data().Coins; }
    // Sets the balance alone. With 10 coins and 50 earned in total, SetCoins(15) leaves the total
    // at 50, while IncreaseCoins(5) gives 15 and 55.
    void SetCoins(int value) override { Data().Coins = value; }
    std::int64_t TotalCoinsEarned() const override { return Data().TotalCoinsEarned; }
    void SetTotalCoinsEarned(std::int64_t value) override { Data().TotalCoinsEarned = value; }
    CharacterTypes Gender() const override { return Data().Gender; }
    void SetGender(CharacterTypes value) override { Data().Gender = value; }
    std::string MessageToken() const override { return Data().MessageToken; }
    void SetMessageToken(std::string value) override { Data().MessageToken = std::move(value); }

    std::vector<MiniGameGameplayStatsData> GameplayDataContainer() const override {
        // The container is optional in the record. An absent one reads as an empty list, so
        // callers can't tell the two apart, and the result is a copy.
        return Data().GameplayDataContainer.value_or(std::vector<MiniGameGameplayStatsData>());
    }
    MiniGameGameplayStatsData GetMiniGameGameplayStatsData(const std::string& miniGameId) override {
        // Changing the returned stats has no effect on the record until they are passed to
        // UpdateMiniGameGameplayStatsData.
        return Data().GetMiniGameGameplayStatusData(miniGameId);
    }
    void UpdateMiniGameGameplayStatsData(MiniGameGameplayStatsData data, const std::string& miniGameId) override {
        Data().UpdateMiniGameGameplayStatusData(std::move(data), miniGameId);
    }

    void IncreaseCoins(int delta) override { Data().IncreaseCoins(delta); }
    // With 3 coins, a decrease of 5 leaves -2, so a caller that must not overspend compares with
    // Coins() first.
    void DecreaseCoins(int delta) override { Data().DecreaseCoins(delta); }
};

// Serves games whose records have the same two fields, so one body fits each pair of record and
// interface that has these four accessors.
template <class T, class Interface>
class TutorialAndRunsServiceImpl final : public MiniGameUserAppDataServiceImplBase<T, Interface> {
public:
    using MiniGameUserAppDataServiceImplBase<T, Interface>::MiniGameUserAppDataServiceImplBase;

    // The base depends on the template parameters, so Data() is found only through this->.
    bool TutorialFinished() const override { return this->Data().TutorialFinished; }
    void SetTutorialFinished(bool value) override { this->Data().TutorialFinished = value; }
    // Where the interface inherits this method from two bases, the single override serves both,
    // and either route reads the same field.
    int NumberOfRun() const override { return this->Data().NumberOfRun; }
    void SetNumberOfRun(int value) override { this->Data().NumberOfRun = value; }
};

using CookingUserAppDataServiceImpl = TutorialAndRunsServiceImpl<CookingUserAppDataEntity, ICookingUserAppDataService>;
using RunnerUserAppDataServiceImpl = TutorialAndRunsServiceImpl<RunnerUserAppDataEntity, IRunnerUserAppDataService>;
using ARUserAppDataServiceImpl = TutorialAndRunsServiceImpl<ARUserAppDataEntity, IARUserAppDataService>;

} // namespace Brindle
