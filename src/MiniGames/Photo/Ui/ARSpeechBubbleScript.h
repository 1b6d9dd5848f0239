#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"

#include <deque>
#include <functional>
#include <limits>
#include <memory>

namespace Brindle {
class CanvasGroup;
class Image;
class Label;
} // namespace Brindle

namespace Brindle::Photo {

class PauseStateScript;

/// One showing of the bubble: a text, maybe a picture, and how long each stays.
class IExposureRequest {
public:
    virtual ~IExposureRequest() = default;

    virtual float TimeLeft() const = 0;
    virtual float ImageTimeLeft() const = 0;
    virtual const std::string& Text() const = 0;
    virtual const Sprite& Image() const = 0;
    virtual const std::function<void()>& Callback() const = 0;
    virtual void Update(float deltaTime) = 0;
    /// Lets go of the picture. The picture is shared, so its owner still has it.
    virtual void Dispose() = 0;
};

using ExposureRequestPtr = std::shared_ptr<IExposureRequest>;

class ExposureRequest final : public IExposureRequest {
public:
    /// A picture that does not fade stays as long as the text.
    static constexpr float FadingImageSeconds = 2;

    ExposureRequest(float timeLeft, std::string text, std::function<void()> callback);
    ExposureRequest(float timeLeft, std::string text, Sprite image, bool fadeAwayImage, std::function<void()> callback);

    float TimeLeft() const override { return _timeLeft; }
    float ImageTimeLeft() const override { return _imageTimeLeft; }
    const std::string& Text() const override { return _text; }
    const Sprite& Image() const override { return _image; }
    const std::function<void()>& Callback() const override { return _callback; }
    void Update(float deltaTime) override;
    void Dispose() override { _image = {}; }

private:
    float _timeLeft;
    float _imageTimeLeft;
    std::string _text;
    Sprite _image;
    std::function<void()> _callback;
};

/// The bubble by the prompt button. It shows one request at a time, in the order asked; time stops while paused.
class ARSpeechBubbleScript final : public Component {
public:
    ARSpeechBubbleScript(CanvasGroup& canvas, Label& label, Brindle::Image& image, SceneObject& imageArea)
        : _canvas(&canvas), _label(&label), _image(&image), _imageArea(&imageArea) {}

    void Construct(PauseStateScript& pause) { _pause = &pause; }

    enum class Overwrite { Queue, Replace };

    ExposureRequestPtr RequestExposure(std::string text, float duration, std::function<void()> callback,
                                       Overwrite overwrite = Overwrite::Queue);
    ExposureRequestPtr RequestExposure(std::string text, Sprite image, float duration, bool fadeAwayImage,
                                       std::function<void()> callback, Overwrite overwrite = Overwrite::Queue);
    /// The current request is forgotten without its callback, and its text stays until the next one.
    bool Cancel(const ExposureRequestPtr& request);
    void ClearRequests();
    void ForceExpose(const std::string& text);
    void ForceHide();

    const ExposureRequestPtr& CurrentRequest() const { return _currentRequest; }
    bool IsShown() const;
    const std::string& ShownText() const { return _shownText; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ExposureRequestPtr Enqueue(ExposureRequestPtr request, Overwrite overwrite);
    void Show(const IExposureRequest& request);
    void SetCanvasShown(bool isShown);
    void SetPicture(const Sprite& picture);

    CanvasGroup* _canvas;
    Label* _label;
    Brindle::Image* _image;
    SceneObject* _imageArea;
    PauseStateScript* _pause = nullptr;
    std::deque<ExposureRequestPtr> _requests;
    ExposureRequestPtr _currentRequest;
    std::string _shownText;
    bool _forced = false;
    bool _isShown = false;
};

} // namespace Brindle::Photo
