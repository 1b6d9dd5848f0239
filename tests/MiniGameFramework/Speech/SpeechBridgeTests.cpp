/*
 * Follows a recording through the bridge, from the microphone's samples to an answer or an error.
 * The first cases use the real recognizer with spoken words and a model that has to be unpacked.
 * The scripted ones replace the worker, so that a test decides at which chunk an utterance ends or
 * fails and what JSON comes back. The worker notes the grammar and chunk sizes it was given in the
 * same script, which the test then reads.
 */
#include "Engine/Core/Json.h"
#include "MiniGameFramework/Speech/IMicrophoneRecorder.h"
#include "MiniGameFramework/Speech/OnDevice/OnDeviceRecognitionUtils.h"
#include "MiniGameFramework/Speech/SpeechTest.h"
#include "Platform/Development/SpokenWords.h"
#include "Platform/Storage/Settings.h"
#include "Support/LoopbackServer.h"

namespace Brindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A recording without an accepted word reports code 0, whereas an exception on the way is reported
// with code -1.
const SpeechRecognitionError NothingHeard{"Results are empty!", SpeechRecognitionErrorType::RecognitionError, 0};

TEST_F(SpeechTest, ASpokenWordIsAnsweredBeforeTheStopAndItsRecordingIsUploaded) {
    LoopbackServer server;
    Get<Settings>().SpeechUploadAddress = server.Address() + "/speech";
    // Set before the start, so that the model is available when the bridge is initialized.
    Surroundings.IsModelDownloaded = true;
    StartSpeech();
    InitializeBridge(this);

    // The child begins before pressing the button.
    Microphone().Say(SpeakAloud("rabbit"));
    // The 0.4 seconds fit within the recorder's half second of pre-roll, so the start of the word
    // is not lost.
    Advance(0.4);
    Bridge().StartRecording({"Cat", "Rabbit", "dog", "moon"});
    ASSERT_TRUE(AdvanceUntil([&] { return !Answers.empty(); }, 2));
    // The words were given as "Rabbit" and the answer is "rabbit": matching works in lower case,
    // while the upload below keeps the given spelling.
    EXPECT_THAT(Answers[0], ElementsAre(testing::Field(&SpeechRecognitionResult::Text, "rabbit")));
    Advance(0.5);
    const AudioClip clip = Bridge().StopRecording();
    // Stopping after an answer must not deliver the same utterance again.
    EXPECT_THAT(Answers, SizeIs(1));
    EXPECT_THAT(Errors, IsEmpty());

    // Waiting for the empty folder as well as both requests ensures that the uploader has finished
    // with the files.
    ASSERT_TRUE(
        StepInRealTimeUntil([&] { return server.RequestCount() == 2 && is_empty(DataPath() / "SpeechRecordings"); }));
    const std::vector<LoopbackServer::Request> requests = server.Requests();
    EXPECT_EQ(requests[0].Method, "PUT");
    EXPECT_THAT(requests[0].Target, testing::MatchesRegex("/speech/[0-9a-f]{64}_[0-9]{13}\\.wav"));
    EXPECT_EQ(DecodeWav(ToBytes(requests[0].Body)).value().FrameCount(), clip.SampleCount());
    // Result is a string that itself contains JSON, so it has to be parsed a second time.
    const std::string result = ParseJson(requests[1].Body)["Result"];
    EXPECT_EQ(ParseJson(result)["text"], "rabbit");
    EXPECT_EQ(requests[1].Body,
              fmt::format(R"({{"GUID":"{}","Result":{},"Words":"[Cat, Rabbit, dog, moon]","AppVersion":"1.2.3",)"
                          R"("Device":"iPhone","Platform":"iOS","AudioFrequency":"16000","AudioChannels":"1"}})",
                          requests[0].Target.substr(8, 64), DumpJson(result)));
}

TEST_F(SpeechTest, SilenceIsAnErrorAndWithoutAnAddressNoRecordingStays) {
    WriteToDisk("SpeechRecordings/old_1/old_1.wav", "left from a time with an address");
    Surroundings.IsModelDownloaded = true;
    StartSpeech();
    InitializeBridge(this);
    Advance(0.5);

    Bridge().StartRecording({"cat"});
    Advance(3);
    // Silence is no error while the recording runs; only the stop decides that nothing was heard.
    EXPECT_THAT(Errors, IsEmpty());
    Bridge().StopRecording();
    EXPECT_THAT(Errors, ElementsAre(NothingHeard));
    Advance(1);
    EXPECT_FALSE(exists(DataPath() / "SpeechRecordings"));
}

