/*
 * Tests the curriculum at two levels. The first works in memory: it fills a `Curriculum` from
 * JSON, lets `RecordingScript` list the clips and compares their keys and spoken text. The second
 * writes the learning files to a content folder and runs whole builds with `AddLearning`, checking
 * the derived bundles or the file and reason that an exception names.
 */
#include "ContentBuilder/ContentFixture.h"
#include "Curriculum/LearningStep.h"
#include "Curriculum/RecordingScript.h"

namespace Brindle {
namespace {

using namespace testing;

// One word starts with a vowel and one with a consonant, which decides between "an" and "a". The
// Ids come back in clip keys, as `9-44` for apple in the group with ExternalId 9. Some mistakes
// below rely on 44 being taken and on "mango" containing "man".
constexpr char TwoWords[] = R"({"apple": {"Picture": "emoji:red-apple", "Tags": ["fruit"], "Id": 44},
                                "mango": {"Picture": "emoji:mango", "Tags": ["fruit"], "Id": 45}})";

/// What is said in each clip of more than one token, for a sentence about the two words.
std::map<std::string, std::string> LongClips(std::string_view sentence, std::string_view settings) {
    Curriculum curriculum;
    curriculum.AddWords(ParseJson(TwoWords));
    // `sentence` goes into the phrase beside its Id, and `settings` into the group `Says` beside
    // its phrases.
    const CurriculumGame& game = curriculum.AddGame("game", ParseJson(fmt::format(R"({{"Groups": {{
        "Fruit": {{"Tag": "fruit", "ExternalId": 9}},
        "Says": {{"ExternalId": 7, "Phrases": {{"says": {{{}, "Id": 300}}}}, {}}}}}}})",
                                                                                  sentence, settings)));
    RecordingScript script(curriculum);
    script.AddGroup(game, game.Group("Says"));
    std::map<std::string, std::string> clips = script.Clips();
    // Tokens are joined by `_` in a key, so a key without one is a clip of a single token.
    std::erase_if(clips, [](const auto& clip) { return clip.first.find('_') == std::string::npos; });
    return clips;
}

TEST(RecordingScripts, RecordSentencesWholeOrWordByWord) {
    EXPECT_THAT(
        LongClips(R"("Template": "Make {a} {word} {word}!")", R"("Blanks": ["Fruit"], "Record": "Whole")"),
        AllOf(SizeIs(4), Contains(Pair("7-300-1_7-300-2-v_9-44_9-45_7-300-6^apple+mango^1", "Make an apple mango!"))));
    // Each word of the following group gives one clip: `7-300` is the phrase, `9-44` or `9-45` the
    // word. The map sorts by key, which fixes the order for ElementsAre.
    EXPECT_THAT(
        LongClips(R"("Text": "Find the")", R"("FollowedBy": "Fruit", "Record": "Whole")"),
        ElementsAre(Pair("7-300_9-44^apple^1", "Find the apple"), Pair("7-300_9-45^mango^1", "Find the mango")));
    // Only the bracketed part holds a word, so "Again." and "Which?" are not among the long clips.
    EXPECT_THAT(
        LongClips(R"("Template": "Again. [The {word}? ]Which?")", R"("Blanks": ["Fruit"], "Record": "WordByWord")"),
        ElementsAre(Pair("7-300-2_9-44_7-300-4^apple^1", "The apple?"), Pair(_, "The mango?")));
    // `-c` goes with "a" and `-v` with "an". Even word by word, the article shares a clip with its
    // word, which decides its form.
    EXPECT_THAT(LongClips(R"("Template": "See [{a} {word}, and ]{a} {word}")",
                          R"("Blanks": ["Fruit"], "Record": "WordByWord")"),
                AllOf(SizeIs(8), Contains(Pair("7-300-1_7-300-2-c_9-45^mango^1", "See a mango")),
                      Contains(Pair("7-300-4_7-300-3-v_9-44^apple^1", "and an apple"))));
}

class LearningStep : public ContentFixture {
protected:
    LearningStep() {
        Write("learning/words.json", TwoWords);
        Write("learning/phrases.json", "{}");
        Write("learning/voices.json", R"({"": "narrator"})");
        Write("learning/connections.json", "[]");
    }

    void WriteGroups(std::string_view groups) {
        Write("learning/games/maze.json", fmt::format(R"({{"Groups": {{{}}}}})", groups));
    }

