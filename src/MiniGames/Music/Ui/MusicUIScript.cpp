/*
 * Runs one sung line at a time against a song clock and stops the music wherever a word is
 * missing. PrepareNewLyricsLine stores a line's data, and StartNewLyricsLine then builds its words
 * and deals the keys. Update advances the clock and pauses at the next slot. A press goes through
 * OnKeyDown and, if it is right, on to OnRightKey, which reveals the word, resumes the music and
 * moves to the following slot. The audio state ties these together: the clock, the letter
 * colouring and the handling of application pauses read it.
 */
#include "MiniGames/Music/Ui/MusicUIScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Text/RichText.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiTweens.h"
#include "Foundation/Utils/ListUtils.h"
#include "MiniGames/Music/Midi/MidiManagerScript.h"
#include "MiniGames/Music/Play/LyricsManagerScript.h"
#include "MiniGames/Music/Play/MusicGameEvents.h"

namespace Brindle::Music {

namespace {

/// Ends a line whose every slot is filled, until the next line replaces it.
constexpr char LineFinishedMark[] = "\n WIN !!!";

} // namespace

void MusicUIScript::Awake() {
    _cheer.SetActive(false);
    for (int index = 0; index < KeyCount; ++index) {
        // A key answers as the finger lands, not when it lifts.
        _keys.Buttons[index]->OnPointerDown.Add(this, [this, index] { OnKeyDown(index); });
        // The tint keeps its colour and loses its alpha, so that Highlight can fade the same
        // colour in and out.
        Image& highlight = *_keys.Highlights[index];
        highlight.SetTint(highlight.Tint().WithAlpha(0));
    }
    _startButton.OnClick.Add(this, &MusicUIScript::PlayAudio);
    _restartButton.OnClick.Add(this, &MusicUIScript::RestartScene);
    Application::OnPauseChanged().Add(this, &MusicUIScript::OnApplicationPause);
    Application::OnFocusChanged().Add(this, &MusicUIScript::OnApplicationFocus);
}

void MusicUIScript::Start() {
    ColourSungLetters();
}

// Stores the line without showing it. StartNewLyricsLine should follow directly, because
// NextBlankMilliseconds reads the new times at once while the slot index and count still belong to
// the previous line. The timestamps need at least as many entries as the positions, whose number
// sets how far they are indexed.
void MusicUIScript::PrepareNewLyricsLine(std::vector<LanguageNodeWithBlank> distractorsList,
                                         std::vector<LanguageNodeWithBlank> blanksList,
                                         std::vector<std::string> songLine, std::vector<int> blanksPositionsList,
                                         std::vector<float> blanksTimestampsList, float lineStartMilliseconds) {
    _distractorsList = std::move(distractorsList);
    _blanksList = std::move(blanksList);
    _songLine = std::move(songLine);
    _blanksPositionsList = std::move(blanksPositionsList);
    _blanksTimestampsList = std::move(blanksTimestampsList);
    _lineStartMilliseconds = lineStartMilliseconds;
}

void MusicUIScript::StartNewLyricsLine() {
    _blankIndex = 0;
    _cheer.SetActive(false);
    _lyricsLineText.SetText("");
    _lyricsLine.clear();
    int blank = 0;
    for (int word = 0; word < std::ssize(_songLine); ++word) {
        // The positions must ascend, since `blank` moves on only once its own position is met.
        // With positions 1 and 3 in a line of five words, words 1 and 3 become slots 0 and 1; the
        // index then stays at 1, and word 4 matches nothing.
        if (blank < std::ssize(_blanksPositionsList) && word == _blanksPositionsList[blank]) {
            _lyricsLine.emplace_back(_songLine[word], true, blank, 0.0f, false, AudioClip());
            if (blank < std::ssize(_blanksPositionsList) - 1) {
                ++blank;
            }
        } else {
            _lyricsLine.emplace_back(_songLine[word], false, NotBlankPosition, 0.0f, false, AudioClip());
        }
    }
    _numberOfBlanks = static_cast<int>(_blanksPositionsList.size());
    WriteLine();

    // Working on a copy leaves the prepared lists as they were, so a second call deals the same
    // line again. A button's index is its word's place in the shuffled list; buttons beyond the
    // list get an empty label, and OnKeyDown ignores them.
    std::vector<LanguageNodeWithBlank> keys = _blanksList;
    keys.insert(keys.end(), _distractorsList.begin(), _distractorsList.end());
    _musicKeysList = ListUtils::Shuffle(std::move(keys));
    for (int index = 0; index < KeyCount; ++index) {
        const bool hasWord = index < std::ssize(_musicKeysList);
        _keys.Labels[index]->SetText(hasWord ? _musicKeysList[index].ToString() : "");
    }
}

void MusicUIScript::WriteLine() {
    std::string text;
    for (LanguageNodeWithBlank& word : _lyricsLine) {
        text += word.GetFormattedLanguageNode(true) + " ";
    }
    _lyricsLineText.SetText(text);
}

float MusicUIScript::NextBlankMilliseconds() const {
    // Timestamps count from the start of the line, in milliseconds. A line that starts at 12000
    // with a slot at 1500 stops the song at 13500, which is 13.5 on the clock in seconds.
    return _blankIndex < _numberOfBlanks ? _lineStartMilliseconds + _blanksTimestampsList[_blankIndex] : -1;
}

bool MusicUIScript::IsAtNextBlank() const {
    // The index is tested first because the -1 given after the last slot would otherwise read as a
    // time already reached.
    return _blankIndex < _numberOfBlanks && _timer >= NextBlankMilliseconds() / 1000;
}

void MusicUIScript::PlayAudio() {
    // Once the song runs, another press would start the track again while the clock ran on.
    if (_audioState != AudioState::AudioStopped) {
        return;
    }
    _audioState = AudioState::AudioPlaying;
    _midiManagerScript.Play();
    _lyricsManagerScript.Play();
}

void MusicUIScript::PauseAudio() {
    // The state changes along with both managers. Update counts time only while the state is
    // playing, so this also freezes the song clock.
    _audioState = AudioState::AudioPaused;
    _midiManagerScript.Pause();
    _lyricsManagerScript.Pause();
}

void MusicUIScript::UnPauseAudio() {
    _audioState = AudioState::AudioPlaying;
    _midiManagerScript.UnPause();
    _lyricsManagerScript.UnPause();
}

void MusicUIScript::RestartScene() {
    Scenes().ReloadActive();
}

void MusicUIScript::SetStateOfAllButtons(bool state) {
    for (Button* key : _keys.Buttons) {
        key->SetInteractable(state);
    }
}

void MusicUIScript::SetStateOfAllButtonsExceptOne(bool state, int indexNotChanged) {
    for (int index = 0; index < KeyCount; ++index) {
        // An index outside the keys, such as -1, leaves none out.
        if (index != indexNotChanged) {
            _keys.Buttons[index]->SetInteractable(state);
        }
    }
}

void MusicUIScript::Update() {
    if (_audioState != AudioState::AudioPlaying) {
        return;
    }
    // The slot is checked before the clock advances, so the clock passes a slot's time by no more
    // than the frame that reached it, and it stands still until OnRightKey moves the index on.
    if (IsAtNextBlank()) {
        PauseAudio();
        return;
    }
    _timer += Time::DeltaTime();
}

void MusicUIScript::OnKeyDown(int keyIndex) {
    if (keyIndex < 0 || keyIndex >= std::ssize(_musicKeysList)) {
        Log::Warning("Button is currently disabled.");
        return;
    }
    Highlight(keyIndex);
    // A copy: a finished line is replaced inside the emit below.
    const LanguageNodeWithBlank key = _musicKeysList[keyIndex];
    if (!key.IsBlank) {
        Log::Error("Distractor: " + key.ToString());
        _audioSourceUICanvas.PlayOneShot(key.Clip);
    } else if (key.BlankPosition == _blankIndex) {
        OnRightKey(key);
    } else {
        Log::Error("Wrong Blank: " + key.ToString());
        _audioSourceUICanvas.PlayOneShot(key.Clip);
    }
}

// Reveals the line up to and including the slot, then resumes the song. A key may also be pressed
// before the song reaches its slot; the index then moves on and Update never stops there.
void MusicUIScript::OnRightKey(const LanguageNodeWithBlank& key) {
    Log::Warning("Correct Blank: " + key.ToString());
    // Ordinary words carry NotBlankPosition, which is negative, so they cannot match a slot index.
    const auto found = std::ranges::find(_lyricsLine, _blankIndex, &LanguageNodeWithBlank::BlankPosition);
    for (auto word = _lyricsLine.begin(); found != _lyricsLine.end() && word <= found; ++word) {
        word->IsRevealed = true;
    }
    WriteLine();
    // Before the start button the song has not begun, and a filled slot must not set it going.
    if (_audioState != AudioState::AudioStopped) {
        UnPauseAudio();
    }
    // Sent before the index moves, so the time is that of the slot just filled. It is positive for
    // an early press: a slot at 4000 filled at 3.5 seconds gives 500. After a stop at the slot it
    // is zero or below.
    EventBus::Emit(MusicGameEvents::CorrectNoteButtonPressed, NextBlankMilliseconds() - _timer * 1000);
    ++_blankIndex;
    if (_blankIndex == _numberOfBlanks) {
        // The mark and the stars come before the event, since a listener that starts the next line
        // rewrites the label and hides the stars.
        _lyricsLineText.SetText(_lyricsLineText.Text() + LineFinishedMark);
        Cheer();
        const int finishedLine = _currentLyricsLine;
        EventBus::Emit(MusicGameEvents::LyricsLineFinished, finishedLine);
        ++_currentLyricsLine;
    }
}

void MusicUIScript::Cheer() {
    constexpr float Seconds = 0.5f;
    _cheer.SetActive(true);
    _cheer.SetLocalScale(0.0f);
    Tweens::Scale(_cheer, 1.0f, Seconds).SetEase(Ease::OutBack);
    _audioSourceUICanvas.PlayOneShot(AudioClip::Load("ui/star_pop"));
}

void MusicUIScript::Highlight(int keyIndex) {
    Image& highlight = *_keys.Highlights[keyIndex];
    // A second press within the second would leave two sequences driving one alpha, so the old one
    // ends and the fade restarts from zero.
    Tweens::Kill(highlight);
    highlight.SetTint(highlight.Tint().WithAlpha(0));
    Sequence(highlight)
        .Append(Tweens::Fade(highlight, 1, HighlightDuration / 2))
        .Append(Tweens::Fade(highlight, 0, HighlightDuration / 2));
}

// Walks the words as WriteLine joins them, with one space after each. For "The cat", the words
// cover characters 0 to 2 and 4 to 6; character 3 falls before the second word's start and so
// belongs to no slot.
bool MusicUIScript::IsInUnfilledBlank(int characterIndex) const {
    int start = 0;
    for (const LanguageNodeWithBlank& word : _lyricsLine) {
        const int end = start + static_cast<int>(word.LanguageNode.size());
        if (characterIndex < end) {
            return characterIndex >= start && word.IsBlank && !word.IsRevealed;
        }
        start = end + 1;
    }
    return false;
}

Task<> MusicUIScript::ColourSungLetters() {
    co_await NextFrame();
    const RichText shown = RichText::Parse(_lyricsLineText.Text(), _lyricsLineText.Style());
    const int count = static_cast<int>(shown.Characters.size());
    double delayClock = 0;
    // The text from WriteLine ends in a space, which the bound leaves out. The signed count keeps
    // an empty label from entering the loop.
    for (int character = 0; character < count - 1; ++character) {
        while (_audioState != AudioState::AudioPlaying) {
            co_await NextFrame();
        }
        while (delayClock < LetterDelaySeconds) {
            delayClock += Time::DeltaTime();
            co_await NextFrame();
        }
        // Parsed again at each letter because filling a slot rewrites the label during the walk. A
        // letter that is passed over still takes its delay, so the pace holds.
        const RichText now = RichText::Parse(_lyricsLineText.Text(), _lyricsLineText.Style());
        const bool isShown = character < std::ssize(now.Characters) && now.Characters[character].HasGlyph() &&
                             !now.Characters[character].IsBlank();
        // The letters of an empty slot would give its word away.
        if (isShown && !IsInUnfilledBlank(character)) {
            _lyricsLineText.SetCharacterColor(character, _letterHighlightingColor);
            _tintedLetters.push_back(character);
        }
        co_await Delay(SecondsPerLetter);
    }
}

void MusicUIScript::OnApplicationPause(bool isPaused) {
    // A song that has not been started must not begin just because the application regains focus.
    if (_audioState == AudioState::AudioStopped) {
        return;
    }
    if (isPaused) {
        PauseAudio();
    } else if (!IsAtNextBlank()) {
        // At a slot the song waits for its key: resuming it for the frame before the stop would set the music a frame
        // ahead of the clock, once more for every look away.
        UnPauseAudio();
    }
}

void MusicUIScript::OnApplicationFocus(bool isFocused) {
    OnApplicationPause(!isFocused);
}

} // namespace Brindle::Music
