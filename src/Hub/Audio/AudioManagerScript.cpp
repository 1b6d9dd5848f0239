/*
 * Runs three players, for music, ambient sound and effects, and turns the user's two switches into
 * mixer volumes. OnAttach builds the players and the volume controller, and Construct supplies the
 * services. From then on Update waits for a user whose settings are ready and applies their stored
 * switches. A setter changes the mixer and the setting in memory, then starts the save and logs
 * the change.
 */
#include "Hub/Audio/AudioManagerScript.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Audio/AudioSourceControllerScript.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Scripts/VolumeControllerScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

namespace {

constexpr char NewStateParam[] = "new_state";

// The source is created first, with an empty clip, because the controller is built around a
// reference to it.
AudioSourceControllerScript& AddPlayer(SceneObject& parent, std::string name, AudioGroup group) {
    SceneObject& object = parent.CreateChild(std::move(name));
    return object.AddComponent<AudioSourceControllerScript>(object.AddComponent<AudioSource>(AudioClip(), group));
}

float VolumeOf(bool isEnabled) {
    return isEnabled ? 1.0f : 0.0f;
}

} // namespace

void AudioManagerScript::OnAttach() {
    SceneObject& object = Object();
    _volumeController = &object.AddComponent<VolumeControllerScript>();
    _musicPlayer = &AddPlayer(object, "Music", AudioGroup::Music);
    // The ambient loop is background too, so it goes quiet with the music.
    _ambientPlayer = &AddPlayer(object, "Ambient", AudioGroup::Music);
    _sfxPlayer = &AddPlayer(object, "Effects", AudioGroup::Effects);
    _buttonClickSound = AudioClip::Load("ui/click");
}

void AudioManagerScript::Construct(ISharedDataService& sharedDataService, ISettingsUserAppDataService& settings,
                                   Analytics& analytics) {
    _sharedDataService = &sharedDataService;
    _settings = &settings;
    _analytics = &analytics;
}

bool AudioManagerScript::HasSettings() const {
    // The pointer stays null until Construct, so the getters can be called before it and then
    // report both switches as on.
    return _settings && _settings->Initialized();
}

bool AudioManagerScript::BackgroundMusicEnabled() const {
    return !HasSettings() || _settings->BackgroundMusicEnabled();
}

bool AudioManagerScript::SoundEffectsEnabled() const {
    return !HasSettings() || _settings->SoundEffectsEnabled();
}

void AudioManagerScript::SetBackgroundMusicEnabled(bool isEnabled) {
    // An unchanged value ends here too, so it causes no save, no analytics event and no restart of
    // the music.
    if (!HasSettings() || _settings->BackgroundMusicEnabled() == isEnabled) {
        return;
    }
    _volumeController->MusicVolume.SetValue(VolumeOf(isEnabled));
    _settings->SetBackgroundMusicEnabled(isEnabled);
    // Only the music player is started or stopped. The ambient player shares the mixer group and
    // is left to the volume set above.
    if (isEnabled) {
        _musicPlayer->Play();
    } else {
        _musicPlayer->Stop(MusicOffFadeSeconds);
    }
    SaveSettings();
    LogSettingsChanged(WrapperAnalyticsEvents::OnSettingsMusicChanged, isEnabled);
}

void AudioManagerScript::SetSoundEffectsEnabled(bool isEnabled) {
    if (!HasSettings() || _settings->SoundEffectsEnabled() == isEnabled) {
        return;
    }
    // What plays already is not stopped: the mixer silences it.
    _volumeController->SfxVolume.SetValue(VolumeOf(isEnabled));
    _settings->SetSoundEffectsEnabled(isEnabled);
    SaveSettings();
    LogSettingsChanged(WrapperAnalyticsEvents::OnSettingsSoundChanged, isEnabled);
}

// The music switch is not consulted: the clip is changed and started even when music is off, and
// the group's volume decides whether it is heard.
Task<> AudioManagerScript::SetBackgroundMusic(AudioClip clip) {
    return _musicPlayer->Play(std::move(clip), ClipFadeSeconds);
}

Task<> AudioManagerScript::SetAmbientSound(AudioClip clip) {
    return _ambientPlayer->Play(std::move(clip), ClipFadeSeconds);
}

void AudioManagerScript::PlaySoundEffect(const AudioClip& clip) {
    _sfxPlayer->PlayOneShot(clip);
}

void AudioManagerScript::PauseBackgroundMusic() {
    _musicPlayer->Pause(PauseFadeSeconds);
}

void AudioManagerScript::ResumeBackgroundMusic() {
    // Also restores full volume, which the fade of PauseBackgroundMusic had taken down.
    _musicPlayer->Play();
}

void AudioManagerScript::PlayButtonClickSound() {
    PlaySoundEffect(_buttonClickSound);
}

void AudioManagerScript::Update() {
    // Update may run before Construct, hence the null check; it then sees no user and does
    // nothing.
    const UserPtr user = _sharedDataService ? _sharedDataService->User() : nullptr;
    // The id is remembered only once the settings are ready, so until then each frame tries again.
    // If a user appears in frame 10 and the settings in frame 14, the switches are applied in 14
    // and not again for that id. Without a user the volumes stay as they are.
    if (user && user->Id != _appliedUserId && HasSettings()) {
        _appliedUserId = user->Id;
        ApplySwitches();
    }
}

// Only brings the mixer in line with stored values. Going through the setters would not work, as
// they return early when the value equals the stored one.
void AudioManagerScript::ApplySwitches() {
    _volumeController->MusicVolume.SetValue(VolumeOf(_settings->BackgroundMusicEnabled()));
    _volumeController->SfxVolume.SetValue(VolumeOf(_settings->SoundEffectsEnabled()));
}

void AudioManagerScript::SaveSettings() {
    // A failed save is only logged; the switch stays changed in memory.
    _settings->PushChanges().Finally(AppLifetime(), [](const Task<>& push) {
        if (push.IsFailed()) {
            CDebug::LogWarning("Saving the sound settings failed: {}", Failures::Describe(push.Error()));
        }
    });
}

void AudioManagerScript::LogSettingsChanged(const std::string& eventName, bool isOn) {
    _analytics->LogEventWithParam(eventName, {{NewStateParam, isOn ? "on" : "off"}});
}

AudioManagerScript& InstallAudioManager(Scene& app) {
    auto& audio = app.CreateScript<AudioManagerScript>("AudioManager");
    app.Services().BindInstance<IAudioManager>(audio).As<AudioManagerScript>();
    return audio;
}

} // namespace Brindle::Hub
