/*
 * Checks that the speech model can learn how a voice moves its Gaussian means, from the file
 * parsers up to the shipped model. Model files are built byte by byte to test the parsers, and a
 * tiny model with known means provides frames whose true transform is known, so what the
 * adaptation learns can be measured against it. Further tests align a word's phones with its
 * frames, hand a transform to the word searches and compare their scores, and run an adapting
 * model beside one with adaptation switched off.
 */
#include "Platform/Development/DevelopmentSpeechModel.h"
#include "Platform/Development/SpokenWords.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Speech/Codebooks.h"
#include "Platform/Speech/ModelLayout.h"
#include "Platform/Speech/OnDeviceNativePluginMethods.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/SpeechModel.h"
#include "Platform/Speech/VoiceAdaptation.h"
#include "Platform/Speech/WordSearch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

namespace Brindle {
namespace {

// Reverses the four bytes of a word: 0x11223344 becomes 0x44332211.
constexpr std::uint32_t Swapped(std::uint32_t word) {
    return (word >> 24) | ((word >> 8) & 0xff00u) | ((word << 8) & 0xff0000u) | (word << 24);
}

// Takes the length from the view and not from a terminator, so zero bytes inside the text are
// kept. The phone names below depend on that.
std::vector<std::byte> Bytes(std::string_view text) {
    const auto bytes = std::as_bytes(std::span(text.data(), text.size()));
    return {bytes.begin(), bytes.end()};
}

// The word is copied in the machine's own byte order. Swapping it first yields big-endian bytes on
// a little-endian machine.
void AppendWord(std::vector<std::byte>& bytes, std::uint32_t word, bool isBigEndian = false) {
    if (isBigEndian) {
        word = Swapped(word);
    }
    std::array<std::byte, 4> raw{};
    std::memcpy(raw.data(), &word, 4);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

// Two codebooks of three densities, in streams of two and one values.
std::vector<std::byte> GaussianFileBytes(bool isBigEndian, std::size_t values = 18) {
    // After the text header come a word whose bytes reveal the file's byte order, the two
    // codebooks, two streams and three densities, the stream lengths 2 and 1, and the number of
    // values. A sound file has 2 * 3 * (2 + 1) = 18 values; another count makes a file that
    // contradicts its own sizes.
    std::vector<std::byte> bytes = Bytes("s3\nversion 1.0\nchksum0 yes\nendhdr\n");
    for (const std::uint32_t word : {0x11223344u, 2u, 2u, 3u, 2u, 1u, static_cast<std::uint32_t>(values)}) {
        AppendWord(bytes, word, isBigEndian);
    }
    for (std::size_t index = 0; index < values; ++index) {
        // Each value is half its index, so the last of 18 is 17 / 2 = 8.5, and a slip in position
        // or byte order shows in the value read.
        AppendWord(bytes, std::bit_cast<std::uint32_t>(static_cast<float>(index) / 2), isBigEndian);
    }
    // Zero has the same bytes in either order, so this closing word needs no swap.
    AppendWord(bytes, 0);
    return bytes;
}

TEST(CodebooksTest, ReadsTheModelsGaussiansAndPhonesInEitherByteOrderAndRefusesABrokenFile) {
    for (const bool isBigEndian : {false, true}) {
        const GaussianFile file = ParseGaussianFile(GaussianFileBytes(isBigEndian));
        EXPECT_EQ(file.Codebooks, 2);
        EXPECT_EQ(file.Densities, 3);
        EXPECT_EQ(file.StreamLengths, (std::vector{2, 1}));
        // Fatal, because the next line reads the eighteenth value.
        ASSERT_EQ(file.Values.size(), 18);
        EXPECT_EQ(file.Values[17], 8.5f);
    }
    std::vector<std::byte> cut = GaussianFileBytes(false);
    // Takes away the closing word and the last value, so the header promises 18 values and only 17
    // are left.
    cut.resize(cut.size() - 8);
    EXPECT_THROW(ParseGaussianFile(cut), std::runtime_error);
    // Here count and data agree with each other at 17, but not with the 18 that the sizes call
    // for. The next case has a header that never ends.
    EXPECT_THROW(ParseGaussianFile(GaussianFileBytes(false, 17)), std::runtime_error);
    EXPECT_THROW(ParseGaussianFile(Bytes("s3\nversion 1.0\n")), std::runtime_error);

    std::vector<std::byte> definition = Bytes("BMDF");
    AppendWord(definition, 1);
    AppendWord(definition, 5);
    const std::vector<std::byte> description = Bytes("about");
    // The description is five bytes long, so the counts after it begin at byte 17, which is not a
    // multiple of four. The parser has to cope with words that are not aligned.
    definition.insert(definition.end(), description.begin(), description.end());
    for (const std::uint32_t count : {3u, 9u, 3u, 9u, 9u, 9u, 9u, 9u, 9u, 2u}) {
        AppendWord(definition, count);
    }
    // The length of 9 is spelled out because a view made from the bare literal would stop at the
    // first zero, after "AA".
    const std::vector<std::byte> names = Bytes(std::string_view("AA\0B\0SIL\0", 9));
    definition.insert(definition.end(), names.begin(), names.end());
    EXPECT_EQ(ParseBasePhones(definition), (std::vector<std::string>{"AA", "B", "SIL"}));
    // Cuts "SIL" down to an "S" with no terminating zero, so the last name runs off the end of the
    // data.
    definition.resize(definition.size() - 3);
    EXPECT_THROW(ParseBasePhones(definition), std::runtime_error);

    // The model that the app ships.
    const Codebooks model = Codebooks::Read(SpeechModelLayout::SystemFolder() / SpeechModelLayout::AcousticModelFolder);
    EXPECT_EQ(model.Count, 42);
    EXPECT_EQ(model.Densities, 128);
    EXPECT_EQ(model.StreamLengths, (std::vector{13, 13, 13}));
    EXPECT_EQ(model.CodebookOf("AA"), 2);
    EXPECT_EQ(model.Phones.back(), "ZH");
    // The last density of the last stream of the last codebook. Its place is the furthest into the
    // table, so a wrong offset or a short read is likely to show here.
    EXPECT_GT(model.Variance(41, 2, 127).back(), 0);
}

// One phone's codebook of three well-apart densities, in a stream of two values and one of one, and silence's.
std::shared_ptr<const Codebooks> SmallModel() {
    // The means are stored codebook by codebook, then stream by stream, then density by density:
    // (-8, 4), (0, -4), (8, 0) in the first stream and -6, 0, 6 in the second. All variances are
    // 1, so the densities hardly overlap. Both codebooks get the same means, so only the phone's
    // name tells speech from silence here, not the sound.
    auto model = std::make_shared<Codebooks>(Codebooks{.Count = 2, .Densities = 3, .StreamLengths = {2, 1}});
    model->Phones = {"AA", "SIL"};
    for (int codebook = 0; codebook < 2; ++codebook) {
        for (const std::vector<float>& means : {std::vector<float>{-8, 4, 0, -4, 8, 0}, std::vector<float>{-6, 0, 6}}) {
            model->Means.insert(model->Means.end(), means.begin(), means.end());
            model->Variances.insert(model->Variances.end(), means.size(), 1.0f);
        }
    }
    return model;
}

// A voice that moves the small model's means: stream by stream, row by row, b's element and then A's row.
using Rows = std::vector<std::vector<std::vector<double>>>;
// Unmoved is the identity. OneVoice takes the mean (-8, 4) to 1 + 1.1 * -8 + 0.1 * 4 = -7.4 and
// -0.5 + 0.9 * 4 = 3.1, and the second stream's -6 to 0.5 + 1.2 * -6 = -6.7.
const Rows Unmoved = {{{0, 1, 0}, {0, 0, 1}}, {{0, 1}}};
const Rows OneVoice = {{{1, 1.1, 0.1}, {-0.5, 0, 0.9}}, {{0.5, 1.2}}};
const Rows OtherVoice = {{{-1, 0.9, 0}, {1, -0.1, 1.1}}, {{-0.5, 0.85}}};

// Frames of that voice, each drawn from one of the phone's densities.
std::vector<std::vector<float>> Frames(const Codebooks& model, const Rows& voice, int count, std::mt19937& random) {
    std::vector<std::vector<float>> frames;
    for (int frame = 0; frame < count; ++frame) {
        // One density is drawn for the whole frame, so both streams come from the same one. The
        // generator is passed by reference, so later calls draw new frames and don't repeat the
        // earlier ones.
        const int density = std::uniform_int_distribution(0, 2)(random);
        std::vector<float>& values = frames.emplace_back();
        for (int stream = 0; stream < 2; ++stream) {
            const std::span<const float> mean = model.Mean(0, stream, density);
            std::vector<double> drawn;
            for (const float value : mean) {
                // The spread is added before the voice's transform, which therefore moves and
                // scales the noise along with the mean.
                drawn.push_back(value + std::normal_distribution(0.0, 1.0)(random));
            }
            for (const std::vector<double>& row : voice[stream]) {
                double value = row[0];
                for (std::size_t index = 0; index < drawn.size(); ++index) {
                    value += row[index + 1] * drawn[index];
                }
                values.push_back(static_cast<float>(value));
            }
        }
    }
    return frames;
}

// Returns the largest difference between any two matching elements, so one badly learnt element
// can't hide behind the others. It walks the voice's shape, and the transform must have at least
// as many streams, rows and elements.
double Farthest(const MeanTransform& transform, const Rows& voice) {
    double farthest = 0;
    for (std::size_t stream = 0; stream < voice.size(); ++stream) {
        for (std::size_t row = 0; row < voice[stream].size(); ++row) {
            for (std::size_t index = 0; index < voice[stream][row].size(); ++index) {
                farthest = std::max(farthest, std::abs(transform.Rows[stream][row][index] - voice[stream][row][index]));
            }
        }
    }
    return farthest;
}

TEST(VoiceAdaptationTest, RecoversHowTheVoiceMovesTheMeansFromItsPhonesFramesAlone) {
    std::mt19937 random(7);
    const std::shared_ptr<const Codebooks> model = SmallModel();
    // Both limits lie above the 2000 frames of speech, so no cap interferes with what is learnt.
    VoiceAdaptation adaptation(model, {.SessionFrames = 5000, .UtteranceFrames = 5000, .Densities = 2});
    std::vector<std::vector<float>> frames = Frames(*model, OneVoice, 2000, random);
    // Silence and noise, however loud, are not the voice.
    frames.insert(frames.end(), 300, std::vector<float>{90, -90, 90});
    // The end frames are exclusive, and the segments cover all 2300 frames. Only the first 2000
    // may be counted: had the loud 300 been learnt from, they would have pulled the transform far
    // from the voice.
    const std::vector<PhoneSegment> phones = {{"AA", 0, 2000}, {"SIL", 2000, 2200}, {"+NSN+", 2200, 2300}};
    EXPECT_EQ(adaptation.LearnFeatures(frames, phones), 2000);
    const std::optional<MeanTransform> transform = adaptation.Transform();
    ASSERT_TRUE(transform);
    EXPECT_LT(Farthest(*transform, OneVoice), 0.1);
}

// A word that the decoys could not beat is split into its phones where its frames change from one phone's densities
// to the next one's.
TEST(VoiceAdaptationTest, AlignsTheWordsPhonesWithItsFrames) {
    // Works on a copy, since the shared model is const. Its second phone is renamed from silence
    // to a speech phone, so that it can be part of a word.
    auto model = std::make_shared<Codebooks>(*SmallModel());
    model->Phones = {"AA", "B"};
    // The second codebook's densities lie far from the first's.
    for (std::size_t index = model->Means.size() / 2; index < model->Means.size(); ++index) {
        model->Means[index] += 30;
    }
    const VoiceAdaptation adaptation(model, {});
    // All 40 frames sit on the first phone's first density, except 17 to 28, which sit on the
    // second phone's: (-8, 4, -6) plus 30 is (22, 34, 24).
    std::vector<std::vector<float>> features(40, std::vector<float>{-8, 4, -6});
    for (std::size_t frame = 17; frame < 29; ++frame) {
        features[frame] = {30 - 8, 34, 24};
    }
    // The word runs from frame 5 up to but not including 35, so its phones must be 5 to 17, 17 to
    // 29 and 29 to 35, with no gap between them. The frames outside the word are left out although
    // they sound like its first phone.
    const std::vector<PhoneSegment> phones = adaptation.Align(features, {{"AA", "B", "AA"}, 5, 35});
    ASSERT_EQ(phones.size(), 3);
    EXPECT_EQ(phones[0].Phone, "AA");
    EXPECT_EQ(phones[0].FirstFrame, 5);
    EXPECT_EQ(phones[0].EndFrame, 17);
    EXPECT_EQ(phones[1].Phone, "B");
    EXPECT_EQ(phones[1].EndFrame, 29);
    EXPECT_EQ(phones[2].FirstFrame, 29);
    EXPECT_EQ(phones[2].EndFrame, 35);
    // Frames 5 to 13 are only eight for three phones. A word that can't be aligned gives an empty
    // list and not a partial one.
    EXPECT_TRUE(adaptation.Align(features, {{"AA", "B", "AA"}, 5, 13}).empty()) << "too short for its phones";
    EXPECT_TRUE(adaptation.Align(features, {{"AA", "ZZ"}, 5, 35}).empty()) << "an unknown phone";
}

// A television or a long noise moves the model no further than one utterance of the most frames may, an early
// word leaves it as it is, and when another child takes over, the model comes to her voice in turn.
TEST(VoiceAdaptationTest, ComesToTheVoiceAtABoundedPace) {
    std::mt19937 random(7);
    const std::shared_ptr<const Codebooks> model = SmallModel();
    VoiceAdaptation adaptation(
        model, {.SessionFrames = 1000, .UtteranceFrames = 100, .LeastFrames = 150, .PriorFrames = 50, .Densities = 2});
    const auto say = [&](const Rows& voice, int frames) {
        return adaptation.LearnFeatures(Frames(*model, voice, frames, random),
                                        std::vector{PhoneSegment{"AA", 0, frames}});
    };
    EXPECT_EQ(say(OneVoice, 80), 80);
    // The 80 frames were counted, but they are fewer than the 150 needed before a transform is
    // offered.
    EXPECT_FALSE(adaptation.Transform());
    for (int utterance = 0; utterance < 30; ++utterance) {
        say(OneVoice, 80);
    }
    // By now 31 * 80 = 2480 frames were said, and the total is held at the session's 1000. This
    // cap keeps the past from outweighing a new voice.
    EXPECT_EQ(adaptation.Frames(), 1000);
    const double learnt = Farthest(*adaptation.Transform(), OneVoice);
    EXPECT_LT(learnt, 0.15);
    // Far from the model's means as they were.
    EXPECT_GT(Farthest(*adaptation.Transform(), Unmoved), 0.4);

    // Of 3000 frames only the 100 allowed to one utterance count.
    EXPECT_EQ(say(OtherVoice, 3000), 100);
    const double moved = Farthest(*adaptation.Transform(), OneVoice);
    // The voices differ most in the first shift, 1 against -1, so the distance between them is 2
    // and the model may move by at most 0.4 more. The 100 new frames are a tenth of a full
    // session, which leaves room for that bound; the next line makes sure that it did move.
    EXPECT_LT(moved, learnt + 0.2 * Farthest(MeanTransform{OtherVoice}, OneVoice));
    EXPECT_GT(moved, learnt);

    // 60 * 80 = 4800 frames are several sessions' worth, enough for the first voice to fade.
    for (int utterance = 0; utterance < 60; ++utterance) {
        say(OtherVoice, 80);
    }
    EXPECT_LT(Farthest(*adaptation.Transform(), OtherVoice), 0.15);
}

// In each stream, mean' = scale mean + shift, with the shift only in the first stream.
MeanTransform Moved(double scale, const Cepstrum& shift = {}) {
    // Builds three streams of 13 rows with 14 elements each. Element 0 is the shift, and element
    // row + 1 lies on the diagonal, so each mean depends on itself alone. With a scale of 1 and a
    // shift of -6, row 1 is -6, 0, 1 and then zeros.
    MeanTransform transform;
    for (std::size_t stream = 0; stream < 3; ++stream) {
        std::vector<std::vector<double>>& rows = transform.Rows.emplace_back();
        for (std::size_t row = 0; row < 13; ++row) {
            std::vector<double>& values = rows.emplace_back(14);
            values[0] = stream == 0 ? shift[row] : 0;
            values[row + 1] = scale;
        }
    }
    return transform;
}

// The library's model of tied phones must take the transform in all three searches: frames that the microphone has
// moved score as before once the means move with them.
TEST(VoiceAdaptationTest, TheSearchesScoreMovedFramesAsBeforeOnceTheMeansMoveWithThem) {
    OnDeviceNativePluginMethods::tarvex_speech_set_log_level(0);
    const std::filesystem::path folder = DevelopmentSpeechModel();
    const PronunciationDictionary dictionary(folder);
    WordSearch search(folder, SpeechTuning::Read(folder / SpeechModelLayout::TuningFile));
    const std::vector<Pronunciation> decoys = {dictionary.Find("dog").front()};
    search.Use({dictionary.Find("cat"), dictionary.Find("banana")}, decoys);
    std::vector<Cepstrum> frames = FeatureExtractor(1, 0).Begin(SpeakAloud("a banana").Samples);
    // Runs all three searches over the current frames and keeps one score from each: "banana"
    // beside the decoys, the phone loop, and "banana" alone. The frames are captured by reference,
    // so changing them below changes the next run.
    const auto scores = [&] {
        search.Begin();
        search.Process(frames, [] { return true; });
        const Readings readings = search.Finish();
        return std::vector{ScoreOf(readings.Expected[1]), static_cast<double>(readings.PhoneLoop.value_or(0)),
                           ScoreOf(readings.Alone[1])};
    };
    const std::vector<double> before = scores();
    // Reads the run that just finished, so it has to come before the next call to scores. The
    // index follows the order in which the words were given to Use.
    const std::optional<SpokenWord> banana = search.WordAlone(1);
    ASSERT_TRUE(banana);
    const std::vector<Pronunciation> ways = dictionary.Find("banana");
    EXPECT_NE(std::ranges::find(ways, banana->Phones), ways.end());
    EXPECT_GT(banana->EndFrame - banana->FirstFrame, static_cast<int>(frames.size()) / 2);
    ASSERT_FALSE(search.PhoneSegments().empty());
    // The segments must begin with the first frame and reach to within five frames of the end.
    EXPECT_EQ(search.PhoneSegments().front().FirstFrame, 0);
    EXPECT_GT(search.PhoneSegments().back().EndFrame, static_cast<int>(frames.size()) - 5);
    // The values not listed are zero. The same shift is added to every frame, so it cancels out of
    // any difference between frames, which is why the transform moves only the first stream.
    const Cepstrum shift = {0, 8, -6, 5, 0, 3};
    for (Cepstrum& frame : frames) {
        for (std::size_t band = 0; band < frame.size(); ++band) {
            frame[band] += shift[band];
        }
    }
    const std::vector<double> moved = scores();
    search.Adapt(Moved(1, shift));
    const std::vector<double> adapted = scores();
    for (std::size_t index = 0; index < before.size(); ++index) {
        // Without adaptation every score must change by more than 1%, or the next check would
        // prove nothing. With it, each must return to within 0.2% of the original.
        EXPECT_GT(std::abs(moved[index] - before[index]), 0.01 * std::abs(before[index])) << index;
        EXPECT_NEAR(adapted[index], before[index], 0.002 * std::abs(before[index])) << index;
    }
    // An identity transform must bring back exactly the scores of the unadapted model. This shows
    // that a new transform replaces the previous one and isn't applied on top of it.
    search.Adapt(Moved(1));
    EXPECT_EQ(scores(), moved);
}

// The model that the app ships learns the voice it hears from the words that beat the decoys: after a few of them
// it reads the same sound otherwise than a model that only follows the voice's mean, and still knows each word.
TEST(VoiceAdaptationTest, TheShippedModelComesToTheVoiceFromTheWordsItHears) {
    OnDeviceNativePluginMethods::tarvex_speech_set_log_level(0);
    const TemporaryFolder folder;
    nlohmann::json tuning = nlohmann::json::parse(std::ifstream(SourceSpeechTuning()));
    // If the shipped tuning had adaptation off, the two models below would be the same and the
    // comparison would mean nothing.
    ASSERT_GT(tuning["AdaptationSessionFrames"].get<double>(), 0);
    tuning["AdaptationSessionFrames"] = 0;
    std::ofstream(folder.Path() / "fixed.json") << tuning.dump();
    SpeechModel adapting(DevelopmentSpeechModel());
    SpeechModel fixed(DevelopmentSpeechModel(folder.Path() / "fixed.json"));

    const std::vector<std::string> words = {"cat", "dog", "banana", "apple"};
    ExpectedSounds expected;
    for (const std::string& word : words) {
        expected.push_back(adapting.Dictionary().Find(word));
    }
    // Puts 8000 zero samples on each side of the word, scores the whole in one call and finishes
    // the utterance. Each call therefore also gives the model something to learn from, the ones in
    // the final comparison included.
    const auto read = [&](SpeechModel& model, const std::string& word) {
        std::vector<float> samples(8000);
        const Pcm spoken = SpeakAloud(word);
        samples.insert(samples.end(), spoken.Samples.begin(), spoken.Samples.end());
        samples.resize(samples.size() + 8000);
        model.BeginScoring(samples, expected, 150);
        return model.TakeReadings(150);
    };
    const auto scores = [](const Readings& readings) {
        std::vector<double> all = {static_cast<double>(readings.PhoneLoop.value_or(0))};
        for (const std::optional<Reading>& reading : readings.Alone) {
            all.push_back(ScoreOf(reading));
        }
        return all;
    };
    // Both models hear the same twelve utterances in the same order, so whatever follows the
    // voice's mean moves alike in both and only the adaptation can set them apart.
    for (int round = 0; round < 3; ++round) {
        for (const std::string& word : words) {
            read(adapting, word);
            read(fixed, word);
        }
    }
    for (std::size_t index = 0; index < words.size(); ++index) {
        const Readings learnt = read(adapting, words[index]);
        const Readings unlearnt = read(fixed, words[index]);
        // Of these four, only the longer two beat the decoys.
        if (index >= 2) {
            EXPECT_NE(scores(learnt), scores(unlearnt)) << words[index];
        }
        // BestAlone refers to an element of Alone, so the distance from the start of the list is
        // the index of the winning word.
        EXPECT_EQ(&learnt.BestAlone() - learnt.Alone.data(), static_cast<std::ptrdiff_t>(index)) << words[index];
    }
}

} // namespace
} // namespace Brindle
