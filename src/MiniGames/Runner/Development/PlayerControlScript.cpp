/*
 * Moves its object by the held keys, scaled by the frame time so that the speed does not depend on
 * the frame rate.
 */
#include "MiniGames/Runner/Development/PlayerControlScript.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle::Runner {

namespace {

// Both keys held together cancel out to 0.
float Axis(Key negative, Key positive) {
    return (Input::IsKeyHeld(positive) ? 1.0f : 0.0f) - (Input::IsKeyHeld(negative) ? 1.0f : 0.0f);
}

} // namespace

void PlayerControlScript::Update() {
    const float deltaTime = Time::DeltaTime();
    const float horizontal = Axis(Key::J, Key::L);
    const float vertical = Axis(Key::K, Key::I);
    // At a speed of 20 this is 10 units a second across and 20 along.
    Object().SetPosition(Object().Position() +
                         Vec3(horizontal * MovementSpeed * 0.5f * deltaTime, 0, vertical * MovementSpeed * deltaTime));
}

} // namespace Brindle::Runner
