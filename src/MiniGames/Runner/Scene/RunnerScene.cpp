/*
 * Builds the runner's scene in code: camera, scenery, road, ship, words, obstacles, fireworks and
 * HUD, then the scripts that drive them. Each helper creates one branch of the scene and returns
 * the script or objects that later steps need, so the order in BuildRunnerGameScene follows those
 * dependencies. Once the game script has received its parts, the services are bound in the scene's
 * container. Obstacles and fireworks are created in advance and start inactive.
 */
#include "MiniGames/Runner/Scene/RunnerScene.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/MiniGameId.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Learning/LearningInstaller.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/Widgets/UIItem3dScript.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"
#include "MiniGames/Runner/Scene/RunnerGameScript.h"
#include "MiniGames/Runner/Scene/RunnerGameplayControllerScript.h"
#include "MiniGames/Runner/Scene/RunnerMenuItemDataProvider.h"
#include "MiniGames/Runner/Ui/RunnerUIScript.h"
#include "MiniGames/Runner/Ui/SwipeInput.h"
#include "MiniGames/Runner/VoiceOvers/RunnerVoiceOversScript.h"
#include "MiniGames/Runner/World/Fireworks.h"
#include "MiniGames/Runner/World/RunnerPlayerScript.h"
#include "MiniGames/Runner/World/Track.h"
#include "MiniGames/Runner/World/TrackItems.h"

