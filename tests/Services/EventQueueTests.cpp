/*
 * Drives the persistent event queue with a sink whose answers the test gives by hand, so that
 * batches, failures, overflow and reloads happen in a fixed order. Added events go from the queue
 * to the sink's list of open requests; answering them lets the queue send more or put failed ones
 * back. Time moves only when a test advances it. The last test leaves the queue aside and pins the
 * stored bytes of two real record types.
 */
#include "Platform/Storage/WriteFaults.h"
#include "Services/Analytics/Sinks/CustomerIOExtended.h"
#include "Services/Analytics/Sinks/TarvexAnalytics.h"
#include "Support/PlatformTest.h"

namespace Brindle {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The smallest record a queue can store: one text, with the lost count kept in the file too.
struct Note {
    static constexpr bool StoresLostCount = true;

    std::string Text;

    void Write(BinaryWriter& writer) const { writer.WriteText(Text); }
    static Note Read(BinaryReader& reader) { return {reader.ReadText()}; }
};

/// A queue whose requests wait for the test's answer.
class HandQueue final : public EventQueue<Note> {
public:
    // Room for 3 records, 30 seconds of waiting after a failure, 500 milliseconds between batches,
    // and batches of 3.
    explicit HandQueue(FileStore& files) : EventQueue({"notes", 3, 30, 500, 3}, files) {}

    void Add(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            AddEventToQueue({text});
        }
    }

    /// Answers the requests that are on their way, and gives their texts.
    std::vector<std::string> Answer(std::set<std::string> failing = {}) {
        std::vector<std::string> texts;
        // The open requests are taken out before any is answered, because an answer can make the
        // queue send at once. Those new requests then wait for the next call instead of changing
        // the list under the loop.
        for (const auto& [text, answer] : std::exchange(_requests, {})) {
            texts.push_back(text);
            answer.SetResult(!failing.contains(text));
        }
        return texts;
    }

private:
    // Joins the id and the first parameter, which makes the queue's own overrun report readable as
    // a text such as the one Overrun builds. The report needs at least one parameter, or at()
    // throws.
    Note CreateRecord(std::string_view eventId, const EventParameters& parameters) override {
        return {std::string(eventId) + parameters.at(0).ToString()};
    }
    Task<bool> SendEvent(Note note) override {
        return _requests.emplace_back(note.Text, TaskSource<bool>()).second.GetTask();
    }

    std::vector<std::pair<std::string, TaskSource<bool>>> _requests;
};

class EventQueueTest : public PlatformTest {
protected:
    EventQueueTest() { Open(); }

    // The old queue is destroyed before the new one is made over the same files, so this acts as a
    // restart that loads what was stored.
    void Open() { Queue.emplace(Get<FileStore>()); }
    void GoOfflineWith(const char* text) {
        Queue->Add({text});
        Queue->Answer({text});
    }
    static std::string Overrun(int count) { return fmt::format("app_tracking_queue_overrun[lost_events: {}]", count); }

    std::optional<HandQueue> Queue;
};

