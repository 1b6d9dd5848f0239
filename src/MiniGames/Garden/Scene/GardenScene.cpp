/*
 * Builds the garden's scene in code and registers it under its name. The layout is read first,
 * because the basket, the grid and the pickable objects take their places and sizes from it. The
 * content script receives the basket, the grid and the phrases, and the game script receives the
 * content and the sounds. What the setup script needs is then bound as services, and that script
 * comes last. The produce itself is not made here: the setup script has it generated through the
 * factory from MakeCommonAssets.
 */
#include "MiniGames/Garden/Scene/GardenScene.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Dialog/DialogCanvasScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGames/Garden/Content/WordAssets.h"
#include "MiniGames/Garden/Play/DropZoneScript.h"
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"
#include "MiniGames/Garden/Scene/GardenLayout.h"
#include "MiniGames/Garden/Scene/GardenSetupScript.h"
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"
#include "MiniGames/Garden/Ui/VictoryWindowScript.h"

#include <fmt/format.h>

namespace Brindle::Garden {

namespace {

// Painting order: the garden, the basket's back, the objects, the basket's rim, then a dragged object above all.
constexpr int BackgroundOrder = -100;
// The objects' own orders fit around these two: a lying or dropped one at 10 shows in front of the
// basket's back and behind its rim, and a dragged one at 40 passes in front of both.
constexpr int BasketBackOrder = 0;
constexpr int BasketFrontOrder = 30;

Camera& AddCamera(Scene& scene) {
    auto& camera = scene.CreateScript<Camera>("Camera");
    camera.ClearColor = Color(0.24f, 0.76f, 0.95f, 1);
    // The basket, the grid and dragged objects are at z 0, so the camera stands ten units back
    // from them.
    camera.Object().SetPosition({0, 0, -10});
    return camera;
}

void AddGardenPicture(Scene& scene) {
    // A backdrop among the world's sprites, which covers every window shape. The produce and the basket are laid out
    // on its bed and lawn, so it keeps the one scale it was painted at wherever that covers the window.
    Canvas& garden = Ui::AddCanvas(scene.Root(), "Garden", BackgroundOrder, CanvasMode::Camera);
    Ui::AddBackground(garden, "garden/background").Fit = ImageFit::CoverAtOwnSize;
}

DropZoneScript& AddBasket(Scene& scene, const GardenLayout& layout) {
    SceneObject& basket = scene.CreateObject("Basket");
    basket.SetPosition({layout.BasketPosition, 0});
    basket.AddComponent<SpriteRenderer>(Assets::GetSprite("garden/basket_back"), BasketBackOrder);
    // The rim is a child of the basket, so it turns along when the basket shakes. It is a separate
    // sprite because objects have to be painted between it and the back.
    basket.CreateChild("Rim").AddComponent<SpriteRenderer>(Assets::GetSprite("garden/basket_front"), BasketFrontOrder);
    auto& collider = basket.AddComponent<BoxCollider2D>(layout.BasketColliderSize);
    // The script keeps a reference to the collider, so the two belong on the same object and the
    // collider is added first.
    return basket.AddComponent<DropZoneScript>(collider);
}

PickAnObjectCommonAssets MakeCommonAssets(const GardenLayout& layout) {
    // The layout is captured by value, because this function is bound as a service and is called
    // after the builder's own layout is gone.
    return {[layout](SceneObject& parent, Vec3 position) -> PickableObjectScript& {
        SceneObject& object = parent.CreateChild("Pickable");
        object.SetPosition(position);
        object.SetLocalScale(layout.ObjectScale);
        // The sprite starts empty, as the factory knows only a parent and a position; the word and
        // the picture are set on the object afterwards.
        auto& picture = object.AddComponent<SpriteRenderer>(Sprite(), PickableObjectScript::LyingOrder);
        // With the defaults, a picture of 0.4 at a scale of 3.5 is drawn 1.4 units wide.
        // AdjustColliderRadius takes a seventh of that, 0.2, which the scale turns into 0.7, just
        // half the drawn width. Changing the scale alone upsets this match.
        picture.Size = Vec2(layout.ObjectPictureSize);
        auto& collider = object.AddComponent<CircleCollider2D>();
        return object.AddComponent<PickableObjectScript>(picture, collider);
    }};
}

AudioSource& AddPlayer(SceneObject& parent, std::string name, std::string_view clip,
                       AudioGroup group = AudioGroup::Effects) {
    // Each clip gets a child object with a player of its own. The group defaults to Effects, so
    // spoken clips have to ask for Voice.
    return parent.CreateChild(std::move(name)).AddComponent<AudioSource>(AudioClip::Load(clip), group);
}

PickAnObjectPhrases AddPhrases(Scene& scene) {
    SceneObject& phrases = scene.CreateObject("Phrases");
    // The clip's name serves twice, as the object's name and as the file under the garden folder:
    // "great" loads "garden/great".
    auto list = [&](std::initializer_list<std::string_view> clips) {
        std::vector<AudioSource*> players;
        for (std::string_view clip : clips) {
            players.push_back(
                &AddPlayer(phrases, std::string(clip), fmt::format("garden/{}", clip), AudioGroup::Voice));
        }
        return players;
    };
    // These are matched by position, so their order must follow the members of
    // PickAnObjectPhrases.
    return {AddPlayer(phrases, "Intro1", "garden/hello", AudioGroup::Voice),
            AddPlayer(phrases, "Intro2", "garden/look", AudioGroup::Voice),
            AddPlayer(phrases, "IWillTake", "garden/i_will_take", AudioGroup::Voice),
            AddPlayer(phrases, "AndIWillTake", "garden/and_i_will_take", AudioGroup::Voice),
            AddPlayer(phrases, "HelpMe", "garden/help_me", AudioGroup::Voice),
            list({"well_done", "great", "thank_you"}),
            list({"please_give_me", "can_you_find", "now_pick"})};
}

PickAnObjectGameScript::Sounds AddSounds(Scene& scene) {
    SceneObject& sounds = scene.CreateObject("Sounds");
    // Play draws from lists, so a sound with a single clip becomes a list of one. Only the pop has
    // several to choose from.
    auto one = [&](std::string_view name) { return std::vector{&AddPlayer(sounds, std::string(name), name)}; };
    // Designated initialisers must keep the order in which Sounds declares its members.
    return {.DropSuccess = one("garden/drop_success"),
            .Drop = one("garden/drop"),
            .Pick = one("garden/pick"),
            .Wrong = one("garden/wrong"),
            .Pop = {&AddPlayer(sounds, "Pop1", "garden/pop1"), &AddPlayer(sounds, "Pop2", "garden/pop2"),
                    &AddPlayer(sounds, "Pop3", "garden/pop3")},
            .Win = &AddPlayer(sounds, "Win", "garden/win")};
}

VictoryWindowScript& AddVictoryWindow(Scene& scene) {
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "VictoryWindow");
    // The dimmer takes the touches, so nothing behind the open window can be pressed.
    Ui::AddDimmer(canvas, 0.5f).Box().BlocksTouches = true;
    Image& card = Ui::AddCard(canvas, "Card", Place::Center({0, 0}, {1400, 600}));
    Ui::AddTitle(card, "Title", Place::Fill({80, 80, 80, 80}), "Well done!", Palette::Ink);
    auto& window = canvas.Object().AddComponent<VictoryWindowScript>();
    // The window is put together whole and then switched off, so it exists from the start without
    // being on show.
    canvas.Object().SetActive(false);
    return window;
}

} // namespace

