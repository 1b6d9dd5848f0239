#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {
class Canvas;
class Image;
class UiRect;
} // namespace Brindle

namespace Brindle::Photo {

class ARPhotoGallery;
class ARPhotoGalleryPanelSlotScript;
class ARSessionScript;

/// The large right and wrong marks over the viewfinder, each shown for 2 s.
class ARCaptureFeedbackImageScript final : public Component {
public:
    static constexpr float ShowSeconds = 2;

    ARCaptureFeedbackImageScript(SceneObject& rightImage, SceneObject& wrongImage)
        : _rightImage(&rightImage), _wrongImage(&wrongImage) {}

    void ShowRight();
    void ShowWrong();

private:
    void Awake() override;
    void Show(SceneObject& mark);
    Task<> HideLater(Lifetime delay, SceneObject& mark);

    SceneObject* _rightImage;
    SceneObject* _wrongImage;
    /// The running delay; a new mark cancels it, so the mark that it would have hidden stays.
    Scope _delay{this};
};

/// The cross in the middle of the viewfinder. Told of an attempt, it shows a right or a wrong mark for a second.
class ARAimIndicatorScript final : public Component {
public:
    static constexpr float MarkSeconds = 1;

    explicit ARAimIndicatorScript(Image& image) : _image(&image) {}

    void Construct(ARSessionScript& session) { _session = &session; }
    void OnSpottingAttempted(bool isSuccess);

private:
    void OnEnable() override;
    Task<> RestoreLater(Lifetime mark);

    Image* _image;
    ARSessionScript* _session = nullptr;
    Scope _mark{this};
};

/// The arrow at the edge of the screen that points to the target.
class ARHintArrowScript final : public Component {
public:
    ARHintArrowScript(float radius, UiRect& arrow) : _radius(radius), _arrow(&arrow) {}

    void Enable();
    void Disable();
    bool IsShown() const;
    /// Points along (x, y); a zero direction points left.
    void SetValue(float x, float y, float z);

private:
    void Awake() override { Disable(); }

    float _radius;
    UiRect* _arrow;
};

/// The photo game's block on the end screen: the run's photos with their marks. A tap on it is reported.
class AREndScreenCustomContent final : public Component {
public:
    explicit AREndScreenCustomContent(std::vector<ARPhotoGalleryPanelSlotScript*> photoSlots)
        : _photoSlots(std::move(photoSlots)) {}

    void Setup(const ARPhotoGallery& gallery, std::string eventParameterName);
    void LogTapOnCustomField() const;

private:
    std::vector<ARPhotoGalleryPanelSlotScript*> _photoSlots;
    std::string _eventParamName;
};

} // namespace Brindle::Photo
