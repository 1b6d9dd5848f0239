/*
 * Covers how SessionSnapshotsController lists, reads, deletes, saves and restores session
 * snapshots, and how SnapshotData turns into JSON and back. TakeSessionSnapshot only begins a
 * recording; the file appears once GameSessionFinished is emitted and the engine has stepped. The
 * last test works on JSON in memory and uses no fixture.
 */
#include "DataTest.h"

#include "Data/Snapshots/SessionSnapshotTaker.h"
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Data/Snapshots/SnapshotData.h"
#include "Engine/Core/Json.h"
#include "Foundation/Games/MiniGameId.h"
#include "Platform/Storage/FileStore.h"
#include "Platform/Storage/WriteFaults.h"

namespace Brindle {

namespace {

// Gives the same text each time, so the saved file can be compared exactly. Its id and its text
// agree on "maze", which the saved file's name must end with.
class FixedTaker final : public ISessionSnapshotTaker, public Owner {
public:
    const std::string& MiniGameId() const override { return _miniGameId; }
    Task<std::string> TakeSessionSnapshot() override { co_return "{\"MiniGameId\":\"maze\"}"; }

private:
    std::string _miniGameId = "maze";
};

class SnapshotTest : public DataTest {
protected:
    void SetUp() override {
        StartData();
        // One file with a snapshot's name and one without: the second exists in the same store but
        // must not be listed, read or deleted as a snapshot.
        Get<FileStore>().Write(Saved, "{}");
        Get<FileStore>().Write("Records/city_wrapper_save_data.json", "{}");
    }

    SessionSnapshotsController& Snapshots() { return Get<SessionSnapshotsController>(); }

    // Six numbers joined by underscores, then "_snapshot_" and the game's id.
    static constexpr char Saved[] = "2026_1_2_3_4_5_snapshot_maze";
};

} // namespace

TEST_F(SnapshotTest, OnlyListedSnapshotsCanBeReadOrDeleted) {
    EXPECT_EQ(Snapshots().GetSavedSnapshotsNames(), std::vector<std::string>{Saved});

    // None of these is in the list: a record in a subfolder, a path that leads out of the store
    // although it ends like a snapshot, a plain file name, and a name with the marker but no game
    // id after it.
    for (const std::string other :
         {"Records/city_wrapper_save_data.json", "../outside_snapshot_maze", "backend.db", "x_snapshot_"}) {
        EXPECT_ANY_THROW(Snapshots().DeleteSavedSnapshot(other)) << other;
        EXPECT_ANY_THROW(Snapshots().GetSavedSnapshotAsString(other)) << other;
    }
    // The refused delete must have thrown before touching the file.
    EXPECT_TRUE(Get<FileStore>().Read("Records/city_wrapper_save_data.json"));

    Snapshots().DeleteSavedSnapshot(Saved);
    EXPECT_TRUE(Snapshots().GetSavedSnapshotsNames().empty());
}

TEST_F(SnapshotTest, AFailedWriteKeepsTheRecordingForTheNextSessionsEnd) {
    const auto finishSession = [&] {
        EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished);
        Step(2);
    };
    // Removes the fixture's own snapshot, so the list shows just what the controller saves.
    Get<FileStore>().Delete(Saved);
    Await(Snapshots().TakeSessionSnapshot(std::make_shared<FixedTaker>()));

    // Only one write fails, so the second session end can succeed. No new recording is taken in
    // between, which means the text found there is the one kept from the failed attempt.
    Get<WriteFaults>().FailOne();
    finishSession();
    EXPECT_TRUE(Snapshots().GetSavedSnapshotsNames().empty());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "it is saved again when the next session finishes"));
    TakeFailures();

    finishSession();
    const std::vector<std::string> names = Snapshots().GetSavedSnapshotsNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].ends_with("_snapshot_maze")) << names[0];
    EXPECT_EQ(Snapshots().GetSavedSnapshotAsString(names[0]), "{\"MiniGameId\":\"maze\"}");

    // Saved, so a third session end writes nothing more.
    Get<FileStore>().Delete(names[0]);
    finishSession();
    EXPECT_TRUE(Snapshots().GetSavedSnapshotsNames().empty());
}

