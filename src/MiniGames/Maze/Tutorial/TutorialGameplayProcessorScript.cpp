/*
 * Runs the two guided starts of a maze game on top of the ordinary gameplay processor. The full
 * tutorial moves through a state: it demonstrates a spoken answer at the first waypoint, lets the
 * player try at the second, then leaves everything to the base class. That state decides which
 * words a tile gets and whether a failure or an arrival brings the guidance back, so it must
 * change before the next tile or arrival is handled. The V2 variant only points the hand at the
 * talk button until its first press.
 */
#include "MiniGames/Maze/Tutorial/TutorialGameplayProcessorScript.h"

#include "Engine/Async/Waits.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Scripts/BasicItemScriptableObject.h"
#include "MiniGameFramework/TalkButton/SpeechInputUIControllerScript.h"
#include "MiniGames/Maze/Audio/AudioEngineScript.h"
#include "MiniGames/Maze/Content/MazeAssets.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Tutorial/MazeTutorialScript.h"
#include "MiniGames/Maze/Ui/MazePrompts.h"

#include <stdexcept>

namespace Brindle::Maze {

Task<> TutorialV2GameplayProcessorScript::StartGame(Lifetime run) {
    CDebug::Log("Maze: tutorialV2 gameplay processor");
    ResetGame();
    co_await PlayStartGamePrompt(run);
    co_await DisplayWaypoint(run);
    SetInputEnabled(true);
    // The state is never reset and only the first press hides the hand, so a hand shown at a later start would stay.
    if (_tutorialState == TutorialState::SpeechHighlight) {
        _c->Tutorial.ThumbOver(_c->Controls.GetWalkieTalkieButtonTopPosition());
    }
    SetInputEnabled(true);
    ResetRunDuration();
}

// The hand goes away on the first press only; the press itself always reaches the base class, so
// speech input works the same in either state.
void TutorialV2GameplayProcessorScript::OnWalkieTalkieButtonPointerDown() {
    if (_tutorialState == TutorialState::SpeechHighlight) {
        _c->Tutorial.HideTutorialHand();
        _tutorialState = TutorialState::Done;
    }
    GameplayProcessorScript::OnWalkieTalkieButtonPointerDown();
}

// First waypoint's words, then the second's, each in the map's direction order. A word used at
// both waypoints appears twice.
std::vector<std::string> TutorialGameplayProcessorScript::TutorialWords() const {
    std::vector<std::string> words;
    for (const auto* dictionary : {&_config.FirstWaypointObjects, &_config.SecondWaypointObjects}) {
        for (const auto& [direction, identifier] : *dictionary) {
            words.push_back(identifier);
        }
    }
    return words;
}

void TutorialGameplayProcessorScript::ResetGame() {
    GameplayProcessorScript::ResetGame();
    // Set before the first waypoint is displayed, so that its tile gets the first waypoint's words
    // even when the game is started again.
    _tutorialState = TutorialState::SpeechDemonstration;
}

Task<> TutorialGameplayProcessorScript::StartGame(Lifetime run) {
    CDebug::Log("Maze: tutorial gameplay processor");
    ResetGame();
    co_await PlayStartGamePrompt(run);
    co_await DisplayWaypoint(run);
    // Input stays off until the demonstration sets it itself, where the V2 start hands control to
    // the player at once.
    SetInputEnabled(false);
    ResetRunDuration();
    co_await DemonstrateSpeechInput(run);
}

// Plays a whole spoken answer without the player: light up sign and button, press with the hand,
// play the word's recording, release, show the word as text and walk on. StartGame awaits it, so
// the start ends only when the walk has been ordered.
Task<> TutorialGameplayProcessorScript::DemonstrateSpeechInput(Lifetime run) {
    const MazeTileDirection direction = _config.FirstWaypointDirection;
    const Vec3 button = _c->Controls.GetWalkieTalkieButtonPosition();
    // Its waits run on real time, so each step first waits out a pause: the demonstration holds like the rest.
    co_await WaitWhilePaused(run);
    _c->Tutorial.HighlightDirectionalArrow(direction);
    co_await _c->Tutorial.HighlightObject(button, HighlightScaleModifier);
    // Enabled but blocked for the length of the demonstration; the pair is turned round together
    // near the end, to disabled and unblocked.
    SetInputEnabled(true);
    _c->Controls.SetInputBlocked(true);
    co_await Delay(0.5, TimeBase::Real);
    co_await WaitWhilePaused(run);
    // Returns after the hand has come down, so the button's pressed look and its sound follow the
    // touch.
    co_await _c->Tutorial.ThumbWithPress(button);
    co_await WaitWhilePaused(run);
    _c->Controls.SetWalkieTalkieButtonVisuallyPressed(true);
    _c->AudioEngine.PlaySFXOneShot(_c->AudioDatabase.ButtonDown);
    co_await Delay(0.2, TimeBase::Real);
    co_await WaitWhilePaused(run);
    // Awaits the whole clip, so the button stays down for 0.2 seconds, the recording and another
    // 0.2 seconds, pauses aside.
    co_await PlayAlternativeSFX(run, direction);
    co_await Delay(0.2, TimeBase::Real);
    co_await WaitWhilePaused(run);
    _c->Tutorial.DisableHighlight();
    _c->Tutorial.HideTutorialHand();
    _c->Controls.SetWalkieTalkieButtonVisuallyPressed(false);
    _c->AudioEngine.PlaySFXOneShot(_c->AudioDatabase.ButtonUp);
    SetInputEnabled(false);
    _c->Controls.SetInputBlocked(false);
    _c->Tutorial.DisableHighlightDirectionalArrow();
    const BasicItemScriptableObject& word = *_waypointSignObjects.at(direction);
    _c->Prompt.ShowTextInPrompt(PromptsFormatter::ToUserPromptString(GetText(word, _c->LearningAdaptivity)), {});
    ChooseMovementDirection(direction);
    // From here tiles take the second waypoint's words, and the next arrival starts the
    // introduction.
    _tutorialState = TutorialState::SpeechIntroduction;
}

Task<> TutorialGameplayProcessorScript::PlayAlternativeSFX(Lifetime, MazeTileDirection direction) {
    const std::string& identifier = _waypointSignObjects.at(direction)->ContentIdentifier;
    // The recording is found by the word's identifier, so each word that the first waypoint
    // demonstrates needs its own clip in that folder; without one the demonstration ends in an
    // exception.
    const AudioClip clip = AudioClip::Load("maze/demo/" + identifier);
    if (!clip) {
        throw std::runtime_error("Cannot play alternative audio for object " + identifier);
    }
    co_await _c->AudioEngine.PlaySFX(clip);
}

Task<> TutorialGameplayProcessorScript::IntroduceSpeechInput(Lifetime) {
    const Vec3 button = _c->Controls.GetWalkieTalkieButtonPosition();
    _c->Tutorial.HighlightDirectionalArrow(_config.SecondWaypointDirection);
    // Awaited, so the hand appears and input opens only once the circle has closed round the
    // button.
    co_await _c->Tutorial.HighlightObject(button, HighlightScaleModifier);
    _c->Tutorial.ThumbOver(button);
    SetInputEnabled(true);
    _c->Controls.SetInputBlocked(false);
}

// Looks up a word for each way out of the tile. A direction with no entry, an empty identifier or
// an unknown word is logged and left out, so the result may hold fewer directions than the tile
// has, but never a null word.
DirectionWords TutorialGameplayProcessorScript::WordsFrom(const std::map<MazeTileDirection, std::string>& dictionary,
                                                          std::string_view name, const MazeTileModel& tile) const {
    DirectionWords words;
    for (MazeTileDirection direction : _mazeMap->GetTileDirections(tile)) {
        const auto entry = dictionary.find(direction);
        if (entry == dictionary.end() || entry->second.empty()) {
            CDebug::LogError(std::string(name) +
                             " does not contain a word for direction: " + std::string(ToFriendlyString(direction)));
            continue;
        }
        const BasicItemScriptableObject* word = _inputData->GetAssetsItemByIdentifier(entry->second);
        if (!word) {
            CDebug::LogError("input data does not contain an asset for word: " + entry->second);
            continue;
        }
        words[direction] = word;
    }
    return words;
}

DirectionWords TutorialGameplayProcessorScript::GetWordsForTile(const MazeTileModel& tile) {
    switch (_tutorialState) {
    case TutorialState::SpeechDemonstration:
        return WordsFrom(_config.FirstWaypointObjects, "TutorialConfig.FirstWaypointObjects", tile);
    case TutorialState::SpeechIntroduction:
        return WordsFrom(_config.SecondWaypointObjects, "TutorialConfig.SecondWaypointObjects", tile);
    // A finished tutorial leaves the switch and uses the ordinary choice of words.
    case TutorialState::Done: break;
    }
    return GameplayProcessorScript::GetWordsForTile(tile);
}

void TutorialGameplayProcessorScript::ChooseMovementDirectionWithSpeechRecognition(MazeTileDirection direction) {
    // Set before the base call, so whatever that call starts already sees the tutorial as
    // finished.
    _tutorialState = TutorialState::Done;
    GameplayProcessorScript::ChooseMovementDirectionWithSpeechRecognition(direction);
}

void TutorialGameplayProcessorScript::ProcessSpeechRecognitionFailure() {
    GameplayProcessorScript::ProcessSpeechRecognitionFailure();
    // During the introduction a failed try brings the highlight and the hand back, and the player
    // may try again; in another state the failure ends the tutorial. The task is started here, not
    // awaited.
    if (_tutorialState == TutorialState::SpeechIntroduction) {
        IntroduceSpeechInput(_waypoint);
    } else {
        _tutorialState = TutorialState::Done;
    }
}

void TutorialGameplayProcessorScript::ProcessRecurredSpeechRecognitionFailure() {
    // Repeated failure gives up the tutorial, even in the introduction, and clears the dark layer
    // and the sign before the base class takes over.
    _tutorialState = TutorialState::Done;
    _c->Tutorial.DisableHighlight();
    _c->Tutorial.DisableHighlightDirectionalArrow();
    GameplayProcessorScript::ProcessRecurredSpeechRecognitionFailure();
}

void TutorialGameplayProcessorScript::OnWalkieTalkieButtonPointerDown() {
    // Clears the aids but keeps the state: the outcome is not known yet, and a failure must still
    // find SpeechIntroduction to show them again.
    if (_tutorialState == TutorialState::SpeechIntroduction) {
        _c->Tutorial.DisableHighlight();
        _c->Tutorial.HideTutorialHand();
        _c->Tutorial.DisableHighlightDirectionalArrow();
    }
    GameplayProcessorScript::OnWalkieTalkieButtonPointerDown();
}

void TutorialGameplayProcessorScript::OnArrivedAtWaypoint() {
    // Only the arrival after the demonstration introduces speech input; later ones find the state
    // at Done and do nothing.
    if (_tutorialState == TutorialState::SpeechIntroduction) {
        IntroduceSpeechInput(_waypoint);
    }
}

} // namespace Brindle::Maze
