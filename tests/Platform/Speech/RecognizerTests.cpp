/*
 * Puts synthesized words through the recognizer and checks which come back, then checks the parts
 * beneath it. The end-to-end tests pad a spoken word with silence and noise, pass it to a
 * recognizer or to the native plugin functions, and parse the JSON that returns. The word searches
 * and the warped scoring are also run directly, with their readings flattened into one list of
 * numbers so that two runs can be compared at once. Other tests feed hand-written readings to the
 * evidence, confidence and coverage rules, whose results can be worked out on paper.
 */
#include "Engine/Assets/Bytes.h"
#include "Engine/Audio/Pcm.h"
#include "Engine/Core/Json.h"
#include "Platform/Development/RecordingRecognizer.h"
#include "Platform/Development/SpokenWords.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Speech/FeatureExtractor.h"
#include "Platform/Speech/ModelLayout.h"
#include "Platform/Speech/OnDeviceNativePluginMethods.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/Recognizer.h"
#include "Platform/Speech/SpeechModel.h"
#include "Platform/Speech/WordSearch.h"
#include "Platform/Storage/Disk.h"
#include "Support/EngineTest.h"

#include <cmath>
#include <fstream>
#include <random>

namespace Brindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Rate = 16000;
// The last entry is two words but one expected answer, so a test that walks this list covers
// phrases too.
const std::vector<std::string> Grammar = {"cat", "dog", "banana", "ice cream"};

// Puts a second of silence before the samples and makes the whole four seconds long, so a sound of
// more than three seconds would lose its end. The noise is added last and therefore lies under the
// word as well as around it. With a level of 0 the padding stays exactly zero.
std::vector<float> InRoom(std::vector<float> samples, float noiseLevel = 0.002f) {
    samples.insert(samples.begin(), Rate, 0.0f);
    samples.resize(4 * Rate);
    // The generator starts from its default seed on each call, so the same samples get the same
    // noise and a test hears the same sound in every run.
    std::minstd_rand random;
    for (float& sample : samples) {
        sample += noiseLevel * std::uniform_real_distribution(-1.0f, 1.0f)(random);
    }
    return samples;
}

// Every score of the readings, and how many frames they cover.
std::vector<double> ScoresOf(const Readings& readings) {
    // The order matters to the tests that pick out single entries: 0 is the decoy, 1 the phone
    // loop, 2 the frame count, then the words scored beside the decoys, then the words alone. Two
    // expected words give 3 + 2 + 2 = 7 entries, with the second word at 4 and 6. A missing phone
    // loop is entered as 0.
    std::vector<double> all = {ScoreOf(readings.Decoy), static_cast<double>(readings.PhoneLoop.value_or(0)),
                               static_cast<double>(readings.Frames)};
    for (const auto* list : {&readings.Expected, &readings.Alone}) {
        for (const std::optional<Reading>& reading : *list) {
            all.push_back(ScoreOf(reading));
        }
    }
    return all;
}

// GoogleTest builds the fixture anew for each test, so nothing that the listener took in during
// one test reaches another. Within a test, the calls share one listener.
class RecognizerTest : public EngineTest {
protected:
    // Returns the words that count as heard, in the order of the result. Unknown speech is left
    // out, and so is a word whose confidence is 0.65 or less. An empty list can therefore mean
    // silence, other speech or an unsure word; tests that must tell these apart read the result's
    // text instead.
    std::vector<std::string> Accepted(const std::vector<float>& samples,
                                      const std::vector<std::string>& grammar = Grammar) {
        const Json result = ParseJson(Listener.Recognize(samples, grammar).FinalResult);
        std::vector<std::string> words;
        for (const Json& item : result["result"]) {
            if (item["word"] != "[unk]" && item["conf"].get<float>() > 0.65f) {
                words.push_back(item["word"]);
            }
        }
        return words;
    }

    RecordingRecognizer Listener;
};

