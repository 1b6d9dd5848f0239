#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Session/IAudioManager.h"

#include <string>

namespace Brindle {
class Analytics;
class ISettingsUserAppDataService;
class ISharedDataService;
class Scene;
class VolumeControllerScript;
} // namespace Brindle

namespace Brindle::Hub {

class AudioSourceControllerScript;

/// The app's audio service, which lives as long as the app. The two switches belong to the user: without one they read
/// true and ignore writes.
class AudioManagerScript final : public Component, public IAudioManager {
public:
    static constexpr float ClipFadeSeconds = 0.5f;
    static constexpr float PauseFadeSeconds = 0.25f;
    static constexpr float MusicOffFadeSeconds = 0.5f;

    void Construct(ISharedDataService& sharedDataService, ISettingsUserAppDataService& settings, Analytics& analytics);

    bool BackgroundMusicEnabled() const override;
    void SetBackgroundMusicEnabled(bool isEnabled) override;
    bool SoundEffectsEnabled() const override;
    void SetSoundEffectsEnabled(bool isEnabled) override;

    Task<> SetBackgroundMusic(AudioClip clip) override;
    Task<> SetAmbientSound(AudioClip clip) override;
    void PlaySoundEffect(const AudioClip& clip) override;
    void PauseBackgroundMusic() override;
    void ResumeBackgroundMusic() override;
    void PlayButtonClickSound() override;

    AudioSourceControllerScript& MusicPlayer() const { return *_musicPlayer; }
    AudioSourceControllerScript& AmbientPlayer() const { return *_ambientPlayer; }

private:
    void OnAttach() override;
    /// Follows the switches of whoever is signed in, once their settings arrive.
    void Update() override;
    void ApplySwitches();
    bool HasSettings() const;
    void SaveSettings();
    void LogSettingsChanged(const std::string& eventName, bool isOn);

    VolumeControllerScript* _volumeController = nullptr;
    AudioSourceControllerScript* _musicPlayer = nullptr;
    AudioSourceControllerScript* _sfxPlayer = nullptr;
    AudioSourceControllerScript* _ambientPlayer = nullptr;
    AudioClip _buttonClickSound;
    ISharedDataService* _sharedDataService = nullptr;
    ISettingsUserAppDataService* _settings = nullptr;
    Analytics* _analytics = nullptr;
    /// Whose switches the mixer follows.
    std::string _appliedUserId;
};

/// Adds the audio manager to the app-wide scene, and binds it as `IAudioManager` and as itself.
AudioManagerScript& InstallAudioManager(Scene& app);

} // namespace Brindle::Hub
