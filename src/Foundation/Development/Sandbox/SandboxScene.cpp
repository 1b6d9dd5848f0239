/*
 * Builds the sandbox from one camera object with three controllers and a crowd that appears at the
 * left and is destroyed at a goal on the right. Digit keys enable one controller at a time. For
 * F5, the reloader saves the path position in a global list before the scene goes, and the
 * reloader of the new scene writes it back in Start.
 */
#include "Foundation/Development/Sandbox/SandboxScene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Palette.h"
#include "Foundation/Development/Sandbox/FlyingCameras.h"
#include "Foundation/Development/Sandbox/SandboxScripts.h"
#include "Foundation/Development/Sandbox/ValueReference.h"

namespace Brindle {

namespace {

SceneObject& AddPicture(SceneObject& parent, const std::string& sprite, Vec3 position = {}) {
    SceneObject& object = parent.CreateChild(sprite).SetLocalPosition(position);
    object.AddComponent<SpriteRenderer>(Assets::GetSprite(sprite));
    return object;
}

// Serves as a template for Spawner, which calls it for each new character. The collider is what
// lets Destroyer notice the walker. The slide is a tween and not part of the Animator, so it does
// not depend on the waddle that RagDoll switches off.
SceneObject& AddWalker(SceneObject& parent) {
    SceneObject& walker = AddPicture(parent, "foundation/guide").SetLocalScale(0.6f);
    walker.AddComponent<SphereCollider>();
    walker.AddComponent<Animator>().AddState("Waddle", 0.6f).Angle(walker, {{0, -8}, {0.3f, 8}, {0.6f, -8}}).Loop();
    walker.AddComponent<RagDoll>();
    Tweens::MoveX(walker, 20, 10).SetEase(Ease::Linear);
    return walker;
}

/// What F5 keeps while it loads the sandbox anew.
struct KeptAcrossReloads {
    std::vector<ValueReference> References;
};

/// F5 loads the sandbox anew, and the riding camera goes on from where it was on its path.
class SandboxReloader final : public Component {
public:
    explicit SandboxReloader(FlyOrMoveController& riding) {
        // The type must be described before the reference below is made, because ValueReference
        // looks up its member while it is constructed. The static makes this happen once.
        static const Reflection& described = Reflection::Describe<FlyOrMoveController>(
            "FlyOrMoveController", {Reflection::Field("Percentage", &FlyOrMoveController::Percentage),
                                    Reflection::Field("Speed", &FlyOrMoveController::Speed)});
        (void)described;
        // After a reload the list already holds the reference with its saved value, so a second
        // one must not be added.
        if (Kept().empty()) {
            Kept().emplace_back(riding, "", "Percentage");
        }
    }

private:
    static std::vector<ValueReference>& Kept() { return Global<KeptAcrossReloads>().References; }

    void Start() override {
        for (ValueReference& reference : Kept()) {
            // Nothing is saved before the first F5. Putting back an empty value would set the
            // member to zero instead of leaving it alone.
            if (reference.Value.has_value()) {
                // True makes the reference search by the object's path, as the component it was
                // made with went with the old scene.
                reference.SetValue(true);
            }
        }
    }
    void Update() override {
        if (Input::KeyWentDown(Key::F5)) {
            // Saving must come before the reload, while the old camera can still be read.
            for (ValueReference& reference : Kept()) {
                reference.Resave();
            }
            Scenes().ReloadActive();
        }
    }
};

void AddCamera(Scene& scene) {
    auto& camera = scene.CreateScript<Camera>("Camera");
    camera.Mode = Projection::Perspective;
    camera.ClearColor = Palette::Night;
    auto& flying = camera.Object().AddComponent<ExtendedFlycam>();
    flying.ResetPosition();
    auto& riding = camera.Object().AddComponent<FlyOrMoveController>();
    riding.MovePath = {{-8, 2, -9}, {0, 5, -13}, {8, 2, -9}};
    // A single point, the origin, keeps the riding camera facing the middle of the scene.
    riding.LookPath = {Vec3()};
    auto& turning = camera.Object().AddComponent<CameraRotate>();

    const auto choose = [&flying, &riding, &turning](Key key) {
        if (key >= Key::Digit1 && key <= Key::Digit4) {
            flying.SetEnabled(key == Key::Digit1);
            // Keys 2 and 3 share one component and differ in its free-move flag. Percentage stands
            // still while that component is off, so key 2 resumes the ride where it stopped.
            riding.SetEnabled(key == Key::Digit2 || key == Key::Digit3);
            riding.SetFreeMove(key == Key::Digit3);
            turning.SetEnabled(key == Key::Digit4);
        }
    };
    choose(Key::Digit1);
    Input::OnKeyTyped().Add(camera, choose);
    scene.CreateScript<SandboxReloader>("Reloader", riding);
}

} // namespace

void BuildSandboxScene(Scene& scene) {
    AddCamera(scene);
    AddPicture(scene.Root(), "ui/sky/planet", {0, 4, 3}).AddComponent<RotateObject>(Vec3(0, 0, 20));
    // Spawner makes nothing with fewer than two templates. These three are alike, so its choice
    // does not show.
    scene.CreateScript<Spawner>("Spawner", std::vector<ObjectTemplate>(3, AddWalker)).Object().SetPosition({-8, 0, 0});
    SceneObject& goal = AddPicture(scene.Root(), "ui/sky/moon", {8, 0, 0});
    goal.AddComponent<SphereCollider>(1.0f);
    goal.AddComponent<Destroyer>();
    scene.CreateScript<CreateSample>("Sample");
}

} // namespace Brindle
