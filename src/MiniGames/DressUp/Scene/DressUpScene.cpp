/*
 * Builds the whole wardrobe scene in code and registers its builder with the scene loader. The
 * helpers make one part of the screen each and hand back references that later parts need, so
 * their order is fixed: the dialogue's hint controls go into the wardrobe, and the coin labels
 * into the setup script. Four canvases decide what covers what: the room at 0, the wardrobe and
 * dialogue at 1, the tutorial's aids at 2, the home button and speech bubble at 3. Last, the
 * scripts are bound to the scene's services so that they can be injected into one another.
 */
#include "MiniGames/DressUp/Scene/DressUpScene.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Masks.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/MiniGameId.h"
#include "Foundation/UI/Animations/AnimationScripts.h"
#include "Learning/Entities/SpritesContainer.h"
#include "Learning/LearningInstaller.h"
#include "MiniGameFramework/Characters/CharacterFigure.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGames/DressUp/Analytics/DressUpAnalyticsControllerScript.h"
#include "MiniGames/DressUp/Character/CharacterScript.h"
#include "MiniGames/DressUp/Dialogue/DressUpGameDialogueScript.h"
#include "MiniGames/DressUp/Scene/DressUpGameScript.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameSetupSceneScript.h"
#include "MiniGames/DressUp/Tutorial/DressUpGameTutorialScript.h"
#include "MiniGames/DressUp/View/CloudScript.h"
#include "MiniGames/DressUp/View/DressUpButtonAnimationsScript.h"
#include "MiniGames/DressUp/View/DressUpCutOutTextureScript.h"
#include "MiniGames/DressUp/VoiceOvers/DressUpVoiceOverControllerScript.h"
#include "MiniGames/DressUp/Wardrobe/InventoryCanvasScript.h"