// Each word must come back as exactly one item, "ice cream" included, and the other speech must
// yield no accepted word in either voice.
TEST_F(RecognizerTest, AcceptsTheExpectedWordThatWasSaidAndNoOtherSpeech) {
    for (const char* voice : {"slt", "rms"}) {
        for (const std::string& word : Grammar) {
            EXPECT_THAT(Accepted(InRoom(SpeakAloud(word, voice).Samples)), ElementsAre(word)) << voice;
        }
        for (const char* other : {"pencil", "fish", "I want to go home"}) {
            EXPECT_THAT(Accepted(InRoom(SpeakAloud(other, voice).Samples)), IsEmpty()) << voice << ": " << other;
        }
    }
}

TEST_F(RecognizerTest, UnderstandsASmallChildAQuietVoiceAndAWordThatIsCutClose) {
    Pcm child = SpeakAloud("banana");
    // Only the label changes here, not the samples: 16000 * 13 / 10 = 20800 Hz. Converting that to
    // 16000 Hz leaves the word 1.3 times shorter, with pitch and resonances 1.3 times higher, much
    // as a small child's would be.
    child.Frequency = Rate * 13 / 10;
    EXPECT_THAT(Accepted(InRoom(ToMono(child, Rate).Samples)), ElementsAre("banana"));

    std::vector<float> quiet = SpeakAloud("cat").Samples;
    // This one goes in without InRoom, so there is no added silence on either side of the word.
    EXPECT_THAT(Accepted(quiet), ElementsAre("cat"));
    for (float& sample : quiet) {
        sample *= 0.03f;
    }
    // The voice is at 3% of its level and the noise at 10% of its usual one, so the noise is about
    // 3.3 times stronger against the voice than in the other tests.
    EXPECT_THAT(Accepted(InRoom(quiet, 0.0002f)), ElementsAre("cat"));
}

TEST_F(RecognizerTest, ReportsWordsInOrderHalfASecondAfterTheSpeech) {
    const RecognizedRecording outcome = Listener.Recognize(InRoom(SpeakAloud("it is a banana").Samples), Grammar);
    const Json result = ParseJson(outcome.FinalResult);
    // The three words before "banana" must merge into a single unknown item. The check is fatal
    // because the lines below read items 0 and 1, which exist only if the text is as expected.
    ASSERT_EQ(result["text"], "[unk] banana");
    const Json& word = result["result"][1];
    // InRoom puts one second of silence first, so a start at or before 1.0 would place speech
    // inside that silence.
    EXPECT_GT(result["result"][0]["start"], 1.0);
    EXPECT_GE(word["start"], result["result"][0]["end"]);
    EXPECT_LE(word["conf"], 1.0);
    // The end of the utterance must be reported between 0.40 and 0.70 seconds after the word's own
    // end.
    EXPECT_NEAR(outcome.EndSeconds.value() - word["end"].get<double>(), 0.55, 0.15);
}

TEST_F(RecognizerTest, HearsNothingInSilenceNoiseAClickOrABeep) {
    std::vector<float> beep;
    for (int index = 0; index < Rate / 4; ++index) {
        // At 0.2 radians a sample and 16000 samples a second this is a steady tone of about 509
        // Hz, a quarter of a second long.
        beep.push_back(0.3f * std::sin(0.2f * static_cast<float>(index)));
    }
    // A block of constant level, 400 / 16000 = 25 ms long.
    std::vector<float> click(400, 0.8f);
    for (const auto& samples : {std::vector<float>(), InRoom({}, 0), InRoom({}, 0.3f), InRoom(click), InRoom(beep)}) {
        const RecognizedRecording outcome = Listener.Recognize(samples, Grammar);
        // The comparison is with the exact text, so even an unknown item would fail it: these
        // sounds must not count as speech at all.
        EXPECT_EQ(outcome.FinalResult, R"({"text":"","result":[]})");
        EXPECT_FALSE(outcome.EndSeconds);
    }
}

TEST_F(RecognizerTest, CopesWithUnknownRepeatedAndLikeSoundingWords) {
    const std::vector<float> sea = InRoom(SpeakAloud("sea").Samples);
    // One grammar holds an unknown word with a quote mark, which JSON text has to escape, a
    // repeated word and an empty one. None of them may spoil the word that is known, and the
    // repetition must not make it compete with itself.
    EXPECT_THAT(Accepted(sea, {"zzxq\"", "sea", "sea", ""}), ElementsAre("sea"));
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "zzxq"));
    // The two words are said alike, so the sound can't decide between them, and neither may be
    // accepted with confidence.
    EXPECT_THAT(Accepted(sea, {"sea", "see"}), IsEmpty());
    EXPECT_THAT(Accepted(sea, {}), IsEmpty());
}

