#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"

namespace Brindle {
class Image;
class ISharedDataService;
struct WrapperUserAppDataEntity;
} // namespace Brindle

namespace Brindle::Hub {

class HandControllerScript;
class OnButtonClickControllerBaseScript;

/// The pulsing beam over a game that can be played. All beams pulse in step, whenever they were made.
class CylinderControllerScript final : public Component {
public:
    CylinderControllerScript(Image& cylinderImage, HandControllerScript* handControllerScript)
        : _cylinderImage(cylinderImage), _handControllerScript(handControllerScript) {}

    void Construct(ISharedDataService& sharedDataService) { _sharedDataService = &sharedDataService; }

    void RunAnimation();
    /// Switches the beam only of the item whose game has that id.
    void SetCylinderVisibility(bool visible, const MiniGameIdSO& gameName);
    void HideCylinder();

    float AppearingDuration = 1.5f;
    float DisappearingDuration = 1.0f;
    float PauseDuration = 0.3f;

    float CycleSeconds() const { return AppearingDuration + DisappearingDuration + PauseDuration; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> StartInPhase();

    Image& _cylinderImage;
    HandControllerScript* _handControllerScript;
    ISharedDataService* _sharedDataService = nullptr;
    OnButtonClickControllerBaseScript* _onButtonClickController = nullptr;
    Sequence _sequence;
};

/// Points at the games while the hub's tutorial runs.
class HandControllerScript final : public Component {
public:
    explicit HandControllerScript(SceneObject& handObject) : HandObject(handObject) {}

    void Construct(ISharedDataService& sharedDataService) { _sharedDataService = &sharedDataService; }

    void ShowHand(bool show);

    SceneObject& HandObject;

protected:
    void Start() override;

private:
    Task<> ShowIfNeeded();

    ISharedDataService* _sharedDataService = nullptr;
};

/// Reports a tap on a part of the map that does nothing.
class TapOnNonInteractiveObjectScript final : public Component {
public:
    void DetectTapOnObject();
};

/// The hub's part of the signed-in user's data, or null.
std::shared_ptr<WrapperUserAppDataEntity> HubAppData(const ISharedDataService* sharedDataService);

} // namespace Brindle::Hub