namespace Brindle::Runner {

namespace {

constexpr float LeftLaneX = -3;
constexpr float RightLaneX = 3;
// Must equal the length of road in a block, which is ten tiles of 10 units; another pitch would
// leave gaps or overlaps. Six blocks give 600 units of road, more than the camera's far clip of
// 400.
constexpr float BlockPitch = 100;
constexpr int BlockCount = 6;
constexpr int ObstacleCount = 8;
constexpr int FireworkCount = 10;
// Less than the far clip, so this point lies within the camera's depth range: 100 ahead of the
// ship is 111 ahead of a camera that follows 11 behind.
constexpr float GenerationDistance = 100;
constexpr float TrackWidth = 14;
// Boxes of the words and obstacles: the same for both words, so that a lane switch cannot miss both.
constexpr Vec3 ItemBox{4, 4, 2};
// The backdrop is layered by these numbers: sky at -160, far planets at -150, posts at -140 and
// road at -100. Things on the track, at 3, come above them all.
constexpr int GroundOrder = -100;
constexpr int SceneryOrder = -150;
// The ship, the words and the rocks each sort as one thing among the others, from far to near: a rock that the ship
// has passed covers it, and one ahead lies under it. Their parts keep their own order within them.
constexpr int TrackThingsOrder = 3;

void SortAsOneOnTheTrack(SceneObject& object) {
    object.AddComponent<SortingGroup>().SortingOrder = TrackThingsOrder;
}

// Returns the renderer so that a caller can adjust it further, as AddWordItem does with the ring's
// tint. The default placement suits standing things; the road must ask for Flat.
SpriteRenderer& AddPicture(SceneObject& object, const std::string& sprite, Vec2 size, int order = 0,
                           SpritePlacement placement = SpritePlacement::Billboard) {
    auto& picture = object.AddComponent<SpriteRenderer>(Assets::GetSprite(sprite), order);
    picture.Placement = placement;
    picture.Size = size;
    return picture;
}

Camera& AddCamera(Scene& scene) {
    auto& camera = scene.CreateScript<Camera>("Camera");
    camera.Mode = Projection::Perspective;
    camera.FieldOfView = 55;
    // Has to reach past the farthest scenery. The comet at z 340 is 351 along z from a camera that
    // starts 11 behind the origin, so 400 leaves some room.
    camera.FarClip = 400;
    camera.ClearColor = Palette::Night;
    camera.Object().SetLocalEulerAngles({14, 0, 0});
    return camera;
}

void AddScenery(SceneObject& environment) {
    auto& sky = environment.AddComponent<SpriteRenderer>(Assets::GetSprite("ui/sky/starry"), SceneryOrder - 10);
    sky.Placement = SpritePlacement::CoverView;
    // Far planets drift with the camera, so the sky keeps its place while the road rushes by.
    struct Far {
        const char* Sprite;
        Vec3 Position;
        float Size;
    };
    for (const Far& far : {Far{"runner/far_planet", {-95, 22, 280}, 40}, Far{"ui/sky/moon", {95, 18, 300}, 30},
                           Far{"runner/far_comet", {60, 40, 340}, 22}}) {
        SceneObject& object = environment.CreateChild(far.Sprite).SetLocalPosition(far.Position);
        AddPicture(object, far.Sprite, Vec2(far.Size), SceneryOrder);
    }
}

// The result runs in order of rising z, from block 0 at 0 to block 5 at 500, and is passed on to
// BlockSpawnerScript. The pointers own nothing; the blocks belong to the scene.
std::vector<SceneObject*> AddBlocks(SceneObject& track) {
    std::vector<SceneObject*> blocks;
    for (int index = 0; index < BlockCount; ++index) {
        SceneObject& block = track.CreateChild("Block" + std::to_string(index));
        block.SetPosition({0, 0, static_cast<float>(index) * BlockPitch});
        // Ten tiles a block, lying flat on the ground.
        for (int tile = 0; tile < 10; ++tile) {
            SceneObject& ground = block.CreateChild("Road" + std::to_string(tile));
            // The extra 5 is half a tile, since the position is the tile's centre. Tile 0 at 5
            // covers 0 to 10 and tile 9 at 95 covers 90 to 100, where the next block begins.
            ground.SetLocalPosition({0, 0, static_cast<float>(tile) * 10 + 5});
            ground.SetLocalEulerAngles({90, 0, 0});
            AddPicture(ground, "runner/track", {TrackWidth, 10}, GroundOrder, SpritePlacement::Flat);
        }
        // Stars on posts beside the road give the speed something to pass.
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject& post = block.CreateChild(side < 0 ? "PostLeft" : "PostRight");
            // Half the road is 7, so the posts stand at x -10 and 10, 3 units off its edges. At z
            // 50, the middle of the block, they repeat every 100 units across block borders as
            // well.
            post.SetLocalPosition({side * (TrackWidth / 2 + 3), 1.2f, 50});
            AddPicture(post, "runner/post_star", Vec2(1.8f), SceneryOrder + 10, SpritePlacement::UprightBillboard);
        }
        blocks.push_back(&block);
    }
    return blocks;
}

GameLanesScript& AddLanes(SceneObject& track) {
    SceneObject& lanes = track.CreateChild("Lanes");
    lanes.CreateChild("LeftLane").AddComponent<GameLaneScript>(LeftLaneX, 0);
    lanes.CreateChild("RightLane").AddComponent<GameLaneScript>(RightLaneX, 1);
    return lanes.AddComponent<GameLanesScript>(0);
}

RunnerPlayerScript& AddPlayer(SceneObject& track, GameLanesScript& lanes) {
    SceneObject& player = track.CreateChild("Player");
    SceneObject& model = player.CreateChild("Ship");
    SortAsOneOnTheTrack(model);
    // Both looks of the ship have the same size, place and order, so changing from one to the
    // other does not shift the ship or its sorting.
    SceneObject& simple = model.CreateChild("Simple");
    AddPicture(simple, "runner/ship_simple", {4.2f, 3.4f}, 3);
    SceneObject& nitro = model.CreateChild("Nitro");
    AddPicture(nitro, "runner/ship_nitro", {4.2f, 3.4f}, 3);
    auto& ship = model.AddComponent<RaceThroughShipScript>(simple, nitro);
    // This point and the next are children of the player, so they travel with it. With the player
    // at z 250, they lie at 252.5 and 350.
    SceneObject& rayStart = player.CreateChild("RayStart").SetLocalPosition({0, 0, 2.5f});
    SceneObject& generation = player.CreateChild("Generation").SetLocalPosition({0, 0, GenerationDistance});
    auto& script = player.AddComponent<RunnerPlayerScript>(model, ship, rayStart, generation, lanes);
    SceneObject& tap = player.CreateChild("TapArea");
    tap.AddComponent<SphereCollider>(1.8f);
    // The lambda captures the component that the reference names, not a local copy, so it remains
    // usable after this function returns for as long as the component lives.
    tap.AddComponent<PointerArea>().OnClick.Add(script, [&script](const PointerEvent&) { script.OnTapped(); });
    return script;
}

RaceThroughItem3dScript& AddWordItem(SceneObject& track, const std::string& name) {
    SceneObject& item = track.CreateChild(name);
    SortAsOneOnTheTrack(item);
    SceneObject& content = item.CreateChild("Content");
    SceneObject& ringObject = item.CreateChild("Ring");
    AddPicture(ringObject, "ui/ring", Vec2(4.6f), 1).Tint = Palette::Sun.WithAlpha(0.9f);
    ParticleSettings sparkle;
    sparkle.Sprites = {Assets::GetSprite("ui/sparkle")};
    sparkle.Colors = {Palette::Sun, Palette::Paper};
    sparkle.Shape = EmitterShape::Ring;
    // Half the ring picture's size of 4.6, so the sparkles appear along its rim; change the two
    // together.
    sparkle.Radius = 2.3f;
    sparkle.Rate = 14;
    sparkle.Speed = {0.2f, 0.6f};
    sparkle.Size = {0.3f, 0.6f};
    sparkle.Life = {0.6f, 1.0f};
    // Within the item's sorting group, the sparkles at 2 lie over the ring at 1, and the hand at 4
    // lies over both.
    auto& progress = ringObject.AddComponent<ParticleSystem>(sparkle, 2);
    SceneObject& colliderObject = item.CreateChild("Collider");
    // One box serves both the collision script and the taps, so resizing it changes what the ship
    // hits as well as what a finger hits.
    colliderObject.AddComponent<BoxCollider>(ItemBox);
    auto& collider = colliderObject.AddComponent<RaceThroughItemColliderScript>();
    SceneObject& hand = item.CreateChild("Hand").SetLocalPosition({0.8f, -1.6f, -0.5f});
    AddPicture(hand, "ui/hand", Vec2(1.8f), 4);
    // The hand starts hidden, and the item script receives it to show when needed.
    hand.SetActive(false);
    auto& script = item.AddComponent<RaceThroughItem3dScript>(content, progress, collider, hand);
    colliderObject.AddComponent<PointerArea>().OnClick.Add(script,
                                                           [&script](const PointerEvent&) { script.OnTapped(); });
    return script;
}

RunnerObstaclesPoolScript& AddObstacles(SceneObject& track) {
    SceneObject& pool = track.CreateChild("Obstacles");
    const char* rocks[] = {"runner/rock_boulder", "runner/rock_pile", "runner/rock_comet"};
    for (int index = 0; index < ObstacleCount; ++index) {
        SceneObject& obstacle = pool.CreateChild("Obstacle" + std::to_string(index));
        SortAsOneOnTheTrack(obstacle);
        SceneObject& body = obstacle.CreateChild("Body");
        // The rocks take turns: of eight obstacles, 0, 3 and 6 are boulders, 1, 4 and 7 are piles,
        // and 2 and 5 are comets.
        AddPicture(body, rocks[index % 3], Vec2(4.2f), 1);
        // High enough to clear the rock: with centred pictures the rock reaches up 2.1, and a sign
        // of 2.2 starts at 3.6 minus 1.1, which is 2.5.
        SceneObject& signs = obstacle.CreateChild("Signs").SetLocalPosition({0, 3.6f, 0});
        SceneObject& stop = signs.CreateChild("Stop");
        AddPicture(stop, "runner/sign_stop", Vec2(2.2f), 2);
        SceneObject& left = signs.CreateChild("Left");
        AddPicture(left, "runner/sign_left", Vec2(2.2f), 2);
        SceneObject& right = signs.CreateChild("Right");
        AddPicture(right, "runner/sign_right", Vec2(2.2f), 2);
        auto& signScript = signs.AddComponent<SignParticlesScript>(stop, left, right);
        // No arrow or stop sign may show until one is chosen, though all three were just created.
        signScript.SetInactive();
        SceneObject& colliderObject = obstacle.CreateChild("Collider");
        colliderObject.AddComponent<BoxCollider>(ItemBox);
        auto& collider = colliderObject.AddComponent<RaceThroughItemColliderScript>();
        auto& script = obstacle.AddComponent<RaceThroughObstacleScript>(collider, signScript);
        colliderObject.AddComponent<PointerArea>().OnClick.Add(script,
                                                               [&script](const PointerEvent&) { script.OnTapped(); });
        // Switched off only after its parts are complete, so the obstacle waits unseen and
        // untouchable in the pool.
        obstacle.SetActive(false);
    }
    return pool.AddComponent<RunnerObstaclesPoolScript>();
}

FireworksPoolScript& AddFireworks(SceneObject& track) {
    SceneObject& pool = track.CreateChild("Fireworks");
    const std::vector<Color> colors[] = {{Palette::Sun, Palette::Coral},
                                         {Palette::Sky, Palette::Paper},
                                         {Palette::Leaf, Palette::Sun},
                                         {Palette::Coral, Palette::Violet}};
    for (int index = 0; index < FireworkCount; ++index) {
        SceneObject& firework = pool.CreateChild("Firework" + std::to_string(index));
        ParticleSettings settings;
        settings.Sprites = {Assets::GetSprite("ui/sparkle"), Assets::GetSprite("ui/confetti_star")};
        // The four colour pairs repeat: of ten fireworks, the first two pairs get three each and
        // the last two get two each.
        settings.Colors = colors[index % 4];
        // No looping and a rate of 0 leave the burst of 40 as the only source of particles, so
        // each play gives a single bang.
        settings.Loops = false;
        // Activating a firework does not set it off by itself; playback has to be started
        // explicitly.
        settings.PlaysOnEnable = false;
        settings.Rate = 0;
        settings.Burst = 40;
        settings.Duration = 0.1f;
        settings.Shape = EmitterShape::Sphere;
        settings.Speed = {6, 12};
        settings.Size = {0.6f, 1.2f};
        settings.Life = {0.8f, 1.4f};
        settings.Gravity = {0, -6, 0};
        settings.Drag = 0.6f;
        // Particles already thrown stay where they burst in the world, even if the firework's
        // object moves.
        settings.Space = ParticleSpace::World;
        // When the particles are done, the object goes inactive, the same state in which it is
        // created below.
        settings.Ending = ParticleEnding::Deactivate;
        auto& particles = firework.AddComponent<ParticleSystem>(settings, 6);
        firework.AddComponent<FireworkScript>(particles);
        firework.SetActive(false);
    }
    return pool.AddComponent<FireworksPoolScript>();
}

Button& AddHoldButton(UiRect& parent, const std::string& name, const Place& place, const std::string& icon, Color color,
                      float angle = 0) {
    Button& button = Ui::AddIconButton(parent, name, place, icon, color);
    if (angle != 0) {
        // Only the children turn, so the button's own rectangle stays upright while its icon is
        // rotated.
        for (SceneObject* child : button.Object().Children()) {
            child->SetLocalEulerAngles({0, 0, angle});
        }
    }
    return button;
}

RunnerUIScript& AddHud(Scene& scene) {
    auto& canvas = Ui::AddCanvas(scene.Root(), "Hud", 1);
    auto& flashes = Ui::AddBox(canvas, "Flashes");
    // Both flashes start with alpha 0, so they are invisible until the effects script raises it.
    // They are created ahead of the other HUD parts, which lie over them.
    Image& correct = Ui::AddImage(flashes, "CorrectFlash", Place::Fill(), "ui/glow", Palette::Leaf.WithAlpha(0));
    Image& incorrect = Ui::AddImage(flashes, "IncorrectFlash", Place::Fill(), "ui/glow", Palette::Coral.WithAlpha(0));
    auto& effects = flashes.Object().AddComponent<RaceThroughEffectsUIScript>(correct, incorrect);
    auto& safeArea = Ui::AddSafeArea(canvas);

    // The session bar: the time, the ring towards the next star, the stars and a slot for each answer.
    auto& bar =
        Ui::AddPlate(safeArea, "SessionBar", Place::Top({0, 30}, {1700, 200}), Palette::Night.WithAlpha(0.75f), 60);
    Label& time = Ui::AddTitle(bar, "Time", Place::Left({40, 0}, {300, 160}), {}, Palette::Paper);
    Image& ring = Ui::AddProgressRing(bar, "Progress", Place::Left({340, 0}, {150, 150}), Palette::Sun);
    std::vector<Image*> stars;
    for (int index = 0; index < 3; ++index) {
        // The stars start at 510, 582 and 654; each is 68 wide, which leaves gaps of 4. The last
        // ends at 722, clear of the slots, which begin at 1700 - 40 - 900 = 760.
        stars.push_back(&Ui::AddImage(bar, "Star" + std::to_string(index),
                                      Place::Left({510 + static_cast<float>(index) * 72, 0}, {68, 68}),
                                      "ui/star_filled"));
    }
    // Has the same place and size as the ring, so move or resize them together or taps will miss
    // the picture.
    auto& ringTap = Ui::AddTouchArea(bar, "ProgressTap", Place::Left({340, 0}, {150, 150}));
    auto& slots = Ui::AddBox(bar, "Slots", Place::Right({40, 0}, {900, 150}));
    auto& session = bar.Object().AddComponent<RaceThroughSessionUIScript>(time, ring, stars, slots);
    ringTap.OnClick.Add(session, [&session](const PointerEvent&) { session.OnProgressTapped(); });
    // Hidden only after the session script has been attached and wired, so the bar is complete
    // when it is first shown.
    bar.Object().SetActive(false);

    // The prompt: a light panel with the word's picture or a question mark, and the sentence. It stays narrow, clear of
    // the arrow sign that an obstacle on the left lane raises at the upper left of the track.
    auto& panel = Ui::AddCard(safeArea, "PromptPanel", Place::TopLeft({40, 260}, {900, 260}), Palette::Paper);
    UiRect& itemContainer = Ui::AddBox(panel, "Item3dContainer", Place::Left({24, 0}, {210, 210}));
    UIItem3dScript& item = AddItemSlot(itemContainer.Object(), "Item3d", Place::Fill());
    // Shares the place of the item container because the two stand in for each other. The question
    // mark starts hidden below.
    Image& question = Ui::AddImage(panel, "QuestionMark", Place::Left({24, 0}, {210, 210}), "runner/question");
    // The left inset of 250 keeps the sentence off the picture, which ends at 24 + 210 = 234.
    Label& message = Ui::AddLabel(panel, "PromptText", Place::Fill({250, 24, 24, 24}), {}, Ui::BodyText, Palette::Ink);
    auto& prompts = panel.Object().AddComponent<RaceThroughPromptsUIScript>(panel.Object(), itemContainer.Object(),
                                                                            item, question.Object(), message);
    question.Object().SetActive(false);

    // The friendly character, who says the prompt again when tapped.
    Button& character = Ui::AddImageButton(safeArea, "FriendlyCharacter", Place::TopLeft({40, 30}, {220, 220}),
                                           "characters/pip_portrait");
    // The event's name is the only link to a listener, so a rename has to be made on both sides.
    character.OnClick.Add(character, [] { EventBus::Emit("runner_fc_icon_tapped"); });

    // The controls: two arrows at the left and the nitro at the right, big enough for a small thumb.
    auto& arrows = Ui::AddBox(safeArea, "Arrows", Place::BottomLeft({60, 60}, {560, 260}));
    // Two buttons of 260 in a box 560 wide leave 40 between them, to keep a thumb from catching
    // both.
    Button& left =
        AddHoldButton(arrows, "LeftButton", Place::Left({0, 0}, {260, 260}), "ui/icon_previous", Palette::Sky);
    Button& right =
        AddHoldButton(arrows, "RightButton", Place::Right({0, 0}, {260, 260}), "ui/icon_next", Palette::Sky);
    Button& nitro = AddHoldButton(safeArea, "NitroButton", Place::BottomRight({60, 60}, {300, 300}), "runner/nitro",
                                  Palette::Coral);
    auto& controls = arrows.Object().AddComponent<RunnerControlUIScript>(nitro, left, right, arrows.Object());

    // The tutorial's hands, above the controls they point at; they take no taps.
    auto& tutorialLayer = Ui::AddBox(safeArea, "Tutorial");
    // Placed by hand, not attached to the buttons. The hands' centres are at 230 and 530 and the
    // arrows' at 190 and 490, so moving the arrows means moving these too.
    Image& leftHand = Ui::AddImage(tutorialLayer, "LeftArrowHand", Place::BottomLeft({120, 0}, {220, 220}), "ui/hand");
    Image& rightHand =
        Ui::AddImage(tutorialLayer, "RightArrowHand", Place::BottomLeft({420, 0}, {220, 220}), "ui/hand");
    Image& nitroHand = Ui::AddImage(tutorialLayer, "NitroHand", Place::BottomRight({90, 20}, {220, 220}), "ui/hand");
    // The prompt panel's rectangle grown by 10 on every side: 40, 260 becomes 30, 250, and 900 by
    // 260 becomes 920 by 280. A change to the panel must be repeated here.
    Image& promptHighlight = Ui::AddImage(tutorialLayer, "PromptHighlighter", Place::TopLeft({30, 250}, {920, 280}),
                                          "ui/glow", Palette::Sun.WithAlpha(0.5f));
    auto& tutorial = tutorialLayer.Object().AddComponent<RaceThroughTutorialUIScript>(
        leftHand.Object(), rightHand.Object(), nitroHand.Object(),
        std::vector<SceneObject*>{&promptHighlight.Object()});

    // A child of the canvas and not of the safe area, so the end screen can use the whole display.
    auto& endScreen = Ui::AddBox(canvas, "EndScreenContent");
    // Comes last because it takes references to the scripts of all the HUD's parts.
    return canvas.Object().AddComponent<RunnerUIScript>(controls, prompts, session, tutorial, effects,
                                                        endScreen.Object());
}

} // namespace