// "sun" fits the start of "sunflower" well, but leaves most of it to the silence around the word. Without the rule on
// how much of the utterance the word must span, it would be taken.
TEST_F(RecognizerTest, RefusesSpeechThatOnlyBeginsLikeAnExpectedWord) {
    const std::vector<std::string> grammar = {"sun", "cat", "apple", "dog"};
    const std::vector<float> sunflower = InRoom(SpeakAloud("sunflower").Samples);
    EXPECT_THAT(Accepted(sunflower, grammar), IsEmpty());
    EXPECT_THAT(Accepted(InRoom(SpeakAloud("sun").Samples), grammar), ElementsAre("sun"));

    const TemporaryFolder folder;
    Json tuning = ParseJson(Disk::Read(SourceSpeechTuning()).value());
    tuning["LeastCoverage"] = 0;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the model below reads it.
    std::ofstream(folder.Path() / "tuning.json") << tuning.dump();
    RecordingRecognizer loose(DevelopmentSpeechModel(folder.Path() / "tuning.json"));
    // Reads the text and not the accepted words, so "sun" shows up whatever its confidence. The
    // same sound gave no accepted word above, and the coverage limit is the only setting that
    // differs.
    EXPECT_EQ(ParseJson(loose.Recognize(sunflower, grammar).FinalResult)["text"], "sun");
}

// The searches for a grammar are built ahead and kept between utterances, so a recognizer whose grammar was replaced
// on the shared model by a newer one must still be heard against its own words.
TEST_F(RecognizerTest, RecognizersThatShareTheModelKeepTheirOwnGrammars) {
    using namespace OnDeviceNativePluginMethods;
    // The plugin hands out raw handles, so each is paired with its own free function. The model is
    // declared before the recognizers and is therefore released after them.
    const std::shared_ptr<ModelHandle> model(tarvex_speech_model_new(DevelopmentSpeechModel().c_str(), 1),
                                             tarvex_speech_model_free);
    const auto make = [&](const char* grammar) {
        return std::shared_ptr<RecognizerHandle>(tarvex_speech_recognizer_new_gram(model.get(), Rate, grammar, 1),
                                                 tarvex_speech_recognizer_free);
    };
    // Feeds a whole recording in one piece and returns the final text. The length is given in
    // bytes, two for each sample. The same handle is used for several utterances, so asking for
    // the final result must leave it ready for the next one.
    const auto hear = [](RecognizerHandle* recognizer, const std::string& spoken) {
        const Bytes bytes = ToInt16Bytes(InRoom(SpeakAloud(spoken).Samples));
        tarvex_speech_recognizer_accept_waveform(recognizer, bytes.data(), static_cast<int>(bytes.size()), 1);
        // The text belongs to the caller and is released with free.
        const std::shared_ptr<char> text(tarvex_speech_recognizer_final_result(recognizer), std::free);
        return std::string(ParseJson(text.get())["text"]);
    };
    const auto animals = make(R"(["cat","dog","[unk]"])");
    const auto fruits = make(R"(["banana","apple","[unk]"])");
    // The turns alternate between the recognizers, so each call comes after the other grammar was
    // in use on the shared model.
    EXPECT_EQ(hear(fruits.get(), "banana"), "banana");
    EXPECT_EQ(hear(animals.get(), "dog"), "dog");
    EXPECT_EQ(hear(fruits.get(), "apple"), "apple");
    // "banana" is in the other recognizer's grammar, so hearing it here would mean that the
    // grammars had mixed.
    EXPECT_THAT(hear(animals.get(), "banana"), testing::AnyOf("", "[unk]"));
}

