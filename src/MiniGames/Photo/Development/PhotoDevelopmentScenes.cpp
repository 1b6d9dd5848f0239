/*
 * Provides a launch screen from which the photo game can be started or its progress reset.
 * Registering the scene hands its builder to the loader; the builder creates the scripts and wires
 * the buttons to them. Launching records the run, then pushes the game scene with extra bindings,
 * among them a callback that adds two camera helpers to that scene. The helpers steer the view
 * through the drag gyroscope and stay idle when another kind, or none, is bound.
 */
#include "MiniGames/Photo/Development/PhotoDevelopmentScenes.h"

#include "Data/Runs/RunHistory.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Learning/Session/LearningAdaptivityScript.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/Photo/Motion/AccelerometerCameraControl.h"
#include "MiniGames/Photo/Scene/ARDevelopmentTools.h"
#include "MiniGames/Photo/Scene/ARPhotoSetupSceneScript.h"
#include "MiniGames/Photo/Scene/ARSessionScript.h"
#include "MiniGames/Photo/Scene/PhotoScene.h"
#include "Platform/Device/DragGyroscope.h"
#include "Platform/Storage/Preferences.h"

namespace Brindle::Photo {

namespace {

class ARPhotoLaunchInputDataProvider final : public IInputDataProvider {
public:
    InputData Provide() override { return {"MY DATA FROM LAUNCH SCENE"}; }
};

/// Turns the view to look at a point, through the desktop gyroscope that the camera follows.
void LookAt(DragGyroscope& gyroscope, Vec3 point, float seconds) {
    // Both angles are taken from the origin, with yaw 0 along positive z. A point at (1, 0, 1)
    // gives a yaw of 45 and a pitch of 0.
    const float yaw = glm::degrees(std::atan2(point.x, point.z));
    const float pitch = glm::degrees(std::atan2(point.y, std::hypot(point.x, point.z)));
    // Takes the short way round. From a yaw of 350 to one of 10 the plain difference is -340, and
    // the remainder turns it into 20.
    const float turnYaw = std::remainder(yaw - gyroscope.Yaw(), 360.0f);
    const float turnPitch = pitch - gyroscope.Pitch();
    // The turn above starts from the present angles, so an earlier turn still under way has to end
    // here; otherwise both would add up and overshoot the point.
    Tweens::Kill(gyroscope);
    // Turn is relative, so each step applies only the share gained since the last one. Going from
    // 0.25 to 0.6 turns by 0.35 of the whole, and the steps add up to one full turn. Turning by
    // other means during the tween is added to it, not overwritten.
    Tweens::Value<float>(gyroscope, 0, 1, seconds, [&gyroscope, turnYaw, turnPitch, done = 0.0f](float share) mutable {
        gyroscope.Turn(turnYaw * (share - done), turnPitch * (share - done));
        done = share;
    }).SetEase(Ease::OutCubic);
}

/// F looks at the animal asked for, W at another one.
class CameraFocusHelper final : public Component {
public:
    void Construct(ARSessionScript& session, LazyIfBound<IGyroscope> gyroscope) {
        _session = &session;
        // The cast gives null for any other gyroscope, and Focus then does nothing.
        _gyroscope = dynamic_cast<DragGyroscope*>(gyroscope.Get());
    }

    ARObjectPtr GetCurrentTarget() const {
        // Outside a regular request the tutorial's target stands in. The result can still be null,
        // which FocusOnTargetObject checks before it looks.
        return _session->CurrentTarget() ? _session->CurrentTarget() : _session->TutorialTarget();
    }

    void FocusOnTargetObject() {
        if (const ARObjectPtr target = GetCurrentTarget()) {
            Focus(*target);
        }
    }

    void FocusOnWrongObject() {
        std::vector<ARObjectPtr> others;
        for (const ARObjectPtr& object : *_session->InputObjects()) {
            // Inactive objects are left out, so the view does not swing to something that is not
            // shown. Without a current target, any active object qualifies.
            if (object != GetCurrentTarget() && object->Scenenode().IsActive()) {
                others.push_back(object);
            }
        }
        if (!others.empty()) {
            // The upper bound is the list's size and is itself excluded, so the draw is a valid
            // index; the check above keeps the range from being empty.
            Focus(*others[Random::Range(0, static_cast<int>(others.size()))]);
        }
    }

private:
    void Update() override {
        if (Input::KeyWentDown(Key::F)) {
            FocusOnTargetObject();
        } else if (Input::KeyWentDown(Key::W)) {
            FocusOnWrongObject();
        }
    }

    void Focus(const ARObject& object) {
        if (_gyroscope) {
            LookAt(*_gyroscope, object.Scenenode().Position(), 0.5f);
        }
    }

    ARSessionScript* _session = nullptr;
    DragGyroscope* _gyroscope = nullptr;
};

/// While the mouse is held, the view turns against its sideways movement, as the editor's camera did.
class CameraRotationHelper final : public Component {
public:
    float Sensitivity = 10;

    void Construct(LazyIfBound<IGyroscope> gyroscope) { _gyroscope = dynamic_cast<DragGyroscope*>(gyroscope.Get()); }

private:
    void Update() override {
        const Finger& finger = Input::CurrentFinger();
        // Holding the pointer is not enough: Shift must be down too, which keeps this turn apart
        // from an ordinary drag.
        if (!_gyroscope || !finger.IsHeld() || !Input::IsKeyHeld(Key::Shift)) {
            return;
        }
        _gyroscope->Turn(-finger.Delta.x * Time::DeltaTime() * Sensitivity, 0);
    }

