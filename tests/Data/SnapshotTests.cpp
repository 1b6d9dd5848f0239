#include "DataTest.h"

#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Platform/Storage/FileStore.h"

namespace Brindle {

namespace {

class SnapshotTest : public DataTest {
protected:
    void SetUp() override {
        StartData();
        Get<FileStore>().Write(Saved, "{}");
        Get<FileStore>().Write("Records/city_wrapper_save_data.json", "{}");
    }

    SessionSnapshotsController& Snapshots() { return Get<SessionSnapshotsController>(); }

    static constexpr char Saved[] = "2026_1_2_3_4_5_snapshot_maze";
};

} // namespace

TEST_F(SnapshotTest, OnlyListedSnapshotsCanBeReadOrDeleted) {
    EXPECT_EQ(Snapshots().GetSavedSnapshotsNames(), std::vector<std::string>{Saved});

    for (const std::string other :
         {"Records/city_wrapper_save_data.json", "../outside_snapshot_maze", "backend.db", "x_snapshot_"}) {
        EXPECT_ANY_THROW(Snapshots().DeleteSavedSnapshot(other)) << other;
        EXPECT_ANY_THROW(Snapshots().GetSavedSnapshotAsString(other)) << other;
    }
    EXPECT_TRUE(Get<FileStore>().Read("Records/city_wrapper_save_data.json"));

    Snapshots().DeleteSavedSnapshot(Saved);
    EXPECT_TRUE(Snapshots().GetSavedSnapshotsNames().empty());
}

TEST_F(SnapshotTest, ASnapshotThatCannotBeRestoredKeepsTheOneBefore) {
    EXPECT_FALSE(Snapshots().IsThereCachedSnapshot());
    for (const char* broken : {"", "{\"Mini", "[]", "{}"}) {
        EXPECT_ANY_THROW(Snapshots().LoadAndCacheSnapshot(broken)) << broken;
    }
    EXPECT_FALSE(Snapshots().IsThereCachedSnapshot());
}

} // namespace Brindle
