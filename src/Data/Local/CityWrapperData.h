/*
 * Holds the hub and account state of the device as one plain record, and wraps it in a class
 * through which the rest of the app reads and changes it. The getters answer from the copy in
 * memory, while a setter that changes a field writes the whole record back through the save
 * controller. Two values come from elsewhere: the password from the secret store, and the
 * notification permission from the settings page.
 */
#pragma once

#include "Data/Local/SaveController.h"
#include "Engine/Injection/Container.h"
#include "Learning/Entities/UserAppData.h"

#include <optional>

namespace Brindle {

class ISecretStore;
class ISettingsPage;

enum class CharacterEmotionState { Sad, Happy, Excited };

struct CityWrapperSaveData {
    CharacterEmotionState Emotion = CharacterEmotionState::Excited;
    // The optional texts tell a value that was never set from one set to empty; the getters of
    // CityWrapperData return an empty string for both.
    std::optional<std::string> DeviceId;
    std::optional<std::string> Email;
    std::optional<std::string> DisplayName;
    bool FirstApplicationLaunch = true;
    std::optional<bool> NotificationDialogResult = true;
    std::optional<std::string> SignInOption;
    std::optional<std::string> ReferralLink;
    // Gender and its confirmation are stored apart. SetGender leaves the flag below as it is, so a
    // new gender keeps an earlier confirmation.
    CharacterTypes Gender = CharacterTypes::Both;
    bool GenderIsConfirmed = false;
    bool OnboardingIsComplete = false;

    // Pairs the name of each stored field with its member. The password has no entry, so a save of
    // this struct leaves it out of the record.
    static constexpr auto Fields() {
        using Self = CityWrapperSaveData;
        return std::tuple{Field{"Emotion", &Self::Emotion},
                          Field{"DeviceId", &Self::DeviceId},
                          Field{"Email", &Self::Email},
                          Field{"DisplayName", &Self::DisplayName},
                          Field{"FirstApplicationLaunch", &Self::FirstApplicationLaunch},
                          Field{"NotificationDialogResult", &Self::NotificationDialogResult},
                          Field{"SignInOption", &Self::SignInOption},
                          Field{"ReferralLink", &Self::ReferralLink},
                          Field{"Gender", &Self::Gender},
                          Field{"GenderIsConfirmed", &Self::GenderIsConfirmed},
                          Field{"OnboardingIsComplete", &Self::OnboardingIsComplete}};
    }
};

/// The hub and account section of the local save. Every change is saved at once. A text that was never set is empty.
class CityWrapperData {
public:
    CityWrapperData(RecordStore& store, ISecretStore& secrets, Lazy<ISettingsPage> settingsPage);

    // Must come before any setter: a setter saves the whole record, so without a load it would
    // write the defaults over what was stored. UserData calls this from its constructor.
    void LoadData();
    /// Also forgets the password.
    void EraseData();

    // True until TrackApplicationLaunch has run, so ask before that call. Erasing the section
    // makes it true again.
    bool IsFirstLaunch() const { return Saved().FirstApplicationLaunch; }
    void TrackApplicationLaunch();

    CharacterEmotionState GetCharacterEmotion() const { return Saved().Emotion; }
    /// One to three stars; any other number changes nothing.
    void SetCharacterEmotionState(int numberOfStars);

    std::string GetDeviceId() const { return Saved().DeviceId.value_or(""); }
    void SetDeviceId(std::string deviceId);
    std::string Email() const { return Saved().Email.value_or(""); }
    void SetEmail(std::string email);
    std::string SignInOption() const { return Saved().SignInOption.value_or(""); }
    void SetSignInOption(std::string option);
    std::string ReferralLink() const { return Saved().ReferralLink.value_or(""); }
    void SetReferralLink(std::string link);
    std::string DisplayName() const { return Saved().DisplayName.value_or(""); }
    void SetDisplayName(std::string name);

    /// Kept in the secret store, never in the record.
    std::string Password() const;
    // Writes the secret at each call, without the comparison that the other setters make, and
    // leaves the record alone.
    void SetPassword(const std::string& password);

    CharacterTypes Gender() const { return Saved().Gender; }
    void SetGender(CharacterTypes gender);
    bool GenderIsConfirmed() const { return Saved().GenderIsConfirmed; }
    void SetGenderIsConfirmed(bool isConfirmed);
    bool OnboardingIsComplete() const { return Saved().OnboardingIsComplete; }
    void SetOnboardingIsComplete(bool isComplete);

    /// What the system allows now, whatever answer was stored.
    std::optional<bool> NotificationDialogResult() const;
    void SetNotificationDialogResult(std::optional<bool> result);

private:
    // A const view, so that the getters cannot alter the record without the save that Change
    // makes.
    const CityWrapperSaveData& Saved() const { return _controller.SaveData; }
    // Its body is in the .cpp file, so it can be used there but not from inline code in this
    // header.
    template <class T, class Value>
    void Change(T CityWrapperSaveData::* member, Value value);
    void MovePasswordOutOfRecord();

    // Kept beside the controller because moving the password needs the raw record, while the
    // controller hands out just the typed struct.
    RecordStore& _store;
    ISecretStore& _secrets;
    Lazy<ISettingsPage> _settingsPage;
    SaveController<CityWrapperSaveData> _controller;
};

} // namespace Brindle
