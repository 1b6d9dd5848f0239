#pragma once

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Music {

inline constexpr char MusicGameSceneName[] = "music_game_scene";
inline constexpr char SongMidiFile[] = "music/song.mid";
inline constexpr char SongTrack[] = "music/song";

/// The sing-along: the farm stage, the line of the song, the eight keys and every script, wired.
void BuildMusicGameScene(Scene& scene);

/// Makes the music game's scene known to the app.
void RegisterMusicScenes(SceneLoader& scenes);

} // namespace Brindle::Music
