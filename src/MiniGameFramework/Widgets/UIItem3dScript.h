#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Place.h"

namespace Brindle {

class Sprite;

/// A slot on a canvas that shows an item as a billboard. It turns to and fro, so the picture is never seen edge on.
class UIItem3dScript final : public Component {
public:
    /// Degrees a second; 360 of them are one swing there and back.
    float RotateSpeed = 65;

    /// Replaces the item; an empty template empties the slot. The sprite of a world template is fitted to the slot.
    void InitItem(const ObjectTemplate& itemTemplate);
    void InitItem(const Sprite& picture);

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void PlayScaleEffect();
    void PlayScaleDownEffect();
    void SetRotationEnabled(bool isEnabled) { _isRotationEnabled = isEnabled; }

private:
    void Update() override;

    Handle<SceneObject> _item;
    float _turn = 0;
    bool _isRotationEnabled = true;
};

UIItem3dScript& AddItemSlot(SceneObject& parent, std::string name, const Place& place);

} // namespace Brindle