void BuildRunnerGameScene(Scene& scene) {
    InstallMiniGame(scene, MiniGameIdCatalogueSO().Runner);
    InstallVoiceOverSystem(scene);

    Camera& camera = AddCamera(scene);
    SceneObject& environment = scene.CreateObject("PermanentEnvironment");
    AddScenery(environment);
    SceneObject& track = scene.CreateObject("DynamicContent");
    const std::vector<SceneObject*> blocks = AddBlocks(track);
    GameLanesScript& lanes = AddLanes(track);
    RunnerPlayerScript& player = AddPlayer(track, lanes);
    RaceThroughItem3dScript& firstItem = AddWordItem(track, "FirstLaneItem");
    RaceThroughItem3dScript& secondItem = AddWordItem(track, "SecondLaneItem");
    RunnerObstaclesPoolScript& obstacles = AddObstacles(track);
    FireworksPoolScript& fireworks = AddFireworks(track);
    // Needs the finished blocks and the player, whose progress along the road it is given to
    // follow.
    track.AddComponent<BlockSpawnerScript>(blocks, player.Object());

    RunnerSFXScript& sfx = AddRunnerSfx(scene);
    RunnerUIScript& ui = AddHud(scene);
    auto& voiceOvers = scene.CreateScript<RunnerVoiceOversScript>("VoiceOvers");
    auto& gameplay = scene.CreateScript<RunnerGameplayControllerScript>("RunnerGameplay");
    // Later visits open with the word menu; the tapped word joins the run. The menu's analytics listen ahead of the
    // game, so that a tap is logged before the run that it starts.
    MiniGameMenuComponentScript& menu = AddMiniGameMenu(scene.Root());
    // The same side that RunnerGameplayControllerScript requests when the menu opens, so the two
    // settings agree.
    menu.PauseButton = PauseButtonPosition::Right;
    InstallMiniGameMenu(scene, menu, scene.CreateScript<RunnerMenuItemDataProvider>("MenuItems"));
    // The parts are references, so everything named here must already have been built.
    auto& game = scene.CreateScript<RunnerGameScript>(
        "Game", RunnerSceneParts{track, lanes, player, firstItem, secondItem, environment, camera.Object()});
    // The follower is enabled after the ship, so that it moves after the ship's late update.
    auto& follower = camera.Object().AddComponent<FollowTransformScript>(player.Object(), Vec3(0, 5, -11));
    // Holds the camera in the middle of the road: the ship moves between lanes at -3 and 3, and
    // the view does not swing with it.
    follower.FixedX = 0;
    // Takes a reference to the game, so it can only be created after it.
    scene.CreateScript<SwipeInputScript>("Swipes", game);

    Container& services = scene.Services();
    services.BindValue(RunnerConfigurationScriptableObject::Load());
    // The menu's provider loads its own copy of the items, so changing the bound one at run time
    // would not alter the menu.
    services.BindValue(RunnerItemsScriptableObject::Load());
    services.BindInstance(game);
    services.BindInstance(sfx);
    services.BindInstance(ui);
    services.BindInstance(obstacles);
    services.BindInstance(fireworks);
    services.BindInstance(follower);
    services.BindInstance(voiceOvers);
    services.BindInstance(gameplay);
}

void RegisterRunnerScenes(SceneLoader& scenes) {
    // Passes the builder itself without calling it, so registering creates no objects.
    scenes.Register(RunnerGameSceneName, BuildRunnerGameScene);
}

} // namespace Brindle::Runner
