#pragma once

#include "Drive/Play/GameBot.h"
#include "Engine/Core/Math.h"

namespace Brindle {

namespace Photo {
class ARObject;
class ARSessionScript;
} // namespace Photo

/// Finds each asked-for animal by dragging the view, as a child turns a phone, and takes its photo with the photo
/// button. It reads where the animal stands and what the game waits for, and acts only by input.
class PhotoBot final : public GameBot {
public:
    bool HasStarted(Driver& driver) const override;
    void PlayRun(Driver& driver) override;

    /// Drags until the target stands in the middle of the viewfinder. False if it could not get there.
    bool TurnTowards(Driver& driver, const Photo::ARObject& target);
    /// Drags the view by about these degrees: positive yaw turns right, positive pitch looks up.
    void DragBy(Driver& driver, float yawDegrees, float pitchDegrees);
    /// Takes the photo and waits until its feedback is over.
    void TakePhoto(Driver& driver);
    /// Waits until the game asks for a photo, or the end screen shows.
    void AwaitRequest(Driver& driver);

    bool IsAtTheEnd(Driver& driver) const;
    /// The animal that the game waits for a photo of, or null.
    const Photo::ARObject* WantedTarget(Driver& driver) const;
    Photo::ARSessionScript& Session(Driver& driver) const;

    /// The view's way from the camera to a point: yaw and pitch in degrees.
    static Vec2 AnglesTo(Driver& driver, const Photo::ARObject& target);

    /// More photos and turns than any run needs.
    static constexpr int MostActions = 120;
};

} // namespace Brindle
