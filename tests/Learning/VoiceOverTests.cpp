/*
 * Tests how sentences are spoken from recorded clips. The first tests check the index that covers
 * a row of tokens with recorded runs, and how it reads damaged bytes. The rest install the
 * voice-over system in a scene with the built content, start commands for words or phrases and
 * advance time until they complete, are cancelled or lose their scene. The results are judged by
 * the recorded mix, the bus events, the log and the analytics reports that the fixture collects.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/BundleIndex.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Text.h"
#include "Learning/LearningTest.h"
#include "Learning/VoiceOvers/VoiceOverAnalyticsEvents.h"
#include "Learning/VoiceOvers/VoiceOverNames.h"
#include "Learning/VoiceOvers/VoiceOverSystemScript.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Headless/MixRecorder.h"

namespace Brindle {
namespace {

using namespace testing;
using namespace std::string_literals;

Words Cover(const VoiceOverIndex& index, const Words& tokens) {
    Words clips;
    for (const VoiceOverIndex::Match& match : index.Cover(tokens)) {
        clips.push_back(match.ClipNames ? match.ClipNames->front() : "no " + tokens[match.FirstToken]);
    }
    return clips;
}

TEST(VoiceOverIndexes, CoverTokensWithTheLongestRunsFromTheLeft) {
    VoiceOverIndex written;
    const std::string longName(200, 'x');
    written.Add("A", {"a"});
    written.Add("B_C", {longName, "second take"});
    written.Add("C", {"c"});
    written.Add("C_D", {"cd"});
    written.Add("A_B", {});
    VoiceOverIndex index;
    index.Read(written.Write());
    // At A the run A_B has no clips, so A alone is used. B_C then takes two tokens, which leaves D
    // without the C that C_D would need, and the last C stands alone.
    EXPECT_THAT(Cover(index, {"A", "B", "C", "D", "C"}), ElementsAre("a", longName, "no D", "c"));
    // An empty token at the front adds nothing, but one between two others keeps its place, hence
    // two separators in a row.
    EXPECT_EQ(VoiceOverFullId({"", "7-120", "", "7-121"}), "7-120____7-121");
}

TEST(VoiceOverIndexes, KeepOnlyTheWholeEntriesBeforeDamage) {
    // The s suffix keeps the zero bytes; a plain literal would end at its first one when made into
    // a string.
    const std::string first = "\2\0\0\0\1A\1\0\0\0\1a"s;
    const std::string second = "\1B\2\0\0\0\1b\1c"s;
    Words endings{"\1A\0\0\0\0"s, "\1B\xff\xff\xff\xff", "\1B\xff\xff\xff\x7f\1b", "\xff\xff\xff\xff\x7f",
                  "\x80\x80\x80\x80\x80\0"s};
    // Adds the second entry cut at each possible point, from nothing at all to one byte short of
    // whole.
    for (std::size_t length = 0; length < second.size(); ++length) {
        endings.push_back(second.substr(0, length));
    }
    for (const std::string& ending : endings) {
        VoiceOverIndex index;
        EXPECT_THROW(index.Read(first + ending), std::runtime_error);
        // Read throws, yet the entry it finished before the damage stays usable.
        EXPECT_THAT(Cover(index, {"A", "B"}), ElementsAre("a", "no B"));
    }
    VoiceOverIndex index;
    index.Read(first + second);
    EXPECT_THAT(Cover(index, {"A", "B"}), ElementsAre("a", "b"));
}

/// Speaks the maze's prompts from the built content.
class VoiceOvers : public LearningTest {
protected:
    VoiceOvers() {
        Data.LoadContent();
        const auto provider = Script().CreateMiniGameLearningAdaptivityProviderByMiniGameIdentifier("maze");
        Input = Await(provider->Provide())->InputLearningInfo;
        LoadScene([&](Scene& scene) { System = &InstallVoiceOverSystem(scene); });
        EventBus::Listen("app_voice_over_played", this, [this](const BusMessage& message) {
            Reports.push_back(*message.Get<VoiceOverAnalyticsEvents::Data>());
        });
    }

    LanguageNodeReplete Word(const std::string& word) {
        return {Data.Nodes.at(word), Input->GetLearningDataGroupByIdentifier("SignObjects")};
    }

    // Takes the first template of the group; the blanks are the words that fill it, in order.
    LanguageNodeReplete Phrase(const std::string& groupIdentifier, RepleteList blanks = {}) {
        const InputGroupPtr group = Input->GetLearningDataGroupByIdentifier(groupIdentifier);
        return {group->LearningDataItems.at(0).LanguageNode, group, std::move(blanks)};
    }

    // A sentence with three blanks. It is spoken as three clips, one for each word, which the
    // tests below count on.
    LanguageNodeReplete Junction() { return Phrase("InitialPrompts", {Word("cat"), Word("apple"), Word("dog")}); }

    // Four steps have to be enough for the lookup and the start of the first clip, so callers get
    // a command that is still being heard.
    CommandPtr StartHeard(CommandPtr command) {
        command->Start();
        Step(4);
        EXPECT_TRUE(System->IsAnyVoiceOverPlaying());
        return command;
    }

    bool Completes(const CommandPtr& command) {
        command->Start();
        return AdvanceUntil([&] { return command->IsComplete(); });
    }

    AudioSource& Source() { return *System->Object().GetComponent<AudioSource>(); }

    std::shared_ptr<MiniGameInputLearningInfo> Input;
    VoiceOverSystemScript* System = nullptr;
    std::vector<VoiceOverAnalyticsEvents::Data> Reports;
};

// Sum of squares per second of sound, so that a clip and its mix compare whatever their rates and
// channels. A mono clip at 22050 in a stereo mix at 44100 has four times the samples, and the
// divisor grows fourfold too, from 22050 to 88200.
double Energy(std::span<const float> samples, int perSecond) {
    double sum = 0;
    for (const float sample : samples) {
        sum += sample * sample;
    }
    return sum / perSecond;
}

TEST_F(VoiceOvers, ASentenceIsHeardWholeAndInOrderWithQuietJoins) {
    const MixRecorder recorder;
    const Pcm& sound = recorder.Sound();
    Words started;
    std::vector<std::size_t> starts;
    std::vector<std::size_t> ends;
    std::vector<std::size_t> reportedBefore;
    // The length of the mix so far marks the moment, so starts and ends cut the recording into one
    // span per clip.
    const auto onStart = [&](const std::string& clip) {
        started.push_back(clip);
        reportedBefore.push_back(Reports.size());
        starts.push_back(sound.Samples.size());
    };
    const auto onFinish = [&](const std::string&) { ends.push_back(sound.Samples.size()); };
    ASSERT_TRUE(Completes(System->CreateVoiceOver(
        {Junction()}, {.OnAudioClipPartPlayStart = {this, onStart}, .OnAudioClipPartPlayFinish = {this, onFinish}})));
    Advance(0.1);

    ASSERT_THAT(started, ElementsAre(HasSubstr("^cat^"), HasSubstr("^apple^"), HasSubstr("^dog^")));
    for (std::size_t index = 0; index < started.size(); ++index) {
        const AudioClip clip = Await(System->Database().Get(started[index]));
        const auto heard = std::span(sound.Samples).subspan(starts[index], ends[index] - starts[index]);
        // A clip cut short, or sounding together with its neighbour, would move this ratio away
        // from 1.
        EXPECT_NEAR(Energy(heard, sound.Frequency * sound.Channels) / Energy(clip.Samples(), clip.Frequency()), 1, 0.1);
        // A clip that began or ended far from zero would click where two are joined.
        EXPECT_THAT((std::array{clip.Samples().front(), clip.Samples().back()}), Each(FloatNear(0, 0.01f)));
    }
    EXPECT_FALSE(Source().Clip());

    // Each part is reported when it is looked up and again as it starts playing.
    EXPECT_THAT(reportedBefore, ElementsAre(3u, 4u, 5u));
    ASSERT_EQ(Reports.size(), 6u);
    EXPECT_THAT((std::vector(Reports.begin(), Reports.begin() + 3)),
                ElementsAreArray(Reports.begin() + 3, Reports.end()));
    EXPECT_EQ(Reports[0]["file_part_id"], ReplaceAll(started[0], "^", "--"));
    EXPECT_EQ(Reports[2]["file_part_id"], ReplaceAll(started[2], "^", "--"));
    EXPECT_EQ(Reports[0]["full_file_id"], Join(VoiceOverTokens({Junction()}), "__"));
}

TEST_F(VoiceOvers, WaitWhilePaused) {
    const CommandPtr command = StartHeard(System->CreateVoiceOver({Word("cat")}));
    System->Pause();
    Advance(5);
    EXPECT_TRUE(command->IsRunning());
    System->Resume();
    EXPECT_TRUE(System->IsAnyVoiceOverPlaying());
    EXPECT_TRUE(Completes(command));
}

TEST_F(VoiceOvers, ANewOneAnnouncesTheOldButOnlyAnInterruptionCutsItOff) {
    const VoiceOverInterruption interruption{"cut_in", "prompt"s};
    System->InterruptLastGroup(interruption);
    const CommandPtr first = StartHeard(System->CreateVoiceOver({Word("cat")}, {.Interruption = interruption}));
    EXPECT_THAT(BusEvents, Not(testing::Contains("cut_in")));

    const CommandPtr second = StartHeard(System->CreateVoiceOver({Junction()}, {.Interruption = interruption}));
    // The second voice-over announces the event once while the first plays on. The explicit
    // interruption below cancels the second and brings the count to two.
    EXPECT_THAT(BusEvents, testing::Contains("cut_in").Times(1));
    EXPECT_TRUE(first->IsRunning());

    System->InterruptLastGroup(interruption);
    EXPECT_TRUE(second->IsCancelled());
    EXPECT_FALSE(System->IsAnyVoiceOverPlaying());
    EXPECT_THAT(BusEvents, testing::Contains("cut_in").Times(2));
}

TEST_F(VoiceOvers, OneThatEndsLeavesTheClipOfANewerOnePlaying) {
    const AudioClip newer = Await(System->Database().Get(RepleteList{Word("dog")})).at(0);
    // Runs as the cat clip finishes and gives the source to another clip. The ending command must
    // then leave the source alone, though it clears it when the clip is still its own.
    const auto takeOver = [&](const std::string&) {
        Source().SetClip(newer);
        Source().Play();
    };
    EXPECT_TRUE(Completes(System->CreateVoiceOver({Word("cat")}, {.OnAudioClipPartPlayFinish = {this, takeOver}})));
    EXPECT_TRUE(System->IsAnyVoiceOverPlaying());
}

TEST_F(VoiceOvers, ReusableOnesAreLookedUpOnceAndCutTheLastOneOff) {
    EXPECT_TRUE(Completes(System->CacheReusableVoiceOver("", {Word("cat"), Word("dog")})));
    const CommandPtr earlier = StartHeard(System->CreateVoiceOver({Junction()}));
    Reports.clear();
    // The words come in another order than they were cached in, yet the same voice-over is found:
    // no new lookup is reported, and cat is still heard first.
    const CommandPtr reused = System->GetOrCreateReusableVoiceOver({Word("dog"), Word("cat")});
    EXPECT_THAT(Reports, IsEmpty());
    EXPECT_TRUE(Completes(reused));
    EXPECT_TRUE(earlier->IsCancelled());
    EXPECT_THAT(Reports.at(0)["file_part_id"], HasSubstr("cat"));

    System->ReleaseReusableVoiceOver("", {Word("cat"), Word("dog")})->Start();
    Reports.clear();
    // Looked up again after the release: each part is reported at the lookup and when heard.
    EXPECT_TRUE(Completes(System->GetOrCreateReusableVoiceOver({Word("dog"), Word("cat")})));
    EXPECT_THAT(Reports, SizeIs(4));
}

TEST_F(VoiceOvers, TheMostOrganicAreThoseOfTheFewestClips) {
    // The sentence costs three clips and each word one, so the sentence drops out and the two
    // words tie.
    const RepleteList best = Await(System->GetMostOrganicVORepletes({Junction(), Word("cat"), Word("dog")}, ""));
    EXPECT_THAT(best, ElementsAre(FieldsAre(Data.Nodes["cat"], _, _), FieldsAre(Data.Nodes["dog"], _, _)));
    EXPECT_ANY_THROW(Await(System->GetMostOrganicVORepletes({Word("cat")}, "Nobody")));

    // Every template of a group must cost the same, or some are never heard.
    const InputGroupPtr group = Junction().Group;
    // Draws are random, so the loop is long enough to make a miss unlikely: with two templates,
    // twenty even draws would miss one about once in 524288 runs.
    std::set<LanguageNodePtr> chosen;
    for (int draw = 0; draw < 20; ++draw) {
        chosen.insert(
            Await(System->GetOrganicOrRandomLanguageNodeRepleteFromGroup("", group, Junction().Blanks)).Source);
    }
    EXPECT_EQ(chosen.size(), group->LearningDataItems.size());
}

TEST_F(VoiceOvers, AWordWithoutARecordingIsSkipped) {
    EXPECT_TRUE(Completes(System->CreateVoiceOver({Word("eggplant"), Word("cat")})));
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "Single voiceover file " + VoiceOverNodeToken(Word("eggplant"))));
    EXPECT_THAT(Reports, SizeIs(2));
}

TEST_F(VoiceOvers, CompleteInSilenceWhenTheirClipsCannotBeLoaded) {
    const TemporaryFolder withoutClips;
    // The folder gets these two files and no clips, so a voice-over can be looked up but not
    // loaded. It is swapped in after the fixture has loaded its content.
    for (const std::string_view file : {BundleIndex::FileName, std::string_view("voiceoverscache.zip")}) {
        std::filesystem::copy(Assets::Folder() / file, withoutClips.Path());
    }
    Assets::SetFolder(withoutClips.Path());

    EXPECT_TRUE(Completes(System->CreateVoiceOver({Word("cat")})));
    EXPECT_TRUE(Completes(System->GetOrCreateReusableVoiceOver({Word("cat")})));
    EXPECT_THAT(Await(System->GetMostOrganicVORepletes({Junction(), Word("cat")}, "")), SizeIs(2));
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Could not load a voice-over"));
}

TEST_F(VoiceOvers, EndWithTheirSceneAtAnyMoment) {
    const CommandPtr playing = StartHeard(System->CreateVoiceOver({Junction()}));
    // One command is in the middle of its sentence and the other was never started when the scene
    // goes. Both are held past that moment and may report nothing more.
    const CommandPtr unstarted = System->CreateVoiceOver({Word("cat")});
    Reports.clear();
    LoadScene();
    Advance(5);
    EXPECT_THAT(Reports, IsEmpty());
}

} // namespace
} // namespace Brindle
