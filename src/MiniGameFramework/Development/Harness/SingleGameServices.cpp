/*
 * Runs a game's flow, sound and speech input without the app around it. The gameplay controller
 * reacts to the choices made on the pause and end screens: it hides what was shown, raises OnExit
 * or OnRetry and, for an exit, pops the scene. The audio manager plays music, ambience and effects
 * on separate sources, so that each can change alone. The speech bridge records through the
 * recorder it is given, but answers with a random expected word. Construct has to run before the
 * controller or the bridge is used, and OnAttach before the audio manager is.
 */
#include "MiniGameFramework/Development/Harness/SingleGameServices.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Learning/Session/Impression.h"
#include "MiniGameFramework/Speech/IMicrophoneRecorder.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"

namespace Brindle {
namespace {

// An ordinary function rather than a coroutine: the switch is made during the call, with no fade,
// and the task is already complete.
Task<> SwitchLoop(AudioSource& source, AudioClip clip) {
    source.Stop();
    source.SetClip(std::move(clip));
    source.SetLoop(true);
    source.Play();
    return CompletedTask();
}

} // namespace

void SingleGameGameplayControllerScript::Construct(IScenesNavigation& scenesNavigation,
                                                   IEndGameComponent& endGameComponent,
                                                   IPauseComponent& pauseScreenScript) {
    _scenesNavigation = &scenesNavigation;
    Connect(pauseScreenScript, endGameComponent, _gamePlayIntervals);
}

void SingleGameGameplayControllerScript::CompleteRun(std::function<void(float)> onTimeAggregated) {
    GameplayControllerBaseScript::CompleteRun(std::move(onTimeAggregated));
    // The base got these intervals through Connect, so they are cleared only after it has run. The
    // next run then starts from none.
    _gamePlayIntervals.ClearIntervals();
}

Task<> SingleGameGameplayControllerScript::ExitFromPauseScreen() {
    _pauseScreenScript->SetPauseButtonActive(false, PauseButtonPosition::Both);
    EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished);
    EndRun();
    _gamePlayIntervals.ClearIntervals();
    // While the scene logic is suspended the run still ends, but OnExit is not raised and the
    // scene is not popped.
    return _sceneLogicSuspended ? CompletedTask() : LeaveScene();
}

Task<> SingleGameGameplayControllerScript::WinExitRun() {
    _endGameComponent->Hide();
    return LeaveScene();
}

// Stays in the scene: listeners of OnRetry start the next run, and nothing is popped.
Task<> SingleGameGameplayControllerScript::WinRetryRun() {
    _endGameComponent->Hide();
    OnRetry.Invoke();
    return CompletedTask();
}

Task<> SingleGameGameplayControllerScript::LeaveScene() {
    // Raised before the pop begins, so listeners are told while the scene is still in place.
    OnExit.Invoke();
    return _scenesNavigation->PopAsync();
}

void SingleGameAudioManager::OnAttach() {
    _backgroundMusicSource = &Object().AddComponent<AudioSource>(AudioClip(), AudioGroup::Music);
    _ambientSource = &Object().AddComponent<AudioSource>();
    _sfxSource = &Object().AddComponent<AudioSource>();
    _buttonClickSound = AudioClip::Load("ui/click");
}

Task<> SingleGameAudioManager::SetBackgroundMusic(AudioClip clip) {
    return SwitchLoop(*_backgroundMusicSource, std::move(clip));
}

Task<> SingleGameAudioManager::SetAmbientSound(AudioClip clip) {
    return SwitchLoop(*_ambientSource, std::move(clip));
}

void SingleGameAudioManager::PlaySoundEffect(const AudioClip& clip) {
    _sfxSource->PlayOneShot(clip);
}

void SingleGameAudioManager::PauseBackgroundMusic() {
    _backgroundMusicSource->Pause();
}

void SingleGameAudioManager::ResumeBackgroundMusic() {
    _backgroundMusicSource->Play();
}

void SingleGameSpeechRecognitionBridgeScript::Construct(
    IMicrophoneRecorder& recorder, const SpeechRecognitionConfigScriptableObject& speechRecognitionConfig) {
    _recorder = &recorder;
    _speechRecognitionConfig = &speechRecognitionConfig;
}

void SingleGameSpeechRecognitionBridgeScript::Initialize(Lifetime owner, std::string_view locale,
                                                         ErrorHandler errorHandler, ResultHandler resultHandler) {
    SpeechRecognitionBridgeScript::Initialize(std::move(owner), locale, std::move(errorHandler),
                                              std::move(resultHandler));
    // Needs the config from Construct, which supplies the sample rate.
    _recorder->SetupMicrophone(RecordingSampleRate());
}

void SingleGameSpeechRecognitionBridgeScript::StartRecording(std::vector<std::string> wordsList) {
    _wordsList = std::move(wordsList);
    // Ends any earlier subscription, so a chunk is not passed on twice after a second start.
    _recording.Reset();
    // Subscribed before the recorder starts, so that the first chunk is not missed.
    _recorder->OnDataChunkReceived.Add(_recording,
                                       [this](std::span<const float> samples) { OnRecord.Invoke(samples); });
    _recorder->StartRecording();
}

// The sound is not examined. For the words "cat" and "dog" it reports one of the two at random,
// with the value 1, and for an empty list it reports an empty set of results.
AudioClip SingleGameSpeechRecognitionBridgeScript::StopRecording() {
    const AudioClip clip = _recorder->StopRecording();
    _recording.Reset();
    std::vector<SpeechRecognitionResult> results;
    // The exchange empties the stored list, so a second stop without a new start has no word to
    // report.
    if (const auto words = std::exchange(_wordsList, {}); !words.empty()) {
        results.push_back({words[Random::Range(0, static_cast<int>(words.size()))], 1});
    }
    ReportResults(results);
    return clip;
}

// Unlike StopRecording, this reports no results and drops the clip.
void SingleGameSpeechRecognitionBridgeScript::InterruptCurrentRecording() {
    // The recorder is the app's, and would refuse the next game if it were left running.
    if (IsRecording()) {
        _recorder->StopRecording();
    }
}

// Asks the recorder rather than keeping a flag, so the answer also covers a recording that was
// started elsewhere.
bool SingleGameSpeechRecognitionBridgeScript::IsRecording() const {
    return _recorder->IsRecording();
}

int SingleGameSpeechRecognitionBridgeScript::RecordingSampleRate() const {
    return _speechRecognitionConfig->RecordingSampleRate;
}

void SingleGameWrapperScript::LoadWrapperScene() {
    // The harness has no wrapper to go back to, so this asks the whole program to quit.
    Application::RequestQuit();
}

} // namespace Brindle