// The scoring follows the sound as it arrives, so what it hears must not depend on the size of the pieces.
TEST_F(RecognizerTest, HearsTheSameWhateverPiecesTheSoundComesIn) {
    using namespace OnDeviceNativePluginMethods;
    const std::shared_ptr<ModelHandle> model(tarvex_speech_model_new(DevelopmentSpeechModel().c_str(), 1),
                                             tarvex_speech_model_free);
    const Bytes bytes = ToInt16Bytes(InRoom(SpeakAloud("it is a banana").Samples));
    std::vector<Json> results;
    // The four seconds are 128000 bytes. They come whole, in pieces of 1600 samples (0.1 s) and in
    // pieces of 113 samples (about 7 ms). Each size is even, so no sample is split between two
    // pieces; the last piece of 226 is cut down to the 84 bytes that remain.
    for (const std::size_t piece : {bytes.size(), std::size_t{3200}, std::size_t{226}}) {
        const std::shared_ptr<RecognizerHandle> recognizer(
            tarvex_speech_recognizer_new_gram(model.get(), Rate, R"(["cat","banana","[unk]"])", 1),
            tarvex_speech_recognizer_free);
        for (std::size_t fed = 0; fed < bytes.size(); fed += piece) {
            const int length = static_cast<int>(std::min(piece, bytes.size() - fed));
            // A nonzero answer ends the feeding, so the rest of the recording is not handed over
            // and the result is taken at that point.
            if (tarvex_speech_recognizer_accept_waveform(recognizer.get(), bytes.data() + fed, length, 1)) {
                break;
            }
        }
        const std::shared_ptr<char> text(tarvex_speech_recognizer_final_result(recognizer.get()), std::free);
        results.push_back(ParseJson(text.get()));
    }
    for (const Json& result : results) {
        EXPECT_EQ(result["text"], "[unk] banana");
        EXPECT_NEAR(result["result"][1]["conf"].get<double>(), results[0]["result"][1]["conf"].get<double>(), 0.02);
        EXPECT_NEAR(result["result"][1]["end"].get<double>(), results[0]["result"][1]["end"].get<double>(), 0.02);
    }
}

// Builds up a model folder one part at a time. Construction must throw at every stage until the
// last, which shows that each part is really looked for.
TEST_F(RecognizerTest, RefusesAnIncompleteModel) {
    const TemporaryFolder folder;
    EXPECT_THROW(RecordingRecognizer{folder.Path()}, std::runtime_error);
    std::filesystem::copy(SpeechModelLayout::SystemFolder() / SpeechModelLayout::DictionaryFile, folder.Path());
    EXPECT_THROW(RecordingRecognizer{folder.Path()}, std::runtime_error);
    std::filesystem::create_directory_symlink(SpeechModelLayout::SystemFolder() /
                                                  SpeechModelLayout::AcousticModelFolder,
                                              folder.Path() / SpeechModelLayout::AcousticModelFolder);
    EXPECT_THROW(RecordingRecognizer{folder.Path()}, std::runtime_error) << "no tuning";
    const std::filesystem::path tuning = folder.Path() / SpeechModelLayout::TuningFile;
    // In turn: text that is no JSON, no warps at all, a scale of 0 (the confidence divides by it),
    // one added cost for two phones, and rows of changed costs that hold two values for one phone
    // and one for the other.
    for (const char* text :
         {"{", R"({"Warps": []})", R"({"Warps": [{"Warp": 1}], "ConfidenceScale": 0})",
          R"({"Warps": [{"Warp": 1}], "ConfidenceScale": 60, "HeardPhones": {"Phones": ["K", "T"], "Added": [1]}})",
          R"({"Warps": [{"Warp": 1}], "ConfidenceScale": 60,
              "HeardPhones": {"Phones": ["K", "T"], "Added": [1, 1], "Changed": {"K": [-2, 3], "T": [3]}}})"}) {
        // Opening the stream empties the file, so each text replaces the one before it.
        std::ofstream(tuning) << text;
        EXPECT_THROW(RecordingRecognizer{folder.Path()}, std::runtime_error) << text;
    }
    // The last faulty text is still there, and without overwrite_existing the copy would fail on
    // the existing file.
    std::filesystem::copy_file(SourceSpeechTuning(), tuning, std::filesystem::copy_options::overwrite_existing);
    EXPECT_NO_THROW(RecordingRecognizer{folder.Path()});
}