// "first" goes out alone at once and the next three follow after half a second. When "a" and "c"
// fail they go back to the front as "c", "a", before "d" and "e". After 30 seconds "c" is tried
// alone, and its success releases the other three.
TEST_F(EventQueueTest, FailuresReturnReversedAndOneProbePrecedesTheNextBatch) {
    Queue->Add({"first", "a", "b", "c", "d"});
    EXPECT_THAT(Queue->Answer(), ElementsAre("first"));
    Advance(0.4);
    EXPECT_THAT(Queue->Answer(), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(Queue->Answer({"a", "c"}), ElementsAre("a", "b", "c"));

    Queue->Add({"e"});
    Advance(29);
    // Paused time must not count: 29 seconds before the pause and 1.1 after it make up the wait,
    // and the 5 in between do not.
    Time::SetTimeScale(0);
    Advance(5);
    EXPECT_THAT(Queue->Answer(), IsEmpty());
    Time::SetTimeScale(1);
    Advance(1.1);
    EXPECT_THAT(Queue->Answer(), ElementsAre("c"));
    EXPECT_THAT(Queue->Answer(), ElementsAre("a", "d", "e"));
}

// Four records, one above the capacity, are kept without loss. Adding five more drops the five
// oldest, "a" to "e". The report of 5 is then sent as the probe, and "j" and "k" push out "f" and
// "g" meanwhile, so a count of 2 must remain after the report succeeds. A count of -1 means no
// loss.
TEST_F(EventQueueTest, OverflowIsReportedAndLossesDuringTheReportAreKept) {
    GoOfflineWith("a");
    Queue->Add({"b", "c", "d"});
    EXPECT_EQ(Queue->Stored().GetNumberOfLostEvents(), -1);
    Queue->Add({"e", "f", "g", "h", "i"});
    EXPECT_EQ(Queue->Stored().SavedEventsCount(), 4);

    Advance(30.1);
    Queue->Add({"j", "k"});
    EXPECT_THAT(Queue->Answer(), ElementsAre(Overrun(5)));
    EXPECT_EQ(Queue->Stored().GetNumberOfLostEvents(), 2);
    EXPECT_THAT(Queue->Answer(), ElementsAre("h", "i", "j"));
}

// "a" is on its way when "e" arrives as the fifth record. It must neither be counted as lost nor
// cost "b" its place.
TEST_F(EventQueueTest, OverflowDuringAProbeCostsNoOtherRecord) {
    GoOfflineWith("a");
    Queue->Add({"b", "c", "d"});
    Advance(30.1);
    Queue->Add({"e"});
    EXPECT_THAT(Queue->Answer(), ElementsAre("a"));
    EXPECT_THAT(Queue->Answer(), ElementsAre("b", "c", "d"));
    EXPECT_EQ(Queue->Stored().GetNumberOfLostEvents(), -1);
}

// The stored order is A, B, C and the sending order C, B, A. Once writes fail, the queue goes on
// from memory and logs the failure.
TEST_F(EventQueueTest, LoadsInReverseAndGoesOnAfterAFailedWrite) {
    Get<FileStore>().Write("notes.bin", "\3\0\0\0\1A\1B\1C"s);
    Open();
    EXPECT_EQ(Queue->Stored().GetNumberOfLostEvents(), -1);
    Queue->Add({"D"});
    Get<WriteFaults>().FailAll();
    EXPECT_THAT(Queue->Answer(), ElementsAre("C", "B", "A"));
    Advance(0.6);
    EXPECT_THAT(Queue->Answer(), ElementsAre("D"));
    EXPECT_TRUE(HasLogged("Could not write"));
}

TEST_F(EventQueueTest, ADamagedFileIsLoggedAndLaterEventsAreSent) {
    for (const std::string& bytes :
         {""s, "\1\0"s, "\xff\xff\xff\x7f\1A"s, "\xff\xff\xff\xff"s, "\2\0\0\0\1A\5B"s, "\1\0\0\0\xff\xff\xff\xff\x0f"s,
          "\1\0\0\0\xff\xff\xff\xff\xff\1"s, "\1\0\0\0\1A\1"s}) {
        Get<FileStore>().Write("notes.bin", bytes);
        // Cleared so that each damaged file has to cause a log line of its own.
        LogLines.clear();
        Open();
        EXPECT_TRUE(HasLogged("notes.bin"));
        Queue->Add({"new"});
        // "new" being alone shows that no record from the damaged file was sent, not even one that
        // could be read before the damage.
        EXPECT_THAT(Queue->Answer(), ElementsAre("new"));
    }
}

TEST_F(EventQueueTest, TheTwoFilesHaveTheirLayouts) {
    FileStore& files = Get<FileStore>();
    // 128 characters long, one more than fits a single length byte, so the layout with two length
    // bytes is covered.
    const std::string query = "?" + std::string(127, 'q');
    EventQueueSaveController<TarvexEvent> maker(files, "maker");
    maker.AddLast({query, FromUnixMilliseconds(0)});
    maker.IncreaseNumberOfSkippedEvents();
    maker.SaveBinary();
    EXPECT_EQ(files.Read("maker.bin"), "\1\0\0\0\x00\x80\xb5\xf7\xf5\x7f\x9f\x48\x80\1"s + query);
    maker.LoadBinary();
    EXPECT_EQ(maker.PeekFirst().TimeStampUtc, FromUnixMilliseconds(0));
    // The skipped event was counted before saving, but this record type does not store the count,
    // so it is gone after loading.
    EXPECT_EQ(maker.GetNumberOfLostEvents(), -1);

    EventQueueSaveController<CustomerIOEvent> customers(files, "customers");
    customers.AddLast({"/api/v1/x", "PUT", "{}"});
    customers.IncreaseNumberOfSkippedEvents();
    customers.SaveBinary();
    // The three texts are stored in the reverse of the order they are given in, and the lost count
    // of 1 follows the last record.
    EXPECT_EQ(files.Read("customers.bin"), "\1\0\0\0\2{}\3PUT\x09/api/v1/x\1\0\0\0"s);
    customers.LoadBinary();
    EXPECT_EQ(customers.GetNumberOfLostEvents(), 1);
}

} // namespace
} // namespace Brindle