TEST_F(SpeechTest, AMissingModelOrMicrophoneIsAnError) {
    StartSpeech();
    ExpectRefusal([&] { InitializeBridge(this); },
                  "Model does not exist in path - " + (DataPath() / "SpeechRecognitionModel").string());
    EXPECT_THROW(Bridge().StartRecording({"cat"}), std::runtime_error);

    // The bundle has arrived, and the model comes from it once it is unpacked.
    Surroundings.IsModelDownloaded = true;
    // Initializing is accepted as soon as the content is downloaded, but recording is refused
    // until the model is unpacked and loaded, which takes the half second below.
    InitializeBridge(this);
    ExpectRefusal([&] { Bridge().StartRecording({"cat"}); }, "Cannot start recording: the speech model is not loaded");
    Advance(0.5);
    EXPECT_TRUE(exists(DataPath() / "SpeechRecognitionModel/spm_hash"));
    Microphone().SetConnected(false);
    ExpectRefusal([&] { Bridge().StartRecording({"cat"}); }, "Cannot start recording: no recording device connected");
    EXPECT_FALSE(Bridge().IsRecording());
}

// Shared by a test and its worker: the test sets the result and the chunk numbers, and the worker
// fills in the grammar and the chunk sizes. Chunks count from 1, so the default of 0 means that
// the utterance neither ends nor fails by itself.
struct RecognizerScript {
    std::string Grammar;
    std::vector<std::size_t> Chunks;
    std::size_t EndsAtChunk = 0;
    std::size_t FailsAtChunk = 0;
    std::string Result = R"({"result":[{"word":"cat","conf":0.9}]})";
};

class ScriptedWorker final : public IOnDeviceRecognitionWorker {
public:
    // Holds a reference, so changes that a test makes between recordings reach an existing worker.
    // The script must outlive it.
    explicit ScriptedWorker(RecognizerScript& script) : _script(script) {}

    bool IsFinal() const override { return _isFinal; }
    const std::string& FinalResults() const override { return _script.Result; }
    void InitializeModel() override {}
    void DestroyModel() override {}
    void InitializeRecognizer(const std::string& words, int) override {
        _script.Grammar = words;
        // Each new recognizer starts the count again, so the chunk numbers are relative to the
        // current recording.
        _script.Chunks.clear();
    }
    void DestroyRecognizer() override { _isFinal = false; }
    std::string RecognizeFinal(std::span<const std::uint8_t>) override { return GetFinalResults(); }
    bool RecognizePartial(std::span<const std::uint8_t> samples, std::string& result) override {
        // Counted before the possible throw, so the failing chunk is included in the list.
        _script.Chunks.push_back(samples.size());
        if (_script.Chunks.size() == _script.FailsAtChunk) {
            throw std::runtime_error("the recognizer broke");
        }
        result = _script.Result;
        // Remembers the outcome for IsFinal and returns it. The comparison is for equality, so one
        // more chunk would make it false again.
        return _isFinal = _script.Chunks.size() == _script.EndsAtChunk;
    }
    std::string GetFinalResults() override { return _script.Result; }

private:
    RecognizerScript& _script;
    bool _isFinal = false;
};

class ScriptedBridgeTest : public SpeechTest {
protected:
    ScriptedBridgeTest() {
        StartSpeech([this](Container& services) {
            services.Resolve<RecognitionWorkerFactory>().Create = [this](const std::filesystem::path&) {
                return std::make_unique<ScriptedWorker>(Script);
            };
        });
        InitializeBridge(Game);
    }
    // Stops the engine while Script and Game still exist. The base destructor would do so only
    // after these members are gone, although the worker refers to Script.
    ~ScriptedBridgeTest() override { StopEngine(); }

    void Record(std::string result) {
        Script.Result = std::move(result);
        // No time passes between start and stop, so only the pre-roll is fed and the result comes
        // from the stop.
        Bridge().StartRecording({"dog", "Cat", "say \"hi\""});
        Bridge().StopRecording();
    }

    RecognizerScript Script;
    Scope Game{this};
};

TEST_F(ScriptedBridgeTest, AcceptsTheFirstItemOfEachWordAboveTheThreshold) {
    // [unk] is left out in spite of its confidence of 1, and the answer follows the order of the
    // requested words, dog before cat. 0.7 is enough, whereas 0.65 in the next recording is not.
    Record(R"({"result":[{"word":"[unk]","conf":1},{"word":"cat","conf":0.9},{"word":"dog","conf":0.7}]})");
    Record(R"({"result":[{"word":"cat","conf":0.9},{"word":"dog","conf":0.65}]})");
    // The words are lowered in case and escaped as JSON, and [unk] is added at the end.
    EXPECT_EQ(Script.Grammar, R"(["dog","cat","say \"hi\"","[unk]"])");
    using Result = SpeechRecognitionResult;
    EXPECT_THAT(Answers,
                ElementsAre(ElementsAre(Result{"dog", 0.7f}, Result{"cat", 0.9f}), ElementsAre(Result{"cat", 0.9f})));

    // The first cat decides: 0.5 is too low, and the later 1 does not make up for it.
    Record(R"({"result":[{"word":"cat","conf":0.5},{"word":"cat","conf":1}]})");
    Record(R"({"text":""})");
    Record("no JSON");
    EXPECT_THAT(Errors, ElementsAre(NothingHeard, NothingHeard, testing::Field(&SpeechRecognitionError::Code, -1)));
}