TEST_F(SnapshotTest, ASnapshotThatCannotBeRestoredKeepsTheOneBefore) {
    EXPECT_FALSE(Snapshots().IsThereCachedSnapshot());
    // Empty text, JSON cut short, an array and an object without fields must each throw. Nothing
    // was cached before, so nothing may be cached afterwards.
    for (const char* broken : {"", "{\"Mini", "[]", "{}"}) {
        EXPECT_ANY_THROW(Snapshots().LoadAndCacheSnapshot(broken)) << broken;
    }
    EXPECT_FALSE(Snapshots().IsThereCachedSnapshot());
}

TEST(SnapshotFiles, GiveEachRepetitionItsNumberOfPartsAndLoadWithoutIt) {
    // "I see [{a} {word}[ and more], ]{a} {word}": the inner repetition shows that the count is per repetition.
    const PartsTemplateRepetitivePartsItem inner{{PartsTemplateTextItem{" and more"}}, ""};
    const PartsTemplateRepetitivePartsItem outer{{PartsTemplateConsonantVowelDependencyItem{"a ", "an "},
                                                  PartsTemplateBlankItem{}, inner, PartsTemplateTextItem{", "}},
                                                 ""};
    auto node = std::make_shared<LanguageNodeEntity>(LanguageNodeEntity{
        .Id = 300,
        .ContentIdentifier = "i_see_a",
        .NodeType = LanguageNodeType::LanguageConstruct,
        .RepresentationContainer = {
            {{"Common", "I see {0}",
              TemplateParts{PartsTemplateTextItem{"I see "}, outer,
                            PartsTemplateConsonantVowelDependencyItem{"a ", "an "}, PartsTemplateBlankItem{}}}}}});
    auto group = std::make_shared<MiniGameInputLearningDataGroup>();
    group->GroupIdentifier = "InitialPrompts";
    group->LearningDataItems.push_back({node});
    SnapshotData snapshot{.MiniGameId = "maze"};
    snapshot.InputLearningInfo.InputLearningDataGroups.push_back(group);

    Json file = snapshot.ToJson();
    Json& written = file["InputLearningInfo"]["InputLearningDataGroups"][0]["LearningDataItems"][0]["LanguageNode"];
    // The node's representation is written twice, inside its container and as
    // CommonRepresentation. Both copies are checked and stripped, or one would still carry its
    // counts.
    for (Json* representation :
         {&written["RepresentationContainer"]["Representations"][0], &written["CommonRepresentation"]}) {
        Json& parts = (*representation)["Template"]["Parts"];
        EXPECT_FALSE(parts[0].contains("PartsCount"));
        // The outer repetition holds four parts (the a/an choice, the blank, the inner repetition
        // and the ", " text) and the inner one holds a single text. The plain text at parts[0] is
        // no repetition and has no count.
        EXPECT_EQ(parts[1]["PartsCount"], 4);
        EXPECT_EQ(parts[1]["Parts"][2]["PartsCount"], 1);
        // As a file written before the count was.
        parts[1].erase("PartsCount");
        parts[1]["Parts"][2].erase("PartsCount");
    }

    const SnapshotData loaded = SnapshotData::FromJson(file, MiniGameIdCatalogueSO());
    const LanguageNodePtr& read =
        loaded.InputLearningInfo.InputLearningDataGroups.at(0)->LearningDataItems.at(0).LanguageNode;
    // Compared with the node that never left memory, so any part lost or changed by loading
    // without the counts shows up in the text.
    EXPECT_EQ(DumpJson(read->RepresentationContainer.ToJson()), DumpJson(node->RepresentationContainer.ToJson()));
}

} // namespace Brindle