    void ExpectMistake(std::string_view file, std::string_view reason) {
        EXPECT_THAT([&] { Build(AddLearning); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(std::string(file)), HasSubstr(std::string(reason)))));
    }
};

TEST_F(LearningStep, DerivesEverythingFromAWordAndThenHasNothingToDo) {
    // The sprite, the clip and the document entry of the word all derive from words.json and this
    // group: the test writes no SVG and no sound.
    WriteGroups(R"("Fruit": {"Words": ["apple"], "ExternalId": 9})");
    EXPECT_THAT(Build(AddLearning),
                UnorderedElementsAre("learning", "words", "offlinecache", "voiceoverscache", "voiceovers_default"));
    EXPECT_TRUE(Assets::HasSprite("words/apple"));
    EXPECT_TRUE(Assets::HasFile("voiceovers_default/9-44^apple^1.ogg"));
    EXPECT_TRUE(Assets::HasFile("OfflineCache/LanguageNodesCacheKey"));
    EXPECT_EQ(Assets::GetJson("learning/documents.json")["LanguageNodes"]["44"]["ContentIdentifier"], "apple");
    EXPECT_THAT(Build(AddLearning), IsEmpty());
}

TEST_F(LearningStep, NamesTheFileAndReasonOfAMistakeInAGame) {
    // The game is blamed even where it clashes with words.json, as with Id 44 or the phrase
    // `apple`. Each row overwrites the same file, so no mistake outlives its row.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"("A": {"Words": ["pear"]})", "A: there is no word pear"},
        {R"("A": {"Tag": "toy"})", "no words or phrases"},
        {R"("A": {"Tag": "fruit", "Voice": ""})", "unknown key \"Voice\""},
        {R"("A": {"Tag": "fruit", "Voices": ["Giant"]})", "no voice \"Giant\""},
        {R"("A": {"Phrases": {"hello": " "}})", "hello: it has no text"},
        {R"("A": {"Phrases": {"apple": "Apple!"}})", "already stands for something else"},
        {R"("A": {"Phrases": {"hi": {"Text": "Hi", "Id": 44}}})", "44 is not free"},
        {R"("A": {"Phrases": {"see": "I see {word}"}})", "see: the group must name in \"Blanks\""},
        {R"("A": {"Phrases": {"see": "I see {a} cat"}})", "knows only"},
        {R"("A": {"Phrases": {"see": "I see [{word}, ]"}})", "must not end with a repetition"},
        {R"("A": {"Tag": "fruit"}, "B": {"Blanks": ["A"], "Phrases": {"see": "See [{word}, ]Which?"}})",
         "share the clip"},
        {R"("A": {"Tag": "fruit", "SaidByChild": true},
            "B": {"Blanks": ["A"], "Record": "Whole", "Phrases": {"see": "{word} or {word}"}})",
         "only one word"},
        {R"("A": {"SaidByChild": true, "Phrases": {"zzyx": "zzyx"}})", "dictionary lacks zzyx"},
        {R"("A": {"SaidByChild": true, "Tag": "fruit", "Phrases": {"man": "man"}})", "man occurs inside mango"},
        {R"("A": {"Tag": "fruit", "First": ["apple"], "Adaptive": {"Skills": ["Speaking"], "Acquisition": 1, "Retention": 1}})",
         "\"First\" needs 2 words"}};
    for (const auto& [groups, reason] : mistakes) {
        WriteGroups(groups);
        ExpectMistake("learning/games/maze.json", reason);
    }
}

// No game is written here, so the fault can only lie in the words. In the second row apple has no
// `Picture`, and no source provides the sprite words/apple either. The last row has to be caught
// while the text is read, as a map by name would keep just one `apple`.
TEST_F(LearningStep, NamesTheFileAndReasonOfAMistakeInTheVocabulary) {
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"apple": {"Picture": "emoji:no-such-apple"}})", "no-such-apple"},
        {R"({"apple": {}})", "words/apple"},
        {R"({"Apple": {}})", "lower-case"},
        {R"({"apple": {}, "apple": {}})", "apple is written twice"}};
    for (const auto& [words, reason] : mistakes) {
        Write("learning/words.json", words);
        ExpectMistake("learning/words.json", reason);
    }
}

} // namespace
} // namespace Brindle