TEST_F(ScriptedBridgeTest, FeedsWholeChunksUntilTheUtteranceEnds) {
    Script.EndsAtChunk = 7;
    // The pre-roll is exactly five chunks, and the last of them waits for one more byte.
    for (int recording = 0; recording < 2; ++recording) {
        Bridge().StartRecording({"cat"});
        // A sample takes two bytes, so the 8000 of the pre-roll make 16000 bytes, or five times
        // 3200.
        EXPECT_THAT(Script.Chunks, ElementsAre(3200, 3200, 3200, 3200));
        Advance(1);
        EXPECT_THROW(Bridge().StartRecording({"dog"}), std::runtime_error);
        // A second holds ten chunks, but feeding stops at the seventh, where the utterance ends.
        // The refused start did not clear the list either.
        EXPECT_THAT(Script.Chunks, SizeIs(7));
        Bridge().StopRecording();
    }
    EXPECT_THAT(Answers, SizeIs(2));
}

TEST_F(ScriptedBridgeTest, AGameMayStopInsideAnAnswerFromThePreRoll) {
    Script.EndsAtChunk = 2;
    // The second chunk belongs to the pre-roll, so this handler runs while StartRecording is still
    // on the stack. The start must cope with the recording being over when the handler returns.
    OnAnswer.Add(this, [&] { Bridge().StopRecording(); });
    Bridge().StartRecording({"cat"});
    EXPECT_THAT(Script.Chunks, SizeIs(2));
    EXPECT_THAT(Answers, SizeIs(1));
    EXPECT_FALSE(Bridge().IsRecording());
}

TEST_F(ScriptedBridgeTest, AFailingResultHandlerIsReportedAsAnError) {
    OnAnswer.Add(this, [] { throw std::runtime_error("broken"); });
    Record(Script.Result);
    EXPECT_THAT(Errors,
                ElementsAre(SpeechRecognitionError{"broken", SpeechRecognitionErrorType::RecognitionError, -1}));
}

TEST_F(ScriptedBridgeTest, TheRecordingEndsSilentlyWithItsOwnGameOnly) {
    Scope nextGame(this);
    InitializeBridge(nextGame);
    Bridge().StartRecording({"cat"});
    // The bridge now belongs to the second game, so the end of the first must not touch its
    // recording.
    Game.Reset();
    EXPECT_TRUE(Bridge().IsRecording());
    nextGame.Reset();
    EXPECT_FALSE(Bridge().IsRecording());
    EXPECT_THAT(Answers, IsEmpty());
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(ScriptedBridgeTest, AFailureWhileListeningIsReportedOnceAndEndsTheListening) {
    // Four chunks are fed at the start, so the sixth fails later, during Advance, where no caller
    // of the bridge could catch the exception.
    Script.FailsAtChunk = 6;
    Bridge().StartRecording({"cat"});
    Advance(1);
    EXPECT_THAT(Script.Chunks, SizeIs(6));
    EXPECT_THAT(Errors, ElementsAre(SpeechRecognitionError{"the recognizer broke",
                                                           SpeechRecognitionErrorType::RecognitionError, -1}));
    Bridge().StopRecording();
    EXPECT_THAT(Errors, SizeIs(1));
    EXPECT_THAT(Answers, IsEmpty());

    // 0 turns the failure off. The same bridge must be able to listen again after one.
    Script.FailsAtChunk = 0;
    Script.EndsAtChunk = 7;
    Bridge().StartRecording({"cat"});
    Advance(1);
    EXPECT_THAT(Answers, SizeIs(1));
}

// The single-game harness records through the app's recorder with a bridge of its own.
TEST_F(ScriptedBridgeTest, AnotherBridgesRecordingIsNotHeard) {
    auto& recorder = Get<IMicrophoneRecorder>();
    for (int recording = 0; recording < 2; ++recording) {
        // Cleared by hand, because a recording made directly on the recorder creates no recognizer
        // that would do it.
        Script.Chunks.clear();
        recorder.StartRecording();
        Advance(1);
        recorder.StopRecording();
        EXPECT_THAT(Script.Chunks, IsEmpty());
        // Its own recording, once over, leaves it deaf again.
        Record(Script.Result);
    }
    EXPECT_THAT(Answers, SizeIs(2));
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(SpeechTest, ABridgeThatWasNeverInitializedIgnoresOtherRecordings) {
    StartSpeech();
    auto& recorder = Get<IMicrophoneRecorder>();
    // Without Initialize the microphone has to be set up here.
    recorder.SetupMicrophone(16000);
    recorder.StartRecording();
    Advance(1);
    EXPECT_TRUE(recorder.StopRecording().Samples().size() > 0);
}

TEST_F(ScriptedBridgeTest, AsksForTheMicrophone) {
    EXPECT_TRUE(Await(Bridge().RequestPermissions()));
}

} // namespace
} // namespace Brindle
