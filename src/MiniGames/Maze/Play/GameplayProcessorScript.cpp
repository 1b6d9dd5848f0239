/*
 * Runs one play-through of a maze: it asks which way to go, listens, matches the answer to a
 * direction and walks the player on. SetCollaborators comes first, then SetupGame, then StartGame.
 * From there a turn goes from the talk button through the speech results to ChooseDirection and
 * the walk, and OnPlayerMoveEnd either asks again or ends the run. The flows are coroutines tied
 * to lifetimes for the run, the waypoint, the idle reminders, the recording and the ending;
 * resetting one drops its flows. Flags such as _isAwaitingAnswer and _hasEnded turn away callbacks
 * that come late.
 */
#include "MiniGames/Maze/Play/GameplayProcessorScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Session/IAudioManager.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/Utils/DateUtils.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGameFramework/Overlays/IUniversalDialog.h"
#include "MiniGameFramework/Speech/MazeMiniGameConfig.h"
#include "MiniGameFramework/Speech/SpeechRecognitionBridgeScript.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"
#include "MiniGameFramework/TalkButton/SpeechInputUIControllerScript.h"
#include "MiniGames/Maze/Audio/AudioEngineScript.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Play/MazeSessionResult.h"
#include "MiniGames/Maze/Play/SpokenDirection.h"
#include "MiniGames/Maze/Tutorial/MazeTutorialScript.h"
#include "MiniGames/Maze/Ui/MazePrompts.h"
#include "MiniGames/Maze/View/MazeGridView.h"
#include "MiniGames/Maze/View/MazeSprites.h"
#include "MiniGames/Maze/VoiceOvers/MazeVoiceOversScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/MazeAnalyticsEvents.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Brindle::Maze {

