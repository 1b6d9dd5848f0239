/*
 * Plays the music game through the driver and checks the outcome in three places: the report's bus
 * and log lines, the live scene's scripts, and the rectangles drawn on screen. Two tests go
 * through the menus, one covering a full song and one a restart and an early exit. A layout test
 * opens a harness scene at each window shape and compares screen areas, which the free helpers
 * find, convert and print. The last test swaps the content folder for one with a damaged song
 * while a guard object lives.
 */
#include "Drive/Onboard.h"
#include "Drive/Play/MusicBot.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Key.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "MiniGames/Music/Midi/MidiFilePlayer.h"
#include "MiniGames/Music/Midi/MidiManagerScript.h"
#include "MiniGames/Music/Play/LyricsManagerScript.h"
#include "MiniGames/Music/Ui/MusicUIScript.h"
#include "Playthroughs/Playthrough.h"

#include <fmt/format.h>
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
    // Three seconds of play come first, so that a timer or audio state carried over the restart
    // would show in the checks below.
    app.Wait(3);
    const auto& navigation = app.Services().Resolve<IScenesNavigation>();
    app.Tap("RestartButton");
    app.Wait(0.5);
    app.LookUntil("the song anew", [&] { return app.CanTap("StartButton"); }, 60);
    // The song starts from nothing, in the one scene of the stack: Escape must not come back to the old one.
    EXPECT_TRUE(navigation.HasSceneInStack("music_game_scene"));
    // The script is looked up again for each check instead of being kept, because a restart or an
    // exit can leave an older pointer behind.
    EXPECT_EQ(app.FindScript<Music::MusicUIScript>()->GetAudioState(), Music::AudioState::AudioStopped);
    EXPECT_EQ(app.FindScript<Music::MusicUIScript>()->Timer(), 0);
    app.Tap("StartButton");
    app.Wait(4);
    EXPECT_EQ(app.FindScript<Music::MusicUIScript>()->GetAudioState(), Music::AudioState::AudioPlaying);
    // What is heard is the recording of the whole song; the MIDI file runs along almost muted.
    const AudioSource* track = app.FindScript<Music::LyricsManagerScript>()->Object().GetComponent<AudioSource>();
    // The track belongs to an object of the song's scene, so it is read only before Escape leaves
    // that scene.
    EXPECT_EQ(track->Clip().Name(), "song");
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_FLOAT_EQ(app.FindScript<Music::MidiFilePlayer>()->Volume(), Music::MidiManagerScript::PlayerVolume);
    app.PressKey(Key::Escape);
    app.TapWhenReady("Home", 60);
    app.LookUntil("the menu", [&] { return app.CanTap(MusicBot::MenuTile); }, 60);
    EXPECT_FALSE(navigation.HasSceneInStack("music_game_scene"));
    EXPECT_EQ(app.FindScript<Music::MusicUIScript>(), nullptr);
}

/// A shown object of the music stage, by name.
const UiRect& ShownRect(Driver& app, std::string_view name) {
    // The search starts at the object that holds the music script. That lookup gives null outside
    // the song's scene, so the stage must be open before this is called. A missing name throws, so
    // callers can use the reference unchecked.
    const UiRect* found = FindShown(app.FindScript<Music::MusicUIScript>()->Object(), name);
    if (!found) {
        throw DriveError("Nothing shown is named " + std::string(name));
    }
    return *found;
}

// Sorts the two converted corners on each axis, because the overlap checks need Min below Max even
// when the input is upside down. Corners that land at (10, 90) and (50, 20) give (10, 20)-(50,
// 90).
Rect ScreenRectOf(const UiRect& box, const Rect& local) {
    const Vec2 one = box.LocalToScreen(local.Min);
    const Vec2 other = box.LocalToScreen(local.Max);
    return {glm::min(one, other), glm::max(one, other)};
}

// Coordinates are rounded to whole units, so two areas that overlap by a fraction can print as
// merely touching.
std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
}

