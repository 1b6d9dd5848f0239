/*
 * Builds the hub's object tree in code: the sky, the map with its containers, the tent of the
 * micro-games, the ship and the scripts that run them. Most helpers here are templates.
 * AddHubWorld hands them to the map's generator, which calls them later, for the entries of the
 * map's data, and then fills in name, picture and rectangle. A template therefore makes a neutral
 * item of provisional size, but with every component that the item scripts look up on their own
 * object. The map's container starts switched off, and the generator switches it on.
 */
#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Hub/HubWorld.h"
#include "Hub/Launch/MiniGameItemPermissionStatesScript.h"
#include "Hub/Launch/MiniGameOpeningScript.h"
#include "Hub/Map/Highlights.h"
#include "Hub/Map/IdleMotion.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Map/MapItems.h"
#include "Hub/Map/MapObjects.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/Map/MiniGameDownloadProgressControllerScript.h"
#include "Hub/MicroGames/MicroGamesEntry.h"
#include "Hub/Ship/ShipBuilder.h"
#include "Hub/Ship/SpaceShipAnimationControllerScript.h"

namespace Brindle::Hub {

namespace {

/// A decoration does nothing, but it wobbles when tapped, so that the map feels alive under a finger.
SceneObject& AddDecoration(SceneObject& parent) {
    // Size and picture are provisional: InitWithMapObjectData sets both from the entry.
    Image& image = Ui::AddImage(parent, "Decoration", Place::Center({100, 100}), {});
    SceneObject& object = image.Object();
    // The image script goes on before the item script, which looks it up in its OnAttach.
    object.AddComponent<SetMiniGameImageScript>(image);
    object.AddComponent<DecorationWrapperItemScript>();
    auto& tap = object.AddComponent<TapOnNonInteractiveObjectScript>();
    object.AddComponent<PointerArea>().OnClick.Add(tap, [&tap, &object] {
        tap.DetectTapOnObject();
        // While a wobble or another tween still runs, a tap is reported but adds no second wobble
        // on top.
        if (!Tweens::IsTweening(object)) {
            Tweens::PunchScale(object, Vec3(0.06f, -0.05f, 0), 0.4f, 6);
        }
    });
    return object;
}

/// A glow that breathes on the pad.
SceneObject& AddParkingEffect(SceneObject& parent) {
    // The negative inset lets the glow reach beyond the pad's own rectangle.
    Image& glow = Ui::AddImage(parent, "ParkingEffect", Place::Fill(Insets(-40)), "ui/glow", Palette::Sky);
    glow.SetAlpha(0.35f);
    // The fade starts from the alpha set just above, so the glow swings between 0.35 and 0.8: 1.4
    // seconds up, 1.4 seconds back.
    Tweens::Fade(glow, 0.8f, 1.4f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
    return glow.Object();
}

// Decides which click script an item gets, whether the tutorial can hold it back, and whether it
// has a MiniGameWrapperItemScript to fill it in.
enum class ItemKind { MiniGame, MicroGamesEntry };

/// The item of one game. Its landmark is its button; a beam shows when it can be played.
SceneObject& AddMiniGameItem(SceneObject& parent, bool hasHand, float phase, ItemKind kind = ItemKind::MiniGame) {
    // SetupMapRect replaces this size with the one from the map's data; the two buttons fill the
    // item and so follow it.
    UiRect& item = Ui::AddBox(parent, "MiniGame", Place::Center({600, 600}));
    Image& beam = Ui::AddImage(item, "Cylinder", Place::Bottom({0, 150}, {380, 900}), "WrapperCity/Sprites/beam");
    // The beam starts transparent and switched off; the gate script asks for it through
    // CylinderControllerScript once the button can be used.
    beam.SetAlpha(0);
    beam.Object().SetActive(false);
    // Made without a picture: SetMiniGameImageScript below is given this button's background and
    // puts the game's landmark there.
    Button& normal = Ui::AddImageButton(item, "Button", Place::Fill(), {});
    // Islands in space drift a little, each to its own beat.
    normal.Object().AddComponent<IdleMotionScript>(IdleMotion{.Amount = 12, .Period = 4.2f, .Phase = phase});
    // Covers the same area as the normal button and is switched on while that one is disabled, so
    // that a tap on a closed game can still be logged. It has no press sound.
    Button& inactive = Ui::AddImageButton(item, "InactiveButton", Place::Fill(), {});
    inactive.PressSound.clear();
    Image& padlock = Ui::AddImage(inactive, "Padlock", Place::Center({0, -40}, {170, 170}), "ui/padlock");
    // SetInteractable shows the padlock just for a game that the tutorial holds back, not for one
    // that is still downloading.
    padlock.Object().SetActive(false);

    HandControllerScript* hand = nullptr;
    if (hasHand) {
        Image& handImage =
            Ui::AddImage(item, "Hand", Place::Center({150, -170}, {190, 240}).WithPivot({0.375f, 0.95f}), "ui/hand");
        handImage.Object().SetActive(false);
        handImage.Object().SetLocalAngle(25);
        // Half a second down to 0.88 and half a second back makes one press of the hand per
        // second.
        Tweens::Scale(handImage.Object(), 0.88f, 0.5f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
        hand = &item.Object().AddComponent<HandControllerScript>(handImage.Object());
    }

    SceneObject& object = item.Object();
    // The order of the components matters, because the later ones look up the earlier ones in
    // OnAttach. The gate, MiniGamesButtonsControllerScript, needs the button script, the download
    // progress and the beam; MiniGameWrapperItemScript needs the gate, the button script and the
    // image script.
    object.AddComponent<SetMiniGameImageScript>(*normal.Background);
    const OnButtonClickControllerBaseScript::Parts buttons{normal, inactive, &padlock.Object()};
    if (kind == ItemKind::MiniGame) {
        object.AddComponent<OnButtonClickControllerScript>(buttons);
    } else {
        object.AddComponent<OnMicroWrapperButtonClick>(buttons);
    }
    AddDownloadProgress(item);
    AddPermissionBadges(item);
    object.AddComponent<CylinderControllerScript>(beam, hand);
    object.AddComponent<MiniGamesButtonsControllerScript>(kind == ItemKind::MiniGame
                                                              ? MiniGamesButtonsControllerScript::Tutorial::Follows
                                                              : MiniGamesButtonsControllerScript::Tutorial::Ignores);
    // The tent goes without this script, so AddMicroGamesEntry has to fill in its name, rectangle
    // and picture itself.
    if (kind == ItemKind::MiniGame) {
        object.AddComponent<MiniGameWrapperItemScript>();
    }
    // An item starts closed. The gate opens it when EnableMiniGamesButtons arrives and its content
    // is downloaded.
    normal.SetInteractable(false);
    return object;
}

// Reads the decorations' file for itself, because the ship is built before the map's objects
// exist. The first entry with the parking name wins; without one the result is the middle, {0, 0}.
Vec2 ParkingPosition() {
    try {
        for (const MapObjectDataClass& entry :
             WrapperJsonParser::ParseWrapperJson(LoadTextFile::LoadResourceTextFile("json_wrapper"))) {
            if (entry.Name == ShipParkingName) {
                return {entry.PositionX, entry.PositionY};
            }
        }
    } catch (const std::exception&) {
        // The map reports a damaged file itself; the ship then parks in the middle.
    }
    return {0, 0};
}

/// The tent that opens the micro-games menu. It is there only while the remote switch allows it.
void AddMicroGamesEntry(UiRect& city, const WrapperMiniGamesDatabaseScriptableObject& database) {
    const MiniGameDataScriptableObject* entryData =
        database.GetMiniGameById(MiniGameIdCatalogueSO().MicroGamesWrapper.Value);
    // A database without this entry simply gives a hub without the tent.
    if (!entryData) {
        return;
    }
    UiRect& holder = Ui::AddBox(city, "MicroGamesWrapper");
    // No hand, and a phase of 0.5: the tent starts in the middle of its bob like a game of phase
    // 0, but moves the opposite way.
    SceneObject& entry = AddMiniGameItem(holder.Object(), false, 0.5f, ItemKind::MicroGamesEntry);
    entry.SetName(entryData->Name + "Game");
    SetupMapRect(entry, entryData->PositionX, entryData->PositionY, entryData->Width, entryData->Height,
                 entryData->Scale);
    entry.GetComponent<SetMiniGameImageScript>()->SetObjectImage(entryData->MiniGameImageName);
    entry.AddComponent<MicroGamesWrapperButtonScript>(*entryData);
    // The availability script sits on the holder and not on the entry, so switching the entry off
    // does not switch off the script as well.
    holder.Object().AddComponent<MicroGamesWrapperButtonAvailabilityScript>(entry);
}

} // namespace

void AddHubWorld(Scene& hub) {
    auto& mapObjects = hub.CreateScript<MapObjectsInitializerScript>("MapObjects");
    Canvas& canvas = Ui::AddCanvas(hub.Root(), "Map", 0);
    UiRect& sky = Ui::AddBox(canvas, "Sky");
    sky.BlocksTouches = true;
    Ui::AddBackground(sky, "ui/sky/starry");

    UiRect& city = Ui::AddBox(canvas, "WrapperCity");
    UiRect& decorations = Ui::AddBox(city, "DecorationsWrapper");
    UiRect& games = Ui::AddBox(city, "MiniGamesWrapper");
    AddMicroGamesEntry(city, hub.Services().Resolve<WrapperMiniGamesDatabaseScriptableObject>());
    // Switched off only after its containers and the tent are in place;
    // ShowMapWrapperAndGenerateMapObjects switches it on.
    city.Object().SetActive(false);
    // Beside the map rather than in it, so that it listens before the map is first shown.
    auto& ship = AddSpaceShip(canvas.Object(), ParkingPosition());

    // The item template below captures this by value, since it is called long after this function
    // has returned.
    const MiniGameIdCatalogueSO catalogue;
    // A game's place also gives its phase, so that neighbours bob out of step yet keep the same
    // beat in each session. A game at {900, 150} gives 1050 / 700 = 1.5, and the remainder 0.5 is
    // the phase.
    auto& map = hub.CreateScript<LocationMapGeneratorScript>(
        "LocationMapGenerator",
        LocationMapGeneratorScript::Parts{
            .MapObjects = mapObjects,
            .WrapperCity = city.Object(),
            .DecorationsWrapper = decorations.Object(),
            .MiniGamesWrapper = games.Object(),
            .Templates = {.Decoration = AddDecoration,
                          .MiniGameItem = [catalogue](SceneObject& parent,
                                                      const MiniGameDataScriptableObject& game) -> SceneObject& {
                              // The tutorial's hand points only at the game that it holds back at first.
                              return AddMiniGameItem(parent, game.MiniGameIdentifier == catalogue.Dressup,
                                                     std::fmod(std::abs(game.PositionX + game.PositionY) / 700, 1.0f));
                          },
                          .ParkingEffect = AddParkingEffect},
        });
    // The generator takes the ship, and the buttons take the generator, through their Construct
    // methods; these bindings supply them.
    hub.Services().BindInstance(map);
    hub.Services().BindInstance(ship);
    AddGameOpening(hub);
}

} // namespace Brindle::Hub
