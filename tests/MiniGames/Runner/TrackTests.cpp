/*
 * Exercises the world of the runner in small scenes: switching lanes, recycling track blocks, the
 * following camera and the collision of a word item. Each test builds its objects inside
 * LoadScene, keeps pointers to them, then moves the ship or raises an event and steps frames.
 * Results are read from positions, from the event bus and from the log.
 */
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "MiniGames/Runner/World/Track.h"
#include "MiniGames/Runner/World/TrackItems.h"
#include "Support/EngineTest.h"

#include <cmath>

namespace Brindle::Runner {
namespace {

using RunnerTrackTest = EngineTest;

TEST_F(RunnerTrackTest, LanesRefuseASwitchBeyondTheOuterLane) {
    GameLanesScript* lanes = nullptr;
    LoadScene([&](Scene& scene) {
        SceneObject& root = scene.CreateObject("Lanes");
        root.CreateChild("Left").AddComponent<GameLaneScript>(-3, 0);
        root.CreateChild("Right").AddComponent<GameLaneScript>(3, 1);
        // The lanes script gets only a number and no lanes, so it has to find the two lane objects
        // itself.
        lanes = &root.AddComponent<GameLanesScript>(0);
    });
    EXPECT_TRUE(lanes->IsCurrentLeftLane());
    EXPECT_FALSE(lanes->TrySwitchToTheLeftLane());
    EXPECT_TRUE(lanes->TrySwitchToTheRightLane());
    // A refused switch returns false and leaves the current lane alone, as the position read next
    // shows.
    EXPECT_FALSE(lanes->TrySwitchToTheRightLane());
    EXPECT_EQ(lanes->GetCurrentLane().LanePositionX(), 3);
    EXPECT_EQ(lanes->GetCurrentLane().GetStartingPosition(), Vec3(3, 2.8f, 0));
}

TEST_F(RunnerTrackTest, BlocksMoveToTheFrontOneAFrameAndKeepTheirPitch) {
    BlockSpawnerScript* spawner = nullptr;
    SceneObject* ship = nullptr;
    LoadScene([&](Scene& scene) {
        std::vector<SceneObject*> blocks;
        // Given out of order: the spawner sorts them.
        for (const float z : {300.0f, 0.0f, 100.0f, 500.0f, 200.0f, 400.0f}) {
            // X and Y are not zero, so a move that reset them instead of changing only Z would be
            // noticed below.
            blocks.push_back(&scene.CreateObject("Block").SetPosition({1, -2, z}));
        }
        ship = &scene.CreateObject("Ship");
        spawner = &scene.CreateObject("Track").AddComponent<BlockSpawnerScript>(blocks, *ship);
    });
    // The length counts the last block's own pitch as well: 500 from first to last plus 100.
    EXPECT_EQ(spawner->TotalDistanceBetweenBlocks(), 600);
    // Half of 600 is 300, so at 301 the ship has just passed the limit for the block at 0. That
    // block goes to 600 and the one at 100 becomes the first.
    ship->SetPosition({0, 0, 301});
    Step();
    EXPECT_EQ(spawner->FirstBlockPositionZ(), 100) << "past half the track, the rearmost block moves";
    // A jump far past the threshold moves one block a frame, not all at once.
    ship->SetPosition({0, 0, 1000});
    Step();
    EXPECT_EQ(spawner->FirstBlockPositionZ(), 200);
    // Ten frames are more than the track needs. The first block goes from 200 to 700 in five
    // moves, and then it is 300 behind the ship, which is half the track.
    Step(10);
    const auto& blocks = spawner->Blocks();
    for (size_t index = 1; index < blocks.size(); ++index) {
        // Whole numbers of this size are exact in a float, so the pitch can be compared without a
        // tolerance.
        EXPECT_EQ(blocks[index]->Position().z - blocks[index - 1]->Position().z, 100);
        EXPECT_EQ(blocks[index]->Position().x, 1);
        EXPECT_EQ(blocks[index]->Position().y, -2);
    }
    EXPECT_GT(blocks.front()->Position().z, 1000 - 300 - 100);
}

TEST_F(RunnerTrackTest, TheCameraSettlesBehindTheShipAtAnyFrameLength) {
    for (const double frame : {1.0 / 60, 1.0 / 15}) {
        SceneObject* ship = nullptr;
        SceneObject* camera = nullptr;
        LoadScene([&](Scene& scene) {
            ship = &scene.CreateObject("Ship");
            camera = &scene.CreateObject("Camera");
            // FixedX holds the camera at x = 0 while the ship flies at x = 3. That is why the
            // wanted offset below has -3 where the camera's own offset has 0.
            camera->AddComponent<FollowTransformScript>(*ship, Vec3(0, 5, -11)).FixedX = 0;
        });
        for (int step = 0; step < 60; ++step) {
            ship->SetPosition({3, 2.8f, static_cast<float>(step) * 2});
            Step(1, frame);
            const Vec3 wanted = ship->Position() + Vec3(-3, 5, -11);
            if (step > 2) {
                // The ship moves 2 units a frame, whatever the frame's length, so the limit allows
                // a lag of about one frame. The first three frames are left out to let the camera
                // catch up.
                ASSERT_LT(glm::length(camera->Position() - wanted), 2.1f) << "frame " << frame << " step " << step;
            }
        }
        EXPECT_NEAR(camera->Position().x, 0, 1e-4f);
    }
}

TEST_F(RunnerTrackTest, AFlatItemThatTheShipHitsIsGoneBeforeItReportsItsWord) {
    RaceThroughItemScript* item = nullptr;
    RaceThroughItemColliderScript* collider = nullptr;
    LoadScene([&](Scene& scene) {
        SceneObject& object = scene.CreateObject("Item");
        item = &object.AddComponent<RaceThroughItemScript>(object.AddComponent<SpriteRenderer>());
        // The collider sits two levels below the item and is made after the item's script, so the
        // script cannot link to it in its constructor.
        collider = &object.CreateChild("Picture").CreateChild("Collider").AddComponent<RaceThroughItemColliderScript>();
    });
    // The handle turns false once the object is destroyed, which a plain pointer could not tell
    // the listener.
    const Handle<SceneObject> object = item->Object();
    item->SetIdentifier("apple");
    std::vector<std::string> reported;
    EventBus::Listen(RunnerTrackEvents::PlayerItemCollision, this, [&](const BusMessage& message) {
        EXPECT_FALSE(object) << "the item is destroyed before the word is reported";
        reported.push_back(*message.Get<std::string>());
    });
    collider->OnPlayerCollision.Invoke();
    EXPECT_EQ(reported, std::vector<std::string>{"apple"});
    EXPECT_TRUE(HasLogged(LogLevel::Info, "[RaceThroughItemScript] OnPlayerCollision"));
}

} // namespace
} // namespace Brindle::Runner
