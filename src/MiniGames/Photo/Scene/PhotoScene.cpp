/*
 * Builds the photo game's scene in code and registers the builder with the scene loader. Cameras,
 * a painted panorama and the HUD come first, because the scripts that follow take references to
 * them. Those references are gathered into ARSessionParts for the session, which is bound as a
 * service before the setup script receives it along with the object config. Animals and the end
 * screen block are not built here: they are described by templates, callables that create their
 * objects each time they are run. The scene owns what is built, while the small structs in between
 * only carry references.
 */
#include "MiniGames/Photo/Scene/PhotoScene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/MiniGameId.h"
#include "Foundation/Tickables/SceneTickables.h"
#include "Learning/LearningInstaller.h"
#include "MiniGameFramework/EndScreen/WinScreenPopupScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGames/Photo/Motion/AccelerometerCameraControl.h"
#include "MiniGames/Photo/Motion/DeviceChecks.h"
#include "MiniGames/Photo/Motion/GyroCameraControl.h"
#include "MiniGames/Photo/Scene/ARDevelopmentTools.h"
#include "MiniGames/Photo/Scene/ARPause.h"
#include "MiniGames/Photo/Scene/ARPhotoSetupSceneScript.h"
#include "MiniGames/Photo/Scene/ARSessionScript.h"
#include "MiniGames/Photo/Ui/ARFeedbackViews.h"
#include "MiniGames/Photo/Ui/ARPhotoGallery.h"
#include "MiniGames/Photo/Ui/ARSpeechBubbleScript.h"
#include "MiniGames/Photo/Ui/ARViewportFrameScript.h"
#include "MiniGames/Photo/View/ARCameraScript.h"
#include "MiniGames/Photo/View/ARObjectAvatarCaptureScript.h"
#include "MiniGames/Photo/View/ARRaycasterScript.h"
#include "MiniGames/Photo/View/ARViewportScript.h"
#include "Platform/Device/DragGyroscope.h"

