/*
 * Checks cutscenes at three levels: the static naming helpers, the loading of a bundle with its
 * description, and the playing of a show. The naming tests need no app, while the others run on
 * the launch fixture with its services, view and player. There a test saves the avatar's gender
 * first, loads the description through a command, hands the data to the player and then moves the
 * clock to see which frame, event or state results. Timings rest on a frame being held for 3
 * seconds with a fade of 0.1 seconds between two frames.
 */
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiInspection.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/Cutscenes/CutsceneLoadCommands.h"
#include "Hub/Cutscenes/CutscenePlayCommand.h"
#include "Hub/Cutscenes/CutscenePlayerScript.h"
#include "Hub/Launch/MiniGameLoadController.h"
#include "LaunchTest.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Only the part before the first dash counts, so "maze-winter-2" becomes "maze" and shares its
// bundle with the plain game. Capitals are lowered as well, which takes "Intro" to
// "intro_cutscene".
TEST(CutsceneNamingTest, ABundleIsNamedByTheIdInLowerCaseUpToItsFirstDash) {
    for (const auto& [id, bundle] : {std::pair{"maze", "maze_cutscene"},
                                     {"maze-winter-2", "maze_cutscene"},
                                     {"Intro", "intro_cutscene"},
                                     {"arphoto", "arphoto_cutscene"}}) {
        EXPECT_EQ(CutscenesDataProvider::GetCutsceneBundleName(id), bundle) << id;
    }
}

TEST(CutsceneNamingTest, TheChildsVersionIsChosenInEitherOrder) {
    using enum CharacterTypes;
    // The list mixes descriptions with other assets on purpose. "maze_1_female" also ends in the
    // gender, so a choice made by the ending alone could pick a frame instead of a description.
    const std::vector<std::string> girlFirst{"track", "so_maze_female.json", "maze_1_female", "so_maze_male.json"};
    const std::vector<std::string> boyFirst{"so_maze_male.json", "so_maze_female.json"};
    struct Case {
        const std::vector<std::string>& Names;
        CharacterTypes Gender;
        const char* Chosen;
    };
    // Female and Male must give the same answer whatever the order of the names. With Both there
    // is no match to prefer, and the expected name is the last description of the list: the male
    // one for girlFirst, the female one for boyFirst.
    for (const Case& each : {Case{girlFirst, Female, "so_maze_female.json"},
                             {girlFirst, Male, "so_maze_male.json"},
                             {boyFirst, Female, "so_maze_female.json"},
                             {boyFirst, Male, "so_maze_male.json"},
                             {girlFirst, Both, "so_maze_male.json"},
                             {boyFirst, Both, "so_maze_female.json"}}) {
        EXPECT_EQ(CutscenesDataProvider::ChooseDescription(each.Names, each.Gender), each.Chosen)
            << each.Names.front() << " " << static_cast<int>(each.Gender);
    }
    // A lone description is taken even when it was made for the other gender, so a cutscene with
    // one version still plays.
    EXPECT_EQ(CutscenesDataProvider::ChooseDescription({"so_intro_female.json"}, Male), "so_intro_female.json");
    EXPECT_EQ(CutscenesDataProvider::ChooseDescription({"track", "frame"}, Male), "");
}

class CutsceneTest : public LaunchTest {
protected:
    CutscenePlayerScript& Player() { return Get<CutscenePlayerScript>(); }
    /// The signed-in user's avatar, which the cloud keeps.
    void SetGender(CharacterTypes gender) {
        // Waits until the change is pushed, so that whatever the test does next already works with
        // the new gender.
        auto& shared = Get<ISharedUserAppDataService>();
        shared.SetGender(gender);
        Await(shared.PushChanges());
    }
    CutsceneControllerScript& View() { return Get<CutsceneControllerScript>(); }

    std::shared_ptr<CutsceneLoadCommand> Load(const std::string& id, CharacterTypes gender) {
        // The command receives just the id and the provider, so the gender has to reach it through
        // the user's data and must be set before the load begins.
        SetGender(gender);
        auto load = std::make_shared<CutsceneLoadCommand>(id, Get<CutscenesDataProvider>());
        Await(load->AsTask());
        return load;
    }
};

