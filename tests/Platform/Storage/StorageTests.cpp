/*
 * Tests the storage layer from the file store up through records, preferences, settings, JSON
 * lines and SQLite. Most tests run on a fixture with a live engine: they write through a store,
 * then drain, pause or restart, and look at the result through the store or straight on the disk.
 * Failures are injected through WriteFaults, Disk::Fault and SqliteFaults, or made real with files
 * placed or damaged by hand. The SQLite tests at the end need no engine.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Json.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/FileStore.h"
#include "Platform/Storage/JsonLinesFile.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/RecordStore.h"
#include "Platform/Storage/Settings.h"
#include "Platform/Storage/Sqlite.h"
#include "Platform/Storage/WriteFaults.h"
#include "Platform/Storage/WriteJournal.h"
#include "Support/PlatformTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace Brindle {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

struct Score {
    int Points = 0;

    // The name given here is the key in the stored JSON, which the damaged records further down
    // rely on.
    static constexpr auto Fields() { return std::tuple{Field{"Points", &Score::Points}}; }
};

class StorageTest : public PlatformTest {
protected:
    FileStore& Files() { return Get<FileStore>(); }
    RecordStore& Records() { return Get<RecordStore>(); }
    Preferences& Stored() { return Get<Preferences>(); }
};

TEST_F(StorageTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    // The fixture's running engine holds the folder, so a second holder in the same process is
    // refused too, until StopEngine lets go of it.
    EXPECT_THROW(DataFolder{DataPath()}, DataFolderInUse);
    StopEngine();
    EXPECT_NO_THROW(DataFolder{DataPath()});
}

TEST_F(StorageTest, EverythingIsForTheOwnerOnly) {
    Files().Write("a/b/c", "x");
    Files().Append("log", "x", 10);
    Files().Drain();
    SqliteDatabase database(DataPath() / "test.db");
    database.ExecuteScript("CREATE TABLE T (A)");

    constexpr auto Others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    // Starts one level above the data folder, so that the folder itself and whatever lies beside
    // it are checked as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataPath().parent_path())) {
        EXPECT_EQ(entry.status().permissions() & Others, std::filesystem::perms::none) << entry.path();
    }
}

TEST_F(StorageTest, NoNameLeavesTheFolder) {
    // Besides the ways out of the folder, names with an empty part or a lone dot are refused, so
    // one file cannot be reached under two spellings.
    for (const char* name : {"", "..", "../x", "a/../../x", "/etc/passwd", "a//b", "a/", "."}) {
        EXPECT_THROW(Files().Write(name, "x"), std::invalid_argument) << name;
        EXPECT_THROW(Files().Delete(name), std::invalid_argument) << name;
        EXPECT_THROW(Files().Read(name), std::invalid_argument) << name;
    }
    // A record's name may be any text, unlike a file's. It is stored under the Records folder in a
    // form from which Identifiers gives the name back unchanged.
    Records().Save("../../escape", 1);
    Files().Drain();
    EXPECT_THAT(Files().List(""), ElementsAre("Records"));
    EXPECT_THAT(Records().Identifiers(), ElementsAre("../../escape"));
}

TEST_F(StorageTest, ReadsSeeTheLastChangeWhetherOrNotItHasReachedTheDisk) {
    for (int round = 0; round < 20; ++round) {
        const std::string text = std::to_string(round);
        Files().Write("a/old", text);
        Files().WriteLatest("a/deep/file", "stale");
        Files().Delete("a");
        // The second WriteLatest must keep its place after the deletion. If it merely replaced the
        // "stale" one still waiting ahead of it, deleting "a" would take the new text away too.
        Files().WriteLatest("a/deep/file", text);
        Files().Write("a/new", text);
        // Odd rounds read from the disk after a drain; even rounds may read while changes still
        // wait, and both must give the same answers.
        if (round % 2 == 1) {
            Files().Drain();
        }
        ASSERT_EQ(Files().Read("a/old"), std::nullopt);
        ASSERT_FALSE(Files().Exists("a/old"));
        // A folder exists but has no contents to read, so Read and Exists differ here on purpose.
        ASSERT_EQ(Files().Read("a/deep"), std::nullopt);
        ASSERT_TRUE(Files().Exists("a/deep"));
        ASSERT_EQ(Files().Read("a/deep/file"), text);
        ASSERT_THAT(Files().List("a"), ElementsAre("deep", "new"));
    }
}

TEST_F(StorageTest, PausingPutsEverythingOnTheDiskIncludingWhatItsListenersSave) {
    // This write is made while the pause is being announced, so the stores have to be drained
    // after the listeners have run, not before.
    Application::OnPauseChanged().Add(this, [this] { Files().Write("late", "saved on pause"); });
    Files().Write("early", std::string(1 << 20, 'x'));
    Application::SetPaused(true);
    // Read straight from the disk without a drain in between: SetPaused may not return before the
    // megabyte is written.
    EXPECT_EQ(ReadFromDisk("early").size(), 1u << 20);
    EXPECT_EQ(ReadFromDisk("late"), "saved on pause");
}

TEST_F(StorageTest, EachFailedWriteIsReportedAndLeavesTheOldRecord) {
    const std::vector<std::string> names = {"a", "b", "c"};
    for (int failing = 0; failing < 3; ++failing) {
        for (const std::string& name : names) {
            Records().Save(name, Score{1});
        }
        int reports = 0;
        Records().Failed.Add(this, [&] { ++reports; });
        // The number counts the writes to let through first: with 1, "a" is written, "b" fails and
        // "c" is written again.
        Get<WriteFaults>().FailOne(failing);
        for (const std::string& name : names) {
            Records().Save(name, Score{2});
        }
        // The count of reports is read after a step of the engine, which gives a failure met while
        // writing the chance to be announced.
        Step();
        EXPECT_EQ(reports, 1);

        // Loading after a restart shows what the disk holds, not what the store still remembers of
        // the failed save.
        Restart();
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(Records().Load(names[index], Score()).Points, index == failing ? 1 : 2);
        }
    }
}

TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesTheOldBytesAndNoDraft) {
    const std::filesystem::path file = DataPath() / "full" / "file";
    for (const Disk::Fault fault : {Disk::Fault::Write, Disk::Fault::Sync, Disk::Fault::Rename}) {
        Disk::Replace(file, "old");
        // Both calls must pass the failure on to the caller, at whichever of the three steps it
        // strikes, and the bytes read below must still be the old ones.
        EXPECT_THROW(Disk::Replace(file, std::string(4096, 'n'), fault), std::system_error);
        EXPECT_THROW(Disk::Append(file, std::string(4096, 'n'), fault), std::system_error);
        EXPECT_EQ(ReadFromDisk(file), "old");
        // Counts the folder's entries: the file itself is the one that may be there.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "a draft stayed";
    }
}

TEST_F(StorageTest, WritersIntoOneFolderNeitherFailNorMixTheirFiles) {
    const std::filesystem::path folder = DataPath() / "shots";
    std::atomic<int> ready = 0;
    std::vector<std::string> failures(2);
    const auto writeMany = [&](int writer) {
        const std::filesystem::path file = folder / fmt::format("shot{}.png", writer);
        // Each thread spins until the other has started too, so that the writes really overlap.
        for (++ready; ready < 2;) {
        }
        for (int each = 0; each < 200; ++each) {
            try {
                Disk::Replace(file, fmt::format("{}:{}:{}", writer, each, std::string(4096 * (writer + 1), 'x')));
            } catch (const std::system_error& error) {
                // Each writer has a slot of its own, so the vector needs no lock; a slot still
                // empty at the end means that no write failed.
                failures[writer] = error.what();
            }
        }
    };
    {
        // The threads are joined at the end of this block, before the results are read.
        std::jthread first(writeMany, 0);
        std::jthread second(writeMany, 1);
    }
    EXPECT_THAT(failures, ElementsAre("", ""));
    for (const int writer : {0, 1}) {
        // The last of the 200 writes is number 199, and the writer's number in front shows that
        // the file was not given the other's bytes.
        EXPECT_THAT(ReadFromDisk(folder / fmt::format("shot{}.png", writer)),
                    ::testing::StartsWith(fmt::format("{}:199:", writer)));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << "a draft stayed";
}

TEST_F(StorageTest, TheDraftsOfEndedProcessesAreClearedAndThoseOfLiveOnesKept) {
    const std::filesystem::path folder = DataPath() / "swept";
    const pid_t ended = fork();
    if (ended == 0) {
        _exit(0);
    }
    // The child has to be reaped as well as ended: until then its process id still exists and
    // would look alive.
    waitpid(ended, nullptr, 0);
    // The parent of the test process stands for another live writer. The list is in sorted order,
    // the dot coming before letters, because it is compared with the sorted names below.
    const std::vector<std::string> live = {fmt::format(".draft-{}-3", getppid()), "file"};
    std::filesystem::create_directories(folder);
    for (const std::string& name : {std::string(".draft"), fmt::format(".draft-{}-7", ended), live[0]}) {
        std::ofstream(folder / name) << "torn";
    }
    // An ordinary write into the folder does the clearing; nothing else is called for it. The
    // draft without a process id goes as well.
    Disk::Replace(folder / "file", "whole");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    EXPECT_EQ(names, live);
}

TEST_F(StorageTest, TheJournalAllowsWhatTheLastFinishedWriteLeftAndWhatTheOneUnderWayWould) {
    const std::filesystem::path journal = DataPath().parent_path() / "journal";
    const std::filesystem::path file = DataPath() / "file";
    const auto digest = [](std::string_view bytes) { return std::optional(WriteJournal::DigestOf(bytes)); };
    WriteJournal::Open(journal);
    Disk::Replace(file, "1");
    Disk::Append(file, "2");
    // The failed write is closed as failed, so it adds no state: the file is still expected to
    // hold "12".
    EXPECT_THROW(Disk::Replace(file, "3", Disk::Fault::Sync), std::system_error);
    // A begin without an end is what a process killed in the middle of a write leaves in the
    // journal.
    WriteJournal::Begin({{file, WriteJournal::DigestOf("4")}}); // killed here
    WriteJournal::Close();

    const std::string text = ReadFromDisk(journal);
    using States = std::vector<std::optional<std::string>>;
    const WriteJournal::Reading killed(text);
    // Either the last finished bytes or those of the open write may be found, since a kill can
    // fall on both sides of the change.
    EXPECT_EQ(killed.AllowedStates(file), (States{digest("12"), digest("4")}));
    // A file that the journal does not mention has one allowed state, which is to be absent.
    EXPECT_EQ(killed.AllowedStates(DataPath() / "other"), States{std::nullopt});
    EXPECT_EQ(std::tuple(killed.Succeeded(), killed.Failed(), killed.Unfinished()), std::tuple(2, 1, 1));
    // A torn last line leaves its change open; a later finished write settles what the killed one left.
    EXPECT_EQ(WriteJournal::Reading(text + "E\t1").Unfinished(), 1);
    // The dash stands for no file. Once this deletion has ended well, absence is the one state
    // left, and both "12" and the open "4" are dropped.
    const WriteJournal::Reading restarted(text + "B\t9\t-\t" + file.string() + "\nE\t9\tok\n");
    EXPECT_EQ(restarted.AllowedStates(file), States{std::nullopt});
}

TEST_F(StorageTest, ARealWriteFailureIsLoggedAndLaterWritesGoOn) {
    Files().Write("file", "1");
    // "file" is a plain file, so no folder can be made in its place and the system itself refuses
    // the write, with no fault injected.
    Files().Write("file/below", "2");
    Files().Write("other", "3");
    Files().Drain();
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Could not write"));
    EXPECT_EQ(ReadFromDisk("file"), "1");
    EXPECT_EQ(ReadFromDisk("other"), "3");
}

TEST_F(StorageTest, DamagedRecordsGiveTheFallbackAndAreEachKeptAside) {
    int reports = 0;
    Records().Failed.Add(this, [&] { ++reports; });
    // The cases are an empty file, a text cut off, a field of the wrong type and JSON of the wrong
    // shape. The suffix counts up so that a later damaged file does not replace one kept earlier.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "damaged"}, {R"({"Poi)", "damaged-2"}, {R"({"Points": "many"})", "damaged-3"}, {"[]", "damaged-4"}};
    for (const auto& [bytes, suffix] : cases) {
        WriteToDisk("Records/score.json", bytes);
        EXPECT_EQ(Records().Load("score", Score{7}).Points, 7);
        // The damaged file has been moved away by the load, so the name is free again and the next
        // case starts afresh.
        EXPECT_FALSE(Records().Exists("score"));
        EXPECT_TRUE(HasLogged(LogLevel::Warning, "kept as score.json." + suffix));
        EXPECT_EQ(ReadFromDisk("Records/score.json." + suffix), bytes);
    }
    EXPECT_EQ(reports, 4);
    // The four files kept aside lie in the same folder but must not be listed as records.
    EXPECT_THAT(Records().Identifiers(), IsEmpty());
}

TEST_F(StorageTest, PreferencesOutlastARestartAndAreWipedApartFromRecords) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // With it come a line break and a byte that is not valid UTF-8.
    const std::string text("two\nlines\0\xff", 11);
    Stored().SetInt("int", -5);
    Stored().SetFloat("float", 0.1f);
    Stored().SetString("a/text", text);
    Stored().SetInt("gone", 1);
    Stored().DeleteKey("gone");
    Records().Save("score", Score{3});
    Restart();

    EXPECT_EQ(Stored().GetInt("int"), -5);
    EXPECT_EQ(Stored().GetFloat("float"), 0.1f);
    EXPECT_EQ(Stored().GetString("a/text"), text);
    // Asking for a number where text is stored gives the caller's default, not a converted or
    // damaged value.
    EXPECT_EQ(Stored().GetInt("a/text", 9), 9);
    EXPECT_FALSE(Stored().HasKey("gone"));

    Stored().DeleteAll();
    EXPECT_FALSE(Stored().HasKey("int"));
    EXPECT_TRUE(Records().Exists("score"));
    Records().DeleteAll();
    Restart();
    // After both wipes not even empty folders may remain in the data folder.
    EXPECT_THAT(Files().List(""), IsEmpty());
}

TEST_F(StorageTest, ADamagedPreferenceIsKeptAsideNotOverwritten) {
    // The header promises ten bytes and five follow.
    WriteToDisk("Preferences/read", "string 10\nshort");
    WriteToDisk("Preferences/written", "int 12");
    EXPECT_EQ(Stored().GetString("read", "default"), "default");
    // Nobody has read this value before, so the write itself has to notice the damage and move the
    // old bytes aside first.
    Stored().SetInt("written", 1);
    Files().Drain();
    EXPECT_EQ(ReadFromDisk("Preferences/read.damaged"), "string 10\nshort");
    EXPECT_EQ(ReadFromDisk("Preferences/written.damaged"), "int 12");
}

TEST_F(StorageTest, SettingsFallBackOnDefaultsWithoutLoggingTheirKeys) {
    WriteToDisk(SettingsPath(), R"({"WebSite": "https://example.org"})");
    Restart();
    EXPECT_EQ(Get<Settings>().WebSite, "https://example.org");
    // A setting that the file leaves out keeps its default while the others are taken from the
    // file.
    EXPECT_EQ(Get<Settings>().ReferralSalt, "brindl");

    // The text breaks off inside the last string. The whole file is then dropped, so WebSite,
    // which stands complete before the break, falls back too.
    const std::string damaged = R"({"WebSite": "https://example.org", "CustomerMessagingKey": "hush)";
    WriteToDisk(SettingsPath(), damaged);
    Restart();
    EXPECT_EQ(Get<Settings>().WebSite, "");
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "settings.json is damaged"));
    // A parser's message may quote the text around the break, which here is a key, so that message
    // may not reach the log as it is.
    EXPECT_FALSE(HasLogged("hush"));
    EXPECT_EQ(ReadFromDisk(SettingsPath().string() + ".damaged"), damaged);
}

TEST_F(StorageTest, AJsonLinesFileKeepsItsNewestLinesWithinItsBound) {
    // Each line is five bytes with its line break, so two lines fill the bound of ten. The third
    // line moves the full file to ".old", over the one before: 1000 to 1003 are gone, 1004 and
    // 1005 are the old file and 1006 starts the new one.
    JsonLinesFile log(Files(), "Logs/events.jsonl", 10);
    for (int number = 1000; number < 1007; ++number) {
        log.Append(number);
    }
    EXPECT_EQ(Files().Read("Logs/events.jsonl"), "1006\n");
    EXPECT_EQ(Files().Read("Logs/events.jsonl.old"), "1004\n1005\n");
}

TEST(SqliteTest, BindsValuesAndRollsBackWhatIsNotCommitted) {
    SqliteDatabase database(":memory:");
    database.ExecuteScript("CREATE TABLE T (A, B, C)");
    const std::string hostile = "'); DROP TABLE T; --";
    {
        SqliteTransaction outer(database);
        // The text goes in as a bound value, so its quote and its DROP TABLE are stored and not
        // run. The empty optional becomes NULL, and 0.5 is exact both as a float and as a double.
        database.Execute("INSERT INTO T VALUES (?, ?, ?)", hostile, std::optional<int>(), 0.5f);
        {
            // Leaves its block without a commit, which undoes the deletion alone; the outer
            // transaction keeps its row and can still commit it.
            SqliteTransaction inner(database);
            EXPECT_EQ(database.Execute("DELETE FROM T"), 1);
        }
        outer.Commit();
    }
    SqliteStatement rows = database.Query("SELECT * FROM T");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), hostile);
    EXPECT_TRUE(rows.IsNull(1));
    EXPECT_EQ(rows.Real(2), 0.5);
    EXPECT_FALSE(rows.Step());
    EXPECT_THROW(database.Execute("SELECT * FROM Missing"), SqliteError);
}

TEST(SqliteTest, AWriteThatTheDiskFailsHalfWayFailsTheCommitAndLeavesTheLastOne) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "test.db";
    const auto rowsIn = [](SqliteDatabase& database) {
        std::vector<std::int64_t> sizes;
        // The statement lives in the loop, so it is finished before the sizes are returned and
        // holds no read open during the next write.
        for (SqliteStatement rows = database.Query("SELECT length(B) FROM T ORDER BY A"); rows.Step();) {
            sizes.push_back(rows.Integer(0));
        }
        return sizes;
    };
    SqliteDatabase database(file);
    database.ExecuteScript("CREATE TABLE T (A INTEGER PRIMARY KEY, B BLOB)");
    database.Execute("INSERT INTO T VALUES (1, ?)", SqliteBlob{"first"});
    // Large enough for several pages of the log, so that the failure leaves a torn one behind.
    const std::string large(20'000, 'x');
    {
        SqliteTransaction transaction(database);
        database.Execute("INSERT INTO T VALUES (2, ?)", SqliteBlob{large});
        // Set right before the commit, so that the failure strikes there and not in the insert.
        SqliteFaults::FailNextWrite();
        EXPECT_THAT([&] { transaction.Commit(); }, ThrowsMessage<SqliteError>(HasSubstr("full")));
        // False means that no fault was left to cancel: the injected one was really met, and the
        // error did not come from elsewhere.
        EXPECT_FALSE(SqliteFaults::CancelUnmet());
    }
    EXPECT_THAT(rowsIn(database), ElementsAre(5));
    // A second connection reads the file afresh and must pass over the torn end of the log that
    // the failed commit left.
    SqliteDatabase reopened(file);
    EXPECT_THAT(rowsIn(reopened), ElementsAre(5));

    // The same connection has to work after the failure, writing past the torn part. Row 2 stays
    // lost, so the sizes are those of rows 1 and 3.
    database.Execute("INSERT INTO T VALUES (3, ?)", SqliteBlob{large});
    SqliteDatabase again(file);
    EXPECT_THAT(rowsIn(again), ElementsAre(5, 20'000));
    // SQLite answers with a single row, "ok", when it finds no damage.
    SqliteStatement check = again.Query("PRAGMA integrity_check");
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.Text(0), "ok");
}

} // namespace
} // namespace Brindle