TEST_F(MusicPlaythrough, AFinishedLineItsStarsTheCowAndTheKeysLeaveEachOtherFreeAtEveryShape) {
    // The cow of the backdrop's picture, in its pixels from the top left: the outline of its emoji, horns to hooves.
    constexpr Rect CowInPicture{{1512, 864}, {1855, 1195}};
    for (const IVec2& size : WindowShapes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        StartOnFreshData({.Size = size});
        Driver& app = App();
        app.OpenScene("music_harness");
        app.TapWhenReady("Launch", 30);
        app.LookUntil("the song's keys", [&] { return app.CanTap("StartButton"); }, 30);
        // A right key fills its slot before the song reaches it, so both lines end without the song.
        const MusicBot bot;
        // Only the difference counts, so lines finished before these taps cannot affect the
        // result.
        const size_t finishedBefore = CountBus("lyrics_line_finished");
        for (int blank = 0; blank < 5; ++blank) {
            app.Tap(bot.KeyFor(app, true));
            app.Wait(0.2);
        }
        ASSERT_EQ(CountBus("lyrics_line_finished") - finishedBefore, 2u);
        app.Wait(1);

        const Label* line = ShownRect(app, "LyricsLine").Object().GetComponent<Label>();
        ASSERT_TRUE(line->Text().ends_with("\n WIN !!!"));
        const TextLayout& layout = line->Layout();
        // The union grows from the first character's bounds, which exist because the assertion
        // above found the win mark in the text.
        Rect text = layout.CharacterBounds(0);
        for (int character = 1; character < layout.CharacterCount(); ++character) {
            text = text.Union(layout.CharacterBounds(character));
        }
        text = ScreenRectOf(line->Box(), text);
        // The win mark brings its own line break, so a third line would mean that the sung line
        // had wrapped.
        EXPECT_EQ(layout.LineCount(), 2) << "the line and its win mark, at full size";
        EXPECT_EQ(layout.FontSize(), line->Style().Size);

        const UiRect& backdrop = ShownRect(app, "Background");
        const Rect drawn = backdrop.Object().GetComponent<Image>()->DrawnBounds();
        const Vec2 picture = backdrop.Object().GetComponent<Image>()->GetSprite().Size();
        // Maps a picture pixel to the backdrop's local space, turning y over because pixels count
        // from the top. In a picture 1200 high, say, pixel row 864 lies (1200 - 864) / 1200 = 0.28
        // of the way up the drawn area.
        const auto inDrawn = [&](Vec2 pixel) {
            return drawn.Min + Vec2(pixel.x, picture.y - pixel.y) / picture * drawn.Size();
        };
        // The turned y leaves the first corner above the second, and ScreenRectOf puts them back
        // in order.
        const Rect cow = ScreenRectOf(backdrop, {inDrawn(CowInPicture.Min), inDrawn(CowInPicture.Max)});

        const Rect card = ShownRect(app, "LyricsPanel").ScreenBounds();
        const Rect stars = ShownRect(app, "Cheer").ScreenBounds();
        const Rect keys = ShownRect(app, "Keys").ScreenBounds();
        const Rect screen{{0, 0}, Vec2(size)};
        // An intersection equals the text's own area only when no part of the text sticks out.
        EXPECT_EQ(card.Intersection(text), text) << "the text stays on its card";
        EXPECT_EQ(screen.Intersection(stars), stars) << "the stars are on the screen";
        const std::pair<const char*, Rect> shown[] = {{"card", card}, {"stars", stars}, {"cow", cow}, {"keys", keys}};
        for (size_t one = 0; one < std::size(shown); ++one) {
            // Starting after the first index compares each pair once and nothing with itself: six
            // pairs for four areas.
            for (size_t other = one + 1; other < std::size(shown); ++other) {
                EXPECT_FALSE(shown[one].second.Overlaps(shown[other].second))
                    << "the " << shown[one].first << " and the " << shown[other].first
                    << " overlap: " << Describe(shown[one].second) << " and " << Describe(shown[other].second);
            }
        }
    }
}

/// The app's content as it was built, but for a song file that the music bundle holds in the given form.
class ContentWithSong {
public:
    // Everything but the bundle is linked. The bundle is copied, since editing it through a link
    // would change the original. The folder must already exist and hold none of these names. The
    // app is pointed at it last, once the archive is written.
    ContentWithSong(const std::filesystem::path& folder, std::string_view song) : _original(Assets::Folder()) {
        for (const auto& entry : std::filesystem::directory_iterator(_original)) {
            if (entry.path().filename() != Bundle) {
                std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
            }
        }
        std::filesystem::copy_file(_original / Bundle, folder / Bundle);
        zip_t* archive = zip_open((folder / Bundle).c_str(), 0, nullptr);
        // The zero leaves the buffer with the caller. The library reads it only when the archive
        // is closed, so the song's bytes must last until then.
        zip_source_t* source = zip_source_buffer(archive, song.data(), song.size(), 0);
        zip_file_add(archive, "song.mid", source, ZIP_FL_OVERWRITE);
        zip_close(archive);
        Assets::SetFolder(folder);
    }
    // Restores the earlier folder even when a test leaves early, so later tests load the usual
    // content.
    ~ContentWithSong() { Assets::SetFolder(_original); }
    // A copy would put the original folder back when it died, while the first object was still in
    // use.
    ContentWithSong(const ContentWithSong&) = delete;
    ContentWithSong& operator=(const ContentWithSong&) = delete;

private:
    static constexpr char Bundle[] = "music_gamescene.zip";
    std::filesystem::path _original;
};

TEST_F(MusicPlaythrough, ADamagedSongSaysSoAndItsButtonLeadsToTheMap) {
    Run("onboard");
    // Onboarding has already run on the usual content. The song below is a sized view because it
    // holds zero bytes, and a plain C string would end at the first one.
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
    // Home must drop the games menu as well as the song, so both scenes have to be gone from the
    // stack.
    EXPECT_FALSE(app.Services().Resolve<IScenesNavigation>().HasSceneInStack("micro_games_scene"));
}

} // namespace
} // namespace Brindle