TEST_F(CutsceneTest, EveryCutSceneHasAVersionForEachAvatarWithItsFramesAndTrack) {
    for (const auto& [id, frames] :
         {std::pair{"Intro", 4}, {"maze", 3}, {"runner", 3}, {"cooking", 3}, {"arphoto", 3}}) {
        for (const auto& [gender, suffix] :
             {std::pair{CharacterTypes::Female, "_female"}, {CharacterTypes::Male, "_male"}}) {
            SCOPED_TRACE(std::string(id) + suffix);
            const auto load = Load(id, gender);
            ASSERT_TRUE(load->IsBundleAvailable());
            // These checks stop the test instead of merely noting a failure, because the next line
            // dereferences the data.
            ASSERT_TRUE(load->CutsceneData());
            const CutsceneScriptableObject& data = *load->CutsceneData();
            ASSERT_EQ(data.CutsceneSpriteRefs.size(), static_cast<size_t>(frames));
            const std::string bundle = CutscenesDataProvider::GetCutsceneBundleName(id);
            for (const std::string& frame : data.CutsceneSpriteRefs) {
                // Each frame must carry the ending of the chosen avatar and also exist in the
                // bundle. A name that is right but has no sprite behind it would pass the first
                // check and fail the second.
                EXPECT_TRUE(frame.ends_with(suffix)) << frame;
                EXPECT_TRUE(Await(AssetBundlesManager::LoadAsset<Sprite>(bundle, frame))) << frame;
            }
            const auto track = Await(AssetBundlesManager::LoadAsset<AudioClip>(bundle, data.CutsceneAudioClipRef));
            ASSERT_TRUE(track);
            // The music lasts as long as a first show, fades included, and then rings out.
            const double show = frames * 3.0 + (frames - 1) * 0.1;
            // Four frames make a show of 4 * 3.0 + 3 * 0.1 = 12.3 seconds, so the track may last
            // from 12.0 to 13.8 seconds. Three frames make 9.2 seconds, which allows 8.9 to 10.7.
            EXPECT_GE(track->Length(), show - 0.3);
            EXPECT_LE(track->Length(), show + 1.5);
        }
    }
}

TEST_F(CutsceneTest, AGameWithoutACutSceneLoadsNone) {
    const auto load = Load("dressup", CharacterTypes::Female);
    // Being complete says only that the command has ended, not that it found something. Callers
    // have to look at the bundle flag or the data to tell the two apart.
    EXPECT_TRUE(load->IsComplete());
    EXPECT_FALSE(load->IsBundleAvailable());
    EXPECT_FALSE(load->CutsceneData());
}

TEST_F(CutsceneTest, TheIntroHoldsEachFrameInFullAndAsksForTheHubAtItsEnd) {
    SetGender(CharacterTypes::Male);
    const auto intro =
        std::make_shared<CutsceneLoadAndPlayCommand>("Intro", Get<CutscenesDataProvider>(), Player(), Get<Analytics>());
    intro->Start();
    Step(2);
    EXPECT_TRUE(View().IsShown());
    EXPECT_TRUE(FindTappable("Skip"));
    EXPECT_EQ(View().CutSceneImage().GetSprite().Name(), "cutscenes/intro/intro_1_male");
    // A frame and its fade take 3.1 seconds, so the third frame is on screen from about 6.2 to 9.2
    // seconds. This lands at its very end, which shows that it is held in full.
    Advance(9.2);
    EXPECT_EQ(View().CutSceneImage().GetSprite().Name(), "cutscenes/intro/intro_3_male");
    EXPECT_FALSE(intro->IsComplete());
    // The fourth frame should end at about 12.3 seconds, some 3.1 seconds from here, so a limit of
    // 3.5 leaves little room for a show that runs too long.
    ASSERT_TRUE(AdvanceUntil([&] { return intro->IsComplete(); }, 3.5));
    EXPECT_THAT(BusEvents, Contains(WrapperAnalyticsEvents::OnWrapperSceneRequested));
    using namespace WrapperAnalyticsEvents;
    const auto finished = Logged({OnWrapperCutsceneFinished});
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].Mask, static_cast<int>(AnalyticsType::Tarvex));
    EXPECT_EQ(finished[0].Parameters, (EventParameters{{GameNameParam, "Intro"}, {IsCutsceneSkippedParam, false}}));
    // The view stays until the first run hides it.
    EXPECT_TRUE(View().IsShown());
    // Hiding takes time, so the view is looked at again only after 1.1 seconds.
    View().HideCutScenesWrapper();
    Advance(1.1);
    EXPECT_FALSE(View().IsShown());
}

