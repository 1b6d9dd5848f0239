/*
 * Assembles the maze's game scene in code: services first, then the world, the overlay and the
 * scripts. Each helper creates one group of objects, attaches its components and returns
 * references, which World and Overlay carry back to the builder. The builder binds the shared
 * parts in the scene's container and last creates the game script, which receives the parts in one
 * MazeSceneParts. Creation order matters in the overlay, where later boxes lie above earlier ones.
 */
#include "MiniGames/Maze/Scene/MazeScene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Masks.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/MiniGameId.h"
#include "Learning/LearningInstaller.h"
#include "Learning/Session/LearningAdaptivityScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/TalkButton/SpeechInputUIControllerScript.h"
#include "MiniGames/Maze/Audio/AudioEngineScript.h"
#include "MiniGames/Maze/Play/GameplayProcessorScript.h"
#include "MiniGames/Maze/Scene/MazeGameScript.h"
#include "MiniGames/Maze/Tutorial/MazeTutorialScript.h"
#include "MiniGames/Maze/Tutorial/TutorialGameplayProcessorScript.h"
#include "MiniGames/Maze/Ui/MazePrompts.h"
#include "MiniGames/Maze/View/MazeCardRotationScript.h"
#include "MiniGames/Maze/View/MazeDirectionalArrows.h"
#include "MiniGames/Maze/View/MazeGridView.h"
#include "MiniGames/Maze/View/MazeSprites.h"
#include "MiniGames/Maze/VoiceOvers/MazeVoiceOversScript.h"

