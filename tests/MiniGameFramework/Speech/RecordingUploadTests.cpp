/*
 * Sends recordings to a loopback server and follows them from the cache folder on disk to the
 * requests that arrive. The uploader is started through the whole speech composition, with room
 * for two cached recordings, and HTTP needs real time, hence the real-time waits. The remaining
 * cases check the dummy handler, the bytes of saved WAV files and the lifetime of the pseudonym.
 */
#include "MiniGameFramework/Development/SpeechRecognitionDummyFileHandler.h"
#include "MiniGameFramework/Speech/Recordings/SpeechRecognitionFileUploaderScript.h"
#include "MiniGameFramework/Speech/Recordings/UniqueIdentifierManager.h"
#include "MiniGameFramework/Speech/Recordings/Wavstow.h"
#include "MiniGameFramework/Speech/SpeechTest.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Storage/RecordStore.h"
#include "Platform/Storage/Settings.h"
#include "Support/LoopbackServer.h"

namespace Brindle {
namespace {

AudioClip Clip(std::string name, std::vector<float> samples = {0.5f}) {
    return AudioClip::FromSamples(std::move(name), std::move(samples), 16000);
}

class RecordingUploadTest : public SpeechTest {
protected:
    SpeechRecognitionFileUploaderScript& StartUploader() {
        // The address includes the server's port, and it is set before the speech services are
        // built.
        Get<Settings>().SpeechUploadAddress = Server.Address() + "/";
        StartSpeech(
            [](Container& services) { services.Resolve<ISpeechRecognitionFileHandlerConfig>().MaxCacheSize = 2; });
        return Get<SpeechRecognitionFileUploaderScript>();
    }

    std::filesystem::path Cache() const { return DataPath() / "SpeechRecordings"; }

    LoopbackServer Server;
};

TEST_F(RecordingUploadTest, TheOldestUnsentRecordingsAreKeptAndSentAtTheNextStart) {
    Server.AnswerWith(500);
    SpeechRecognitionFileUploaderScript& uploader = StartUploader();
    for (const char* name : {"child_1000", "child_2000", "child_3000"}) {
        uploader.UploadRecording(Clip(name), {});
    }
    ASSERT_TRUE(StepInRealTimeUntil([&] { return Server.RequestCount() == 4; }));
    Advance(1);
    // With two unsent recordings already cached, the newest is the one given up.
    EXPECT_FALSE(exists(Cache() / "child_3000"));

    Server.AnswerWith(201);
    Restart();
    StartUploader();
    ASSERT_TRUE(StepInRealTimeUntil([&] { return is_empty(Cache()); }));
    std::vector<std::string> stored;
    for (const LoopbackServer::Request& request : Server.Requests()) {
        // The server's list still holds the requests answered with 500 before the restart, so only
        // the accepted ones are compared. They arrive oldest first, sound before JSON.
        if (request.Status == 201) {
            stored.push_back(request.Target);
        }
    }
    EXPECT_THAT(stored,
                testing::ElementsAre("/child_1000.wav", "/child_1000.json", "/child_2000.wav", "/child_2000.json"));
}

TEST_F(RecordingUploadTest, UploadsWaitUntilEveryPauseIsReleased) {
    SpeechRecognitionFileUploaderScript& uploader = StartUploader();
    const auto first = uploader.PauseUploading();
    const auto second = uploader.PauseUploading();
    uploader.UploadRecording(Clip("child_1"), {});
    first();
    // Releasing the same pause twice counts once. If it counted twice, the second pause would be
    // cancelled and the upload would begin.
    first();
    EXPECT_FALSE(StepInRealTimeUntil([&] { return Server.RequestCount() > 0; }, 0.2));
    EXPECT_TRUE(exists(Cache() / "child_1/child_1.json"));
    second();
    EXPECT_TRUE(StepInRealTimeUntil([&] { return is_empty(Cache()); }));
}

TEST_F(RecordingUploadTest, TheDummyHandlerOnlyPretendsToSend) {
    SpeechRecognitionDummyFileHandler handler({2, Server.Address(), Cache()}, Get<IHttpClient>());
    // The inner call writes the recording to the cache, and the outer one takes it from there.
    Await(handler.Upload(Await(handler.CacheRecording(Clip("child_1"), {}))));
    EXPECT_TRUE(HasLogged("Sent the json file to " + Server.Address() + "/child_1.json"));
    EXPECT_EQ(handler.CacheSize(), 0);
    EXPECT_EQ(Server.RequestCount(), 0u);
}

TEST_F(RecordingUploadTest, WavFilesAreTrimmedOnlyOnRequest) {
    const AudioClip clip = Clip("clip", {0, 0.5f, 0, -1, 0.00001f});
    Wavstow::Save(Cache() / "whole", clip);
    Wavstow::Save(Cache() / "trimmed.WAV", clip, Wavstow::Silence::Trim);
    Wavstow::Save(Cache() / "silent", Clip("clip", {0, 0}), Wavstow::Silence::Trim);
    // 44 bytes of header and five samples of two bytes each make 54.
    EXPECT_EQ(ReadFromDisk(Cache() / "whole.wav").size(), 54u);
    // The leading 0 and the trailing 0.00001 go, but the 0 in the middle stays. The rest is
    // little-endian: 0.5 becomes 16383 and -1 becomes -32767. The explicit length of 6 is needed
    // because the text contains zero bytes.
    EXPECT_EQ(ReadFromDisk(Cache() / "trimmed.WAV").substr(44), std::string("\xFF\x3F\0\0\x01\x80", 6));
    // A clip of silence alone is not trimmed to nothing: both samples remain, 44 + 4 bytes.
    EXPECT_EQ(ReadFromDisk(Cache() / "silent.wav").size(), 48u);
}

TEST_F(RecordingUploadTest, ThePseudonymLastsAsLongAsTheInstallation) {
    const auto pseudonym = [&] {
        return UniqueIdentifierManager::Create(Get<RecordStore>()).GetUniqueIdentifier("abc");
    };
    const std::string first = pseudonym();
    Restart();
    EXPECT_EQ(pseudonym(), first);
    // The pseudonym rests on something kept in the record store, so emptying the store yields a
    // different one.
    Get<RecordStore>().DeleteAll();
    EXPECT_NE(pseudonym(), first);
    // The two parts are joined before hashing: the expected start is that of the SHA-256 of "abc".
    EXPECT_THAT(UniqueIdentifierManager("a").GetUniqueIdentifier("bc"), testing::StartsWith("ba7816bf8f01cfea"));
}

} // namespace
} // namespace Brindle
