/*
 * Checks that the tutorial flag outlives the controller that set it, and how its record reads as
 * JSON.
 */
#include "MiniGames/Music/Save/MusicSaveController.h"
#include "Platform/Storage/RecordStore.h"
#include "Support/PlatformTest.h"

namespace Brindle::Music {
namespace {

using MusicSaveTest = PlatformTest;

TEST_F(MusicSaveTest, StartsWithTheTutorialAheadAndKeepsItsPassingInTheStore) {
    RecordStore& store = Get<RecordStore>();
    {
        // The scope ends this controller before the next is made, so the flag can pass between
        // them only through the store.
        MusicSaveController save(store);
        EXPECT_FALSE(save.IsTutorialPassed());
        save.UpdateTutorialPassed(true);
    }
    EXPECT_TRUE(MusicSaveController(store).IsTutorialPassed());
    Json stored;
    store.Read(MusicSaveController::SaveIdentifier, [&](const Json& record) { stored = record; });
    EXPECT_EQ(stored, Json::parse(R"({"TutorialPassed": true})"));
}

} // namespace
} // namespace Brindle::Music
