/*
 * Checks how background music changes, pauses and mutes, and how the music and sound switches
 * follow the signed-in user. The playback tests step game time into the middle or just past the
 * end of a fade, then read the clip, volume and position of the music player's source. The switch
 * tests sign users in and compare what the manager reports with the logged events, the music
 * group's level and the stored user document. Tunes are silent clips told apart by name.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Hub/Audio/AudioManagerScript.h"
#include "Hub/Audio/AudioSourceControllerScript.h"
#include "HubTest.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public HubTest {
protected:
    AudioManagerScript& Audio() { return Get<AudioManagerScript>(); }
    AudioSource& Music() { return Audio().MusicPlayer().Source(); }
    static AudioClip Tune(std::string name) { return AudioClip::Silence(std::move(name), 30); }

    /// The switch as the user's cloud document holds it.
    bool StoredSwitch(const char* name) {
        // Reads the backend's table, not the manager, so a switch that changed only in memory does
        // not pass.
        const Json document = Get<DocumentTable>().Describe("Users/" + Auth().CurrentUser()->UserId);
        for (const Json& entry : document.at("UserAppData")) {
            if (entry.value("Type", "") == "SettingsUserAppDataEntity") {
                return entry.at(name).get<bool>();
            }
        }
        // `ADD_FAILURE` records the failure without leaving the function, so a value must still be
        // returned.
        ADD_FAILURE() << "The user has no settings";
        return true;
    }
    // Looks at the group's level, not the source's volume, which the fades change. Below -60 dB
    // means less than a thousandth of full amplitude.
    static bool IsMusicMuted() { return GroupDecibels(AudioGroup::Music) < -60; }
};

TEST_F(AudioManagerTest, ANewTuneFadesOutTheOldOneAndStartsFromItsBeginning) {
    Await(Audio().SetBackgroundMusic(Tune("first")));
    Advance(2);
    // Setting the clip that already plays counts as a change: it fades out and starts over.
    const Task<> again = Audio().SetBackgroundMusic(Music().Clip());
    // Halfway through a fade of half a second, hence a volume near 0.5.
    Advance(0.25);
    EXPECT_NEAR(Music().Volume(), 0.5f, 0.05f);
    // At 0.55 seconds the fade is just over, so the tune is at most a few frames in. It starts at
    // full volume, with no fade in.
    Advance(0.3);
    EXPECT_TRUE(again.IsSucceeded());
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_LT(Music().Position(), 0.1f);
    EXPECT_EQ(Music().Volume(), 1);
}

TEST_F(AudioManagerTest, OfTwoTunesInOneFrameOnlyTheSecondPlays) {
    Await(Audio().SetBackgroundMusic(Tune("first")));
    const Task<> replaced = Audio().SetBackgroundMusic(Tune("second"));
    const Task<> kept = Audio().SetBackgroundMusic(Tune("third"));
    Advance(0.6);
    // The overtaken request ends as cancelled, so its caller is not left waiting for a tune that
    // will not play.
    EXPECT_TRUE(replaced.IsCancelled());
    EXPECT_TRUE(kept.IsSucceeded());
    EXPECT_EQ(Music().Clip().Name(), "third");
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, PausingAndResumingDuringAChangeStillPlaysTheNewTune) {
    Await(Audio().SetBackgroundMusic(Tune("menu")));
    const Task<> change = Audio().SetBackgroundMusic(Tune("game"));
    // Lands inside the fade, while the new tune is still pending; the pause and resume must not
    // lose it.
    Advance(0.1);
    Audio().PauseBackgroundMusic();
    Audio().ResumeBackgroundMusic();
    Advance(0.6);
    EXPECT_TRUE(change.IsSucceeded());
    EXPECT_EQ(Music().Clip().Name(), "game");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 1);

    // Paused during a change, the new tune waits for the resume.
    Audio().SetBackgroundMusic(Tune("retry"));
    Advance(0.1);
    Audio().PauseBackgroundMusic();
    Advance(1);
    // The clip is exchanged even while paused; only its start is held back.
    EXPECT_EQ(Music().Clip().Name(), "retry");
    EXPECT_FALSE(Music().IsPlaying());
    Audio().ResumeBackgroundMusic();
    Step();
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 1);
}

TEST_F(AudioManagerTest, AResumeCancelsThePauseFadeAndContinuesWhereItStopped) {
    Await(Audio().SetBackgroundMusic(Tune("tune")));
    Advance(1);
    Audio().PauseBackgroundMusic();
    // The pause is still fading when the resume comes. The half second that follows would let that
    // fade finish, so a fade left running would show as silence or a pause.
    Advance(0.1);
    Audio().ResumeBackgroundMusic();
    Advance(0.5);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 1);

    Audio().PauseBackgroundMusic();
    // This time the fade runs to its end, and only then is the source paused and its position
    // fixed.
    Advance(0.5);
    EXPECT_TRUE(Music().IsPaused());
    const float position = Music().Position();
    Audio().ResumeBackgroundMusic();
    Step();
    EXPECT_NEAR(Music().Position(), position, 0.05f);
}

TEST_F(AudioManagerTest, WithoutAUserTheSwitchesReadOnAndIgnoreWrites) {
    // With nobody signed in there is no record to write to: the calls change nothing and log no
    // event.
    Audio().SetBackgroundMusicEnabled(false);
    Audio().SetSoundEffectsEnabled(false);
    EXPECT_TRUE(Audio().BackgroundMusicEnabled());
    EXPECT_TRUE(Audio().SoundEffectsEnabled());
    EXPECT_TRUE(Logged("settings_music_changed").empty());
}

TEST_F(AudioManagerTest, TheSwitchesAreSavedToTheUserAndComeBackOnTheNextStart) {
    SignInAnonymously();
    Await(Audio().SetBackgroundMusic(Tune("tune")));
    Audio().SetBackgroundMusicEnabled(false);
    // Repeating the same value must not log a second event; the check below accepts exactly one.
    Audio().SetBackgroundMusicEnabled(false);
    Audio().SetSoundEffectsEnabled(false);
    EXPECT_THAT(Logged("settings_music_changed"), ElementsAre(LoggedEvent{15, {{"new_state", "off"}}}));
    EXPECT_THAT(Logged("settings_sound_changed"), ElementsAre(LoggedEvent{15, {{"new_state", "off"}}}));
    // The group is muted at once, before any time passes, while the source stops only after its
    // fade.
    EXPECT_TRUE(IsMusicMuted());
    Advance(0.6);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FALSE(StoredSwitch("BackgroundMusicEnabled"));
    EXPECT_FALSE(StoredSwitch("SoundEffectsEnabled"));

    // Switching on takes effect within the call, at full volume and without a fade.
    Audio().SetBackgroundMusicEnabled(true);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 1);
    // The restart has to find the switch off, because on is also what the manager reports without
    // a user and would prove nothing.
    Audio().SetBackgroundMusicEnabled(false);
    Step(3);

    StartApp();
    Step(5);
    EXPECT_FALSE(IsMusicMuted()) << "Nobody is loaded yet";
    LoadUser();
    Step(2);
    EXPECT_TRUE(IsMusicMuted());
    EXPECT_FALSE(Audio().BackgroundMusicEnabled());
    EXPECT_FALSE(Audio().SoundEffectsEnabled());
}

TEST_F(AudioManagerTest, TheNextUserHearsByTheirOwnSwitches) {
    SignInAnonymously();
    Audio().SetBackgroundMusicEnabled(false);
    Step(3);
    const std::string firstUser = Auth().CurrentUser()->UserId;
    Auth().SignOut();
    Step(3);

    SignInAnonymously();
    // If the same account came back, the checks below would read the first user's switches.
    ASSERT_NE(Auth().CurrentUser()->UserId, firstUser);
    Step(2);
    EXPECT_FALSE(IsMusicMuted());
    EXPECT_TRUE(Audio().BackgroundMusicEnabled());
    // The first user's choice must not be written into the new user's document either.
    EXPECT_TRUE(StoredSwitch("BackgroundMusicEnabled"));
}

} // namespace
} // namespace Brindle::Hub
