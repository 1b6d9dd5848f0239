/*
 * Runs a queue of timed bubble texts. Requests enter through Enqueue, and Update takes the front
 * one, shows it, counts it down each frame, then hides the bubble and calls back. A forced text
 * bypasses the queue and holds it still until ForceHide. The caller gets the same shared pointer
 * that the queue holds, and Cancel finds a request by that pointer.
 */
#include "MiniGames/Photo/Ui/ARSpeechBubbleScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiTweens.h"
#include "MiniGames/Photo/Scene/ARPause.h"

namespace Brindle::Photo {

namespace {

constexpr float PopSeconds = 0.25f;

} // namespace

ExposureRequest::ExposureRequest(float timeLeft, std::string text, std::function<void()> callback)
    : _timeLeft(timeLeft), _imageTimeLeft(0), _text(std::move(text)), _callback(std::move(callback)) {}

ExposureRequest::ExposureRequest(float timeLeft, std::string text, Sprite image, bool fadeAwayImage,
                                 std::function<void()> callback)
    : _timeLeft(timeLeft), _imageTimeLeft(fadeAwayImage ? FadingImageSeconds : std::numeric_limits<float>::infinity()),
      _text(std::move(text)), _image(std::move(image)), _callback(std::move(callback)) {}

void ExposureRequest::Update(float deltaTime) {
    // Clamped at zero, so a long frame cannot leave a negative time: 0.1 s left and a 0.3 s frame
    // give 0.
    _timeLeft = std::max(0.0f, _timeLeft - deltaTime);
    _imageTimeLeft = std::max(0.0f, _imageTimeLeft - deltaTime);
}

void ARSpeechBubbleScript::OnEnable() {
    _requests.clear();
    SetCanvasShown(false);
}

// Drops the shown request and the waiting ones without calling back, so a caller must not count on
// its callback once the bubble is disabled.
void ARSpeechBubbleScript::OnDisable() {
    ForceHide();
    _currentRequest = nullptr;
    _requests.clear();
}

bool ARSpeechBubbleScript::IsShown() const {
    return _isShown;
}

void ARSpeechBubbleScript::Update() {
    // Returning before the countdown freezes both timers: a request with 1.5 s left still has 1.5
    // s when the pause ends.
    if (_forced || (_pause && _pause->BoolValue())) {
        return;
    }
    // A request taken from the queue is counted down from the next Update on, so even one with a
    // duration of 0 is shown for a frame.
    if (!_currentRequest) {
        if (!_requests.empty()) {
            _currentRequest = _requests.front();
            _requests.pop_front();
            Show(*_currentRequest);
        }
        return;
    }
    _currentRequest->Update(Time::DeltaTime());
    // The sprite check makes this happen once, as the time stays at zero for the rest of the
    // request.
    if (_currentRequest->ImageTimeLeft() <= 0 && _image->GetSprite()) {
        SetPicture({});
    }
    if (_currentRequest->TimeLeft() <= 0) {
        // The callback may ask for the next request, or cancel this one: it must find this one already ended.
        const ExposureRequestPtr finished = std::exchange(_currentRequest, nullptr);
        SetCanvasShown(false);
        if (const auto& callback = finished->Callback()) {
            callback();
        }
        // Comes after the callback, so the request still has its picture while the callback runs;
        // the local pointer keeps it alive even if the caller has let go.
        finished->Dispose();
    }
}

ExposureRequestPtr ARSpeechBubbleScript::RequestExposure(std::string text, float duration,
                                                         std::function<void()> callback, Overwrite overwrite) {
    return Enqueue(std::make_shared<ExposureRequest>(duration, std::move(text), std::move(callback)), overwrite);
}

ExposureRequestPtr ARSpeechBubbleScript::RequestExposure(std::string text, Sprite image, float duration,
                                                         bool fadeAwayImage, std::function<void()> callback,
                                                         Overwrite overwrite) {
    return Enqueue(std::make_shared<ExposureRequest>(duration, std::move(text), std::move(image), fadeAwayImage,
                                                     std::move(callback)),
                   overwrite);
}

ExposureRequestPtr ARSpeechBubbleScript::Enqueue(ExposureRequestPtr request, Overwrite overwrite) {
    // Replace drops only the waiting requests. The one on screen runs out its time, and the new
    // one follows it.
    if (overwrite == Overwrite::Replace) {
        ClearRequests();
    }
    _requests.push_back(request);
    return request;
}

bool ARSpeechBubbleScript::Cancel(const ExposureRequestPtr& request) {
    if (!request) {
        return false;
    }
    if (request == _currentRequest) {
        _currentRequest = nullptr;
        return true;
    }
    const auto found = std::ranges::find(_requests, request);
    if (found == _requests.end()) {
        return false;
    }
    _requests.erase(found);
    return true;
}

void ARSpeechBubbleScript::ClearRequests() {
    // The dropped requests' callbacks are not called, and the current request is left alone.
    for (const ExposureRequestPtr& request : _requests) {
        request->Dispose();
    }
    _requests.clear();
}

void ARSpeechBubbleScript::ForceExpose(const std::string& text) {
    _forced = true;
    _shownText = text;
    _label->SetText(text);
    SetCanvasShown(true);
}

void ARSpeechBubbleScript::ForceHide() {
    _forced = false;
    SetCanvasShown(false);
}

void ARSpeechBubbleScript::Show(const IExposureRequest& request) {
    _shownText = request.Text();
    _label->SetText(request.Text());
    SetPicture(request.Image());
    SetCanvasShown(true);
    // Stops an earlier pop on the canvas before the scale is set back to 0.85, or both would drive
    // it at once.
    Tweens::Kill(_canvas->Object());
    _canvas->Object().SetLocalScale(0.85f);
    Tweens::Scale(_canvas->Object(), 1.0f, PopSeconds).SetEase(Ease::OutBack);
}

void ARSpeechBubbleScript::SetPicture(const Sprite& picture) {
    _image->SetSprite(picture);
    // The area goes with its picture, so a request with text alone shows no empty frame.
    _imageArea->SetActive(static_cast<bool>(picture));
}

void ARSpeechBubbleScript::SetCanvasShown(bool isShown) {
    _isShown = isShown;
    _canvas->Object().SetActive(isShown);
}

} // namespace Brindle::Photo
