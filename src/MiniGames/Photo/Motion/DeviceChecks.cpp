/*
 * Chooses the fallback tracking for devices without a usable gyroscope and draws the live camera
 * picture behind the scene. The first component only writes a preference, which
 * `AccelerometerCameraControl` reads when it starts. The second asks for the picture in `Awake`,
 * then swaps the backdrop for it in `Update` once frames arrive.
 */
#include "MiniGames/Photo/Motion/DeviceChecks.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGames/Photo/Motion/AccelerometerCameraControl.h"
#include "Platform/Device/CameraFeed.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Device/MotionSensors.h"
#include "Platform/Storage/Preferences.h"

namespace Brindle::Photo {

void CheckGyroAvailabilityScript::Construct(LazyIfBound<IGyroscope> gyroscope, IDeviceInformation& device,
                                            Preferences& preferences) {
    _gyroscope = gyroscope;
    _device = &device;
    _preferences = &preferences;
}

bool CheckGyroAvailabilityScript::Check(const IGyroscope* gyroscope, const std::string& model,
                                        const std::vector<std::string>& fallbackDevices, Preferences& preferences) {
    // The model must match an entry exactly. A listed device gets the fallback even when it
    // reports a gyroscope.
    const bool isListed = std::ranges::find(fallbackDevices, model) != fallbackDevices.end();
    if (gyroscope && gyroscope->IsSupported() && !isListed) {
        // Nothing is written here, so a way stored earlier stays in force.
        return false;
    }
    AccelerometerCameraControl::SetTrackingWayWithPlayerPrefs(preferences, AccelerometerTracking::NoneCamera);
    return true;
}

void CheckGyroAvailabilityScript::Start() {
    Check(_gyroscope.Get(), _device->Description().Model, FallbackDevices, *_preferences);
}

void CameraAsBackground::ClampResolutionTo(int maxWidth, int maxHeight, int& width, int& height) {
    // Using the larger ratio makes both sides fit and keeps the proportions. For 1600 x 720 within
    // 1280 x 720 the ratios are 1.25 and 1, giving 1280 x 576. A request that already fits is
    // never enlarged.
    const float ratio = std::max(static_cast<float>(width) / static_cast<float>(maxWidth),
                                 static_cast<float>(height) / static_cast<float>(maxHeight));
    if (ratio > 1) {
        width = static_cast<int>(static_cast<float>(width) / ratio);
        height = static_cast<int>(static_cast<float>(height) / ratio);
    }
}

void CameraAsBackground::Awake() {
    ICameraFeed* feed = _cameraFeed.Get();
    // Hidden before the camera check, so that without a camera the painted backdrop simply
    // remains.
    _rawImage->Object().SetActive(false);
    if (!feed || !feed->HasCamera()) {
        CDebug::LogWarning("No 🎥 cameras found");
        return;
    }
    // Set only once a camera is confirmed; `Update`, `OnDestroy` and `HasCamera` take a non-null
    // `_feed` to mean that.
    _feed = feed;
    const IVec2 resolution = RequestedResolution();
    _feed->Play(resolution.x, resolution.y, 30);
}

IVec2 CameraAsBackground::RequestedResolution() {
    int width = Global<Screen>().Width() / 2;
    int height = Global<Screen>().Height() / 2;
    ClampResolutionTo(1280, 720, width, height);
    return {width, height};
}

void CameraAsBackground::Update() {
    // A width this small is taken as no real picture yet, so the backdrop stays visible.
    if (!_feed || _feed->Width() <= MinimumWidthForOrientation) {
        return;
    }
    Picture picture(_feed->Width(), _feed->Height());
    const auto pixels = _feed->Pixels();
    // Bounded by the smaller buffer, so a feed whose data and reported size differ can't cause a
    // read or write past either end.
    std::copy_n(pixels.begin(), std::min(pixels.size(), picture.Pixels.size()), picture.Pixels.begin());
    _rawImage->SetSprite(Sprite::FromPicture(std::move(picture), "camera-feed"));
    _rawImage->Object().SetActive(true);
    _backdrop->SetActive(false);
    const bool mirrored = _feed->IsVerticallyMirrored();
    // Turns the image against the feed's angle. For a mirrored feed, the extra 180 degrees and the
    // negative x scale below together make a vertical flip; an angle of 90 then gives -90 + 180 =
    // 90.
    _rawImage->Object().SetLocalEulerAngles({0, 0, static_cast<float>(-_feed->RotationAngle() + (mirrored ? 180 : 0))});
    _rawImage->Object().SetLocalScale(Vec3(mirrored ? -1.0f : 1.0f, 1, 1));
}

void CameraAsBackground::OnDestroy() {
    if (_feed) {
        _feed->Stop();
    }
}

} // namespace Brindle::Photo
