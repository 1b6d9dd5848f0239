#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {
class Image;
struct MiniGameDataScriptableObject;
} // namespace Brindle

namespace Brindle::Hub {

struct MapObjectDataClass;
class MiniGamesButtonsControllerScript;
class OnButtonClickControllerBaseScript;

/// The decoration on which the ship parks.
inline constexpr char ShipParkingName[] = "Ship Parking";

/// Puts one of the map's pictures on an item.
class SetMiniGameImageScript final : public Component {
public:
    explicit SetMiniGameImageScript(Image& image) : _image(image) {}

    /// A picture of the map's sprite folder. Without one the item shows nothing.
    void SetObjectImage(const std::string& imageAddress);

private:
    Image& _image;
};

/// Sets an object's rectangle as the map's data gives it: from the middle of its container, and scaled.
void SetupMapRect(SceneObject& object, float positionX, float positionY, float width, float height, float scale);

class DecorationWrapperItemScript final : public Component {
public:
    void InitWithMapObjectData(const MapObjectDataClass& entry);

protected:
    void OnAttach() override;

private:
    SetMiniGameImageScript* _setMiniGameImageScript = nullptr;
};

/// A game's place on the map.
class MiniGameWrapperItemScript final : public Component {
public:
    void InitMiniGameWithMiniGameData(const MiniGameDataScriptableObject& game);

protected:
    void OnAttach() override;

private:
    MiniGamesButtonsControllerScript* _buttonsControllerScript = nullptr;
    OnButtonClickControllerBaseScript* _onButtonClickController = nullptr;
    SetMiniGameImageScript* _setMiniGameImageScript = nullptr;
};

} // namespace Brindle::Hub