    DragGyroscope* _gyroscope = nullptr;
};

/// Makes the photo game's next start a first one again.
class UserDataResetScript final : public Component {
public:
    void Construct(IARUserAppDataService& arUserAppDataService) { _arUserAppDataService = &arUserAppDataService; }

    // Both values are set before the single push, so they go out together, and the log line
    // appears only after the push has completed.
    Task<> ResetData() {
        _arUserAppDataService->SetTutorialFinished(false);
        _arUserAppDataService->SetNumberOfRun(0);
        co_await _arUserAppDataService->PushChanges();
        CDebug::Log("The photo game's progress has been reset");
    }

private:
    IARUserAppDataService* _arUserAppDataService = nullptr;
};

class ARPhotoLaunchSceneScript final : public Component {
public:
    void Construct(IScenesNavigation& scenesNavigation, MainMenuScript& mainMenu,
                   LearningAdaptivityScript& learningAdaptivity, RunsHistoryDataScriptableObject& currentRun,
                   LazyIfBound<IGyroscope> gyroscope, Preferences& preferences) {
        _currentRun = &currentRun;
        _scenesNavigation = &scenesNavigation;
        _mainMenu = &mainMenu;
        _learningAdaptivity = &learningAdaptivity;
        // Kept unresolved, so that OnLaunchButtonClick asks for the gyroscope when the button is
        // pressed.
        _gyroscope = gyroscope;
        _preferences = &preferences;
    }

    void OnLaunchButtonClick() {
        const IGyroscope* gyroscope = _gyroscope.Get();
        // The desktop's gyroscope lives in the game's scene, so only a bound one that says no counts.
        if (gyroscope && !gyroscope->IsSupported()) {
            AccelerometerCameraControl::SetTrackingWayWithPlayerPrefs(*_preferences, AccelerometerTracking::NoneCamera);
        }
        // The run history takes the run from here, as it does from the map.
        *_currentRun = {Time::UtcNow(), MiniGameIdCatalogueSO().ARPhoto.Value};
        // The same game id goes into the run record and the learning bindings, so the two must be
        // changed together.
        Installer learning = MakeLearningBindings(*_learningAdaptivity, MiniGameIdCatalogueSO().ARPhoto.Value);
        // The bindings are moved into the callback because it outlives this call's locals. They
        // are installed in the game scene's container, not in this scene's.
        _scenesNavigation->PushSceneWithExtraBindings(GameScene, [learning = std::move(learning)](Container& services) {
            learning(services);
            services.BindShared<IInputDataProvider>(std::make_shared<ARPhotoLaunchInputDataProvider>());
            // The helpers are created through this callback because they belong to the game's
            // scene, which does not exist yet when the button is pressed.
            services.BindValue(ARDevelopmentTools{[](Scene& scene) {
                scene.CreateScript<CameraFocusHelper>("CameraFocusHelper");
                scene.CreateScript<CameraRotationHelper>("CameraRotationHelper");
            }});
        });
    }

private:
    void Awake() override {
        // The check keeps a second entry off the stack when this scene wakes while its name is
        // already there.
        if (!_scenesNavigation->HasSceneInStack(GetScene().Name())) {
            _scenesNavigation->PutSceneToStack(GetScene().Name());
        }
        _mainMenu->HideBackButton();
    }

    IScenesNavigation* _scenesNavigation = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    LearningAdaptivityScript* _learningAdaptivity = nullptr;
    RunsHistoryDataScriptableObject* _currentRun = nullptr;
    LazyIfBound<IGyroscope> _gyroscope;
    Preferences* _preferences = nullptr;
};

void BuildLaunchScene(Scene& scene) {
    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& panel = Ui::AddPanel(canvas, "Panel", Place::Center({1600, 1100}));
    Ui::AddTitle(panel, "Title", Place::TopBand(180, {Ui::PanelMargin, 60}), "Photo game");
    Ui::AddLabel(panel, "Keys", Place::Center({0, 60}, {1300, 200}),
                 "In the game: F looks at the animal asked for, W at another, Shift and drag turns slowly.",
                 Ui::SmallText);
    // The scripts are created before the buttons, whose handlers point at them.
    auto& launch = scene.CreateScript<ARPhotoLaunchSceneScript>("Launch");
    auto& reset = scene.CreateScript<UserDataResetScript>("Reset");
    auto& buttons = Ui::AddRow(panel, "Actions", Place::Bottom({0, 120}, {1500, Ui::WideButton.y}));
    Ui::AddTextButton(buttons, "Launch", Place::Sized(Ui::WideButton), "Launch", Palette::Leaf, "play")
        .OnClick.Add(&launch, &ARPhotoLaunchSceneScript::OnLaunchButtonClick);
    Ui::AddTextButton(buttons, "ResetProgress", Place::Sized(Ui::WideButton), "Reset", Palette::Coral, "retry")
        .OnClick.Add(&reset, [&reset] { reset.ResetData(); });
    scene.CreateScript<DevelopmentSignInScript>("SignIn");
}

} // namespace

void RegisterPhotoDevelopmentScenes(SceneLoader& scenes) {
    // Nothing is built here; the loader receives the function to build the scene with.
    scenes.Register(LaunchScene, BuildLaunchScene);
}

} // namespace Brindle::Photo
