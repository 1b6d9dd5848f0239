/*
 * Supplies the services a mini-game expects so that it can run on its own, without the hub. The
 * gameplay controller times the run and holds the navigation it leaves through, while the audio
 * and speech bridges do real playback and recording behind simplified rules. The remaining types
 * answer with fixed values: one user id, an empty menu and a start menu for any game. The pointers
 * in these classes start as null, so Construct or OnAttach has to come before the calls that use
 * them.
 */
#pragma once

#include "Foundation/Games/IWrapperAPI.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/UI/Menu/MenuItemData.h"
#include "MiniGameFramework/Session/GameplayControllerBaseScript.h"
#include "MiniGameFramework/Session/TimeIntervalController.h"
#include "MiniGameFramework/Speech/SpeechRecognitionBridgeScript.h"

// The harness's stand-ins for the app's services. They do the least that lets a game run.
namespace Brindle {

class AudioSource;
class IMicrophoneRecorder;
class IScenesNavigation;
struct SpeechRecognitionConfigScriptableObject;

/// Times a run but saves nothing, and leaves for the launcher.
class SingleGameGameplayControllerScript final : public GameplayControllerBaseScript {
public:
    // Of the three arguments, only the navigation has a field in this class.
    void Construct(IScenesNavigation& scenesNavigation, IEndGameComponent& endGameComponent,
                   IPauseComponent& pauseScreenScript);

    void CompleteRun(std::function<void(float)> onTimeAggregated) override;

private:
    // These overrides are private, so callers reach them through the base class's virtual calls
    // and not on this type.
    Task<> ExitFromPauseScreen() override;
    Task<> WinExitRun() override;
    Task<> WinRetryRun() override;
    Task<> LeaveScene();

    TimeIntervalController _gamePlayIntervals;
    IScenesNavigation* _scenesNavigation = nullptr;
};

/// Switches clips without fades, and ignores the child's two switches.
class SingleGameAudioManager final : public Component, public IAudioManager {
public:
    // The two switches are plain stored values: a settings screen reads back what it set, but
    // setting one does not touch a source that is already playing.
    bool BackgroundMusicEnabled() const override { return _backgroundMusicEnabled; }
    void SetBackgroundMusicEnabled(bool isEnabled) override { _backgroundMusicEnabled = isEnabled; }
    bool SoundEffectsEnabled() const override { return _soundEffectsEnabled; }
    void SetSoundEffectsEnabled(bool isEnabled) override { _soundEffectsEnabled = isEnabled; }

    Task<> SetBackgroundMusic(AudioClip clip) override;
    Task<> SetAmbientSound(AudioClip clip) override;
    void PlaySoundEffect(const AudioClip& clip) override;
    void PauseBackgroundMusic() override;
    void ResumeBackgroundMusic() override;
    void PlayButtonClickSound() override { PlaySoundEffect(_buttonClickSound); }

private:
    void OnAttach() override;

    // There is one source for each kind of sound, so that a new music clip need not cut off the
    // ambience or an effect.
    AudioSource* _backgroundMusicSource = nullptr;
    AudioSource* _ambientSource = nullptr;
    AudioSource* _sfxSource = nullptr;
    AudioClip _buttonClickSound;
    // Both switches read false until something sets them.
    bool _backgroundMusicEnabled = false;
    bool _soundEffectsEnabled = false;
};

/// Records for real, but answers every recording with one of the expected words, picked at random.
class SingleGameSpeechRecognitionBridgeScript final : public SpeechRecognitionBridgeScript {
public:
    void Construct(IMicrophoneRecorder& recorder,
                   const SpeechRecognitionConfigScriptableObject& speechRecognitionConfig);

    void Initialize(Lifetime owner, std::string_view locale, ErrorHandler errorHandler,
                    ResultHandler resultHandler) override;
    void StartRecording(std::vector<std::string> wordsList) override;
    AudioClip StopRecording() override;
    // The value is dropped, so a caller may set any timeout here without effect.
    void SetLatestRecognitionRequestTimeout(int) override {}
    // The task is already complete and says yes, and ArePermissionsGranted agrees, so a game takes
    // its granted path whichever of the two it checks.
    Task<bool> RequestPermissions() override { return TaskFromResult(true); }
    bool ArePermissionsGranted() const override { return true; }
    void InterruptCurrentRecording() override;
    bool IsRecording() const override;
    int RecordingSampleRate() const;

private:
    // Destroying the bridge in the middle of a recording must not leave that recording running.
    void OnDestroy() override { InterruptCurrentRecording(); }

    IMicrophoneRecorder* _recorder = nullptr;
    const SpeechRecognitionConfigScriptableObject* _speechRecognitionConfig = nullptr;
    // StartRecording receives the expected words but StopRecording takes no arguments, so the list
    // has to be kept here in between.
    std::vector<std::string> _wordsList;
    Scope _recording{this};
};

/// A host without a hub.
class SingleGameWrapperScript final : public Component, public IWrapperAPI {
public:
    // The id is the same on each launch.
    std::string CurrentUserId() const override { return "debug_user_id"; }
    /// Quits the app.
    void LoadWrapperScene() override;
};

/// For a game that brings no items of its own.
class SingleGameMenuItemDataProvider final : public IMenuItemDataProvider {
public:
    Task<MenuItems> Provide() override { return TaskFromResult(MenuItems()); }
};

// The identifier is ignored, so each game gets its start menu.
class SingleGameMenuSettingsProvider final : public IMiniGameMenuSettingsProvider {
public:
    bool IsMenuOnStartRequired(const std::string&) override { return true; }
};

} // namespace Brindle
