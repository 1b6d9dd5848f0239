/*
 * Implements the moving parts of the win screen and its tap reports. The stars row builds its star
 * objects when attached, and each star switches its filled image and shine on with tweens or off
 * at once. The background fades in and out, and confetti positions are computed anew in each frame
 * from the elapsed time. Tweens are killed before a part changes state, so that an old animation
 * does not act on the new one.
 */
#include "MiniGameFramework/EndScreen/WinScreenParts.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "Foundation/Games/SharedEvents.h"

namespace Brindle {

void WinScreenStarScript::OnAttach() {
    _shine = &Ui::AddImage(Object(), "Shine", Place::Fill(-130), "ui/star_shine").Object();
    Ui::AddImage(Object(), "Grey", Place::Fill(), "ui/star_grey");
    _star = &Ui::AddImage(Object(), "Filled", Place::Fill(), "ui/star_filled").Object();
    _popAudioSource = &Object().AddComponent<AudioSource>(AudioClip::Load("ui/star_pop"));
    // Must come last, because it uses the star and shine objects created above.
    SetDisabled();
}

void WinScreenStarScript::SetEnabledAnimated() {
    for (SceneObject* part : {_star, _shine}) {
        part->SetActive(true);
        // Starting from zero makes the part grow to full size, also when the star was shown
        // before.
        part->SetLocalScale(0);
        Tweens::Scale(*part, 1.0f, 0.7f).SetEase(Ease::OutElastic);
    }
    // A full relative turn at linear speed repeats without a visible jump. It runs until
    // SetDisabled kills it.
    Tweens::Rotate(*_shine, -360.0f, 14).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::Forever);
    _popAudioSource->Play();
}

void WinScreenStarScript::SetDisabled() {
    for (SceneObject* part : {_star, _shine}) {
        Tweens::Kill(*part);
        part->SetActive(false);
    }
}

void WinScreenStarsScript::OnAttach() {
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // The middle star is larger, higher and upright. For side -1 the place is x -400, y -30
        // and the angle 14; side 1 mirrors both x and angle.
        const Place place =
            side == 0 ? Place::Center({0, 40}, {420, 420}) : Place::Center({side * 400, -30}, {340, 340});
        SceneObject& star = Ui::AddBox(Object(), "Star", place).Object();
        star.SetLocalAngle(side * -14);
        _stars.push_back(&star.AddComponent<WinScreenStarScript>());
    }
}

void WinScreenStarsScript::DisableAllStars() {
    std::ranges::for_each(_stars, &WinScreenStarScript::SetDisabled);
}

void WinScreenStarsScript::EnableStarAnimated(int index) {
    _stars.at(index)->SetEnabledAnimated();
}

void WinScreenBackgroundScript::ShowAnimated(float fadeInTime) {
    // A fade-out still in progress would otherwise go on and deactivate the object after it was
    // shown again.
    Tweens::Kill(_backgroundImage);
    Object().SetActive(true);
    Tweens::Fade(_backgroundImage, 1, fadeInTime);
}

void WinScreenBackgroundScript::HideAnimated(float fadeOutTime) {
    Tweens::Kill(_backgroundImage);
    Tweens::Fade(_backgroundImage, 0, fadeOutTime).OnComplete(this, [this] { Hide(); }).CompleteIfInstant();
}

void WinScreenBackgroundScript::Hide() {
    Object().SetActive(false);
}

void WinScreenConfettiScript::OnAttach() {
    constexpr size_t PieceCount = 42;
    constexpr std::array Shapes{"ui/confetti", "ui/confetti_curl", "ui/confetti_star"};
    constexpr std::array Colors{Palette::Sun, Palette::Coral, Palette::Sky, Palette::Leaf, Palette::Paper};
    for (size_t index = 0; index < PieceCount; ++index) {
        // Three shapes and five colours have no common factor, so 15 pieces pass before a pair
        // repeats. Piece 7 takes shape 1 and colour 2.
        Ui::AddImage(Object(), "Piece", Place::Center({64, 64}), Shapes[index % Shapes.size()],
                     Colors[index % Colors.size()]);
    }
}

void WinScreenConfettiScript::Update() {
    _time += Time::DeltaTime();
    // The extra 100 units put the wrap-around 50 units beyond the top and bottom edges. That
    // exceeds half the diagonal of a 64-unit piece, about 45, so the jump back to the top is out
    // of sight.
    const Vec2 area = UiRect::Of(Object()).Size() + 100.0f;
    // The same numbers in every frame give each piece its own lane, speed and spin.
    RandomSource traits;
    // Each piece must draw the same count of numbers in the same order: lane, start, speed, spin.
    // A draw made only in some frames would shift the traits of the pieces after it.
    for (size_t index = 0; index < Object().ChildCount(); ++index) {
        const float lane = (static_cast<float>(index) + traits.Value()) / static_cast<float>(Object().ChildCount());
        const float start = traits.Value();
        // The remainder brings a fallen piece back to the top. With start 0.9, speed 0.1 and time
        // 2, the sum 1.1 becomes 0.1, a height share of 0.4.
        const float fallen = std::fmod(start + _time * traits.Range(0.07f, 0.15f), 1.0f);
        const Vec2 share(lane - 0.5f + 0.012f * std::sin(fallen * 14), 0.5f - fallen);
        Object().Child(index).SetLocalPosition(share * area).SetLocalAngle(fallen * traits.Range(-900.0f, 900.0f));
    }
}

WinScreenButtonsAnalyticsScript::WinScreenButtonsAnalyticsScript(Button& exitButton, Button& retryButton) {
    exitButton.OnClick.Add(this, [] { EventBus::Emit(CommonAnalyticsEvents::OnEndgameHomeTapped); });
    retryButton.OnClick.Add(this, [] { EventBus::Emit(CommonAnalyticsEvents::OnEndgamePlayAgainTapped); });
}

void WinScreenAnalyticsScript::OnEnable() {
    // An existing button is reused, and the handler is tied to the enabled period, so enabling the
    // object again does not report one tap twice.
    Object().GetOrAddComponent<Button>().OnClick.Add(
        WhileEnabled(), [] { EventBus::Emit(CommonAnalyticsEvents::OnEndgameRewardTapped); });
}

} // namespace Brindle