void BuildGardenGameScene(Scene& scene) {
    // A micro game has no runs: the back button is the only way out, and the learning core is not asked.
    InstallMiniGame(scene, MiniGameIdCatalogueSO().Garden, GameplayControl::WithoutController);
    const GardenLayout layout = GardenLayout::Load();

    AddCamera(scene);
    AddGardenPicture(scene);
    DropZoneScript& basket = AddBasket(scene, layout);
    SceneObject& gridOrigin = scene.CreateObject("PickablesOrigin");
    gridOrigin.SetPosition({layout.GridOrigin, 0});
    SceneObject& pickables = scene.CreateObject("Pickables");
    // This and the object for the pickables start empty, since the words are not known until the
    // content is generated.
    SceneObject& wordVoiceOvers = scene.CreateObject("WordVoiceOvers");
    auto& content = scene.CreateScript<PickAnObjectGameContentScript>(
        "GameContent", wordVoiceOvers, pickables,
        PickAnObjectGrid{gridOrigin, layout.ColumnAmount, layout.RowAmount, layout.CellSize}, basket,
        AddPhrases(scene));
    // AddSounds runs as an argument, as AddPhrases does above, so the players exist before the
    // script that borrows them.
    auto& game = scene.CreateScript<PickAnObjectGameScript>("Game", content, AddSounds(scene));
    DialogCanvasScript& dialog = AddDialogCanvas(scene.Root());
    InstallDialogCanvas(scene, dialog);
    AddVictoryWindow(scene);

    Container& services = scene.Services();
    // These three values are bound before Setup is created, because its Construct asks for each of
    // them.
    services.BindValue(MakeCommonAssets(layout));
    services.BindValue(Assets::GetJson(GardenConfigurationFile).get<GameConfigurationScriptableObject>());
    services.BindValue(WordAssetsDatabaseScriptableObject::Load());
    services.BindInstance(game);
    // Setup is bound too, so that other scripts can reach it and ask for a new game.
    services.BindInstance(scene.CreateScript<GardenPickAnObjectMiniGameSetupScript>("Setup", game));
}

void RegisterGardenScenes(SceneLoader& scenes) {
    // Only the builder function is handed over; no part of the garden is made at this point.
    scenes.Register(GardenGameSceneName, BuildGardenGameScene);
}

} // namespace Brindle::Garden
