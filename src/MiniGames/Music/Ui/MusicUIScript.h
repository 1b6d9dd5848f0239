#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Music/Play/LanguageNodeWithBlank.h"

#include <array>
#include <string>
#include <vector>

namespace Brindle {
class AudioSource;
class Button;
class Image;
class Label;
} // namespace Brindle

namespace Brindle::Music {

class LyricsManagerScript;
class MidiManagerScript;

enum class AudioState { AudioPlaying, AudioPaused, AudioStopped };

/// The sing-along's screen and clock: a line with empty slots, eight word keys, start and restart. The song stops at
/// each slot until its key is pressed, and the sung letters take colour as it goes.
class MusicUIScript final : public Component {
public:
    static constexpr int KeyCount = 8;
    static constexpr float HighlightDuration = 1.0f;
    static constexpr int IndexOfADisabledButton = -1;
    static constexpr int NotBlankPosition = -1;
    static constexpr int BlankIndexNotFoundInLyrics = -1;
    static constexpr double LetterDelaySeconds = 8.5;
    static constexpr double SecondsPerLetter = 0.1;

    struct Keys {
        /// C, D, E, F, G, A, B and the high C.
        std::array<Button*, KeyCount> Buttons{};
        std::array<Image*, KeyCount> Highlights{};
        std::array<Label*, KeyCount> Labels{};
    };

    MusicUIScript(Keys keys, Label& lyricsLineText, AudioSource& audioSourceUICanvas,
                  MidiManagerScript& midiManagerScript, LyricsManagerScript& lyricsManagerScript, Button& startButton,
                  Button& restartButton, SceneObject& cheer)
        : _keys(keys), _lyricsLineText(lyricsLineText), _audioSourceUICanvas(audioSourceUICanvas),
          _midiManagerScript(midiManagerScript), _lyricsManagerScript(lyricsManagerScript), _startButton(startButton),
          _restartButton(restartButton), _cheer(cheer) {}

    /// `lineStartMilliseconds` is the song time from which the line's blank times count.
    void PrepareNewLyricsLine(std::vector<LanguageNodeWithBlank> distractorsList,
                              std::vector<LanguageNodeWithBlank> blanksList, std::vector<std::string> songLine,
                              std::vector<int> blanksPositionsList, std::vector<float> blanksTimestampsList,
                              float lineStartMilliseconds = 0);
    void StartNewLyricsLine();

    void PlayAudio();
    void PauseAudio();
    void UnPauseAudio();
    void RestartScene();
    void SetStateOfAllButtons(bool state);
    void SetStateOfAllButtonsExceptOne(bool state, int indexNotChanged);

    /// The press of one key, by its place from C.
    void OnKeyDown(int keyIndex);

    AudioState GetAudioState() const { return _audioState; }
    float Timer() const { return _timer; }
    int BlankIndex() const { return _blankIndex; }
    const std::vector<LanguageNodeWithBlank>& MusicKeys() const { return _musicKeysList; }
    /// The characters that the sung-letter colouring has reached and tinted so far.
    const std::vector<int>& TintedLetters() const { return _tintedLetters; }
    /// The song time at which the next blank stops the song, or -1 after the last.
    float NextBlankMilliseconds() const;
    /// Whether the song has reached the slot that it waits at until its key is pressed.
    bool IsAtNextBlank() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnRightKey(const LanguageNodeWithBlank& key);
    void Cheer();
    void Highlight(int keyIndex);
    void WriteLine();
    /// Whether the shown character lies in a slot that has not been filled, whose letters must stay unseen.
    bool IsInUnfilledBlank(int characterIndex) const;
    Task<> ColourSungLetters();
    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool isFocused);

    Keys _keys;
    Label& _lyricsLineText;
    AudioSource& _audioSourceUICanvas;
    MidiManagerScript& _midiManagerScript;
    LyricsManagerScript& _lyricsManagerScript;
    Button& _startButton;
    Button& _restartButton;
    /// Stars that spring up, with a sound, over a line whose every slot is filled.
    SceneObject& _cheer;

    std::vector<std::string> _songLine;
    std::vector<LanguageNodeWithBlank> _distractorsList;
    std::vector<LanguageNodeWithBlank> _blanksList;
    std::vector<int> _blanksPositionsList;
    std::vector<float> _blanksTimestampsList;
    float _lineStartMilliseconds = 0;
    std::vector<LanguageNodeWithBlank> _lyricsLine;
    std::vector<LanguageNodeWithBlank> _musicKeysList;
    std::vector<int> _tintedLetters;
    int _blankIndex = 0;
    int _numberOfBlanks = 0;
    int _currentLyricsLine = 1;
    float _timer = 0;
    AudioState _audioState = AudioState::AudioStopped;
    Color _letterHighlightingColor{45 / 255.0f, 135 / 255.0f, 180 / 255.0f, 1};
};

} // namespace Brindle::Music