// A search prunes what falls far behind, so a reading may be missing: that must weigh as far behind or ahead as the
// bound allows, and never as infinitely much. Only the word's own frames count, not the silence around it.
TEST(ReadingsTest, WeighsTheBestWordAgainstThePhoneLoopPerFrameOfTheWordWithABoundedShareOfItsLeadOverTheDecoys) {
    const SpeechTuning tuning{.DecoyLeadWeight = 0.25, .DecoyLeadBound = 30};
    // Each word spans frames 15 to 65, so the scores are divided by 50 and not by the 90 frames of
    // the whole reading.
    const auto reading = [](int score) { return std::optional<Reading>(Reading{score, 15, 65}); };
    const std::optional<Reading> pruned;
    // WithDecoys and Alone hold one entry for each expected word, in the same order. An empty
    // entry stands for a reading that the search pruned.
    struct Case {
        std::optional<Reading> Decoy;
        std::vector<std::optional<Reading>> WithDecoys;
        std::vector<std::optional<Reading>> Alone;
        std::optional<int> PhoneLoop;
        double Evidence;
    };
    // In the first case the word alone trails the phone loop by (-1000 + 900) / 50 = -2 a frame
    // and leads the decoy by (-1000 + 1100) / 50 = 2, so the evidence is -2 + 0.25 * 2 = -1.5. A
    // pruned decoy counts as a lead of 30, giving 5.5, and a pruned word as -30, giving -9.5.
    // Without a phone loop, or without any word alone, there is no evidence.
    const Case cases[] = {
        {reading(-1100), {reading(-1000), pruned}, {reading(-1000), reading(-1200)}, -900, -2 + 0.25 * 2},
        {pruned, {reading(-1000), pruned}, {reading(-1000), pruned}, -900, -2 + 0.25 * 30},
        {reading(-1000), {pruned, pruned}, {pruned, reading(-1000)}, -900, -2 - 0.25 * 30},
        {reading(-1100), {reading(-1000)}, {reading(-1000)}, std::nullopt, -INFINITY},
        {reading(-1100), {pruned}, {pruned}, -900, -INFINITY},
    };
    for (const Case& test : cases) {
        const Readings readings{.Expected = test.WithDecoys,
                                .Decoy = test.Decoy,
                                .Alone = test.Alone,
                                .PhoneLoop = test.PhoneLoop,
                                .Frames = 90};
        EXPECT_DOUBLE_EQ(readings.Evidence(tuning), test.Evidence) << &test - cases;
    }
}

// The three searches score each batch of frames side by side, so every batch must reach all of them whole, and none
// may go on once the frames are no longer wanted.
TEST(WordSearchTest, ScoresAlikeWhateverBatchesTheFramesComeInAndStopsWhenTheyAreNoLongerWanted) {
    OnDeviceNativePluginMethods::tarvex_speech_set_log_level(0);
    const std::filesystem::path folder = DevelopmentSpeechModel();
    const PronunciationDictionary dictionary(folder);
    WordSearch search(folder, SpeechTuning::Read(folder / SpeechModelLayout::TuningFile));
    const std::vector<Pronunciation> decoys = {dictionary.Find("dog").front()};
    search.Use({dictionary.Find("cat"), dictionary.Find("banana")}, decoys);
    const std::vector<Cepstrum> frames = FeatureExtractor(1, 0).Begin(InRoom(SpeakAloud("a banana").Samples));
    // Runs the same frames through the same search, cut into batches of the given size, the last
    // one shorter if need be. Begin clears the previous run, without which the runs could not be
    // compared.
    const auto scores = [&](std::size_t batch, bool isWanted) {
        search.Begin();
        for (std::size_t first = 0; first < frames.size(); first += batch) {
            search.Process(std::span(frames).subspan(first, std::min(batch, frames.size() - first)),
                           [isWanted] { return isWanted; });
        }
        return ScoresOf(search.Finish());
    };
    const std::vector<double> whole = scores(frames.size(), true);
    // Two expected words give seven entries; the checks below index into them, so a wrong size has
    // to stop the test.
    ASSERT_EQ(whole.size(), 7);
    EXPECT_GT(whole[2], 0.9 * static_cast<double>(frames.size()));
    EXPECT_GT(whole[4], whole[3]) << "banana";
    EXPECT_GT(whole[6], whole[5]) << "banana alone";
    for (const std::size_t batch : {1, 7}) {
        EXPECT_EQ(scores(batch, true), whole) << batch;
    }
    const std::vector<double> unwanted = scores(7, false);
    // With a predicate that refuses from the start, under a tenth of the frames may be covered,
    // and the word alone must have no reading.
    EXPECT_LT(unwanted[2], whole[2] / 10);
    EXPECT_EQ(unwanted[6], -INFINITY);
}

