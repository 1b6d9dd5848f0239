/*
 * Keeps the hub and account section in memory and writes it to the local record, with the password
 * held apart in the secret store. Loading fills the struct from the record first and then moves a
 * password found there into the secret store. The setters of record fields share one helper that
 * saves when the value differs. The record and the secret go by the same identifier, so changing
 * it would lose touch with both.
 */
#include "Data/Local/CityWrapperData.h"

#include "Engine/Core/Json.h"
#include "Platform/Device/SystemServices.h"
#include "Platform/Security/SecretStore.h"

namespace Brindle {

CityWrapperData::CityWrapperData(RecordStore& store, ISecretStore& secrets, Lazy<ISettingsPage> settingsPage)
    : _store(store), _secrets(secrets), _settingsPage(settingsPage), _controller(store, "city_wrapper_save_data") {}

// T and Value differ where a plain string is set on an optional one. An unset optional is not
// equal to an empty string, so setting "" on a text that was never set still saves once.
template <class T, class Value>
void CityWrapperData::Change(T CityWrapperSaveData::* member, Value value) {
    if (_controller.SaveData.*member != value) {
        _controller.SaveData.*member = std::move(value);
        _controller.Save();
    }
}

void CityWrapperData::LoadData() {
    _controller.LoadOrCreate();
    MovePasswordOutOfRecord();
}

// The struct has no password field, so an old one can only be read from the raw record. The secret
// is set before the save that rewrites the record without it; in the other order, a stop between
// the two would lose the password. A missing or null entry is not a string and changes nothing.
void CityWrapperData::MovePasswordOutOfRecord() {
    Json password;
    _store.Read(_controller.Identifier(), [&](const Json& record) { password = record.value("Password", Json()); });
    if (password.is_string()) {
        SetPassword(password.get<std::string>());
        _controller.Save();
    }
}

void CityWrapperData::EraseData() {
    _secrets.Delete(_controller.Identifier());
    _controller.Erase();
}

void CityWrapperData::TrackApplicationLaunch() {
    Change(&CityWrapperSaveData::FirstApplicationLaunch, false);
}

void CityWrapperData::SetCharacterEmotionState(int numberOfStars) {
    constexpr std::array ByStars{CharacterEmotionState::Sad, CharacterEmotionState::Happy,
                                 CharacterEmotionState::Excited};
    // Stars count from one and the array from zero: 1 star takes index 0, Sad, and 3 stars take
    // index 2, Excited.
    if (numberOfStars >= 1 && numberOfStars <= std::ssize(ByStars)) {
        Change(&CityWrapperSaveData::Emotion, ByStars[numberOfStars - 1]);
    }
}

void CityWrapperData::SetDeviceId(std::string deviceId) {
    Change(&CityWrapperSaveData::DeviceId, std::move(deviceId));
}

void CityWrapperData::SetEmail(std::string email) {
    Change(&CityWrapperSaveData::Email, std::move(email));
}

void CityWrapperData::SetSignInOption(std::string option) {
    Change(&CityWrapperSaveData::SignInOption, std::move(option));
}

void CityWrapperData::SetReferralLink(std::string link) {
    Change(&CityWrapperSaveData::ReferralLink, std::move(link));
}

void CityWrapperData::SetDisplayName(std::string name) {
    Change(&CityWrapperSaveData::DisplayName, std::move(name));
}

void CityWrapperData::SetGender(CharacterTypes gender) {
    Change(&CityWrapperSaveData::Gender, gender);
}

void CityWrapperData::SetGenderIsConfirmed(bool isConfirmed) {
    Change(&CityWrapperSaveData::GenderIsConfirmed, isConfirmed);
}

void CityWrapperData::SetOnboardingIsComplete(bool isComplete) {
    Change(&CityWrapperSaveData::OnboardingIsComplete, isComplete);
}

void CityWrapperData::SetNotificationDialogResult(std::optional<bool> result) {
    Change(&CityWrapperSaveData::NotificationDialogResult, result);
}

std::optional<bool> CityWrapperData::NotificationDialogResult() const {
    return _settingsPage->AreNotificationsAllowed();
}

std::string CityWrapperData::Password() const {
    return _secrets.Get(_controller.Identifier()).value_or("");
}

void CityWrapperData::SetPassword(const std::string& password) {
    _secrets.Set(_controller.Identifier(), password);
}

} // namespace Brindle