namespace Brindle::DressUp {

namespace {

constexpr Vec2 RoomSize{3584, 2048};
constexpr Vec2 ItemButtonSize{400, 400};
// Three buttons and two gaps take 3 * 400 + 2 * 44 = 1288, which just fits the 1300 that the
// wardrobe panel leaves for its grid. The gap also holds the outlines of two neighbours, each
// reaching 22 beyond its button.
constexpr Vec2 ItemSpacing{44, 44};
constexpr Vec2 PanelButtonSize{420, 170};

std::vector<AudioClip> Clips(std::initializer_list<const char*> paths) {
    std::vector<AudioClip> clips;
    for (const char* path : paths) {
        clips.push_back(AudioClip::Load(path));
    }
    return clips;
}

/// Emits a bus event when tapped, for the analytics of taps that do nothing else.
/// A place whose taps only the analytics count still answers the child: what it shows squashes and pops. The place
/// itself keeps its scale, or the squash would move it under the finger.
void AnswerTap(SceneObject& area, SceneObject& touched, const char* event, const char* sound) {
    auto& squash = area.AddComponent<SquashAnimationScript>();
    squash.Target = touched;
    squash.Duration = 0.35f;
    auto& touch = area.AddComponent<PointerArea>();
    // The handler keeps the bare pointers event and sound, so callers must pass strings that
    // outlive the area, as the literals used here do. It belongs to the area, which also holds the
    // squash it refers to.
    touch.OnClick.Add(area, [event, sound, &squash](const PointerEvent&) {
        squash.Play();
        PlaySound(sound);
        EventBus::Emit(event);
    });
}

void AddRoom(Canvas& canvas) {
    auto& room = Ui::AddImage(canvas, "Room", Place::Center(RoomSize), "dressup/room");
    // A little larger than the reference, so that it covers the widest window too.
    room.Object().SetLocalScale(1.06f);
    auto& sky = Ui::AddBox(room, "WindowSky", Place::TopLeft({600, 320}, {700, 460}));
    // Clips the clouds to the window, since their paths run past it. At x = 520 a cloud 300 wide
    // begins at 370, beyond the window's edge at 350, so it is wholly out of sight at either end
    // of its path.
    sky.Object().AddComponent<ClipMask>();
    for (int index = 0; index < 2; ++index) {
        // The two clouds get different heights and starting points, 0 and 200 across, so that they
        // do not lie on one another. Both stay within the window's half height of 230: the upper
        // one ends at 130 and is 70 tall above its middle.
        const float height = index == 0 ? 110.0f : -90.0f;
        auto& cloud =
            Ui::AddImage(sky, "Cloud" + std::to_string(index), Place::Center({index * 200.0f, height}, {300, 140}),
                         index == 0 ? "dressup/cloud_round" : "dressup/cloud_long");
        cloud.Object().AddComponent<CloudScript>(cloud, std::vector<Vec2>{{-520, height}, {520, height + 20}},
                                                 std::vector<std::string>{"dressup/cloud_round", "dressup/cloud_long"});
    }
}

CharacterScript& AddCharacter(UiRect& area) {
    // The figure stands on the floor and the hint button and its panel hang from the top, so on a low window they
    // meet: the figure stands right of the hint's ring, between it and the wardrobe, and low enough for the panel.
    auto& stage = Ui::AddBox(area, "Character", Place::BottomLeft({510, 40}, {720, 1200}));
    // Both figures get the same place, one over the other, and the character script receives the
    // clothes of both. A change of place or scale here therefore moves the girl and the boy alike.
    const Place place = Place::Bottom({0, 30}, CharacterFigure::Size * 0.85f);
    const CharacterFigure girl = AddCharacterFigure(stage.Object(), CharacterTypes::Female, place);
    const CharacterFigure boy = AddCharacterFigure(stage.Object(), CharacterTypes::Male, place);
    // The area that takes the tap is 600 by 1100 in a stage of 720 by 1200, so a tap in the outer
    // 60 on the left or right does not count as touching the figure. The whole stage is what
    // squashes.
    AnswerTap(Ui::AddBox(stage, "PolluTap", Place::Center({600, 1100})).Object(), stage.Object(),
              "dressup_pollu_tapped", "ui/pop2");
    return stage.Object().AddComponent<CharacterScript>(girl.Clothes, boy.Clothes);
}

/// A wardrobe button: its colour shows the state, the markers lock, price and worn; a hidden outline and hand serve
/// the hints.
UIInventoryItemScript& AddItemButton(SceneObject& parent, const Place& place) {
    Button& button = Ui::AddImageButton(parent, "Item", place, "ui/card_white");
    // Drops the button's own press sound, so that a tap on an item is heard only through what the
    // game plays for it.
    button.PressSound.clear();
    Image& background = *button.Background;
    // Negative insets let the outline reach 22 beyond the button on each side, 444 across for a
    // button of 400. It starts hidden, like the hand below.
    auto& outline = Ui::AddImage(button, "Outline", Place::Fill({-22, -22, -22, -22}), "dressup/outline");
    outline.Object().SetActive(false);
    auto& picture = Ui::AddImage(button, "Picture", Place::Top({0, 30}, {250, 250}));
    auto& name = Ui::AddLabel(button, "Name", Place::BottomBand(100, {16, 0, 16, 14}), {}, 60);
    name.Bold();
    // The lock and the worn marker share the top right corner, so they cover each other if both
    // are shown at once.
    auto& lock = Ui::AddImage(button, "Lock", Place::TopRight({14, 14}, {110, 110}), "ui/padlock");
    // The last number is half the plate's height, 86 / 2 = 43, as it is for the hint highlight and
    // the coin counter. Change the two together.
    auto& price = Ui::AddPlate(button, "PriceTag", Place::TopLeft({12, 12}, {170, 86}), Palette::Paper, 43);
    Ui::AddImage(price, "Coin", Place::Left({8, 0}, {70, 70}), "ui/coin");
    // The left inset of 78 is the coin's offset of 8 plus its width of 70, so the price starts
    // where the coin ends.
    auto& priceText = Ui::AddLabel(price, "Price", Place::Fill({78, 0, 8, 0}), {}, 52);
    priceText.Bold();
    auto& worn = Ui::AddImage(button, "Worn", Place::TopRight({14, 14}, {100, 100}), "ui/round_leaf");
    Ui::AddImage(worn, "Check", Place::Fill({18, 18, 18, 18}), "ui/icon_check");
    // Hangs 60 past the right edge and 80 below the bottom one, so that the hand points at the
    // button without covering its picture and name.
    auto& hand = Ui::AddImage(button, "TutorialHand", Place::BottomRight({-60, -80}, {220, 220}), "ui/hand");
    hand.Object().SetActive(false);
    auto& animations = button.Object().AddComponent<DressUpButtonAnimationsScript>();
    // The script holds references to this button's own children, so a copy cannot share them. The
    // function passed last builds a fresh button with the same structure instead, centred in its
    // new parent because no grid places it there. The copy gets the same function and can be
    // copied in turn.
    return button.Object().AddComponent<UIInventoryItemScript>(
        UIInventoryItemScript::Parts{button, background, picture, name, priceText, lock.Object(), price.Object(),
                                     worn.Object(), outline, hand.Object(), animations},
        [](SceneObject& copyParent) -> UIInventoryItemScript& {
            return AddItemButton(copyParent, Place::Center(ItemButtonSize));
        });
}

// The references point at objects that belong to the scene, so the struct may be passed about
// freely but must not be used after the panel is gone.
struct MessagePanel {
    Image& Panel;
    Button& Close;
};

MessagePanel AddMessagePanel(UiRect& area, std::string name, Ui::SpriteRef picture, std::string text) {
    // Over the wardrobe, like the question to buy.
    auto& panel = Ui::AddPanel(area, std::move(name), Place::BottomRight({220, 240}, {1000, 760}));
    Ui::AddImage(panel, "Picture", Place::Top({0, 80}, {220, 220}), std::move(picture));
    Ui::AddTitle(panel, "Text", Place::Center({0, 10}, {860, 140}), std::move(text));
    auto& close = Ui::AddIconButton(panel, "Close", Place::Bottom({0, 60}, Ui::RoundButton), "close", Palette::Coral);
    // Built hidden; the inventory script receives the panel and its close button and decides when
    // it appears.
    panel.Object().SetActive(false);
    return {panel, close};
}

struct Wardrobe {
    InventoryCanvasScript& Inventory;
    SceneObject& Panel;
};

// What the wardrobe needs from the dialogue. This is why AddDialogue has to run before
// AddWardrobe, although the dialogue's holder must end up above the wardrobe.
struct DialogueParts {
    DressUpGameDialogueScript& Dialogue;
    Image& HintPanelBackground;
    Button& HintButton;
    SceneObject& HintsHolder;
};

/// The bubble lies on `top`, above the tutorial's dimming, so that what it says is never greyed out.
DialogueParts AddDialogue(UiRect& area, UiRect& top) {
    auto& bubble = Ui::AddImage(top, "DialogueBox", Place::TopLeft({330, 70}, {1100, 260}), "ui/bubble_left");
    auto& text = Ui::AddLabel(bubble, "DialogueText", Place::Fill({80, 40, 60, 60}), {}, Ui::TitleText * 0.8f);
    text.Bold();

    auto& hintPanel = Ui::AddPanel(area, "HintPanel", Place::TopLeft({330, 60}, {1000, 420}));
    auto& hintImageBox = Ui::AddCard(hintPanel, "HintImageCard", Place::Left({60, 0}, {300, 300}));
    auto& hintImage = Ui::AddImage(hintImageBox, "HintImage", Place::Fill({20, 20, 20, 20}));
    // The card takes the tap and only the picture inside it squashes, so the touched place keeps
    // its size.
    AnswerTap(hintImageBox.Object(), hintImage.Object(), "dressup_hint_image_tapped", "dressup/click1");
    // Made before the text so that it lies behind it. It spans 50 to 590 from the right edge and
    // the text 60 to 580, which leaves a margin of 10 on either side.
    auto& highlight = Ui::AddPlate(hintPanel, "HintHighlight", Place::Right({50, 0}, {540, 180}), Palette::Sun, 90);
    auto& hintText = Ui::AddTitle(hintPanel, "HintText", Place::Right({60, 0}, {520, 200}));
    auto& hintItem =
        hintPanel.Object().AddComponent<DressUpGameHintItemScript>(hintImage, hintText, highlight.Object());
    auto& close = Ui::AddIconButton(hintPanel, "HintClose", Place::TopRight({-40, -40}, Ui::SmallButton), "close",
                                    Palette::Coral);

    // Far enough from the edge and the home button that the tutorial's ring round it shows whole, and left of the
    // figure's face.
    auto& hints = Ui::AddBox(area, "Hints", Place::TopLeft({200, 520}, Ui::LargeButton));
    // Fills its holder, so hiding the holder hides the button as well. The dialogue script is
    // given the holder, while the wardrobe is given both.
    auto& hintButton = Ui::AddIconButton(hints, "HintButton", Place::Fill(), "hint", Palette::Sun);
    // Holds the hint's copies of wardrobe buttons; it is moved above the wardrobe once that is built.
    auto& holder = Ui::AddBox(area, "Dialogue");
    auto& dialogue = holder.Object().AddComponent<DressUpGameDialogueScript>(
        DressUpGameDialogueScript::Parts{bubble.Object(), text, hintPanel.Object(), hintItem, close, hints.Object()});
    // Wired here and not where the button is made, because the dialogue script needs the finished
    // panel first. The tutorial relies on this handler too: it opens the hint by calling Click on
    // this same button.
    hintButton.OnClick.Add(dialogue, [&dialogue] { dialogue.ShowHints(); });
    return {dialogue, hintPanel, hintButton, hints.Object()};
}

Wardrobe AddWardrobe(UiRect& area, const DialogueParts& dialogue) {
    auto& panel = Ui::AddPanel(area, "Wardrobe", Place::BottomRight({50, 60}, {1420, 1150}));
    // The insets leave 1300 by 860 of the panel's 1420 by 1150. That holds three columns and two
    // rows, as 2 * 400 + 44 = 844. The deeper inset of 230 at the bottom keeps the items clear of
    // the back button.
    auto& grid = Ui::AddGrid(panel, "Items", Place::Fill({60, 60, 60, 230}), ItemButtonSize, ItemSpacing, 3);
    auto& back =
        Ui::AddIconButton(panel, "WardrobeBack", Place::BottomLeft({70, 40}, Ui::RoundButton), "back", Palette::Violet);

    // Reaches from 10 to 1510 from the right edge, against 50 to 1470 for the wardrobe, so it is
    // 40 wider on either side. It is made after the wardrobe and therefore lies over it, as do the
    // two message panels.
    auto& buy = Ui::AddPanel(area, "BuyPanel", Place::BottomRight({10, 180}, {1500, 900}));
    auto& buyCard = Ui::AddCard(buy, "BuyCard", Place::Top({0, 80}, {300, 300}));
    auto& buyPicture = Ui::AddImage(buyCard, "BuyPicture", Place::Fill({24, 24, 24, 24}));
    auto& question = Ui::AddTitle(buy, "BuyQuestion", Place::Center({0, -40}, {1340, 180}));
    // Gives the label the coin picture to set within its text, so that a price can be shown with a
    // coin in the question itself.
    question.EditStyle().InlineSprites = {Ui::SpriteRef("ui/coin").Value};
    auto& yes =
        Ui::AddTextButton(buy, "BuyYes", Place::BottomLeft({140, 90}, PanelButtonSize), "Yes", Palette::Leaf, "check");
    auto& no =
        Ui::AddTextButton(buy, "BuyNo", Place::BottomRight({140, 90}, PanelButtonSize), "No", Palette::Coral, "close");
    buy.Object().SetActive(false);
    const MessagePanel soon = AddMessagePanel(area, "ComingSoonPanel", "ui/padlock", "Coming soon");
    const MessagePanel poor = AddMessagePanel(area, "NotEnoughCoinsPanel", "ui/coin", "Not enough coins");

    // Named fields must stay in the order in which Parts declares them, or this does not compile.
    // A new panel or button has to be placed here accordingly.
    auto& inventory = panel.Object().AddComponent<InventoryCanvasScript>(InventoryCanvasScript::Parts{
        .Container = grid.Object(),
        .ButtonTemplate = [](SceneObject& parent) -> UIInventoryItemScript& {
            // Buttons made for the grid state only their size, since the grid sets their position.
            // Copies made for a hint go through the centred variant in AddItemButton.
            return AddItemButton(parent, Place::Sized(ItemButtonSize));
        },
        .BuyPanel = buy.Object(),
        .BuyTextPrice = question,
        .BuyPicture = buyPicture,
        .AcceptBuyButton = yes,
        .RefuseBuyButton = no,
        .ComingSoonPanel = soon.Panel.Object(),
        .ComingSoonCloseButton = soon.Close,
        .NotEnoughStarsPanel = poor.Panel.Object(),
        .NotEnoughStarsCloseButton = poor.Close,
        .HintsButton = dialogue.HintsHolder,
        .HintButton = dialogue.HintButton,
        .ExitInventoryPanelButton = back,
        .InventoryPanelBgImage = panel,
        .HintPanelBgImage = dialogue.HintPanelBackground,
    });
    return {inventory, panel.Object()};
}

struct CoinCounter {
    Label& Coins;
    Label& Spent;
};

CoinCounter AddCoinCounter(UiRect& area) {
    auto& plate = Ui::AddPlate(area, "Coins", Place::TopRight({60, 60}, {420, 150}), Palette::Night, 75);
    auto& coin = Ui::AddImage(plate, "Coin", Place::Left({14, 0}, {122, 122}), "ui/coin");
    // The insets keep the number right of the coin, which ends at 14 + 122 = 136, while the text
    // starts at 150.
    auto& coins = Ui::AddLabel(plate, "CoinsText", Place::Fill({150, 0, 30, 0}), "0", 84, Palette::Sun);
    coins.Bold();
    AnswerTap(plate.Object(), coin.Object(), "dressup_coins_tapped", "dressup/click2");
    // A child of the area and not of the plate, so the squash of a tapped counter does not touch
    // it. The plate ends at 60 + 150 = 210 from the top and this label starts at 220, just under
    // it.
    auto& spent = Ui::AddLabel(area, "SpentCoins", Place::TopRight({80, 220}, {300, 110}), {}, 84, Palette::Coral);
    spent.Bold().Outline(Palette::Paper, 0.1f);
    spent.Object().SetActive(false);
    return {coins, spent};
}

// Builds the aids from back to front: the dimming overlay, the touch blocker, then the circle,
// hands and buttons. The order matters, because the tutorial's buttons can take a tap only when
// they lie above the blocker.
DressUpGameTutorialScript& AddTutorialAids(Canvas& canvas) {
    auto& holder = Ui::AddBox(canvas, "Tutorial");
    auto& overlay = Ui::AddImage(holder, "TutorialOverlay", Place::Fill(), "ui/box", Palette::Night.WithAlpha(0));
    auto& cutOut = overlay.Object().AddComponent<DressUpCutOutTextureScript>(overlay, Palette::Night);
    // Only the tutorial's own buttons take a touch while it runs, and the home control above it all.
    Ui::AddTouchArea(holder, "TutorialBlocker");
    auto& area = Ui::AddSafeArea(holder);
    auto& circleLayer = Ui::AddBox(area, "TutorialCircleLayer");
    // The ring is 600 across and the hole in the dimming 520, so the hole's rim lies 40 inside the
    // ring's outer edge and is framed by it.
    auto& circle = Ui::AddImage(circleLayer, "TutorialCircle", Place::Center({600, 600}), "ui/ring", Palette::Sun);
    auto& circleDim =
        Ui::AddImage(circleLayer, "TutorialCircleDim", Place::Fill(), "ui/box", Palette::Night.WithAlpha(0));
    auto& circleHoles = circleDim.Object().AddComponent<HoleMask>();
    // Fully transparent, because it is not meant to be seen: its shape and place tell the mask
    // where to leave the dimming open. The highlight script gets it together with the ring, so
    // that both can follow one target.
    auto& hole =
        Ui::AddImage(circleLayer, "TutorialCircleHole", Place::Center({520, 520}), "ui/mask_round", Color(1, 1, 1, 0));
    circleHoles.Holes[0] = HoleMask::Hole::Of(hole);
    // The ring was made before the dimming and would be greyed by it, so it is moved to the front.
    circle.Object().SetAsLastSibling();
    auto& highlight = circleLayer.Object().AddComponent<TutorialHighlightAreaScript>(circle.Object(), hole.Object(),
                                                                                     std::vector<Image*>{&circleDim});

    auto& handVertical = Ui::AddImage(area, "TutorialHandVertical", Place::Center({260, 260}), "ui/hand");
    auto& handHorizontal = Ui::AddImage(area, "TutorialHandHorizontal", Place::Center({260, 260}), "ui/hand");
    handHorizontal.Object().SetLocalEulerAngles({0, 0, 90});
    // The two tap targets are larger than the hands of 260, which makes them easy to hit. They
    // stand in for the button pointed at; the mission's steps then press the real one with Click.
    auto& buttonVertical = Ui::AddImageButton(area, "TutorialButtonVertical", Place::Center({420, 420}), "");
    auto& buttonHorizontal = Ui::AddImageButton(area, "TutorialButtonHorizontal", Place::Center({760, 460}), "");
    return holder.Object().AddComponent<DressUpGameTutorialScript>(DressUpGameTutorialScript::Parts{
        .TutorialObjectsHolder = holder.Object(),
        .TutorialCircle = circleLayer.Object(),
        .TutorialHandVertical = handVertical.Object(),
        .TutorialHandHorizontal = handHorizontal.Object(),
        .TutorialButtonVertical = buttonVertical,
        .TutorialButtonHorizontal = buttonHorizontal,
        .HighlightArea = highlight,
        .CutOut = cutOut,
    });
}

// Flattens the tree of clothing into one list, each item followed at once by everything below it.
// For a category holding jeans that hold a blue pair, the order is category, jeans, blue pair. An
// item without children simply ends its branch.
SpritesContainerScriptableObject MakeHintPictures(const InventoryItemsDatabaseScriptableObject& database) {
    std::vector<HintItem> pictures;
    // A std::function because the lambda has to call itself by name. It refers to itself and to
    // the list by reference, so it must not leave this function.
    const std::function<void(const std::vector<InventoryItemDataScriptableObject>&)> add = [&](const auto& items) {
        for (const InventoryItemDataScriptableObject& item : items) {
            pictures.push_back({item.ID, item.Name, Ui::SpriteRef(item.InventoryItemSprite).Value});
            add(item.SubInventoryItemsScriptableObjects);
        }
    };
    add(database.InventoryCategoryItemScriptableObjects);
    return SpritesContainerScriptableObject(pictures);
}

} // namespace

// The order of the steps matters. Installing the mini game comes first, because the clothing
// database is resolved from the services right after it, and the hint pictures are made from that
// database. The visible parts follow, then the scripts that take references to them, and the
// bindings come last, when everything to be bound exists.
void BuildDressUpGameScene(Scene& scene) {
    InstallMiniGame(scene, MiniGameIdCatalogueSO().Dressup, GameplayControl::WithoutController);
    InstallVoiceOverSystem(scene);
    Container& services = scene.Services();
    auto& database = services.Resolve<InventoryItemsDatabaseScriptableObject>();
    services.BindValue(MakeHintPictures(database), ContainerStrings::DressUpHints);

    auto& back = Ui::AddCanvas(scene.Root(), "Room", 0);
    AddRoom(back);
    auto& stage = Ui::AddSafeArea(back);
    auto& character = AddCharacter(stage);

    auto& hud = Ui::AddCanvas(scene.Root(), "Hud", 1);
    auto& area = Ui::AddSafeArea(hud);
    // Canvas 3 lies above the tutorial's canvas 2, which keeps the bubble readable and lets the
    // home button work while the blocker swallows other taps.
    auto& top = Ui::AddSafeArea(Ui::AddCanvas(scene.Root(), "HomeCanvas", 3));
    const DialogueParts dialogue = AddDialogue(area, top);
    const Wardrobe wardrobe = AddWardrobe(area, dialogue);
    // Lifts the holder over the wardrobe and its panels, so that the hint's copies of buttons are
    // not hidden behind them.
    dialogue.Dialogue.Object().SetAsLastSibling();
    const CoinCounter coins = AddCoinCounter(area);
    auto& tutorial = AddTutorialAids(Ui::AddCanvas(scene.Root(), "TutorialCanvas", 2));
    auto& home =
        Ui::AddIconButton(top, "DressUpHome", Place::TopLeft({40, 40}, Ui::LargeButton), "home", Palette::Coral);

    auto& game = scene.CreateScript<DressUpGameScript>(
        "DressUpGame", DressUpGameScript::Sounds{Clips({"dressup/click1", "dressup/click2"}),
                                                 Clips({"dressup/wrong1", "dressup/wrong2"}),
                                                 Clips({"dressup/success1", "dressup/success2"})});
    auto& voiceOvers = scene.CreateScript<DressUpVoiceOverControllerScript>("VoiceOvers");
    auto& analytics = scene.CreateScript<DressUpAnalyticsControllerScript>("Analytics");
    auto& controller = scene.CreateScript<DressUpMiniGameSetupSceneScript>(
        "DressUpSetup",
        DressUpMiniGameSetupSceneScript::Parts{coins.Coins, coins.Spent, AudioClip::Load("dressup/music")},
        LearningAdaptivity::Enabled);
    home.OnClick.Add(controller, [&controller] { controller.SessionFinished(); });

    // The scene's parts find each other by injection.
    services.BindInstance(character);
    // The setup script's Construct asks for these parts by type, so a script that is added there
    // must be bound here as well.
    services.BindInstance(wardrobe.Inventory);
    services.BindInstance(game);
    services.BindInstance(dialogue.Dialogue);
    services.BindInstance(controller);
    services.BindInstance(tutorial);
    services.BindInstance(voiceOvers);
    services.BindInstance(analytics);
}

// Hands over the builder and not a scene, so nothing is loaded until the loader is asked for that
// name.
void RegisterDressUpScenes(SceneLoader& scenes) {
    scenes.Register(DressUpGameSceneName, BuildDressUpGameScene);
}

} // namespace Brindle::DressUp