// A warp that the voice's pitch rules out stops scoring, and starts again from the utterance's first sample when the
// pitch turns out to suit it after all, so it reads the same as if it had followed the voice throughout.
TEST(SpeechWarpsTest, AWarpThatThePitchRuledOutForAWhileReadsAsIfItHadScoredThroughout) {
    OnDeviceNativePluginMethods::tarvex_speech_set_log_level(0);
    const TemporaryFolder folder;
    Json tuning = ParseJson(Disk::Read(SourceSpeechTuning()).value_or(""));
    // Leaves a single warp, open to voices of 130 Hz or more, so the pitches passed below decide
    // on their own whether anything is scored.
    tuning["Warps"] = Json::array({{{"Warp", 1.22}, {"LowestPitch", 130}}});
    std::ofstream(folder.Path() / "tuning.json") << tuning.dump();
    const std::filesystem::path bundle = DevelopmentSpeechModel(folder.Path() / "tuning.json");
    const PronunciationDictionary dictionary(bundle);
    const ExpectedSounds expected = {dictionary.Find("cat"), dictionary.Find("banana")};
    const std::vector<float> samples = InRoom(SpeakAloud("banana").Samples);
    // The first part is 25600 of the 64000 samples, or 1.6 seconds, so it ends after the opening
    // second of silence.
    const std::span<const float> first = std::span(samples).first(samples.size() * 2 / 5);
    const std::span<const float> rest = std::span(samples).subspan(first.size());
    // A model of its own for each reading, since each finished utterance moves the mean that the next starts from.
    const auto read = [&](float atFirst, float later, float atEnd) {
        SpeechModel model(bundle);
        model.BeginScoring(first, expected, atFirst);
        model.ContinueScoring(rest.first(Rate / 10), later);
        model.ContinueScoring(rest.subspan(Rate / 10), later);
        return ScoresOf(model.TakeReadings(atEnd));
    };
    const std::vector<double> throughout = read(200, 200, 200);
    ASSERT_EQ(throughout.size(), 7);
    EXPECT_GT(throughout[6], throughout[5]) << "banana alone";
    struct Case {
        float AtFirst;
        float Later;
    };
    // The limit of 130 is crossed upwards, crossed downwards, or not reached until the very end.
    // Each case finishes at 200, so each must match the run that never left the warp.
    for (const Case test : {Case{90, 200}, Case{200, 90}, Case{90, 90}, Case{110, 120}, Case{120, 110}}) {
        EXPECT_EQ(read(test.AtFirst, test.Later, 200), throughout) << test.AtFirst << " then " << test.Later;
    }
    // The pitch at the end has the last word: the warp scored all along at 200, yet at 120 its
    // readings are dropped and the result equals empty readings.
    EXPECT_EQ(read(200, 200, 120), ScoresOf({})) << "too deep a voice for the warp";
}