namespace {

constexpr char SessionFinished[] = "session_finished";
constexpr char GameSessionFinished[] = "game_session_finished";
constexpr char PermissionDenied[] = "permission_denied";

// The number after the last underscore, or the whole name when it has none. "maze_12" gives 12;
// "maze_12b" and "maze_" give 0, because the digits have to reach the end of the text.
int ParseMapNumber(const std::string& name) {
    const std::string last = name.substr(name.find_last_of('_') == std::string::npos ? 0 : name.find_last_of('_') + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
    return error == std::errc() && end == last.data() + last.size() ? number : 0;
}

} // namespace

// Has to come before SetupGame. EndRunFlows checks for the collaborators, while the other methods
// use them unchecked.
void GameplayProcessorScript::SetCollaborators(const GameplayCollaborators& collaborators) {
    _c.emplace(collaborators);
}

// Keeps the addresses of the map and the map data, so both must outlive the run. The input data is
// held through its own pointer.
void GameplayProcessorScript::SetupGame(const MazeMapModel& mazeMap, MazeInputDataPtr inputData,
                                        const MapAssetsItem& mazeMapData) {
    // Comes first because it resets `_run`, the lifetime under which the listeners below are
    // registered.
    EndRunFlows();
    _mazeMap = &mazeMap;
    _inputData = std::move(inputData);
    _mazeMapData = &mazeMapData;
    // Each map type other than Default counts as a tutorial.
    _isTutorial = mazeMapData.MapType != MapAssetsItemType::Default;
    _hasEnded = false;
    _c->Player.OnMoveStart = [] {};
    _c->Player.OnMoveEnd = [this] { OnPlayerMoveEnd(); };
    _mapNumber = ParseMapNumber(mazeMapData.Name);

    _c->FailsafePopup.OnItemClick = [this](const BasicItemScriptableObject& word) { OnFailsafePopupClick(word); };
    // Removing before adding keeps one press from being handled twice after a second set-up.
    _c->Controls.AfterWalkieTalkieButtonPointerDown.RemoveAll(_run);
    _c->Controls.AfterWalkieTalkieButtonPointerUp.RemoveAll(_run);
    _c->Controls.AfterWalkieTalkieButtonPointerDown.Add(_run, [this] { OnWalkieTalkieButtonPointerDown(); });
    _c->Controls.AfterWalkieTalkieButtonPointerUp.Add(_run, [this] { OnWalkieTalkieButtonPointerUp(); });
    _c->SpeechBridge.OnRecord.Add(_run, [this](std::span<const float> samples) { _c->Controls.OnRecord(samples); });
    _c->SpeechBridge.Initialize(
        _run, SpeechRecognitionBridgeScript::Locale,
        [this](const SpeechRecognitionError& error) { OnSpeechRecognitionError(error); },
        [this](const std::vector<SpeechRecognitionResult>& results) { OnSpeechRecognitionResult(results); });
    // The microphone is asked for when the run starts (`PlayStartGamePrompt`), not here: a question at set-up would
    // come up over the spotlight on the goal while the introduction is spoken.
}

// Brings a run to a standstill from whatever point it has reached; both SetupGame and EndRun rely
// on it. It stops the collaborators, cancels the prompts, drops the flows and clears the turn's
// flags. It leaves _hasEnded and the move count alone, which SetupGame and ResetGame set.
void GameplayProcessorScript::EndRunFlows() {
    // The bridge outlives the scene; a recording left running would deafen every later maze.
    if (_c) {
        // A walk that ended later would ask its question over whatever run comes next.
        _c->Player.StopMovement();
        _c->SpeechBridge.InterruptCurrentRecording();
        _c->Controls.HideSpeechInputIndicator();
        _c->Controls.SetInputBlocked(false);
        _c->FailsafePopup.SetActive(false);
        _c->Cards.Clear();
        _c->Tutorial.HideTutorialHand();
        _c->Tutorial.DisableHighlight();
        _c->Tutorial.DisableHighlightDirectionalArrow();
    }
    // The member is emptied before the first Cancel, so nothing that a Cancel sets off can change
    // the list being walked.
    for (const MazeVoiceOverPtr& prompt : std::exchange(_prompts, {})) {
        prompt->Cancel();
    }
    _run.Reset();
    // The ending's flow goes as well, so EndRun has to start EndGame after this method, not
    // before.
    _ending.Reset();
    _waypoint.Reset();
    _idle.Reset();
    _recording.Reset();
    _repeating = false;
    _isAwaitingAnswer = false;
    _isListening = false;
    _recordingDroppedByPause = false;
    _speechRecognitionFailures = 0;
    // A playback kept from the last run would otherwise be waited for when the next run's first
    // answer is handled.
    _currentPlaybackAudioTask.reset();
}

// At() does not check its arguments, so the player's position must be in the grid.
const MazeTileModel& GameplayProcessorScript::PlayerTile() const {
    return _mazeMap->Tiles().At(_c->Player.Position.X, _c->Player.Position.Y);
}

void GameplayProcessorScript::SetInputEnabled(bool isEnabled) {
    // A try-again prompt or a tutorial aid that ends while the child is being heard must not offer a second press.
    _c->Controls.SetInputEnabled(isEnabled && !_isListening);
}

// Puts score, screen, player and goal back to the beginning. The talk button stays off until
// StartGame has asked the first question.
void GameplayProcessorScript::ResetGame() {
    _passedWaypoints = 0;
    TryCancelIdleCommands();
    _c->Controls.Reset();
    _c->Arrows.Reset();
    _c->Prompt.Reset();
    SetInputEnabled(false);
    _c->PauseScreen.SetPauseButtonActive(true, PauseButtonPosition::Left);
    // The map's constructor refuses a map without a start or a reachable goal, so neither position
    // is (-1, -1) here.
    const TileLocation start = _mazeMap->GetPlayerStartPosition();
    _c->Player.SetPosition(start.X, start.Y);
    _c->Player.StopMovement();
    const TileLocation goal = _mazeMap->GetGoalPosition();
    _c->Goal.SetPosition(goal.X, goal.Y);
    _c->AudioManager.SetBackgroundMusic(_c->AudioDatabase.Music);
    // Counted again once the child can first answer; a run ended before that (the QA end) counts from here.
    ResetRunDuration();
}

// The steps wait for one another: introduction, first question, then the talk button. Restarting
// the clock last keeps the introduction out of the run time. No idle reminders are started here;
// that is left to the derived processor.
Task<> GameplayProcessorScript::StartGame(Lifetime run) {
    ResetGame();
    co_await PlayStartGamePrompt(run);
    co_await DisplayWaypoint(run);
    SetInputEnabled(true);
    ResetRunDuration();
}

void GameplayProcessorScript::ResetRunDuration() {
    _startTime = Time::RealTime();
    _pauseDuration = 0;
}

Task<> GameplayProcessorScript::PlayStartGamePrompt(Lifetime run) {
    // Answered before the introduction, so that the question hides nothing; a refusal is met at the first waypoint.
    if (!_c->SpeechBridge.ArePermissionsGranted()) {
        co_await _c->SpeechBridge.RequestPermissions();
    }
    const auto focus = [this](float delay) {
        _c->TargetFocus.ShowAndHide(
            _c->Goal.GetNormalizedPosition(), [this] { _c->Goal.ToggleScale(); }, delay, 0.5f, 1.75f);
    };
    focus(0.5f);
    const std::string identifier = _inputData->Goal->IntroductionDialoguePromptIdentifier;
    MazeVoiceOverPtr command = _c->VoiceOvers.GetIntroductionDialogueCommand(identifier);
    // The replay is tied to `_waypoint`, so the next waypoint or a taken answer ends it. It
    // fetches a fresh command instead of starting the played one again.
    _c->Prompt.ShowTextInPrompt(command->Text(), [this, focus, identifier] {
        focus(0.25f);
        ReplayPrompt(_waypoint, _c->VoiceOvers.GetIntroductionDialogueCommand(identifier));
    });
    // The text is up and the spotlight requested before this wait, so the voice follows them by
    // two seconds.
    co_await Delay(2, TimeBase::Real);
    co_await PlayPrompt(run, command);
}

// Opens a turn. The old waypoint's flows must be gone before the new question starts, because both
// use the same `_waypoint` lifetime.
Task<> GameplayProcessorScript::DisplayWaypoint(Lifetime) {
    // A new waypoint drops the last one's prompts and replays.
    for (const MazeVoiceOverPtr& prompt : std::exchange(_prompts, {})) {
        prompt->Cancel();
    }
    _waypoint.Reset();
    _repeating = false;
    _waypointSignObjects = GetWordsForTile(PlayerTile());
    const TileLocation cell = MazeGridHolderScript::ToTilemapCoordinates(_c->Player.Position);
    _c->Arrows.SetLocalDirectionalItemsPosition(MazeGridHolderScript::GetWorldPositionForTile(cell.X, cell.Y));
    // From here until ChooseDirection or the end of the run clears it, results, errors and popup
    // taps count as answers; outside that span they are dropped.
    _isAwaitingAnswer = true;
    co_await DisplayWaypointOptions(_waypoint, _waypointSignObjects);
}

// Gives each open direction a word of its own as long as the list has enough distinct ones. The
// shared index moves on with each call, so the next waypoint continues where this one stopped.
DirectionWords GameplayProcessorScript::GetWordsForTile(const MazeTileModel& tile) {
    const auto directions = _mazeMap->GetTileDirections(tile);
    // A junction may need four words, so the dropped ones return when three or fewer are left: of
    // ten words with seven eliminated, three remain and all ten are open again.
    if (_inputData->SignObjects.size() - _eliminatedWords.size() <= 3) {
        _eliminatedWords.clear();
        _failedWords.clear();
    }
    DirectionWords words;
    for (MazeTileDirection direction : directions) {
        words[direction] = GetNextAvailableSignObject();
    }
    return words;
}

// Goes round the list from the shared index and skips eliminated words. With five words, index 4
// and word 4 eliminated, the index wraps to 0 and word 0 is returned, leaving the index at 1. If
// all are eliminated the first word serves, so the list must not be empty.
const BasicItemScriptableObject* GameplayProcessorScript::GetNextAvailableSignObject() {
    const auto& all = _inputData->SignObjects;
    for (size_t tries = 0; tries <= all.size(); ++tries) {
        if (_nextSignObjectIndex >= all.size()) {
            _nextSignObjectIndex = 0;
        }
        const BasicItemScriptableObject* word = all[_nextSignObjectIndex++];
        if (!_eliminatedWords.contains(word)) {
            return word;
        }
    }
    return all.front();
}

// One word means one way out, so there is nothing to choose between. A start in mid-corridor has
// two ways and gets the question with several, though it is no waypoint. Permissions are checked
// after the question, so the dialog does not cover it.
Task<> GameplayProcessorScript::DisplayWaypointOptions(Lifetime waypoint, DirectionWords words) {
    if (words.size() == 1) {
        co_await DisplaySingleWaypointOption(waypoint, words);
    } else {
        co_await DisplayMultipleWaypointOptions(waypoint, words);
    }
    co_await CheckPermissions(waypoint);
}

Task<> GameplayProcessorScript::CheckPermissions(Lifetime) {
    // The request is made only when permission is not yet granted, and the dialog below only when
    // that request is refused.
    if (_c->SpeechBridge.ArePermissionsGranted() || co_await _c->SpeechBridge.RequestPermissions()) {
        co_return;
    }
    _c->Prompt.AppearPrompt();
    // The dialog has no close button, so accepting it is the way on, and that reports the refusal
    // to the rest of the game.
    _c->Dialog.Show(this, {.Title = "Localization/wrapper.permissions-required-dialog.title",
                           .Text = "Localization/wrapper.permissions-required-dialog.text",
                           .Type = UniversalDialogActionsTypes::Alert,
                           .IsCloseButtonActive = false,
                           .OnAccept =
                               [this] {
                                   _c->Dialog.Close();
                                   EventBus::Emit(PermissionDenied);
                               },
                           .Voice = "maze/permissions_required"});
}

// Expects exactly one entry, since it takes the first without looking.
Task<> GameplayProcessorScript::DisplaySingleWaypointOption(Lifetime waypoint, DirectionWords words) {
    _c->Prompt.SetPromptClickable(false);
    const auto [direction, word] = *words.begin();
    _c->Cards.ShowCard(direction, word);
    // Not awaited: the sign appears while the word is being spoken. With several words the signs
    // wait for the end of the question.
    ClearAndShowDirections(waypoint, words);
    const TryAgainPrompt prompt = _c->VoiceOvers.GetTryAgainPromptCommand(word->ContentIdentifier);
    // The words and the prompt are captured by value because a tap can come long after this flow
    // has finished. Taps during a replay do nothing.
    _c->Prompt.ShowTextInPrompt(prompt.Command->Text(), [this, words, prompt] {
        if (!_repeating) {
            ReplaySingleOption(_waypoint, words, prompt);
        }
    });
    co_await PlayPrompt(waypoint, prompt.Command);
    SetPromptUIEnable();
}

// Speaks the single word again and takes its sign down and up around the speech. The words come by
// value, since the flow outlives the tap that started it.
Task<> GameplayProcessorScript::ReplaySingleOption(Lifetime waypoint, DirectionWords words, TryAgainPrompt asked) {
    // The same three parts again, so that the question the child hears and reads does not change.
    const auto [direction, word] = *words.begin();
    const TryAgainPrompt prompt =
        _c->VoiceOvers.GetTryAgainPromptCommand(word->ContentIdentifier, asked.Part1, asked.Part2, asked.Part3);
    // The word is said again at once, while its sign goes, and its card shows as in the first asking.
    const Task<> replay = ReplayPrompt(waypoint, prompt.Command);
    _c->Cards.ShowCard(direction, word);
    TryCancelIdleCommands();
    _c->Prompt.SetPromptClickable(false);
    co_await _c->Arrows.HideDirections();
    // The sign comes back only after the word has been spoken to its end.
    co_await replay;
    co_await ClearAndShowDirections(waypoint, words);
    SetPromptUIEnable();
}

// Asks with all the words in one prompt, then shows the signs and lets the prompt be tapped. The
// callback given to the prompt shows the card of the word that it names.
Task<> GameplayProcessorScript::DisplayMultipleWaypointOptions(Lifetime waypoint, DirectionWords words) {
    _c->Prompt.SetPromptClickable(false);
    std::vector<std::string> identifiers;
    for (const auto& [direction, word] : words) {
        identifiers.push_back(word->ContentIdentifier);
    }
    InitialPrompt prompt = co_await _c->VoiceOvers.GetInitialPrompt(
        identifiers, [this](const std::string& identifier) { OnSignObjectWaypointHighlight(identifier); });
    // Kept for the replay, so that a tap repeats the question with the same closing words.
    const LanguageNodeReplete whichWayNow = prompt.WhichWayNow;
    _c->Prompt.ShowTextInPrompt(prompt.Command->Text(), [this, words, whichWayNow] {
        if (!_repeating) {
            ReplayMultipleOptions(_waypoint, words, whichWayNow);
        }
    });
    co_await PlayPrompt(waypoint, prompt.Command);
    co_await ClearAndShowDirections(waypoint, words);
    SetPromptUIEnable();
}

Task<> GameplayProcessorScript::ReplayMultipleOptions(Lifetime waypoint, DirectionWords words,
                                                      LanguageNodeReplete whichWayNow) {
    std::vector<std::string> identifiers;
    for (const auto& [direction, word] : words) {
        identifiers.push_back(word->ContentIdentifier);
    }
    // Set before the first wait, so a second tap while the prompt is being fetched starts no
    // second replay.
    _repeating = true;
    InitialPrompt prompt = co_await _c->VoiceOvers.GetInitialPrompt(
        identifiers, [this](const std::string& identifier) { OnSignObjectWaypointHighlight(identifier); }, whichWayNow);
    TryCancelIdleCommands();
    _c->Prompt.SetPromptClickable(false);
    co_await _c->Arrows.HideDirections();
    // Has to be cleared here, because ReplayPrompt returns at once when it finds the flag set. It
    // sets the flag again before it waits, so no tap can slip in between.
    _repeating = false;
    co_await ReplayPrompt(waypoint, prompt.Command);
    co_await ClearAndShowDirections(waypoint, words);
    SetPromptUIEnable();
}

Task<> GameplayProcessorScript::ClearAndShowDirections(Lifetime, DirectionWords words) {
    _c->Arrows.ClearDirectionItems(words);
    co_await _c->Arrows.ShowDirections(words);
    CDebug::Log("Cleared and showed directions");
}

// The last step of each question. Its callers turn tapping off when they begin, so the prompt can
// be tapped again only once the signs are up.
void GameplayProcessorScript::SetPromptUIEnable() {
    _c->Cards.MoveCardsToDirections();
    _c->Prompt.SetPromptClickable(true);
    _c->Prompt.FadePromptText();
}

// Finds the word by identifier among the current signs; one that belongs to no sign is ignored. An
// impression is registered on each call, so a replay counts again.
void GameplayProcessorScript::OnSignObjectWaypointHighlight(const std::string& identifier) {
    for (const auto& [direction, word] : _waypointSignObjects) {
        if (word->ContentIdentifier == identifier) {
            _c->Cards.ShowCard(direction, word);
            RegisterWordImpression(identifier, {ImpressionFlagsType::ImageOutput, ImpressionFlagsType::AudioOutput,
                                                ImpressionFlagsType::TextOutput});
            return;
        }
    }
}

// Every prompt of the run is played through here, so that a new waypoint, a taken answer or the
// end of the run can cancel it from the list.
Task<> GameplayProcessorScript::PlayPrompt(Lifetime, MazeVoiceOverPtr command) {
    // Swept before the new prompt is added, since that one is not running yet and would be removed
    // too.
    std::erase_if(_prompts, [](const MazeVoiceOverPtr& prompt) { return !prompt->IsRunning(); });
    _prompts.push_back(command);
    co_await _c->VoiceOvers.PlayPromptAsync(command);
}

// Lets one replay speak at a time. If its lifetime is reset halfway, the last line is not reached,
// so the code that resets `_waypoint` or `_run` also clears `_repeating`.
Task<> GameplayProcessorScript::ReplayPrompt(Lifetime owner, MazeVoiceOverPtr command) {
    if (_repeating) {
        co_return;
    }
    _repeating = true;
    co_await PlayPrompt(owner, command);
    _repeating = false;
}

// Starts listening: the reminders stop, the music pauses, and the bridge gets the texts it should
// expect. A press during a recording is ignored.
void GameplayProcessorScript::OnWalkieTalkieButtonPointerDown() {
    if (_c->SpeechBridge.IsRecording()) {
        return;
    }
    _recordingStartDate = Time::RealTime();
    _recordingDroppedByPause = false;
    _c->Controls.ShowSpeechInputIndicator();
    if (!TryCancelIdleCommands()) {
        _c->Tutorial.HideTutorialHand();
    }
    // Drops the timer of an earlier recording, which could otherwise stop this one too soon.
    _recording.Reset();
    StopRecordingAfter(_recording, _c->SpeechConfig.RecordingDuration - _c->SpeechConfig.AdvancedRecordingTime);
    _c->AudioManager.PauseBackgroundMusic();
    std::vector<std::string> expected;
    for (const auto& [direction, word] : _waypointSignObjects) {
        // ProcessResults compares with texts from the same GetText call, so what is expected and
        // what is matched agree.
        expected.push_back(GetText(*word, _c->LearningAdaptivity));
    }
    _c->SpeechBridge.StartRecording(expected);
    // The recording has a fixed length: a second press could only confuse, so the button rests until it is judged.
    _isListening = true;
    SetInputEnabled(false);
    _c->Analytics.LogEvent(MazeAnalyticsEvents::WalkieTalkieTapped);
}

// The timer that ends a recording. It belongs to `_recording`, so resetting that lifetime calls it
// off.
Task<> GameplayProcessorScript::StopRecordingAfter(Lifetime, double seconds) {
    co_await Delay(seconds, TimeBase::Game);
    if (_c->SpeechBridge.IsRecording()) {
        // Runs under `_run`, because StopRecording begins by resetting `_recording` and would
        // otherwise end itself.
        StopRecording(_run);
    }
}

// Ends the recording, takes the clip and starts playing it back. The timer goes first, so it
// cannot ask for a second stop.
Task<> GameplayProcessorScript::StopRecording(Lifetime run) {
    _recording.Reset();
    _recordingEndDate = Time::RealTime();
    _c->PauseScreen.SetPauseButtonEnabled(true, PauseButtonPosition::Left);
    SetInputEnabled(false);
    // The bridge goes on recording through this half second, so a word still being spoken is not
    // cut. The end date is taken before it and leaves it out.
    co_await Delay(0.5, TimeBase::Real);
    AudioClip clip;
    // Asked again after the wait: a pause or a tapped word may have interrupted the recording.
    // Then the clip stays empty and nothing is played.
    if (_c->SpeechBridge.IsRecording()) {
        clip = _c->SpeechBridge.StopRecording();
        if (clip) {
            // The time allowed grows with the clip: its length in milliseconds is added to the
            // configured timeout.
            _c->SpeechBridge.SetLatestRecognitionRequestTimeout(
                _c->Config.SpeechRecognitionRequestTimeout +
                TimeExtensions::WholeMilliseconds(static_cast<double>(clip.Length())));
        }
    }
    // Neither the playback nor the music may start during a pause.
    co_await WaitWhile(run, [this] { return _isPaused; });
    if (clip) {
        // Stored and not awaited, so the music resumes at once and WaitForRecordingAndPlayback can
        // wait for the playback later.
        _currentPlaybackAudioTask = PlayBack(run, clip);
    }
    _c->AudioManager.ResumeBackgroundMusic();
}

// Plays the child's voice and moves the indicator from 0 to 1 frame by frame: half a second into a
// two-second clip is 0.25. A clip without length goes straight to 1, which avoids a division by
// zero.
Task<> GameplayProcessorScript::PlayBack(Lifetime, AudioClip clip) {
    const float length = clip.Length();
    const Task<> playing = _c->AudioEngine.PlayVoice(clip);
    while (!playing.IsDone()) {
        _c->Controls.SetPlaybackPosition(length > 0 ? std::clamp(_c->AudioEngine.VoicePlaybackTime() / length, 0.f, 1.f)
                                                    : 1.f);
        co_await NextFrame();
    }
    _c->Controls.SetPlaybackPosition(1);
    // LogVoiceInputProcessed measures the delay that the child notices from this moment.
    _playbackEndDate = Time::RealTime();
}

void GameplayProcessorScript::ChooseMovementDirection(MazeTileDirection direction) {
    ChooseDirection(_run, direction);
}

// Takes an answer and carries it through to the walk. Both checks come before any change, so a
// closed direction or one without a word leaves the question open. It runs under `run`, since the
// reset of `_waypoint` below would end a flow tied to the waypoint.
Task<> GameplayProcessorScript::ChooseDirection(Lifetime run, MazeTileDirection direction) {
    if (!_c->PlayerController.CanMoveInDirection(direction)) {
        co_return;
    }
    const auto found = _waypointSignObjects.find(direction);
    if (found == _waypointSignObjects.end()) {
        co_return;
    }
    // Refers to the word itself, not to the map entry, so a later change of the signs does not
    // touch it.
    const BasicItemScriptableObject& word = *found->second;
    // The answer is taken: this waypoint's prompts, replays, reminders and popup are over.
    for (const MazeVoiceOverPtr& prompt : std::exchange(_prompts, {})) {
        prompt->Cancel();
    }
    _waypoint.Reset();
    TryCancelIdleCommands();
    _repeating = false;
    _isAwaitingAnswer = false;
    // A word tapped while the child was still being recorded ends that recording unheard.
    if (_c->SpeechBridge.IsRecording()) {
        _c->SpeechBridge.InterruptCurrentRecording();
    }
    _recording.Reset();
    _isListening = false;
    _c->FailsafePopup.SetActive(false);
    _c->Controls.HideSpeechInputIndicator();
    _c->Tutorial.HideTutorialHand();
    // A question or a replay that the answer cut short never sent its cards to their signs.
    if (_c->Cards.CardCount() > 0) {
        _c->Cards.MoveCardsToDirections();
    }

    // Counts moves, the last one to the goal included, like the map's minimum: start to junction
    // to goal is 2 in both.
    ++_passedWaypoints;
    // Sets that failed once are forgotten after an answer; words already eliminated stay out.
    _failedWords.clear();
    SetInputEnabled(false);
    _c->Arrows.PunchDirection(direction);
    // The confirmation is spoken to its end before the signs go and the walk begins. The button
    // stays off until ArriveAtWaypoint turns it on again.
    co_await PlayConfirmationAudio(run, word.ContentIdentifier);
    RegisterWordImpression(word.ContentIdentifier, {ImpressionFlagsType::AudioOutput});
    co_await _c->Arrows.HideDirections();
    // A walk started during a pause would not be held by it.
    co_await WaitWhilePaused(run);
    _c->PlayerController.Move(direction);
}

Task<> GameplayProcessorScript::PlayConfirmationAudio(Lifetime run, std::string identifier) {
    MazeVoiceOverPtr command = co_await _c->VoiceOvers.GetConfirmationCommand(identifier);
    // Replays belong to `_run` because the waypoint is already over. The next waypoint still
    // cancels them through the list of prompts.
    _c->Prompt.ShowTextInPrompt(command->Text(), [this, identifier] { ReplayConfirmation(_run, identifier); });
    co_await PlayPrompt(run, command);
}

Task<> GameplayProcessorScript::ReplayConfirmation(Lifetime run, std::string identifier) {
    MazeVoiceOverPtr command = co_await _c->VoiceOvers.GetConfirmationCommand(identifier);
    co_await ReplayPrompt(run, command);
}

// The end of a walk decides the next turn. A move end reported after the run has ended is ignored.
void GameplayProcessorScript::OnPlayerMoveEnd() {
    if (_hasEnded) {
        return;
    }
    // The goal is tested first: one in a dead end is a waypoint too and would otherwise bring up
    // another question.
    if (_mazeMap->IsTileGoal(_c->Player.Position.X, _c->Player.Position.Y)) {
        EndRun();
    } else if (_mazeMap->IsTileWaypoint(_c->Player.Position.X, _c->Player.Position.Y)) {
        ArriveAtWaypoint(_run);
    }
}

// The button opens after the question, and the idle time starts counting only then. The hook for
// derived processors comes last, when the turn is ready for an answer.
Task<> GameplayProcessorScript::ArriveAtWaypoint(Lifetime run) {
    co_await DisplayWaypoint(run);
    SetInputEnabled(true);
    SetupIdleCommands();
    OnArrivedAtWaypoint();
}

void GameplayProcessorScript::RegisterWordImpression(const std::string& identifier,
                                                     std::vector<ImpressionFlagsType> flags) {
    auto builder = LanguageNodeImpressionBuilder::CreateBuilder();
    builder.SetGroupIdentifier(SignObjectsGroup).SetImpressionTypes(flags).SetLanguageNodeContentIdentifier(identifier);
    EmitImpression(builder.BuildSuccessfulImpression());
}

// Holds back the handling of an answer until the child has heard the recording. Results can arrive
// while the bridge is still recording, in which case the recording is stopped here.
Task<> GameplayProcessorScript::WaitForRecordingAndPlayback(Lifetime run) {
    // The bridge may answer inside its own stop, before the playback exists: a frame always passes first.
    co_await NextFrame();
    co_await WaitWhile(run, [this] { return _isPaused; });
    if (_c->SpeechBridge.IsRecording()) {
        co_await StopRecording(run);
    }
    // Tested after the stop above, since StopRecording is what creates the playback.
    if (_currentPlaybackAudioTask) {
        co_await _currentPlaybackAudioTask->Settled();
    }
}

// Turns recognition results into a direction or a failure. The results come by value because the
// flow waits before it reads them.
Task<> GameplayProcessorScript::ProcessResults(Lifetime run, std::vector<SpeechRecognitionResult> results) {
    co_await WaitForRecordingAndPlayback(run);
    // Cleared ahead of the early returns; while it is set, SetInputEnabled(true) has no effect and
    // the child could not press again.
    _isListening = false;
    // A word may have been tapped during the wait, and then these results are too late.
    if (!_isAwaitingAnswer) {
        co_return;
    }
    if (results.empty()) {
        CDebug::Log("Recognition results are empty");
        ProcessSpeechRecognitionFailure();
        co_return;
    }
    std::vector<std::string> logged;
    for (const SpeechRecognitionResult& result : results) {
        logged.push_back(DumpJson(Json(result)));
    }
    CDebug::Log("Speech recognition results - " + Join(logged, ","));

    std::map<MazeTileDirection, std::string> texts;
    for (const auto& [direction, word] : _waypointSignObjects) {
        texts[direction] = GetText(*word, _c->LearningAdaptivity);
    }
    const SpokenDirection spoken = MatchSpokenDirection(results, texts, _c->Config.SpeechRecognitionConfidenceThreshold,
                                                        SpeechRecognitionConfidenceEpsilon);
    if (spoken.Outcome == SpokenDirectionOutcome::NothingMatched) {
        CDebug::Log("Recognition results didn't match anything");
        ProcessSpeechRecognitionFailure();
        co_return;
    }
    // Two words heard with nearly equal confidence count as a failure, so the player is not sent
    // off on a guess.
    if (spoken.Outcome == SpokenDirectionOutcome::SimilarConfidence) {
        CDebug::Log("Recognition got similar confidence of at least two items");
        ProcessSpeechRecognitionFailure();
        co_return;
    }
    _c->Controls.HideSpeechInputIndicator();
    CDebug::Log(fmt::format("Choosing direction \"{}\" with confidence - {}", ToFriendlyString(spoken.Direction),
                            spoken.Confidence));
    LogVoiceInputProcessed(spoken.Text);
    ChooseMovementDirectionWithSpeechRecognition(spoken.Direction);
}

void GameplayProcessorScript::ChooseMovementDirectionWithSpeechRecognition(MazeTileDirection direction) {
    _speechRecognitionFailures = 0;
    // The direction was matched against texts built from these same signs, so at() finds it.
    const BasicItemScriptableObject& word = *_waypointSignObjects.at(direction);
    RegisterWordImpression(word.ContentIdentifier, {ImpressionFlagsType::AudioInput});
    _c->Prompt.ShowTextInPrompt(PromptsFormatter::ToUserPromptString(GetText(word, _c->LearningAdaptivity)), {});
    ChooseMovementDirection(direction);
}

// Logs the word with two times: the delay since the playback ended, or 0 without a playback, and
// the length of the recording. A recording from 12.0 to 14.5 seconds is logged as 2500.
void GameplayProcessorScript::LogVoiceInputProcessed(const std::string& recognizedWord) {
    const int uxDelay = _playbackEndDate ? TimeExtensions::WholeMilliseconds(Time::RealTime() - *_playbackEndDate) : 0;
    _c->Analytics.LogEventWithParam(
        MazeAnalyticsEvents::VoiceInputProcessed,
        {{MazeAnalyticsEvents::VoiceInputProcessedWordParam, recognizedWord},
         {MazeAnalyticsEvents::VoiceInputProcessedUxDelayParam, uxDelay},
         {MazeAnalyticsEvents::VoiceInputLength, (_recordingEndDate - _recordingStartDate) * 1000}});
    // Cleared so that an answer without a playback does not measure from an older one.
    _playbackEndDate.reset();
}

// The counterpart of ProcessResults for errors, with the same wait and the same test for a late
// arrival.
Task<> GameplayProcessorScript::ProcessError(Lifetime run, SpeechRecognitionError error) {
    co_await WaitForRecordingAndPlayback(run);
    _isListening = false;
    co_await EndOfFrame();
    if (!_isAwaitingAnswer) {
        co_return;
    }
    _c->Analytics.LogEventWithParam(MazeAnalyticsEvents::VoiceInputError,
                                    {{MazeAnalyticsEvents::VoiceInputErrorReasonParam, EnumName(error.Type)}});
    // A timeout opens the popup at once and leaves the failure count as it is; other errors go
    // through the count.
    if (error.Type == SpeechRecognitionErrorType::ConnectionTimeout) {
        CDebug::LogError("Speech recognition connection timeout");
        ProcessRecurredSpeechRecognitionFailure();
        co_return;
    }
    CDebug::LogError("Speech recognition error - description=" + error.Description);
    ProcessSpeechRecognitionFailure();
}

// Failures add up until a spoken answer, a popup tap or the end of the run sets them back to 0.
// The one that reaches the limit opens the popup; those below it get a spoken request to try
// again.
void GameplayProcessorScript::ProcessSpeechRecognitionFailure() {
    ++_speechRecognitionFailures;
    if (_speechRecognitionFailures == SpeechRecognitionFailuresForFailsafe) {
        ProcessRecurredSpeechRecognitionFailure();
    } else {
        ProcessTryAgainSpeechRecognitionFailure(_waypoint);
    }
}

Task<> GameplayProcessorScript::ProcessTryAgainSpeechRecognitionFailure(Lifetime waypoint) {
    MazeVoiceOverPtr command = _c->VoiceOvers.GetFailsafePromptCommand();
    _c->Prompt.ShowTextInPrompt(command->Text(),
                                [this] { PlayPrompt(_waypoint, _c->VoiceOvers.GetFailsafePromptCommand()); });
    co_await PlayPrompt(waypoint, command);
    // The button comes back after the prompt has been spoken. Both callers' flows have cleared
    // `_isListening` by then, without which this would leave it off.
    SetInputEnabled(true);
    _c->Controls.HideSpeechInputIndicator();
}

void GameplayProcessorScript::ProcessRecurredSpeechRecognitionFailure() {
    std::vector<const BasicItemScriptableObject*> words;
    for (const auto& [direction, word] : _waypointSignObjects) {
        words.push_back(word);
    }
    ShowFailsafe(_waypoint, words);
}

// Offers the waypoint's words for tapping and speaks them. The popup opens before the prompt is
// fetched, so a tap can already answer; that resets the waypoint and drops the rest of this flow.
Task<> GameplayProcessorScript::ShowFailsafe(Lifetime waypoint, std::vector<const BasicItemScriptableObject*> words) {
    _c->FailsafePopup.SetWordItems(words);
    SetInputEnabled(false);
    _c->Controls.HideSpeechInputIndicator();
    _c->FailsafePopup.SetActive(true);
    const std::set<const BasicItemScriptableObject*> set(words.begin(), words.end());
    // Sets are compared, so the order of the words does not matter. If A, B and C fail, they are
    // remembered; if the same three fail again before an answer is taken, all are eliminated. The
    // present signs keep them, and the next GetWordsForTile passes over them.
    if (std::ranges::find(_failedWords, set) != _failedWords.end()) {
        _eliminatedWords.insert(set.begin(), set.end());
    } else {
        _failedWords.push_back(set);
    }
    std::vector<std::string> identifiers;
    for (const BasicItemScriptableObject* word : words) {
        identifiers.push_back(word->ContentIdentifier);
    }
    const auto highlight = [this](const std::string& identifier) { OnSignObjectFailsafeHighlight(identifier); };
    MazeVoiceOverPtr command = co_await _c->VoiceOvers.GetClarificationPromptCommand(identifiers, highlight);
    _c->Prompt.ShowTextInPrompt(command->Text(), [this, identifiers] { ReplayClarification(_waypoint, identifiers); });
    co_await PlayPrompt(waypoint, command);
    _c->Controls.HideSpeechInputIndicator();
}

// ReplayPrompt makes the check for a running replay, so a second tap fetches a prompt and then
// drops it.
Task<> GameplayProcessorScript::ReplayClarification(Lifetime waypoint, std::vector<std::string> identifiers) {
    MazeVoiceOverPtr command = co_await _c->VoiceOvers.GetClarificationPromptCommand(
        identifiers, [this](const std::string& identifier) { OnSignObjectFailsafeHighlight(identifier); });
    co_await ReplayPrompt(waypoint, command);
}

// Does for the popup what OnSignObjectWaypointHighlight does for the cards. The analytics event is
// logged for each highlighted word, not once for the popup.
void GameplayProcessorScript::OnSignObjectFailsafeHighlight(const std::string& identifier) {
    for (const auto& [direction, word] : _waypointSignObjects) {
        if (word->ContentIdentifier == identifier) {
            _c->FailsafePopup.PunchItem(*word);
            RegisterWordImpression(identifier, {ImpressionFlagsType::ImageOutput, ImpressionFlagsType::AudioOutput,
                                                ImpressionFlagsType::TextOutput});
            _c->Analytics.LogEventWithParam(MazeAnalyticsEvents::FailsafeShown,
                                            {{MazeAnalyticsEvents::FailsafeShownWordsParam, identifier}});
            return;
        }
    }
}

// The tapped word is matched to its sign by identifier and then takes the same path as a spoken
// answer. A tap after the answer has been taken does nothing.
void GameplayProcessorScript::OnFailsafePopupClick(const BasicItemScriptableObject& word) {
    if (!_isAwaitingAnswer) {
        return;
    }
    SetInputEnabled(false);
    _c->FailsafePopup.SetActive(false);
    _speechRecognitionFailures = 0;
    for (const auto& [direction, shown] : _waypointSignObjects) {
        if (shown->ContentIdentifier == word.ContentIdentifier) {
            _c->Prompt.ShowTextInPrompt(PromptsFormatter::ToUserPromptString(GetText(word, _c->LearningAdaptivity)),
                                        {});
            ChooseMovementDirection(direction);
            break;
        }
    }
    _c->Analytics.LogEventWithParam(MazeAnalyticsEvents::FailsafeTapped,
                                    {{MazeAnalyticsEvents::FailsafeTappedWordParam, word.ContentIdentifier}});
}

// Cancels first, so both timers start from zero and no second pair runs beside them.
void GameplayProcessorScript::SetupIdleCommands() {
    TryCancelIdleCommands();
    ReplayCurrentWaypointAfter(_idle);
    PlayIdleNotifications(_idle);
}

// Tells whether reminders were running. A flow that is dropped does not reach its own decrement,
// so the count is set to 0 by hand.
bool GameplayProcessorScript::TryCancelIdleCommands() {
    const bool wasRunning = _idleRunning > 0;
    _idle.Reset();
    _idleRunning = 0;
    return wasRunning;
}

Task<> GameplayProcessorScript::ReplayCurrentWaypointAfter(Lifetime) {
    ++_idleRunning;
    co_await Delay(_c->Config.WaypointReplayAfterInactiveTime, TimeBase::Game);
    --_idleRunning;
    // Runs under `_waypoint`, so cancelling the idle timers does not cut a replay that has begun.
    ReplayCurrentWaypoint(_waypoint);
}

// Repeats until `_idle` is reset; the loop has no end of its own.
Task<> GameplayProcessorScript::PlayIdleNotifications(Lifetime) {
    ++_idleRunning;
    while (true) {
        // With a period of 10 seconds and a reminder of 4, reminders start at 10, 20 and 30, not
        // at 10 and 24.
        co_await Delay(_c->Config.IdleNotificationAfterInactiveTime, TimeBase::Game);
        const IdleNotification notification = _c->VoiceOvers.GetIdleNotification();
        _c->Prompt.ShowTextInPrompt(notification.Command->Text(), [this] { ReplayCurrentWaypoint(_waypoint); });
        // The period runs from one reminder's start to the next, however long the reminder speaks.
        PlayPrompt(_waypoint, notification.Command);
    }
}

// Asks again with the same words, draws no new ones, and points the hand at the talk button. An
// answer during the replay resets the waypoint, so the last line cannot open the button during the
// walk.
Task<> GameplayProcessorScript::ReplayCurrentWaypoint(Lifetime waypoint) {
    SetInputEnabled(false);
    co_await DisplayWaypointOptions(waypoint, _waypointSignObjects);
    _c->Tutorial.ThumbOver(_c->Controls.GetWalkieTalkieButtonTopPosition());
    SetInputEnabled(true);
}

// Takes the normal way out, so results and analytics are sent with the moves made so far.
void GameplayProcessorScript::QAEndGame() {
    CDebug::Log("Maze end level! QA Hack is called.");
    EndRun();
}

void GameplayProcessorScript::EndRun() {
    if (_hasEnded) {
        return;
    }
    // Set before the flows are stopped, so a move end reported while the walk is being halted
    // finds the run over.
    _hasEnded = true;
    // Whatever the turn was doing (a walk, a recording, the tutorial's demonstration) must not go on behind the end.
    EndRunFlows();
    SetInputEnabled(false);
    _c->Arrows.HideDirections();
    // Has a lifetime of its own, since the run's was reset just above.
    EndGame(_ending);
}

Task<> GameplayProcessorScript::WaitWhilePaused(Lifetime run) {
    co_await WaitWhile(run, [this] { return _isPaused; });
}

// Praises the child, then publishes the result and logs the run.
Task<> GameplayProcessorScript::EndGame(Lifetime run) {
    // Taken before the praise, which is therefore not counted. Started at 100, ended at 190 with
    // 30 paused, the run lasted 60 seconds.
    const int runTime = TimeExtensions::WholeMilliseconds(Time::RealTime() - _startTime - _pauseDuration);
    MazeVoiceOverPtr command = _c->VoiceOvers.GetExclamationCommand();
    _c->Prompt.ShowTextInPrompt(command->Text(), {});
    co_await PlayPrompt(run, command);
    co_await Delay(0.5, TimeBase::Real);
    const MazeSessionResult result(_mazeMap->MinWaypoints(), _passedWaypoints, _c->Config.CoinsForThreeStars);
    // The same result goes out twice, once as an object and once as a dictionary.
    EventBus::Emit(SessionFinished, result);
    EventBus::Emit(GameSessionFinished, result.ToDictionary());
    // A tutorial run logs this event in addition to the general one below.
    if (_isTutorial) {
        _c->Analytics.LogEventWithParam(MazeAnalyticsEvents::TutorialFinished,
                                        {{MazeAnalyticsEvents::RunFinishedRunTimeParam, runTime}});
    }
    _c->Analytics.LogEventWithParam(MazeAnalyticsEvents::RunFinished,
                                    {{MazeAnalyticsEvents::RunFinishedMapNumberParam, _mapNumber},
                                     {MazeAnalyticsEvents::RunFinishedRunTimeParam, runTime},
                                     {MazeAnalyticsEvents::RunFinishedMoveNumbersParam, _passedWaypoints},
                                     {MazeAnalyticsEvents::RunFinishedCoinsParam, result.Coins()},
                                     {MazeAnalyticsEvents::RunFinishedStarsParam, result.Stars()}});
    _c->PauseScreen.SetPauseButtonActive(false, PauseButtonPosition::Left);
}

// A repeated call must do nothing: TogglePause would switch the spotlight back on, and the start
// of the pause would be lost.
void GameplayProcessorScript::Pause() {
    if (_isPaused) {
        return;
    }
    _isPaused = true;
    _pauseStartedAt = Time::RealTime();
    _c->FailsafePopup.Pause();
    _c->TargetFocus.TogglePause();
    // The reminders are dropped, not held; Resume starts their time from zero.
    TryCancelIdleCommands();
    if (_c->SpeechBridge.IsRecording()) {
        _c->SpeechBridge.InterruptCurrentRecording();
        _c->Controls.HideSpeechInputIndicator();
        _recording.Reset();
        // The talk button keeps its state while paused; `Resume` gives the child the press back.
        _recordingDroppedByPause = true;
    }
}

// Clearing _isPaused releases the flows that wait for the end of the pause. The time spent paused
// is added up here and taken off the run time in EndGame.
void GameplayProcessorScript::Resume() {
    if (!_isPaused) {
        return;
    }
    _isPaused = false;
    _c->FailsafePopup.Resume();
    _pauseDuration += Time::RealTime() - _pauseStartedAt;
    _c->TargetFocus.TogglePause();
    // Reads the mark and clears it in one step, so a later pause without a recording does not act
    // on it.
    if (std::exchange(_recordingDroppedByPause, false)) {
        // The dropped recording brings no answer: let the child try again.
        _isListening = false;
        // The button opens only if the question still stands, not while the player walks.
        SetInputEnabled(_isAwaitingAnswer);
    }
    if (_isAwaitingAnswer && AllowsIdleReminders()) {
        SetupIdleCommands();
    }
}

// Adds the idle reminders after the base flow, so their time starts once the talk button is open.
Task<> DefaultGameplayProcessorScript::StartGame(Lifetime run) {
    CDebug::Log("Maze: default gameplay processor");
    co_await GameplayProcessorScript::StartGame(run);
    SetupIdleCommands();
}

} // namespace Brindle::Maze
