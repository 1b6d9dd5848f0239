#include "Drive/Onboard.h"
#include "Drive/Play/MusicBot.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Key.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "MiniGames/Music/Midi/MidiFilePlayer.h"
#include "MiniGames/Music/Midi/MidiManagerScript.h"
#include "MiniGames/Music/Play/LyricsManagerScript.h"
#include "MiniGames/Music/Ui/MusicUIScript.h"
#include "Playthroughs/Playthrough.h"

#include <zip.h>

namespace Brindle {
namespace {

using namespace std::string_view_literals;

class MusicPlaythrough : public Playthrough {
protected:
    size_t CountBus(std::string_view name) const { return Lines("bus", name).size(); }
};

TEST_F(MusicPlaythrough, BothLinesAreSungFromTheMenuAndEscapeLeadsHome) {
    Run("onboard\nplay music");
    EXPECT_EQ(CountBus("correct_note_button_pressed"), 5u);
    EXPECT_EQ(CountBus("lyrics_line_finished"), 2u);
    EXPECT_TRUE(IsMapUsable());
    // Another game plays as usual after the song.
    Run("play garden");
    EXPECT_EQ(CountBus("mission_finished"), 1u);
}

TEST_F(MusicPlaythrough, ARestartMidSongStartsAgainAndEscapeMidSongLeadsHome) {
    Run("onboard");
    Driver& app = App();
    app.TapWhenReady("MicroGamesWrapper/MicroGamesGame/Button", 30);
    app.TapWhenReady(MusicBot::MenuTile, 30);
    app.TapWhenReady("StartButton", 60);
    app.Wait(3);
    const auto& navigation = app.Services().Resolve<IScenesNavigation>();
    app.Tap("RestartButton");
    app.Wait(0.5);
    app.LookUntil("the song anew", [&] { return app.CanTap("StartButton"); }, 60);
    // The song starts from nothing, in the one scene of the stack: Escape must not come back to the old one.
    EXPECT_TRUE(navigation.HasSceneInStack("music_game_scene"));
    EXPECT_EQ(app.FindScript<Music::MusicUIScript>()->GetAudioState(), Music::AudioState::AudioStopped);
    EXPECT_EQ(app.FindScript<Music::MusicUIScript>()->Timer(), 0);
    app.Tap("StartButton");
    app.Wait(4);
    EXPECT_EQ(app.FindScript<Music::MusicUIScript>()->GetAudioState(), Music::AudioState::AudioPlaying);
    // What is heard is the recording of the whole song; the MIDI file runs along almost muted.
    const AudioSource* track = app.FindScript<Music::LyricsManagerScript>()->Object().GetComponent<AudioSource>();
    EXPECT_EQ(track->Clip().Name(), "song");
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_FLOAT_EQ(app.FindScript<Music::MidiFilePlayer>()->Volume(), Music::MidiManagerScript::PlayerVolume);
    app.PressKey(Key::Escape);
    app.TapWhenReady("Home", 60);
    app.LookUntil("the menu", [&] { return app.CanTap(MusicBot::MenuTile); }, 60);
    EXPECT_FALSE(navigation.HasSceneInStack("music_game_scene"));
    EXPECT_EQ(app.FindScript<Music::MusicUIScript>(), nullptr);
}

/// The app's content as it was built, but for a song file that the music bundle holds in the given form.
class ContentWithSong {
public:
    ContentWithSong(const std::filesystem::path& folder, std::string_view song) : _original(Assets::Folder()) {
        for (const auto& entry : std::filesystem::directory_iterator(_original)) {
            if (entry.path().filename() != Bundle) {
                std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
            }
        }
        std::filesystem::copy_file(_original / Bundle, folder / Bundle);
        zip_t* archive = zip_open((folder / Bundle).c_str(), 0, nullptr);
        zip_source_t* source = zip_source_buffer(archive, song.data(), song.size(), 0);
        zip_file_add(archive, "song.mid", source, ZIP_FL_OVERWRITE);
        zip_close(archive);
        Assets::SetFolder(folder);
    }
    ~ContentWithSong() { Assets::SetFolder(_original); }
    ContentWithSong(const ContentWithSong&) = delete;
    ContentWithSong& operator=(const ContentWithSong&) = delete;

private:
    static constexpr char Bundle[] = "music_gamescene.zip";
    std::filesystem::path _original;
};

TEST_F(MusicPlaythrough, ADamagedSongSaysSoAndItsButtonLeadsToTheMap) {
    Run("onboard");
    std::filesystem::create_directory(Folder.Path() / "content");
    // A header that promises two tracks, and the first one cut short.
    const ContentWithSong damaged(Folder.Path() / "content", "MThd\0\0\0\6\0\1\0\2\1\xE0MTrk"sv);
    Driver& app = App();
    app.TapWhenReady("MicroGamesWrapper/MicroGamesGame/Button", 30);
    app.TapWhenReady("Music", 30);
    app.LookUntil("the song's error", [&] { return app.CanTap("SongErrorHome"); }, 30);
    EXPECT_FALSE(app.CanTap("StartButton"));
    EXPECT_TRUE(std::ranges::any_of(Lines("log", "error"), [](const Json& line) {
        return line.value("text", "").starts_with("The song cannot be played: ");
    }));
    app.Tap("SongErrorHome");
    app.LookUntil("the map", IsMapUsable, 30);
    EXPECT_FALSE(app.Services().Resolve<IScenesNavigation>().HasSceneInStack("music_game_scene"));
    EXPECT_FALSE(app.Services().Resolve<IScenesNavigation>().HasSceneInStack("micro_games_scene"));
}

} // namespace
} // namespace Brindle