// A word that only narrowly beat a decoy is not left unsure when the phone loop shows it fits: a decoy that came near
// then says only that it sounds alike. Without that evidence the decoy counts, as it does when the evidence is for
// another word, and without either nothing is heard.
TEST(InterpretTest, CountsANearDecoyInTheConfidenceOnlyWhenTheEvidenceFallsShort) {
    const SpeechTuning tuning{.DecoyHandicap = 60,
                              .LeastEvidence = 8,
                              .LeastCoverage = 0.8,
                              .DecoyLeadWeight = 0.25,
                              .DecoyLeadBound = 30,
                              .ConfidenceScale = 60};
    // The utterance lasts from 0.1 to 0.6 seconds and the word from frame 10 to 60. At a hundred
    // frames a second they coincide, so coverage plays no part in the cases.
    const Utterance utterance{.FirstSample = SpeechSampleRate / 10, .EndSample = SpeechSampleRate * 6 / 10};
    const std::vector<std::string> words = {"cat", "dog"};
    const ExpectedSounds sounds = {{{"K", "AE", "T"}}, {{"D", "AO", "G"}}};
    const Reading alike{-1000, 10, 60};
    struct Case {
        int Decoy;
        int PhoneLoop;
        std::vector<std::optional<Reading>> Alone;
        std::string_view Word;
        double Confidence;
    };
    // The handicap puts a decoy of -960 at -1020, so the word at -1000 leads by 20 and its
    // confidence is 1 / (1 + exp(-20 / 60)), about 0.58. That counts in the second case, where the
    // phone loop is 1000 / 50 = 20 a frame ahead, and in the third, where the word alone is the
    // other one. In the first the phone loop only ties, so the confidence is 1. A decoy of -900
    // becomes -960 and wins.
    const Case cases[] = {
        {-960, -1000, {alike, std::nullopt}, "cat", 1},
        {-960, 0, {alike, std::nullopt}, "cat", 1 / (1 + std::exp(-20.0 / 60))},
        {-960, -1000, {std::nullopt, alike}, "cat", 1 / (1 + std::exp(-20.0 / 60))},
        {-900, 0, {alike, std::nullopt}, UnknownWord, 1},
    };
    for (const Case& test : cases) {
        const Readings readings{.Expected = {alike, std::nullopt},
                                .Decoy = Reading{test.Decoy, 10, 60},
                                .Alone = test.Alone,
                                .PhoneLoop = test.PhoneLoop,
                                .Frames = 70};
        const std::vector<HeardWord> heard = Interpret(utterance, 0, readings, words, sounds, tuning);
        ASSERT_EQ(heard.size(), 1u) << &test - cases;
        EXPECT_EQ(heard[0].Word, test.Word) << &test - cases;
        EXPECT_NEAR(heard[0].Confidence, test.Confidence, 1e-9) << &test - cases;
    }
}

TEST(ReadingsTest, MeasuresTheShareOfTheUtteranceThatTheBestWordOnItsOwnSpans) {
    const Readings readings{.Alone = {Reading{-1000, 30, 50}, std::nullopt, Reading{-900, 20, 60}}, .Frames = 90};
    // The word with -900 is the best one, and it spans (60 - 20) / 80 = 0.5. The word with -1000
    // would give 0.25. The divisor is the length passed in, not the 90 frames of the readings.
    EXPECT_DOUBLE_EQ(readings.Coverage(80), 0.5);
    EXPECT_DOUBLE_EQ(Readings{.Alone = {std::nullopt}}.Coverage(80), 0);
}

// A phrase has every combination of its words' pronunciations, so two ways to say "a" and one to
// say "cat" make two.
TEST(PronunciationDictionaryTest, FindsEveryWayToSayAWordOrPhrase) {
    const PronunciationDictionary dictionary(SpeechModelLayout::SystemFolder());
    EXPECT_THAT(dictionary.Find("a"), ElementsAre(Pronunciation{"AH"}, Pronunciation{"EY"}));
    EXPECT_THAT(dictionary.Find("a cat"),
                ElementsAre(Pronunciation{"AH", "K", "AE", "T"}, Pronunciation{"EY", "K", "AE", "T"}));
    // One unknown word makes the whole phrase unknown. "a(2)" is the way pronunciation
    // dictionaries commonly label a second entry, and must not pass for a word.
    for (const char* unknown : {"", " ", "zzxq", "cat zzxq", "a(2)"}) {
        EXPECT_FALSE(dictionary.Contains(unknown)) << unknown;
    }
}

} // namespace
} // namespace Brindle
