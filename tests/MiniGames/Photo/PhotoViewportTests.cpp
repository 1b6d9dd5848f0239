/*
 * Checks which objects the viewport reports as seen, using the impressions it sends over the event
 * bus. The fixture builds the camera, the viewfinder and the viewport script, and its listener
 * collects the impressions in Seen. A test hands a group of objects to TrackExposables and steps
 * some frames; an object leaves the group once it has been seen, so whatever remains there is
 * still unseen.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "Learning/Session/Impression.h"
#include "MiniGames/Photo/View/ARViewportScript.h"
#include "Support/EngineTest.h"

namespace Brindle::Photo {
namespace {

/// A camera at the origin looking along +z, a viewfinder, and animals to be seen or not.
class PhotoViewportTest : public EngineTest {
protected:
    PhotoViewportTest() {
        LoadScene([&](Scene& scene) {
            auto& camera = scene.CreateObject("Eye").AddComponent<Camera>();
            camera.Mode = Projection::Perspective;
            camera.FieldOfView = 60;
            auto& canvas = Ui::AddCanvas(scene.Root(), "Hud");
            auto& frame = Ui::AddBox(canvas, "Viewfinder", Place::Center({500, 500}));
            Viewport = &scene.CreateScript<ARViewportScript>("Viewport", camera, frame);
            Objects = &scene.CreateObject("Objects");
        });
        EventBus::Listen("language_node_impression", this, [&](const BusMessage& message) {
            // Stores a copy of the entity, so the test can read it after the message is gone.
            Seen.push_back(*message.Get<LanguageNodeImpressionEntity>());
        });
    }

    // The name becomes the node's content identifier too, which is how a test tells whose
    // impression arrived.
    ARObjectPtr AddObject(const std::string& name, Vec3 position) {
        SceneObject& copy = Objects->CreateChild(name).SetLocalPosition(position);
        auto& script = copy.AddComponent<ARObjectScript>(name);
        auto node = std::make_shared<LanguageNodeEntity>();
        node->ContentIdentifier = name;
        return std::make_shared<ARObject>(script, node, Sprite(), LanguageNodePromptType::TextVoiceOver);
    }

    ARViewportScript* Viewport = nullptr;
    SceneObject* Objects = nullptr;
    ImpressionList Seen;
};

TEST_F(PhotoViewportTest, OnlyShownObjectsInViewCountAsSeenAndEachOnlyOnce) {
    const ARObjectPtr ahead = AddObject("cat", {0, 0, 2});
    const ARObjectPtr behind = AddObject("dog", {0, 0, -2});
    // At x = 0.2 and z = 2 the cow is about 6 degrees off the camera's axis, so only being hidden
    // can keep it from being seen.
    const ARObjectPtr waiting = AddObject("cow", {0.2f, 0, 2});
    auto exposables = std::make_shared<ARObjectsGroup>();
    for (const ARObjectPtr& object : {ahead, behind, waiting}) {
        exposables->Add(object);
    }
    // Hidden, as the objects that wait for their place are, though this one stands in full view.
    waiting->Scenenode().SetActive(false);
    Viewport->TrackExposables(exposables);
    // Several frames, so that a cat reported once per frame would show up as extra entries.
    Step(3);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].LanguageNodeContentIdentifier, "cat");
    EXPECT_EQ(Seen[0].LearningDataGroupIdentifier, "Objects");
    EXPECT_TRUE(Seen[0].Flags.ImageOutput);
    EXPECT_FALSE(Viewport->IsInFocus(behind.get())) << "behind the camera, whatever its projection";

    waiting->Scenenode().SetActive(true);
    Step(3);
    // Only the cow is added, although the cat has been in view all the while.
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[1].LanguageNodeContentIdentifier, "cow");
    EXPECT_EQ(exposables->Count(), 1) << "the one behind is still to be seen";
}

} // namespace
} // namespace Brindle::Photo
