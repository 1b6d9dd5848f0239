/*
 * Gives the simple save sections their loading, erasing and saving, and joins them with the hub
 * section into one object that loads itself on construction.
 */
#include "Data/Local/UserData.h"

#include "Engine/Core/Json.h"

namespace Brindle {

template <class T>
void SaveSection<T>::LoadData() {
    _controller.LoadOrCreate();
}

template <class T>
void SaveSection<T>::EraseData() {
    _controller.Erase();
}

// The template bodies are in this file, so a section with a new record type needs its own line
// here, or its LoadData and EraseData will not link.
template class SaveSection<SettingsSaveData>;
template class SaveSection<CookingSaveData>;
template class SaveSection<RunnerSaveData>;

void SettingsData::SaveSettingsData() {
    _controller.Save();
}

// Saves even when the count is unchanged, unlike the setters of CityWrapperData.
void CookingData::SetSuccessfulOrderCount(int count) {
    _controller.SaveData.SuccessfulOrderCount = count;
    _controller.Save();
}

void RunnerData::SetBoostReminderDelay(float seconds) {
    _controller.SaveData.BoostReminderDelay = seconds;
    _controller.Save();
}

UserData::UserData(RecordStore& store, ISecretStore& secrets, Lazy<ISettingsPage> settingsPage)
    : Settings(store), CityWrapper(store, secrets, settingsPage), Cooking(store), Runner(store) {
    LoadUserData();
}

void UserData::LoadUserData() {
    Settings.LoadData();
    CityWrapper.LoadData();
    Cooking.LoadData();
    Runner.LoadData();
}

void UserData::EraseUserData() {
    Settings.EraseData();
    CityWrapper.EraseData();
    Cooking.EraseData();
    Runner.EraseData();
}

} // namespace Brindle
