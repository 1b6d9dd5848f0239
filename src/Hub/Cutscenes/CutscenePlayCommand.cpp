/*
 * Runs a cut scene as two routines side by side: LoadCutscene starts the loads and stores their
 * tasks, and ShowCutscene waits for each task in turn and shows its picture. They share the loader
 * members and the flags _isLoading and _isShowing, which tell Interrupt what is still to be
 * stopped. A show ends by itself after the last frame, or through FastForward or a cancel, which
 * both go through Interrupt. The view is shown here but not hidden, so whoever started the command
 * has to do that.
 */
#include "Hub/Cutscenes/CutscenePlayCommand.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Session/IAudioManager.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/Cutscenes/FirstEntryController.h"
#include "Hub/Launch/MiniGameLoadController.h"

namespace Brindle::Hub {

namespace {

/// A frame drifts closer while it is held, so that even a still picture moves.
constexpr float DriftScale = 1.06f;

/// Gives nothing for an asset that is missing or cannot be read, since a show goes on without it. The line is the
/// loader's.
template <class T>
Task<std::optional<T>> LoadOrLog(Lifetime, std::string bundle, std::string path,
                                 CDebug::Caller loader = CDebug::Caller::current()) {
    const Task<std::optional<T>> load = AssetBundlesManager::LoadAsset<T>(bundle, path);
    co_await load.Settled();
    if (load.IsSucceeded() && load.Result()) {
        co_return load.Result();
    }
    CDebug::LogError(fmt::format("The cut scene's {} is missing from {}{}", path, bundle,
                                 load.IsFailed() ? ": " + Failures::Describe(load.Error()) : ""),
                     loader);
    co_return std::nullopt;
}

// Done includes failed, so a wait on this ends for a broken asset too; Loaded then gives nothing
// for it.
template <class T>
bool IsLoaded(const Task<std::optional<T>>& loader) {
    return loader.IsDone();
}

template <class T>
std::optional<T> Loaded(const Task<std::optional<T>>& loader) {
    return loader.IsSucceeded() ? loader.Result() : std::nullopt;
}

} // namespace

void CutscenePlayCommand::HandleStart() {
    _collaborators.CutsceneController.ShowCutScenesWrapper();
    _showCutscene.Reset();
    _spriteLoaders.clear();
    // Set before the call, because LoadCutscene clears it itself, and with an empty sprite list
    // does so before its first wait.
    _isLoading = true;
    // Goes before ShowCutscene, which waits on the _audioLoader that is assigned here.
    LoadCutscene(_loadCutscene);
    _isShowing = true;
    ShowCutscene(_showCutscene);
}

void CutscenePlayCommand::FastForward() {
    if (!IsRunning()) {
        return;
    }
    // Comes before Complete, so that those told of the completion already find IsSkipped set.
    Interrupt();
    Complete();
}

Task<> CutscenePlayCommand::LoadCutscene(Lifetime) {
    const std::string bundle = CutscenesDataProvider::GetCutsceneBundleName(_selectedScreen);
    _audioLoader = LoadOrLog<AudioClip>(AppLifetime(), bundle, _cutsceneData.CutsceneAudioClipRef);
    for (const std::string& sprite : _cutsceneData.CutsceneSpriteRefs) {
        // The loads are given the app's lifetime and not this routine's: resetting _loadCutscene
        // keeps further loads from starting, without ending those already begun.
        _spriteLoaders.push_back(LoadOrLog<Sprite>(AppLifetime(), bundle, sprite));
        co_await NextFrame();
    }
    _isLoading = false;
    co_await NextFrame();
    RaiseCutsceneLoaded();
}

Task<> CutscenePlayCommand::ShowCutscene(Lifetime routine) {
    co_await WaitUntil(routine, [this] { return IsLoaded(_audioLoader); });
    const std::optional<AudioClip> track = Loaded(_audioLoader);
    // A track that failed to load becomes an empty clip, and the frames are shown all the same.
    _collaborators.AudioManager.SetBackgroundMusic(track.value_or(AudioClip()));
    _collaborators.AudioManager.SetAmbientSound({});
    _collaborators.CutsceneController.ShowFastForwardButton();

    for (size_t index = 0;; ++index) {
        // The size is read anew each round, because LoadCutscene is still adding a loader per
        // engine frame while the first pictures are held. The hold gives it time to stay ahead.
        if (index >= _spriteLoaders.size()) {
            break;
        }
        co_await ShowFrame(routine, index);
    }
    _isShowing = false;
    _collaborators.AudioManager.SetBackgroundMusic({});
    Complete();
}

Task<> CutscenePlayCommand::ShowFrame(Lifetime routine, size_t index) {
    co_await WaitUntil(routine, [this, index] { return IsLoaded(_spriteLoaders[index]); });
    Image& image = _collaborators.CutsceneController.CutSceneImage();
    Image& overlay = _collaborators.CutsceneController.BlackOverlay();
    // A missing picture becomes an empty sprite but keeps its turn and its full hold.
    image.SetSprite(Loaded(_spriteLoaders[index]).value_or(Sprite()));
    // The first frame has no fade to black before it, so the overlay is made opaque here. The
    // image needs its alpha back because hiding the view fades it to 0.
    if (index == 0) {
        overlay.SetAlpha(1);
        image.SetAlpha(1);
        image.SetEnabled(true);
    }
    // The skip button reports this number with its analytics event.
    ++_collaborators.MiniGameLoadController.CutsceneFrameNumber;
    FadeOutUtils::FadeOut(overlay);

    const float hold = FrameHoldSeconds();
    image.Object().SetLocalScale(1);
    // Lasts through the closing fade, so that the picture does not stop while still visible: a
    // hold of 3 seconds gives a drift of 3.1.
    Tweens::Scale(image.Object(), DriftScale, hold + FadeSeconds).SetEase(Ease::Linear).SetOwner(routine);
    co_await Delay(hold, TimeBase::Real);
    // The last frame is not faded to black and stays on screen. With holds of 3 seconds and loads
    // already done, three frames take 3 * 3 + 2 * 0.1 = 9.2 seconds.
    if (index + 1 < _cutsceneData.CutsceneSpriteRefs.size()) {
        FadeInUtils::FadeIn(overlay);
        co_await Delay(FadeSeconds, TimeBase::Real);
    }
}

float CutscenePlayCommand::FrameHoldSeconds() const {
    const bool isFirstEntry = FirstEntryController::IsFirstEntryForMiniGame(
        _collaborators.Preferences, FirstEntryController::FirstEntryKey(_selectedScreen));
    return isFirstEntry ? _frameDurationInSeconds : LaterEntryFrameSeconds;
}

void CutscenePlayCommand::RaiseCutsceneLoaded() {
    // The flag is set before the handlers run, so a handler that interrupts the command cannot
    // raise the event again.
    if (!std::exchange(_hasRaisedCutsceneLoaded, true)) {
        CutsceneLoaded.Invoke();
    }
}

void CutscenePlayCommand::Interrupt() {
    // The flag is already cleared when the show ends by itself, so only stopping it midway counts
    // as skipped. A cancel counts as well as a tap.
    if (_isShowing) {
        _isSkipped = true;
        _isShowing = false;
        _showCutscene.Reset();
    }
    if (_isLoading) {
        _isLoading = false;
        _loadCutscene.Reset();
        RaiseCutsceneLoaded();
    }
    Image& image = _collaborators.CutsceneController.CutSceneImage();
    image.SetEnabled(false);
    image.SetSprite(Sprite());
    // The callback holds a shared pointer, which keeps the command alive until the music change is
    // finished. It requires the command to be owned by a shared_ptr, as PlayCutscene creates it.
    _collaborators.AudioManager.SetBackgroundMusic({}).Then(
        AppLifetime(), [self = shared_from_this()] { static_cast<CutscenePlayCommand&>(*self).DisposeAsset(); });
    _collaborators.AudioManager.SetAmbientSound({});
}

} // namespace Brindle::Hub
