#pragma once

#include "Engine/Audio/AudioClip.h"
#include "MiniGames/Music/Midi/MidiFile.h"
#include "MiniGames/Music/Play/MusicGameScript.h"
#include "Platform/Music/MidiSynthesizer.h"

#include <memory>

namespace Brindle {
class Button;
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Music {

class LyricsManagerScript;
class MidiManagerScript;
class MusicUIScript;

struct MusicStage {
    MusicUIScript& Ui;
    MusicGameScript& Game;
    MidiManagerScript& Midi;
    LyricsManagerScript& Lyrics;
    Button& Start;
};

inline constexpr char MusicGameSceneName[] = "music_game_scene";
inline constexpr char SongMidiFile[] = "music/song.mid";
inline constexpr char SongTrack[] = "music/song";
inline constexpr char SongErrorVoice[] = "music/song_error";

/// The recording of the whole song, which is what is heard, and the synthesiser, if a bank is installed, on which the
/// MIDI file runs along almost muted.
struct SongSound {
    std::unique_ptr<IMidiSynthesizer> Synthesizer;
    AudioClip Track;
};

/// The stage and its scripts, for a song and its key words. Without a song the start button is hidden.
MusicStage AddMusicStage(Scene& scene, std::vector<MidiFile> songs, SongSound sound, MusicKeyWords keyWords);

/// The sing-along: the farm stage, the line of the song, the eight keys and every script, wired.
void BuildMusicGameScene(Scene& scene);

/// Makes the music game's scene known to the app.
void RegisterMusicScenes(SceneLoader& scenes);

} // namespace Brindle::Music
