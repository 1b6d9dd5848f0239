/*
 * Swaps open-eyed and closed-eyed sprites on a timer, and moves an object with sine waves for
 * breath and sway. Both scripts add the frame time to a clock of their own, wrap it with fmod and
 * derive the pose from it alone, so the motion repeats and the clock stays small.
 */
#include "MiniGameFramework/Characters/CharacterMotion.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"

#include <numbers>

namespace Brindle {

namespace {

// Uneven, with one double blink. A fixed pattern leaves the games' random numbers alone.
constexpr std::array BlinkTimes{2.3f, 5.9f, 6.25f, 10.4f};
constexpr float BlinkCycleSeconds = 11.5f;
constexpr float BlinkSeconds = 0.13f;
constexpr float BreathSeconds = 2.8f;

} // namespace

// The blink clock runs on, so frequent calls, such as Pip's while talking, do not hold off the
// next blink.
void BlinkingScript::SetExpression(const std::string& sprite) {
    const std::string closed = sprite + "_blink";
    _open = Assets::GetSprite(sprite);
    _closed = Assets::HasSprite(closed) ? Assets::GetSprite(closed) : _open;
    Show();
}

void BlinkingScript::Update() {
    _time = std::fmod(_time + Time::DeltaTime(), BlinkCycleSeconds);
    Show();
}

void BlinkingScript::Show() {
    const bool isClosed =
        std::ranges::any_of(BlinkTimes, [&](float start) { return _time >= start && _time < start + BlinkSeconds; });
    const Sprite& sprite = isClosed ? _closed : _open;
    if (auto* image = Object().GetComponent<Image>()) {
        image->SetSprite(sprite);
    } else if (auto* renderer = Object().GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    }
}

void BreathingScript::Update() {
    // One sway lasts two breaths.
    _time = std::fmod(_time + Time::DeltaTime(), 2 * BreathSeconds);
    const float phase = _time / BreathSeconds * std::numbers::pi_v<float>;
    // At 0.7 s the phase is a quarter of pi and the breath is at its peak: a depth of 0.025 adds
    // 2.5% to the height and takes 1.25% off the width. Both sines are back at zero after 5.6 s,
    // where the clock wraps, so nothing jumps.
    const float breath = _depth * std::sin(2 * phase);
    Object().SetWobble(SceneObject::Wobble::Scale, Vec3(-breath / 2, breath, 0) * Object().LocalScale());
    Object().SetWobble(SceneObject::Wobble::Angles, {0, 0, _swayDegrees * std::sin(phase)});
}

} // namespace Brindle
