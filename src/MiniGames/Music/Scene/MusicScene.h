#pragma once

#include "MiniGames/Music/Midi/MidiFile.h"
#include "MiniGames/Music/Play/MusicGameScript.h"

namespace Brindle {
class AudioClip;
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

/// The stage and its scripts, for a song and its key words. Without a song the start button is hidden.
MusicStage AddMusicStage(Scene& scene, std::vector<MidiFile> songs, const AudioClip& track, MusicKeyWords keyWords);

/// The sing-along: the farm stage, the line of the song, the eight keys and every script, wired.
void BuildMusicGameScene(Scene& scene);

/// Makes the music game's scene known to the app.
void RegisterMusicScenes(SceneLoader& scenes);

} // namespace Brindle::Music