namespace Brindle::Maze {

namespace {

// Opened at the start of the scene's build, before anything that could show a word picture.
constexpr char WordPicturesBundle[] = "words";

// Sorting layers: the maze, then the signs, then the tutorial's dark layer and what it lifts above itself.
constexpr int SignsLayer = 1;
constexpr float SignScale = 0.42f;
// Counted in cells. DirectionOnScreen gives half a cell, so the sign's place doubles it and then
// applies this factor: x for North is 0.5 * 2 * 1.25 = 1.25.
constexpr float SignDistance = 1.25f;

// The vector from a cell's centre to the middle of one of its edges in the slanted grid. A cell is
// 1 wide and CellHeight high, so every direction is a diagonal: North goes up and right, West up
// and left.
Vec3 DirectionOnScreen(MazeTileDirection direction) {
    constexpr float Half = MazeGridHolderScript::CellHeight / 2;
    switch (direction) {
    case MazeTileDirection::North: return {0.5f, Half, 0};
    case MazeTileDirection::South: return {-0.5f, -Half, 0};
    case MazeTileDirection::West: return {-0.5f, Half, 0};
    case MazeTileDirection::East: return {0.5f, -Half, 0};
    }
    // Reached only by a value outside the four directions; it gives a zero vector.
    return {};
}

// Degrees counter-clockwise from the screen's right, from -180 to 180. North falls between 0 and
// 90, West between 90 and 180, and South and East are negative.
float DirectionAngle(MazeTileDirection direction) {
    const Vec3 way = DirectionOnScreen(direction);
    return glm::degrees(std::atan2(way.y, way.x));
}

Camera& AddCamera(Scene& scene) {
    auto& camera = scene.CreateScript<Camera>("Camera");
    camera.ClearColor = Color(0.33f, 0.72f, 0.42f, 1);
    // Set back along z, so that the world, laid out around z 0, lies in front of the camera.
    camera.Object().SetPosition({0, 0, -10});
    return camera;
}

// References only, filled by position in AddWorld: a new field needs its value at the same place
// in that function's return.
struct World {
    MazeGridHolderScript& GridHolder;
    MazeTileRendererScript& TileRenderer;
    MazePlayerScript& Player;
    MazeGoalScript& Goal;
    MazePlayerControllerScript& PlayerController;
    MazeDirectionalArrowsControllerScript& Arrows;
};

// The animations move and scale only the inner model, so the player object's own position stays
// free for the walk through the maze. Both states end on the value they begin with, so their loops
// run without a jump.
MazePlayerScript& AddPlayer(SceneObject& parent) {
    SceneObject& player = parent.CreateChild("Player");
    SceneObject& model = player.CreateChild("FC");
    auto& animator = player.AddComponent<Animator>();
    animator.AddState("Idle", 2.4f).Scale(model, {{0, {1, 1}}, {1.2f, {1.03f, 0.97f}}, {2.4f, {1, 1}}}).Loop();
    animator.AddState("Walk", 0.4f).Position(model, {{0, {0, 0}}, {0.2f, {0, 0.06f}}, {0.4f, {0, 0}}}).Loop();
    auto& script = player.AddComponent<MazePlayerScript>(model, animator);
    player.AddComponent<SphereCollider>(0.35f);
    // The capture binds to the component itself, not to the local name, so it stays valid after
    // this function returns.
    player.AddComponent<PointerArea>().OnClick.Add(script, [&script](const PointerEvent&) { script.OnTapped(); });
    return script;
}

// The goal script gets the inner object, while the collider and the tap area sit on the outer one,
// so changes to the inner object's scale leave the tap area as it is.
MazeGoalScript& AddGoal(SceneObject& parent) {
    SceneObject& goal = parent.CreateChild("Goal");
    SceneObject& root = goal.CreateChild("Object");
    auto& script = goal.AddComponent<MazeGoalScript>(root);
    goal.AddComponent<SphereCollider>(0.4f);
    goal.AddComponent<PointerArea>().OnClick.Add(script, [&script](const PointerEvent&) { script.OnTapped(); });
    return script;
}

// Builds, for each direction, a tappable word sign and a small local arrow without a tap area,
// then hands both maps to one controller. The maps hold plain pointers to components that belong
// to the scene's objects.
MazeDirectionalArrowsControllerScript& AddArrows(SceneObject& parent) {
    SceneObject& base = parent.CreateChild("Arrows");
    std::map<MazeTileDirection, MazeWordArrowScript*> signs;
    std::map<MazeTileDirection, MazeLocalDirectionalItemScript*> locals;
    for (MazeTileDirection direction : AllDirections) {
        const std::string name(ToFriendlyString(direction));
        SceneObject& sign = base.CreateChild("Sign" + name);
        // The extra 0.45 lifts all four signs alike, so they are not centred on the player's feet
        // but a little higher.
        sign.SetLocalPosition(DirectionOnScreen(direction) * SignDistance * 2.0f + Vec3(0, 0.45f, 0));
        // The sign's art points right with its round end at the left; a sign that points left is mirrored, and the
        // picture in the round end stays upright.
        const bool pointsLeft = direction == MazeTileDirection::West || direction == MazeTileDirection::South;
        // For a left-pointing sign the body ends up turned by its angle plus 180. With an angle of
        // 150, tilt is 30 and the body gets 330; the flipped art already points to 180, and 180 +
        // 330 is 510, which is 150 again. A right-pointing sign at 30 is simply turned by 30.
        const float tilt = pointsLeft ? -DirectionAngle(direction) + 180 : DirectionAngle(direction);
        SceneObject& body = sign.CreateChild("Body");
        // The body starts collapsed and SignScale goes to the arrow script. The collider is on the
        // sign above it, so the body's scale does not change the tap area.
        body.SetLocalScale(0.0f);
        body.SetLocalEulerAngles({0, 0, pointsLeft ? -tilt + 360 : tilt});
        auto& board = body.AddComponent<SpriteRenderer>(Assets::GetSprite("maze/arrow_word"), 0);
        board.SortingLayer = SignsLayer;
        // FlipX mirrors only the board's own sprite, not its children, which is why the picture's
        // x offset changes sign separately below.
        board.FlipX = pointsLeft;
        SceneObject& picture =
            body.CreateChild("Picture").SetLocalPosition(Vec3(pointsLeft ? 0.44f : -0.44f, 0.04f, 0));
        // The exact opposite of the body's turn, so the two cancel out: a body at 330 gets a
        // picture at -330. Change one expression and the other must follow.
        picture.SetLocalEulerAngles({0, 0, -(pointsLeft ? -tilt + 360 : tilt)});
        picture.SetLocalScale(0.3f);
        // The picture turns in an upright frame of its own, so that its up axis is the screen's.
        SceneObject& turn = picture.CreateChild("Turn");
        auto& pictureRenderer = turn.AddComponent<SpriteRenderer>(Sprite(), 1);
        pictureRenderer.SortingLayer = SignsLayer;
        auto& rotation = turn.AddComponent<MazeCardRotationScript>();
        auto& arrow = sign.AddComponent<MazeWordArrowScript>(pictureRenderer, rotation, body, Vec3(SignScale));
        sign.AddComponent<SphereCollider>(0.45f);
        sign.AddComponent<PointerArea>().OnClick.Add(arrow, [&arrow](const PointerEvent&) { arrow.OnTapped(); });
        // Off as a whole at the start, tap area included; the zero scale above would hide only the
        // body.
        sign.SetActive(false);
        signs[direction] = &arrow;

        SceneObject& local = base.CreateChild("Local" + name);
        local.SetLocalPosition(DirectionOnScreen(direction) * 0.75f);
        local.SetLocalEulerAngles({0, 0, DirectionAngle(direction)});
        // Starts both at zero scale and fully transparent, so a script that shows it has to raise
        // the scale and the alpha.
        local.SetLocalScale(0.0f);
        auto& localRenderer = local.AddComponent<SpriteRenderer>(Assets::GetSprite("maze/arrow_local"), 0);
        localRenderer.SortingLayer = SignsLayer;
        localRenderer.Tint.A = 0;
        locals[direction] = &local.AddComponent<MazeLocalDirectionalItemScript>(localRenderer, Vec3(0.6f));
    }
    return base.AddComponent<MazeDirectionalArrowsControllerScript>(std::move(signs), std::move(locals), base);
}

// The ground, the waypoints and the standing objects get a parent each, and the grid holder
// receives all three. Player, goal and arrows hang directly from the maze instead, beside those
// parents.
World AddWorld(Scene& scene) {
    SceneObject& maze = scene.CreateObject("Maze");
    SceneObject& ground = maze.CreateChild("Ground");
    SceneObject& waypoints = maze.CreateChild("Waypoints");
    SceneObject& standing = maze.CreateChild("Standing");
    auto& gridHolder = maze.AddComponent<MazeGridHolderScript>(ground, waypoints, standing);
    auto& tileRenderer = maze.AddComponent<MazeTileRendererScript>();
    auto& player = AddPlayer(maze);
    auto& goal = AddGoal(maze);
    auto& playerController = maze.AddComponent<MazePlayerControllerScript>();
    auto& arrows = AddArrows(maze);
    return {gridHolder, tileRenderer, player, goal, playerController, arrows};
}

struct Overlay {
    MazePromptsUIControllerScript& Prompt;
    MazeFailsafePopupControllerScript& FailsafePopup;
    MazeCardUIScript& Cards;
    MazeTargetFocusScript& TargetFocus;
    MazeTutorialScript& Tutorial;
    SpeechInputUIControllerScript& Controls;
    SceneObject& EndScreenParent;
};

// The portrait is a child of the prompt box and the text a child of the bubble group, so a fade of
// the group leaves the portrait alone. The controller sits on the outer box and gets both.
MazePromptsUIControllerScript& AddPromptBubble(UiRect& safeArea) {
    auto& prompt = Ui::AddBox(safeArea, "Prompt", Place::TopLeft({300, 40}, {1700, 300}));
    auto& portrait = Ui::AddImageButton(prompt, "Portrait", Place::Left({0, 0}, {280, 280}), "maze/portrait_girl");
    // Only the bubble fades: the portrait stays, to be tapped for the prompt again.
    auto& group = Ui::AddGroup(prompt, "Bubble", Place::Right({0, 0}, {1400, 280}));
    auto& bubble = Ui::AddImage(group, "Shape", Place::Fill(), "maze/bubble");
    auto& text = Ui::AddLabel(bubble, "PromptText", Place::Fill({90, 40, 60, 60}), {}, Ui::BodyText, Palette::Ink);
    auto& empty = Ui::AddImage(bubble, "Empty", Place::Center({220, 80}), "ui/dot", Palette::Sky);
    auto& bars = Ui::AddRow(bubble, "InputVisualizer", Place::Center({0, 0}, {300, 100}), 24);
    // The visualizer keeps pointers to the five bar boxes, which belong to the row; the row must
    // therefore keep its bars for as long as the visualizer runs.
    std::vector<UiRect*> barRects;
    for (int index = 0; index < 5; ++index) {
        barRects.push_back(&Ui::AddPlate(bars, "Bar", Place::Sized({36, 20}), Palette::Violet, 18).Box());
    }
    auto& visualizer = bars.Object().AddComponent<MazeInputAudioVisualizerScript>(std::move(barRects));
    // Hidden until needed; the visualizer is on this same object, so it is switched off together
    // with its bars.
    bars.Object().SetActive(false);
    return prompt.Object().AddComponent<MazePromptsUIControllerScript>(group, text, empty.Object(), visualizer,
                                                                       portrait);
}

MazeFailsafePopupControllerScript& AddFailsafePopup(UiRect& canvas) {
    auto& popup = Ui::AddImage(canvas, "FailsafePopup", Place::Center({0, -60}, {2100, 720}), "maze/popup");
    // The popup's box stops touches from reaching what lies beneath it while it is shown.
    popup.Box().BlocksTouches = true;
    auto& row = Ui::AddRow(popup, "Items", Place::Fill({60, 60, 60, 60}), 50);
    auto& script = popup.Object().AddComponent<MazeFailsafePopupControllerScript>(popup.Object(), row.Object());
    popup.Object().SetActive(false);
    return script;
}

// A dark layer with one round hole. The focus image is fully transparent and serves only as the
// hole's outline: moving or scaling it moves or scales the hole. Both lie in one layer, so
// switching that off removes the whole effect.
MazeTargetFocusScript& AddSpotlight(UiRect& canvas) {
    auto& layer = Ui::AddBox(canvas, "Spotlight");
    auto& focus = Ui::AddImage(layer, "Focus", Place::Center({520, 520}), "ui/mask_round", Color(1, 1, 1, 0));
    auto& dimmer = Ui::AddImage(layer, "Dark", Place::Fill(), "ui/box", Palette::Night.WithAlpha(0.7f));
    auto& holes = dimmer.Object().AddComponent<HoleMask>();
    holes.Holes[0] = HoleMask::Hole::Of(focus);
    auto& script = layer.Object().AddComponent<MazeTargetFocusScript>(layer, focus.Box());
    layer.Object().SetActive(false);
    return script;
}

// The dark image covers the whole canvas and has two holes, one for the circle and one for a sign.
// Its alpha starts at 0 and MazeTutorialScript fades it in. The hand is created after the dark
// layer, so it is drawn above the darkness.
MazeTutorialScript& AddTutorialAids(Canvas& canvas, UiRect& safeArea) {
    auto& dark = Ui::AddImage(canvas, "TutorialDark", Place::Fill(), "ui/box", Palette::Night.WithAlpha(0));
    auto& circle =
        Ui::AddImage(safeArea, "TutorialCircle", Place::Center({400, 400}), "ui/mask_round", Color(1, 1, 1, 0));
    auto& signHole =
        Ui::AddImage(safeArea, "TutorialSignHole", Place::Center({300, 300}), "ui/mask_round", Color(1, 1, 1, 0));
    // At zero scale the second hole cuts nothing; it opens when a sign is highlighted.
    signHole.Object().SetLocalScale(0.0f);
    auto& holes = dark.Object().AddComponent<HoleMask>();
    holes.Holes[0] = HoleMask::Hole::Of(circle);
    holes.Holes[1] = HoleMask::Hole::Of(signHole);
    auto& hand = Ui::AddImage(safeArea, "TutorialHand", Place::BottomRight({120, 80}, {240, 240}), "ui/hand");
    return hand.Object().AddComponent<MazeTutorialScript>(hand.Object(), dark.Object(), circle.Box(), signHole.Box());
}

// The order of the calls is the order of drawing: speech controls, spotlight, tutorial layer,
// words, end screen. The controls lie under both dark layers, so they are seen clearly only
// through a hole, and the end screen's parent covers everything else.
Overlay AddOverlay(Scene& scene) {
    auto& canvas = Ui::AddCanvas(scene.Root(), "Hud", 1);
    auto& safeArea = Ui::AddSafeArea(canvas);
    auto& controls =
        AddSpeechInput(safeArea.Object(), Place::BottomRight({80, 60}, SpeechInputUIControllerScript::ButtonSize),
                       Place::Bottom({0, 60}, SpeechInputUIControllerScript::StripSize));
    auto& spotlight = AddSpotlight(UiRect::Of(canvas.Object()));
    auto& tutorial = AddTutorialAids(canvas, safeArea);
    // The prompt, its cards and the failsafe say what to do, so they lie above both dimmings.
    auto& words = Ui::AddSafeArea(canvas);
    // The cards hang from the top, just under the bubble, as the bubble does: centred on the window's height, they
    // met the bubble on a low window.
    auto& cardsLayer = Ui::AddBox(words, "Cards", Place::Top({0, 360}, {2400, MazeCardUIScript::ShownHeight}));
    // The prompt box begins 40 down and is 300 high, so it ends at 340, and the cards begin at
    // 360. A taller prompt needs the cards moved down with it.
    auto& cards = cardsLayer.Object().AddComponent<MazeCardUIScript>(cardsLayer);
    auto& prompt = AddPromptBubble(words);
    auto& popup = AddFailsafePopup(words);
    auto& endScreen = Ui::AddBox(canvas, "EndScreenContent");
    return {prompt, popup, cards, spotlight, tutorial, controls, endScreen.Object()};
}

} // namespace

// The order counts: the learning bindings come before InstallMiniGame, and the scene's parts are
// created and bound before the game script that uses them.
void BuildMazeGameScene(Scene& scene) {
    // The word pictures are a bundle of their own, which the first card would otherwise open in the middle of play.
    Assets::OpenBundle(WordPicturesBundle);
    // Opened on its own, as in development, the maze asks the learning core for its words as a launch from the map
    // does.
    Container& learning = scene.Services();
    // Skipped if either binding is there already, so a launch that brought its own learning
    // session keeps it.
    if (!learning.HasBinding<IMiniGameLearningAdaptivityProvider>() &&
        !learning.HasBinding<IMiniGameLearningAdaptivity>()) {
        // MakeLearningBindings returns a function; the second pair of parentheses runs it on this
        // container.
        MakeLearningBindings(learning.Resolve<LearningAdaptivityScript>(),
                             MiniGameIdCatalogueSO().Maze.Value)(learning);
    }
    InstallMiniGame(scene, MiniGameIdCatalogueSO().Maze);
    InstallVoiceOverSystem(scene);

    auto& camera = AddCamera(scene);
    auto& mazeCamera = camera.Object().AddComponent<MazeCameraScript>(camera);
    const World world = AddWorld(scene);
    const Overlay overlay = AddOverlay(scene);
    auto& voiceOvers = scene.CreateScript<MazeVoiceOversScript>("VoiceOvers");
    auto& audioEngine = scene.CreateScript<AudioEngineScript>("AudioEngine");
    // All three gameplay processors share one object and are always created; the game script gets
    // every one of them.
    auto& processors = scene.CreateObject("Processors");
    auto& defaultProcessor = processors.AddComponent<DefaultGameplayProcessorScript>();
    auto& tutorialProcessor =
        processors.AddComponent<TutorialGameplayProcessorScript>(MazeTutorialConfigScriptableObject::Load());
    auto& tutorialV2Processor = processors.AddComponent<TutorialV2GameplayProcessorScript>();

    // The scene's parts find each other by injection, as the maze's installer binds them.
    Container& services = scene.Services();
    services.BindValue(AudioDatabaseScriptableObject::Load());
    services.BindInstance(world.GridHolder);
    services.BindInstance(world.Player);
    services.BindInstance(world.Arrows);
    services.BindInstance(mazeCamera);
    services.BindInstance(audioEngine);

    // Created last, when every part exists and the container is filled. The list is matched by
    // position, so it must keep the field order of MazeSceneParts.
    scene.CreateScript<MazeGameScript>(
        "Game", MazeSceneParts{world.TileRenderer, world.GridHolder, world.Player, world.Goal, world.PlayerController,
                               mazeCamera, world.Arrows, overlay.Cards, overlay.TargetFocus, overlay.Prompt,
                               overlay.FailsafePopup, overlay.Tutorial, overlay.Controls, voiceOvers, audioEngine,
                               defaultProcessor, tutorialProcessor, tutorialV2Processor, overlay.EndScreenParent});
}

void RegisterMazeScenes(SceneLoader& scenes) {
    // Passes the builder itself, not its result: nothing is built by registering.
    scenes.Register(MazeGameSceneName, BuildMazeGameScene);
}

} // namespace Brindle::Maze
