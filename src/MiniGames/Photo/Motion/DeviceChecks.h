#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/LazyIfBound.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Brindle {
class ICameraFeed;
class IDeviceInformation;
class IGyroscope;
class Image;
class Preferences;
} // namespace Brindle

namespace Brindle::Photo {

/// Sends devices without a usable gyroscope to the accelerometer's tracking.
class CheckGyroAvailabilityScript final : public Component {
public:
    std::vector<std::string> FallbackDevices{"Meizu 16th", "Xiaomi Redmi Note 8T", "Xiaomi Redmi Note 8 Pro"};

    void Construct(LazyIfBound<IGyroscope> gyroscope, IDeviceInformation& device, Preferences& preferences);

    /// Whether it stored the accelerometer's way.
    static bool Check(const IGyroscope* gyroscope, const std::string& model,
                      const std::vector<std::string>& fallbackDevices, Preferences& preferences);

private:
    void Start() override;

    LazyIfBound<IGyroscope> _gyroscope;
    IDeviceInformation* _device = nullptr;
    Preferences* _preferences = nullptr;
};

/// Shows the back camera's live picture behind the scene, where there is one, in place of the painted backdrop. It sits
/// above the picture, which it hides until the camera delivers.
class CameraAsBackground final : public Component {
public:
    static constexpr int MinimumWidthForOrientation = 100;

    CameraAsBackground(Image& rawImage, SceneObject& backdrop) : _rawImage(&rawImage), _backdrop(&backdrop) {}

    void Construct(LazyIfBound<ICameraFeed> cameraFeed) { _cameraFeed = cameraFeed; }

    /// Halves both sides of a request larger than 1280 x 720 by the larger ratio.
    static void ClampResolutionTo(int maxWidth, int maxHeight, int& width, int& height);
    /// Half the screen, within 1280 x 720: what the background asks of the camera.
    static IVec2 RequestedResolution();
    bool HasCamera() const { return _feed != nullptr; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Image* _rawImage;
    SceneObject* _backdrop;
    LazyIfBound<ICameraFeed> _cameraFeed;
    ICameraFeed* _feed = nullptr;
};

} // namespace Brindle::Photo
