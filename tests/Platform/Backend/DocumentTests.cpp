/*
 * Exercises the document store through its tasks, and looks beneath it through the table, the
 * codec and the database file. Most tests write, wait for or drop the returned task, and read
 * back; a write is committed at the call, so a dropped task still leaves its document. A restart
 * in between shows what is held on disk and not just in memory. The last tests damage or displace
 * the database file and check what the backend reports and which user it then has.
 */
#include "BackendTest.h"
#include "Engine/Core/Json.h"
#include "Platform/Backend/Embedded/DocumentCodec.h"
#include "Platform/Storage/WriteFaults.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using DocumentTest = BackendTest;

// Values at the edges where an encoding could lose something: the smallest integer, a double that
// looks like an integer, a float widened to a double, microseconds, empty containers and an empty
// key. The text is built with its length of 3, or it would end at the zero byte.
DocumentMap EveryKindOfValue() {
    return {{"null", nullptr},
            {"boolean", true},
            {"integer", std::numeric_limits<std::int64_t>::min()},
            {"whole double", 1.0},
            {"widened", 0.2f},
            {"text", std::string("a\0\xff", 3)},
            {"timestamp", DateTime(std::chrono::microseconds(1'700'000'000'123'456))},
            {"array", DocumentArray{1, 1.0, "1", DocumentArray()}},
            {"map", DocumentMap{{"", DocumentMap()}}}};
}

std::vector<std::string> IdsOf(const std::vector<DocumentSnapshot>& documents) {
    std::vector<std::string> ids;
    std::ranges::transform(documents, std::back_inserter(ids), &DocumentSnapshot::Id);
    return ids;
}

TEST_F(DocumentTest, ValuesKeepTheirTypesAcrossARestart) {
    Documents().Set("Users/u/States/s", EveryKindOfValue());
    Restart();
    const DocumentSnapshot document = Await(Documents().Get("Users/u/States/s"));
    EXPECT_EQ(document.Id, "s");
    EXPECT_TRUE(document.Fields == EveryKindOfValue());
    // The type is kept, not just the number: 1.0 comes back as a double, and reading it as an
    // integer throws.
    EXPECT_THROW(document.Fields.at("whole double").As<std::int64_t>(), std::runtime_error);
    // Writing a nested document does not create the one above it.
    EXPECT_FALSE(Await(Documents().Get("Users/u")).Exists);
}

TEST_F(DocumentTest, DamagedBytesAreNeverTakenForADocument) {
    const std::string bytes = EncodeDocument(EveryKindOfValue());
    // Tries every proper prefix, from no bytes to one byte short; the full length is valid and so
    // left out.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(DecodeDocument(bytes.substr(0, length)), BackendError) << length;
    }
    std::string bottomless = EncodeDocument({{"a", nullptr}});
    bottomless.pop_back();
    // Adds 200,000 bytes in 100,000 levels. A decoder that recursed once for each without a limit
    // could exhaust the stack, where an ordinary BackendError is expected.
    for (int depth = 0; depth < 100'000; ++depth) {
        bottomless += "\x07\x01";
    }
    EXPECT_THROW(DecodeDocument(bottomless), BackendError);
}

TEST_F(DocumentTest, TheThreeWritesDifferInWhatTheyKeep) {
    const DocumentMap before = {{"kept", 1}, {"nested", DocumentMap{{"a", 1}}}, {"cleared", 1}};
    const DocumentMap change = {{"nested", DocumentMap{{"b", 2}}}, {"cleared", nullptr}};
    for (const char* path : {"C/set", "C/merge", "C/fields"}) {
        // Merging into a path that has no document creates it, so all three start alike.
        Documents().Merge(path, before);
    }
    Documents().Set("C/set", change);
    Documents().Merge("C/merge", change);
    // MergeFields replaces each named field whole, so "nested" loses "a"; Merge goes into the map
    // and keeps both keys; Set also drops "kept". In all three a null is stored as a value and
    // does not remove the field.
    Documents().MergeFields("C/fields", change);
    EXPECT_EQ(Get<DocumentTable>().Describe("C"), ParseJson(R"({
        "fields": {"cleared": null, "kept": 1, "nested": {"b": 2}},
        "merge": {"cleared": null, "kept": 1, "nested": {"a": 1, "b": 2}},
        "set": {"cleared": null, "nested": {"b": 2}}})"));
}

TEST_F(DocumentTest, AnUpdateChangesOnlyADocumentThatExists) {
    Documents().Set("C/there", {{"kept", 1}, {"changed", 1}});
    Await(Documents().UpdateFields("C/there", {{"changed", 2}}));
    try {
        Await(Documents().UpdateFields("C/gone", {{"changed", 2}}));
        // Without this the test would pass if the update wrongly succeeded, as nothing would be
        // thrown to check.
        ADD_FAILURE() << "a missing document was updated";
    } catch (const BackendError& error) {
        EXPECT_EQ(error.Code(), BackendErrorCode::NotFound);
    }
    // "gone" is not listed either, so the failed update created nothing.
    EXPECT_EQ(Get<DocumentTable>().Describe("C"), ParseJson(R"({"there": {"changed": 2, "kept": 1}})"));
}

TEST_F(DocumentTest, PagesFollowTheIdsAndEndShort) {
    for (const char* id : {"d", "b", "a", "c", "e"}) {
        Documents().Set(std::string("C/") + id, {{"n", 1}});
    }
    // Lies in a collection beneath C/b, so it must not turn up among the pages of C.
    Documents().Set("C/b/Sub/x", {{"n", 1}});
    EXPECT_THAT(IdsOf(Await(Documents().GetPage("C", "", 2))), ElementsAre("a", "b"));
    // A page starts after the given id, not at it: "b" with a size of 2 gives "c" and "d". An
    // empty id starts at the beginning, and the last id gives an empty page, not a fault.
    EXPECT_THAT(IdsOf(Await(Documents().GetPage("C", "b", 2))), ElementsAre("c", "d"));
    EXPECT_THAT(IdsOf(Await(Documents().GetPage("C", "d", 2))), ElementsAre("e"));
    EXPECT_THAT(Await(Documents().GetPage("C", "e", 2)), IsEmpty());
    EXPECT_THROW(Await(Documents().GetPage("C", "", 0)), BackendError);
}

TEST_F(DocumentTest, QueriesComeInIdOrderAndAddedIdsAreNeverReused) {
    Documents().Set("C/b", {{"n", 1}});
    Documents().Set("C/a", {{"n", 1}});
    // The double 1.0 does not equal the integer 1, so the query for 1 leaves "c" out.
    Documents().Set("C/c", {{"n", 1.0}});
    Documents().Set("C/a/Sub/x", {{"n", 1}});
    EXPECT_THAT(IdsOf(Await(Documents().GetAll("C"))), ElementsAre("a", "b", "c"));
    EXPECT_THAT(IdsOf(Await(Documents().GetWhereEqual("C", "n", 1))), ElementsAre("a", "b"));
    // A field that is absent does not count as null.
    EXPECT_THAT(Await(Documents().GetWhereEqual("C", "absent", nullptr)), IsEmpty());

    const std::string first = Await(Documents().Add("Runs", {}));
    // With the document gone and the engine restarted, neither the remaining documents nor a
    // counter in memory could tell that the first id was used.
    Await(Documents().Delete("Runs/" + first));
    Restart();
    const std::string second = Await(Documents().Add("Runs", {}));
    EXPECT_GT(second, first);
    EXPECT_THAT(IdsOf(Await(Documents().GetAll("Runs"))), ElementsAre(second));

    for (const char* path : {"Users", "Users/", "Users//States/s", "/u"}) {
        // The argument is evaluated before FaultOf enters its try block, so the name comes back
        // only if the task carries the fault; a throw from Set itself would escape.
        EXPECT_EQ(FaultOf(Documents().Set(path, {})), "InvalidArgument") << path;
    }
}

TEST_F(DocumentTest, OfflineAndSlowWritesCommitAtOnceWhileReadsFail) {
    Get<NetworkSwitch>().GoOffline();
    Controls()[BackendCall::Write].DelaySeconds = 5;
    // Stops scaled time, yet the delay of 5 seconds must still run out: the write is open after
    // 4.8 seconds and done after 5.1.
    Time::SetTimeScale(0);
    const Task<> write = Documents().Set("C/d", {{"n", 1}});
    EXPECT_FALSE(FieldsAt("C/d").empty());
    EXPECT_EQ(FaultOf(Documents().Get("C/d")), "Unavailable");
    EXPECT_EQ(FaultOf(Documents().GetAll("C")), "Unavailable");
    Advance(4.8);
    EXPECT_FALSE(write.IsDone());
    Advance(0.3);
    EXPECT_TRUE(write.IsSucceeded());
}

TEST_F(DocumentTest, RejectedWritesFaultLaterAndChangeNothing) {
    Controls()[BackendCall::Write].Outcome = CallOutcome::Fail;
    EXPECT_EQ(FaultOf(Documents().Set("C/d", {})), "Internal");
    Controls()[BackendCall::Write].Outcome = CallOutcome::Succeed;
    Get<WriteFaults>().FailOne();
    const Task<> onFullDisk = Documents().Add("C", {});
    // The write has already failed at the call, but the caller learns of it later, through the
    // task.
    EXPECT_FALSE(onFullDisk.IsDone());
    EXPECT_EQ(FaultOf(onFullDisk), "Internal");
    EXPECT_THAT(Await(Documents().GetAll("C")), IsEmpty());
    EXPECT_EQ(FaultOf(Documents().Add("C", {})), "");
}

TEST_F(DocumentTest, AListenerNeverSeesAnOlderStateAndEndsWithItsOwner) {
    // Declared before the scope, so it is destroyed after the listener that writes into it by
    // reference.
    std::vector<std::int64_t> seen;
    Scope listening(this);
    Documents().Listen(listening, "Users/u", [&](const DocumentSnapshot& user) {
        seen.push_back(user.Exists ? user.Fields.at("Coins").As<std::int64_t>() : -1);
    });
    EXPECT_THAT(seen, IsEmpty());
    Step();
    Documents().Set("Users/u", {{"Coins", 1}});
    // Both writes come before the next step, so the listener gets 2 and never 1.
    Documents().Set("Users/u", {{"Coins", 2}});
    Step();
    Documents().Set("Users/other", {{"Coins", 3}});
    Step();
    Documents().Set("Users/u", {{"Coins", 4}});
    // Ends the listener after the write of 4 but before a step could deliver it, so 4 must not be
    // seen.
    listening.Reset();
    Step(2);
    EXPECT_THAT(seen, ElementsAre(-1, 2));
}

TEST_F(DocumentTest, SeedsAreReplacedOnlyWhenTheContentChanges) {
    const auto seed = [this](const std::string& hash, const char* json) {
        // Parsing is left to the seeder, which needs the content only when the hash differs from
        // the stored one. That is why text that is not JSON does no harm under the hash "1".
        Get<IContentSeeder>().Seed(hash, [json] { return ParseJson(json); });
    };
    Documents().Set("Users/u", {{"Coins", 5}});
    seed("1", R"({"Nodes": {"1": {}, "2": {}}, "Games": {"maze": {}}})");
    Restart();
    seed("1", "never parsed");
    // The refused seed changes nothing: the old nodes remain, and its hash is not recorded, since
    // a seed with the same hash takes effect below.
    EXPECT_THROW(seed("2", R"({"Nodes": {}, "Users": {}})"), BackendError);
    EXPECT_THAT(IdsOf(Await(Documents().GetAll("Nodes"))), ElementsAre("1", "2"));

    seed("2", R"({"Nodes": {"3": {"Whole": 1.0, "At": {"$timestamp": "1970-01-01T00:00:00Z"}}}})");
    EXPECT_THAT(IdsOf(Await(Documents().GetAll("Nodes"))), ElementsAre("3"));
    // The $timestamp object becomes a DateTime, here equal to the default one. The outer
    // parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((FieldsAt("Nodes/3") == DocumentMap{{"Whole", 1.0}, {"At", DateTime()}}));
    // A collection that the new seed no longer names is emptied, while the user's document stays.
    EXPECT_THAT(Await(Documents().GetAll("Games")), IsEmpty());
    EXPECT_FALSE(FieldsAt("Users/u").empty());
}

TEST_F(DocumentTest, ADamagedDatabaseIsKeptAsideAndTheBackendStarts) {
    // The damage starts at byte 10 or at byte 5000, so the second round leaves a longer intact
    // beginning. The file must be longer than that for the fill to have a valid range.
    for (const std::size_t keptBytes : {10, 5000}) {
        SignInAnonymously();
        StopEngine();
        std::string damaged = ReadFromDisk("backend.db");
        std::fill(damaged.begin() + keptBytes, damaged.end(), 'x');
        WriteToDisk("backend.db", damaged);
        Restart();

        EXPECT_EQ(Await(Get<IBackendReadiness>().CheckDependencies()), DependencyStatus::Available);
        EXPECT_EQ(Accounts().CurrentUser(), nullptr);
        EXPECT_TRUE(ReadFromDisk("backend.db.damaged") == damaged);
        // Clears the copy so that the second round can only find one it made itself.
        std::filesystem::remove(DataPath() / "backend.db.damaged");
    }
}

TEST_F(DocumentTest, ABackendThatCannotBeOpenedIsUnavailableUntilItCan) {
    const std::string userId = SignInAnonymously();
    Restart();
    std::filesystem::rename(DataPath() / "backend.db", DataPath() / "away");
    // A directory in the file's place makes opening fail while the real database stays whole under
    // another name.
    std::filesystem::create_directory(DataPath() / "backend.db");
    EXPECT_EQ(Await(Get<IBackendReadiness>().CheckDependencies()), DependencyStatus::UnavailableOther);

    std::filesystem::remove(DataPath() / "backend.db");
    std::filesystem::rename(DataPath() / "away", DataPath() / "backend.db");
    // The check tries to open the database again, so no restart is needed to get the user back.
    EXPECT_EQ(Await(Get<IBackendReadiness>().CheckAndFixDependencies()), DependencyStatus::Available);
    EXPECT_EQ(Accounts().CurrentUser()->UserId, userId);
}

TEST_F(DocumentTest, AUserRestoredByASignInIsAnnouncedBeforeItEnds) {
    const std::string userId = SignInAnonymously();
    StopEngine();
    std::filesystem::rename(DataPath() / "backend.db", DataPath() / "away");
    std::filesystem::create_directory(DataPath() / "backend.db");
    Restart();
    ASSERT_EQ(Accounts().CurrentUser(), nullptr);
    std::filesystem::remove(DataPath() / "backend.db");
    std::filesystem::rename(DataPath() / "away", DataPath() / "backend.db");

    const Task<IAccounts::User> signIn = Accounts().SignInAnonymously();
    int changes = 0;
    // Counts a change only while the sign-in is pending and a user is already present, so a total
    // of 1 means one such announcement came before the task ended.
    Accounts().StateChanged.Add(this, [&] { changes += !signIn.IsDone() && Accounts().CurrentUser(); });
    // The id is the earlier one: the sign-in restores the user and does not create another.
    EXPECT_EQ(Await(signIn)->UserId, userId);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace Brindle