// No bundle exists for this id, yet the command must complete and still ask for the hub's scene.
// Otherwise a missing intro would leave the child stuck at the start.
TEST_F(CutsceneTest, AnIntroWithNothingToPlayStillEnds) {
    const auto intro = std::make_shared<CutsceneLoadAndPlayCommand>("nothing", Get<CutscenesDataProvider>(), Player(),
                                                                    Get<Analytics>());
    intro->Start();
    Step();
    EXPECT_TRUE(intro->IsComplete());
    EXPECT_FALSE(View().IsShown());
    EXPECT_THAT(BusEvents, Contains(WrapperAnalyticsEvents::OnWrapperSceneRequested));
}

TEST_F(CutsceneTest, FastForwardWhileFramesAreStillLoadingLetsTheLoadStartAndCompletes) {
    const auto data = Load("Intro", CharacterTypes::Female)->CutsceneData();
    const auto play = Player().PlayCutscene(*data, "Intro");
    int loaded = 0;
    bool completed = false;
    play->CutsceneLoaded.Add(this, [&] { ++loaded; });
    play->OnComplete.Add(this, [&] { completed = true; });
    play->Start();
    // No step is made between the start and the skip, so the frames are still being loaded. Both
    // events must have been raised by the time this call returns.
    Player().FastForward();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(play->IsSkipped());
    // Gives the pending loads time to finish. Their late arrival must not raise the loaded event a
    // second time or bring the picture back.
    Advance(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(View().CutSceneImage().IsEnabled());
    EXPECT_EQ(Audio.Music.back(), "");
    // A skip with nothing playing only reports itself.
    Tap("Skip");
    Player().FastForward();
}

TEST_F(CutsceneTest, ACancelledShowRunsNoCompletionAndANewOneReplacesTheOld) {
    const auto data = Load("maze", CharacterTypes::Female)->CutsceneData();
    const auto first = Player().PlayCutscene(*data, "maze");
    bool completed = false;
    first->OnComplete.Add(this, [&] { completed = true; });
    first->Start();
    Advance(1);
    // Making the second show is enough to cancel the first, before anything is started. A
    // cancelled show counts as skipped too, but its completion listeners stay silent.
    const auto second = Player().PlayCutscene(*data, "maze");
    EXPECT_TRUE(first->IsCancelled());
    EXPECT_TRUE(first->IsSkipped());
    // Longer than the whole 9.2 seconds of this cutscene, so a first show that had survived would
    // have completed by now.
    Advance(12);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(second->IsRunning());
}

TEST_F(CutsceneTest, ALoneFrameIsHeldWithoutAFadeToBlackAfterIt) {
    // Takes a copy of the data, so cutting it down to one frame leaves the loaded description as
    // it was.
    auto data = *Load("runner", CharacterTypes::Female)->CutsceneData();
    data.CutsceneSpriteRefs.resize(1);
    const auto play = Player().PlayCutscene(data, "runner");
    play->Start();
    // Just short of the 3 seconds of one frame. The show must then end within another 0.1 seconds,
    // by 3.05, which leaves no room for a closing fade that would take it to 3.1.
    Advance(2.95);
    EXPECT_TRUE(play->IsRunning());
    ASSERT_TRUE(AdvanceUntil([&] { return play->IsComplete(); }, 0.1));
    EXPECT_FALSE(play->IsSkipped());
    EXPECT_EQ(Get<MiniGameLoadController>().CutsceneFrameNumber, 1);
}

} // namespace
} // namespace Brindle::Hub
