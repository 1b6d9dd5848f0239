/*
 * Poses an object at the anchor and renders it into a square sprite at the end of the frame, which
 * the callback then receives.
 */
#include "MiniGames/Photo/View/ARObjectAvatarCaptureScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/format.h>

namespace Brindle::Photo {

void ARObjectAvatarCaptureScript::Capture(SceneObject& target, std::function<void(const Sprite&)> callback) {
    _capturing = true;
    _callback = std::move(callback);
    target.SetPosition(_targetAnchor->Position());
    target.SetRotation(_targetAnchor->Rotation());
    CaptureAtEndOfFrame();
}

Task<> ARObjectAvatarCaptureScript::CaptureAtEndOfFrame() {
    co_await EndOfFrame();
    // After two calls in one frame, the first coroutine takes the picture for the latest callback,
    // and the second finds the flag cleared and leaves.
    if (!_capturing) {
        co_return;
    }
    Picture picture = Global<Renderer>().Capture(*_camera, AvatarSize, AvatarSize);
    _capturing = false;
    // The member is emptied before the call, so a callback may call Capture again and its new
    // callback is kept.
    if (auto callback = std::exchange(_callback, {})) {
        callback(Sprite::FromPicture(std::move(picture), fmt::format("photo-avatar-{}", _count++)));
    }
}

} // namespace Brindle::Photo
