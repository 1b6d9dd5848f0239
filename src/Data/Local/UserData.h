#pragma once

#include "Data/Local/CityWrapperData.h"

namespace Brindle {

struct SettingsSaveData {
    bool PushNotificationsEnabled = true;

    static constexpr auto Fields() {
        return std::tuple{Field{"PushNotificationsEnabled", &SettingsSaveData::PushNotificationsEnabled}};
    }
};

struct CookingSaveData {
    int SuccessfulOrderCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"SuccessfulOrderCount", &CookingSaveData::SuccessfulOrderCount}};
    }
};

struct RunnerSaveData {
    float BoostReminderDelay = 15;

    static constexpr auto Fields() {
        return std::tuple{Field{"BoostReminderDelay", &RunnerSaveData::BoostReminderDelay}};
    }
};

/// A section of the local save that is no more than its record.
template <class T>
class SaveSection {
public:
    void LoadData();
    void EraseData();

protected:
    SaveSection(RecordStore& store, std::string identifier) : _controller(store, std::move(identifier)) {}

    SaveController<T> _controller;
};

class SettingsData : public SaveSection<SettingsSaveData> {
public:
    explicit SettingsData(RecordStore& store) : SaveSection(store, "settings_save_data") {}

    bool IsPushNotificationsEnabled() const { return _controller.SaveData.PushNotificationsEnabled; }
    /// In memory only, until `SaveSettingsData`.
    void EnablePushNotifications(bool isEnabled) { _controller.SaveData.PushNotificationsEnabled = isEnabled; }
    void SaveSettingsData();
};

class CookingData : public SaveSection<CookingSaveData> {
public:
    explicit CookingData(RecordStore& store) : SaveSection(store, "cooking_save_data") {}

    int SuccessfulOrderCount() const { return _controller.SaveData.SuccessfulOrderCount; }
    void SetSuccessfulOrderCount(int count);
};

class RunnerData : public SaveSection<RunnerSaveData> {
public:
    explicit RunnerData(RecordStore& store) : SaveSection(store, "runner_save_data") {}

    float BoostReminderDelay() const { return _controller.SaveData.BoostReminderDelay; }
    void SetBoostReminderDelay(float seconds);
};

/// The device's own state, apart from the cloud user. It is loaded from the moment that it exists.
class UserData {
public:
    UserData(RecordStore& store, ISecretStore& secrets, Lazy<ISettingsPage> settingsPage);

    SettingsData Settings;
    CityWrapperData CityWrapper;
    CookingData Cooking;
    RunnerData Runner;

    void LoadUserData();
    /// Puts every section back to how a first start finds it.
    void EraseUserData();
};

} // namespace Brindle