namespace Brindle::Photo {

namespace {

// The panorama: panels on a ring far outside the play circle, and the ground below.
constexpr int BackdropPanels = 12;
// The panels span heights -3 to 9, so each is 12 tall with its centre at 3.
constexpr float BackdropRadius = 9;
constexpr float BackdropBottom = -3;
constexpr float BackdropTop = 9;
// The four pictures repeat around the ring. Twelve panels are three full rounds, so the last panel
// and the first show different pictures where the ring closes.
constexpr const char* BackdropLandmarks[] = {"barn", "trees", "pond", "windmill"};
// The other background layers are set relative to this: the camera picture one below, the ground
// one above.
constexpr int BackdropOrder = -100;

// Far below the play circle, where the picture camera sees nothing but the object it is given.
constexpr Vec3 AvatarAnchorPosition{0, -60, 0};

constexpr Vec2 ViewfinderSize{500, 500};
constexpr Vec2 AimSize{80, 80};
constexpr Vec2 PhotoButtonSize{330, 330};
constexpr Vec2 PromptButtonSize{300, 300};
constexpr Vec2 SlotSize{190, 190};
constexpr float SlotSpacing = 28;
constexpr Vec2 EndSlotSize{210, 210};
constexpr float EndSlotSpacing = 24;
// Well outside the viewfinder, whose half side is 250, so the arrow does not cover what is being
// framed.
constexpr float ArrowRadius = 520;

// References to parts the scene owns; the struct can be dropped once they have been passed on.
struct CameraParts {
    Camera& View;
    SceneObject& Eye;
};

// The camera sits on a child of the rig, and the motion controls are given that child, so the rig
// itself stays free of their turning. The far clip of 100 leaves the backdrop, 9 away, well within
// view.
CameraParts AddCamera(Scene& scene) {
    SceneObject& rig = scene.CreateObject("CameraRig");
    SceneObject& eye = rig.CreateChild("ARCamera");
    auto& camera = eye.AddComponent<Camera>();
    camera.Mode = Projection::Perspective;
    camera.Fit = ViewFit::Height;
    camera.FieldOfView = 60;
    camera.NearClip = 0.05f;
    camera.FarClip = 100;
    camera.ClearColor = Color::FromRgb(0x9FE0FA);
    return {camera, eye};
}

// Sets flat panels edge to edge as a twelve-sided ring around the origin, then lays the ground
// across it.
SceneObject& AddBackdrop(Scene& scene) {
    SceneObject& backdrop = scene.CreateObject("Backdrop");
    const float slice = 360.0f / BackdropPanels;
    // The side of a polygon drawn around a circle: 2 * 9 * tan(15 degrees) is about 4.82. The
    // factor 1.002 widens it to about 4.83, so neighbours overlap slightly and no gap shows at the
    // seams.
    const float width = 2 * BackdropRadius * std::tan(glm::radians(slice / 2)) * 1.002f;
    const float height = BackdropTop - BackdropBottom;
    for (int index = 0; index < BackdropPanels; ++index) {
        const float angle = slice * static_cast<float>(index);
        SceneObject& panel = backdrop.CreateChild(fmt::format("Panel{}", index));
        // Turns the forward axis about the vertical. Index 3 gives 90 degrees and the direction
        // (1, 0, 0), so that panel stands at (9, 3, 0).
        const Vec3 outward = glm::angleAxis(glm::radians(angle), Vec3(0, 1, 0)) * Vec3(0, 0, 1);
        panel.SetLocalPosition(outward * BackdropRadius + Vec3(0, (BackdropTop + BackdropBottom) / 2, 0));
        panel.SetLocalRotation(LookRotation(outward));
        const char* landmark = BackdropLandmarks[index % std::size(BackdropLandmarks)];
        auto& picture = panel.AddComponent<SpriteRenderer>(Assets::GetSprite(std::string("photo/backdrop_") + landmark),
                                                           BackdropOrder);
        picture.Size = Vec2(width, height);
    }
    // At -1.2 the ground lies above the panels' lower edge at -3, which hides where they end.
    SceneObject& ground = backdrop.CreateChild("Ground").SetLocalPosition({0, -1.2f, 0});
    ground.SetLocalEulerAngles({90, 0, 0});
    auto& grass = ground.AddComponent<SpriteRenderer>(Assets::GetSprite("photo/ground"), BackdropOrder + 1);
    // The square is 20 wide and reaches 10 from the centre on each side. The ring's corners lie
    // about 9.32 out, so the ground passes beneath all of them.
    grass.Size = Vec2(2 * BackdropRadius + 2);
    return backdrop;
}

/// A device's live camera picture, which a desktop does not have. It lies behind the animals, in the painted
/// backdrop's place.
void AddCameraPicture(Scene& scene, SceneObject& backdrop) {
    auto& canvas = Ui::AddCanvas(scene.Root(), "CameraPicture", BackdropOrder - 1, CanvasMode::Camera);
    auto& picture = Ui::AddImage(canvas, "CameraPicture", Place::Fill());
    picture.Fit = ImageFit::Cover;
    canvas.Object().AddComponent<CameraAsBackground>(picture, backdrop);
}

// Returns a callable that builds one animal under the parent it is given. It captures by value
// because it is run after this function has returned, when references to the arguments would be
// gone. The script, collider and tap area sit on the root and the picture on a child, so hops and
// idle scaling move the picture but not the area that a tap or photo tests.
ARObjectTemplate MakeObjectTemplate(const std::string& name, float pictureHeight, float colliderRadius) {
    return [=](SceneObject& parent) -> ARObjectScript& {
        SceneObject& root = parent.CreateChild(name);
        auto& script = root.AddComponent<ARObjectScript>(name);
        root.AddComponent<SphereCollider>(colliderRadius);
        SceneObject& actor = root.CreateChild("Actor");
        // A tapped animal hops and squeaks, though only a photo counts.
        root.AddComponent<PointerArea>().OnClick.Add(script, [&script, &actor](const PointerEvent&) {
            script.RaiseTapped();
            PlaySound("ui/pop2");
            // Ends a hop still under way before the next one starts. Otherwise quick taps could
            // start a punch from a raised position and leave the animal displaced.
            Tweens::Complete(actor);
            Tweens::PunchPosition(actor, {0, 0.12f, 0}, 0.45f, 2);
        });
        auto& picture = actor.AddComponent<SpriteRenderer>(Assets::GetSprite("words/" + name));
        picture.Placement = SpritePlacement::Billboard;
        picture.Size = Vec2(pictureHeight);
        // A little idle life, each at its own pace.
        const float period = 1.6f + static_cast<float>(name.size() % 5) * 0.15f;
        actor.AddComponent<Animator>()
            .AddState("Idle", period)
            .Scale(actor, {{0, {1, 1}}, {period / 2, {1.04f, 0.96f}}, {period, {1, 1}}})
            .Loop();
        return script;
    };
}

// Filled by position in AddHud. Several members share a type, such as the two buttons, so a wrong
// order can compile and swap them unnoticed.
struct Hud {
    Button& PromptButton;
    Button& PhotoButton;
    SceneObject& HintHand;
    ARCaptureFeedbackImageScript& CaptureFeedback;
    ARViewportFrameScript& ViewportFrame;
    UiRect& Viewfinder;
    ARSpeechBubbleScript& SpeechBubble;
    ARHintArrowScript& HintArrow;
    ARPhotoGalleryPanelScript& GalleryPanel;
    Image& Flash;
    Label& DataText;
    SceneObject& EndScreenParent;
};

// Inset and mark scale with the slot, so the strip and the end screen can share this. For a slot
// of 190 the picture is inset by 13.3, and the mark is 85.5 wide and hangs 22.8 over the corner.
ARPhotoGalleryPanelSlotScript& AddSlot(Ui::ParentRef parent, std::string name, Vec2 size) {
    auto& frame = Ui::AddImage(parent, std::move(name), Place::Sized(size), "photo/slot_frame");
    auto& picture = Ui::AddImage(frame, "Picture", Place::Fill(size.x * 0.07f), "photo/slot_empty");
    auto& mark = Ui::AddImage(frame, "Mark", Place::BottomRight({-size.x * 0.12f, -size.y * 0.12f}, size * 0.45f),
                              "photo/mark_right");
    return frame.Object().AddComponent<ARPhotoGalleryPanelSlotScript>(picture, mark);
}

ARSpeechBubbleScript& AddBubble(UiRect& safeArea) {
    // The script stays awake on the holder while the bubble itself comes and goes.
    auto& holder = Ui::AddBox(safeArea, "BubbleHolder", Place::TopLeft({420, 50}, {1560, 330}));
    auto& group = Ui::AddGroup(holder, "Bubble", Place::Fill());
    auto& shape = Ui::AddImage(group, "Shape", Place::Fill(), "ui/bubble_left");
    auto& pictureArea = Ui::AddImage(shape, "PictureArea", Place::Left({70, 0}, {250, 250}), "ui/card_white");
    auto& picture = Ui::AddImage(pictureArea, "Picture", Place::Fill(12));
    // The picture area ends at 70 + 250 = 320, so a left inset of 350 keeps the text 30 clear of
    // it.
    auto& label = Ui::AddLabel(shape, "Text", Place::Fill({350, 30, 60, 40}), {}, 76, Palette::Ink);
    return holder.Object().AddComponent<ARSpeechBubbleScript>(group, label, picture, pictureArea.Object());
}

Hud AddHud(Scene& scene) {
    auto& canvas = Ui::AddCanvas(scene.Root(), "Hud", 1);
    auto& safeArea = Ui::AddSafeArea(canvas);

    auto& viewfinder = Ui::AddImage(safeArea, "Viewfinder", Place::Center(ViewfinderSize), "photo/viewfinder");
    auto& frame = viewfinder.Object().AddComponent<ARViewportFrameScript>(viewfinder);
    auto& aim = Ui::AddImage(safeArea, "Aim", Place::Center(AimSize), "photo/aim");
    aim.Object().AddComponent<ARAimIndicatorScript>(aim);

    auto& right = Ui::AddImage(safeArea, "RightMark", Place::Center({360, 360}), "photo/mark_right");
    auto& wrong = Ui::AddImage(safeArea, "WrongMark", Place::Center({360, 360}), "photo/mark_wrong");
    // The script sits on the safe area, not on a mark, so it stays awake while the marks come and
    // go.
    auto& marks = safeArea.Object().AddComponent<ARCaptureFeedbackImageScript>(right.Object(), wrong.Object());

    // A box of no size at the centre of the screen gives the arrow a fixed point to circle at
    // ArrowRadius.
    auto& arrowLayer = Ui::AddBox(safeArea, "HintArrowLayer", Place::Center({0, 0}));
    auto& arrow = Ui::AddImage(arrowLayer, "HintArrow", Place::Center({240, 240}), "photo/arrow");
    auto& hintArrow = arrowLayer.Object().AddComponent<ARHintArrowScript>(ArrowRadius, arrow.Box());

    auto& prompt =
        Ui::AddImageButton(safeArea, "PromptButton", Place::TopLeft({80, 60}, PromptButtonSize), "photo/prompt_button");
    auto& bubble = AddBubble(safeArea);

    auto& photo = Ui::AddImageButton(safeArea, "PhotoButton", Place::BottomRight({90, 80}, PhotoButtonSize),
                                     "photo/photo_button");
    // The hand reaches up from the bottom edge to the photo button.
    auto& handHolder = Ui::AddBox(safeArea, "HintHand", Place::BottomRight({170, 10}, {200, 250}));
    auto& hand = Ui::AddImage(handHolder, "Hand", Place::Fill(), "ui/hand");
    hand.Object()
        .AddComponent<Animator>()
        .AddState("Point", 1.0f)
        .Scale(hand.Object(), {{0, {1, 1}}, {0.5f, {0.9f, 0.9f}}, {1.0f, {1, 1}}})
        .Loop();
    // Hides the holder, not the animated hand inside it. The holder is what the session receives
    // as HintHand, so it is the one to switch on.
    handHolder.Object().SetActive(false);

    // Room for five slots and four gaps: 950 + 112 = 1062. The 5 and 4 are written out here, so
    // they must be kept in step with GalleryLimit, which drives the loop below.
    auto& strip = Ui::AddRow(safeArea, "Gallery",
                             Place::BottomLeft({80, 80}, {SlotSize.x * 5 + SlotSpacing * 4, SlotSize.y}), SlotSpacing);
    std::vector<ARPhotoGalleryPanelSlotScript*> slots;
    for (int index = 0; index < ARPhotoGallery::GalleryLimit; ++index) {
        slots.push_back(&AddSlot(strip, fmt::format("Slot{}", index), SlotSize));
    }
    auto& panel = strip.Object().AddComponent<ARPhotoGalleryPanelScript>(std::move(slots));

    auto& dataText =
        Ui::AddLabel(safeArea, "DataText", Place::Bottom({0, 20}, {1200, 60}), {}, Ui::SmallText, Palette::Ink);
    auto& endScreen = Ui::AddBox(canvas, "EndScreenContent");

    // A canvas of its own, ordered above the HUD, lets the flash cover the buttons as well. It
    // starts inactive, so that it neither shows nor blocks anything.
    auto& flashCanvas = Ui::AddCanvas(scene.Root(), "Flash", 2);
    auto& flash = Ui::AddImage(flashCanvas, "FlashImage", Place::Fill(), "ui/box", Palette::White);
    flash.Object().SetActive(false);

    return {prompt, photo,    handHolder.Object(), marks, frame, viewfinder.Box(), bubble, hintArrow, panel,
            flash,  dataText, endScreen.Object()};
}

// Returns a callable that builds the end screen block anew on each run. It keeps a reference to
// the parent, which must therefore outlive it; the parent is a HUD box owned by the scene.
AREndScreenContentTemplate MakeEndScreenContent(SceneObject& parent) {
    return [&parent]() -> AREndScreenCustomContent& {
        // Clears the block of an earlier run, so a retry does not stack a second one on top. A
        // reference returned by that earlier run is no longer valid after this.
        parent.DestroyChildren();
        // The end screen keeps a place of its own size for a game's block.
        const Vec2 size = WinScreenPopupScript::CustomContentSize;
        auto& block = Ui::AddImage(parent, "PhotoBlock", Place::Sized(size), "photo/end_block");
        // Centres the row by splitting the spare width between both sides. Five slots would take 5
        // * 210 + 4 * 24 = 1146 of it.
        const float across = (size.x - EndSlotSize.x * ARPhotoGallery::GalleryLimit -
                              EndSlotSpacing * (ARPhotoGallery::GalleryLimit - 1)) /
                             2;
        const float down = (size.y - EndSlotSize.y) / 2;
        auto& row = Ui::AddRow(block, "Photos", Place::Fill({across, down, across, down}), EndSlotSpacing);
        std::vector<ARPhotoGalleryPanelSlotScript*> slots;
        for (int index = 0; index < ARPhotoGallery::GalleryLimit; ++index) {
            slots.push_back(&AddSlot(row, fmt::format("Photo{}", index), EndSlotSize));
        }
        auto& content = block.Object().AddComponent<AREndScreenCustomContent>(std::move(slots));
        // Added after the row, so it lies over the photos and receives taps anywhere on the block.
        auto& tap = Ui::AddTouchArea(block, "Tap");
        tap.OnClick.Add(content, [&content](const PointerEvent&) { content.LogTapOnCustomField(); });
        return content;
    };
}

} // namespace

// The order matters: services first, then views, then the scripts that take references to them,
// and last the setup script, which needs both the session and the finished config.
void BuildARPhotoGameScene(Scene& scene) {
    InstallMiniGame(scene, MiniGameIdCatalogueSO().ARPhoto);
    VoiceOverSystemScript& voiceOvers = InstallVoiceOverSystem(scene);
    (void)voiceOvers;
    // Adds the tickables only where none are bound, so a scene that already has them does not get
    // a second set.
    if (!scene.Services().HasBinding<SceneTickables>()) {
        SceneTickables::AddTo(scene);
    }

    // Ahead of the camera controls, so that the accelerometer finds the way this stores.
    scene.CreateScript<CheckGyroAvailabilityScript>("GyroCheck");
    const CameraParts camera = AddCamera(scene);
    AddCameraPicture(scene, AddBackdrop(scene));
    SceneObject& objects = scene.CreateObject("Objects");

    SceneObject& anchor = scene.CreateObject("AvatarAnchor").SetLocalPosition(AvatarAnchorPosition);
    SceneObject& avatarEye = scene.CreateObject("AvatarCamera").SetLocalPosition(AvatarAnchorPosition + Vec3(0, 0, -3));
    auto& avatarCamera = avatarEye.AddComponent<Camera>();
    avatarCamera.Fit = ViewFit::Height;
    avatarCamera.OrthographicSize = 0.3f;
    // Switched off as a regular camera; the capture script below holds it for taking an object's
    // picture.
    avatarCamera.SetEnabled(false);
    auto& avatarCapture = avatarEye.AddComponent<ARObjectAvatarCaptureScript>(avatarCamera, anchor);

    const Hud hud = AddHud(scene);
    // The HUD must exist by now, because this script takes its flash image.
    auto& arCamera = camera.Eye.AddComponent<ARCameraScript>(camera.View, hud.Flash);
    auto& raycaster = camera.Eye.AddComponent<ARRaycasterScript>(camera.View);
    // The gyroscope leads; a device without one hands the camera to the accelerometer.
    auto& gyroControl = camera.Eye.AddComponent<GyroCameraControl>(camera.Eye);
    auto& accelerometerControl = camera.Eye.AddComponent<AccelerometerCameraControl>(camera.Eye);
    // Only one control may steer the eye at a time, so this one waits for the gyroscope's report
    // that it is not supported.
    accelerometerControl.SetEnabled(false);
    gyroControl.OnGyroIsNotSupported.Add(accelerometerControl,
                                         [&accelerometerControl] { accelerometerControl.SetEnabled(true); });
    // Takes the rectangle of the viewfinder as drawn, so the area tested for animals can follow
    // the frame the player sees.
    auto& viewport = scene.CreateScript<ARViewportScript>("Viewport", camera.View, hud.Viewfinder);
    auto& pauseState = scene.CreateScript<PauseStateScript>("PauseState");
    scene.CreateScript<ARPauseScreenScript>("PauseScreen");

    Container& services = scene.Services();
    services.BindInstance(pauseState);
    services.BindInstance(raycaster);
    // A gyroscope bound beforehand is kept; the drag version only fills the gap.
    if (!services.HasBinding<IGyroscope>()) {
        services.BindInstance<IGyroscope>(scene.CreateScript<DragGyroscope>("Gyroscope"));
    }

    auto& session = scene.CreateScript<ARSessionScript>(
        "Session",
        ARSessionParts{hud.PromptButton, hud.PhotoButton, hud.HintHand, hud.CaptureFeedback,
                       MakeEndScreenContent(hud.EndScreenParent), arCamera, raycaster, avatarCapture, viewport,
                       hud.ViewportFrame, hud.SpeechBubble, hud.HintArrow, hud.GalleryPanel, pauseState, objects});
    services.BindInstance(session);

    // The lookup returns empty templates because the real ones need the picture height and
    // collider radius, which are known only once the config is loaded. The loop then fills in
    // Build for each entry, by reference so that the config itself changes.
    auto config = ARPhotoSetupConfigScriptableObject::Load([](const std::string&) -> ARObjectTemplate { return {}; });
    for (ARObjectTemplateEntry& entry : config.Objects) {
        entry.Build = MakeObjectTemplate(entry.ObjectName, config.PictureHeight, config.ColliderRadius);
    }
    // The config is moved away here, so the templates must be complete before this line and config
    // must not be read after it.
    scene.CreateScript<ARPhotoSetupSceneScript>("Setup", &hud.DataText, session, std::move(config));
    // Tools are optional: without a binding the result is null and nothing is added. They come
    // last, when the session they may read is already bound.
    if (const auto* tools = services.TryResolve<ARDevelopmentTools>()) {
        tools->AddTo(scene);
    }
}

void RegisterPhotoScenes(SceneLoader& scenes) {
    // Registers the function itself, so nothing is built until the loader calls it with a scene.
    scenes.Register(GameScene, BuildARPhotoGameScene);
}

} // namespace Brindle::Photo
