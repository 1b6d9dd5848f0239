/*
 * Turns the neutral items made by the templates into particular decorations and games. Each item
 * script finds its sibling components once, in OnAttach, and a later Init call passes the entry's
 * data on to them. The siblings must therefore be on the object before the item script is.
 */
#include "Hub/Map/MapItems.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiRect.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Hub/Launch/MiniGameItemPermissionStatesScript.h"
#include "Hub/Map/MapObjects.h"
#include "Hub/Map/MiniGameButtons.h"

namespace Brindle::Hub {

void SetMiniGameImageScript::SetObjectImage(const std::string& imageAddress) {
    // The image is disabled rather than left without a sprite; a later call with an address
    // enables it again.
    if (imageAddress.empty()) {
        _image.SetEnabled(false);
        return;
    }
    _image.SetSprite(Assets::GetSprite("WrapperCity/Sprites/" + imageAddress));
    _image.SetEnabled(true);
}

// The scale comes on top of the size: 600 by 400 at scale 0.5 covers 300 by 200 of the container.
// A scale of 0, the default in MapObjectDataClass, makes the object vanish.
void SetupMapRect(SceneObject& object, float positionX, float positionY, float width, float height, float scale) {
    UiRect& box = UiRect::Of(object);
    box.SetSize({width, height});
    object.SetLocalScale(scale);
    object.SetLocalPosition(Vec3(positionX, positionY, 0));
}

void DecorationWrapperItemScript::OnAttach() {
    _setMiniGameImageScript = Object().GetComponent<SetMiniGameImageScript>();
}

void DecorationWrapperItemScript::InitWithMapObjectData(const MapObjectDataClass& entry) {
    Object().SetName(entry.Name + "Image");
    SetupMapRect(Object(), entry.PositionX, entry.PositionY, entry.Width, entry.Height, entry.Scale);
    _setMiniGameImageScript->SetObjectImage(entry.Address);
}

void MiniGameWrapperItemScript::OnAttach() {
    _buttonsControllerScript = Object().GetComponent<MiniGamesButtonsControllerScript>();
    // Looked up by its base class, so whichever kind of click script the item carries is found.
    _onButtonClickController = Object().GetComponent<OnButtonClickControllerBaseScript>();
    _setMiniGameImageScript = Object().GetComponent<SetMiniGameImageScript>();
}

// The gate, the image script and the click script are required here. The gate and the click script
// just store what they get, so this has to run before the games are enabled.
void MiniGameWrapperItemScript::InitMiniGameWithMiniGameData(const MiniGameDataScriptableObject& game) {
    Object().SetName(game.Name + "Game");
    _buttonsControllerScript->Init(game.MiniGameIdentifier, game.Dependencies);
    SetupMapRect(Object(), game.PositionX, game.PositionY, game.Width, game.Height, game.Scale);
    _setMiniGameImageScript->SetObjectImage(game.MiniGameImageName);
    _onButtonClickController->Init(game.Name, game.MiniGameIdentifier, game.GamePlaySceneName);
    // The badges are optional, and get the same id and dependencies as the gate.
    if (auto* badges = Object().GetComponent<MiniGameItemPermissionStatesScript>()) {
        badges->Init(game.MiniGameIdentifier, game.Dependencies);
    }
}

} // namespace Brindle::Hub
