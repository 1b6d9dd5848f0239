#include "MiniGames/Photo/View/ARCameraScript.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTweens.h"

#include <fmt/format.h>

namespace Brindle::Photo {

namespace {

constexpr float FlashSeconds = 0.5f;

/// The vertical field of view that shows `side` pixels of a screen `height` pixels high.
float FieldOfViewOf(float fieldOfView, float side, float height) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * side / height));
}

} // namespace

Vec3 ARCameraScript::Position() const {
    return _camera->Object().Position();
}

Vec3 ARCameraScript::Forward() const {
    return _camera->Object().Forward();
}

int ARCameraScript::CaptureSide(Vec2 screenSize, float safeAreaHeight) {
    return static_cast<int>(std::min(screenSize.x * CaptureRatio, safeAreaHeight));
}

void ARCameraScript::Capture() {
    // One press, one photo: a second press while the picture develops would flash and shoot again.
    if (_capturing) {
        return;
    }
    _capturing = true;
    Flash();
    PlaySound("photo/shutter");
    CaptureAtEndOfFrame();
}

void ARCameraScript::Flash() {
    _flashImage->SetTint(Color(1, 1, 1, 1));
    _flashImage->Object().SetActive(true);
    Tweens::Fade(*_flashImage, 0, FlashSeconds).SetEase(Ease::InCubic).OnComplete(*this, [this] {
        _flashImage->Object().SetActive(false);
    });
}

Task<> ARCameraScript::CaptureAtEndOfFrame() {
    co_await EndOfFrame();
    if (!_capturing) {
        co_return;
    }
    const Screen& screen = Global<Screen>();
    const int side = CaptureSide(screen.Size(), screen.SafeArea().Height());
    // The square is the middle of the screen: a narrower view of the same camera shows just that.
    const float fieldOfView = _camera->FieldOfView;
    _camera->FieldOfView = FieldOfViewOf(fieldOfView, static_cast<float>(side), static_cast<float>(screen.Height()));
    PendingPicture pending = Global<Renderer>().CaptureLater(*_camera, side, side);
    _camera->FieldOfView = fieldOfView;
    // The rasteriser draws the photo behind the next frame, so that copying it out then waits for nothing. The small
    // copy, and what the game does with the photo, each take a later frame, so that no frame carries the whole photo.
    co_await NextFrame();
    Picture picture = pending.Take();
    co_await NextFrame();
    Picture thumbnail = picture.Width > CapturedPhoto::ThumbnailSide ? picture.Halved() : picture;
    while (thumbnail.Width > CapturedPhoto::ThumbnailSide) {
        thumbnail = thumbnail.Halved();
    }
    co_await NextFrame();
    _capturing = false;
    const int number = _photoCount++;
    OnPhotoCaptured.Invoke({Sprite::FromPicture(std::move(picture), fmt::format("photo-capture-{}", number)),
                            Sprite::FromPicture(std::move(thumbnail), fmt::format("photo-thumbnail-{}", number))});
}

} // namespace Brindle::Photo
