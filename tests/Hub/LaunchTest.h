#pragma once

#include "Foundation/Games/MiniGameId.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/Session/IAudioManager.h"
#include "Hub/Launch/IMiniGameDataCache.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Services/Analytics/EventParameter.h"
#include "Services/Development/AnalyticsRecorder.h"
#include "Support/TouchTest.h"

namespace Brindle::Hub {

/// Remembers which music was asked for. An empty name is silence.
class RecordingAudioManager final : public IAudioManager {
public:
    bool BackgroundMusicEnabled() const override { return true; }
    void SetBackgroundMusicEnabled(bool) override {}
    bool SoundEffectsEnabled() const override { return true; }
    void SetSoundEffectsEnabled(bool) override {}
    Task<> SetBackgroundMusic(AudioClip clip) override;
    Task<> SetAmbientSound(AudioClip) override { return CompletedTask(); }
    void PlaySoundEffect(const AudioClip&) override {}
    void PauseBackgroundMusic() override {}
    void ResumeBackgroundMusic() override {}
    void PlayButtonClickSound() override {}

    std::vector<std::string> Music;
};

/// Reads nothing; a test may make the next read fail.
class ScriptedDataCache final : public IMiniGameDataCache {
public:
    Task<> CacheMiniGameData(MiniGameIdSO miniGameId) override;

    std::vector<std::string> Cached;
    bool FailNext = false;
};

/// The app-wide layers as the app composes them, with the game launching on top, over a stand-in hub scene. The
/// framework's sample game stands in for the photo game, from the photo game's real bundle.
class LaunchTest : public TouchTest {
protected:
    static constexpr char HubScene[] = "hub";
    static constexpr char PhotoScene[] = "ar_photo_game_scene";

    LaunchTest();
    ~LaunchTest() override;

    template <class T>
    T& Get() {
        return Services().Resolve<T>();
    }

    using LoggedEvent = AnalyticsRecorder::Entry;
    /// The analytics events of these names, in order.
    std::vector<LoggedEvent> Logged(std::initializer_list<std::string_view> names) const {
        return _analytics.Named(names);
    }
    std::vector<std::string> LoggedNames() const { return _analytics.Names(); }

    MiniGameIdCatalogueSO Ids;
    RecordingAudioManager Audio;
    ScriptedDataCache Cache;

private:
    TemporaryFolder _folder;
    AnalyticsRecorder _analytics;
    bool _hasUser = false;
};

} // namespace Brindle::Hub
