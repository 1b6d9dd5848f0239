#pragma once

#include "Engine/Async/Task.h"
#include "Foundation/UI/Pages/ConfigurableGroupDisplayerScript.h"

namespace Brindle {
class ABTestingController;
class Analytics;
class AnimationPairScript;
class AudioSource;
class FirebaseAuthController;
class ISettingsPage;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

/// The slides of the first start, which end with the question about notifications. A remote value can replace them.
class OnboardingGroupDisplayerScript final : public ConfigurableGroupDisplayerScript {
public:
    static constexpr char DefaultSlides[] = "hub/firstrun/slides.json";

    /// The built-in slides are read aloud by `narrator`, since the child may not read yet.
    OnboardingGroupDisplayerScript(AnimationPairScript& animation, AudioSource& narrator)
        : _animation(animation), _narrator(narrator) {}

    void Construct(FirebaseAuthController& authController, UserData& userData, ABTestingController& abTestingController,
                   Analytics& analytics, ISettingsPage& settingsPage);

    /// Builds the slides and shows the first.
    void Initialize();
    void Hide();
    bool IsShown() const;
    void NextSlide() override;
    void Close() override;

    /// Once, when the slides close.
    Event<> OnOnboardingComplete;

private:
    void RegisterCommonActions() override;
    bool TryShowCurrentSlide() override;
    void Narrate();
    bool SetUpRemoteSlides();
    void CheckNotifications();
    Task<> AllowNotifications();
    void SkipNotifications();
    bool AreNotificationsAllowed() const;

    AnimationPairScript& _animation;
    AudioSource& _narrator;
    FirebaseAuthController* _authController = nullptr;
    UserData* _userData = nullptr;
    ABTestingController* _abTestingController = nullptr;
    Analytics* _analytics = nullptr;
    ISettingsPage* _settingsPage = nullptr;
    bool _isComplete = false;
    bool _isNarrated = false;
};

/// Adds the slides, hidden, on a canvas of their own.
OnboardingGroupDisplayerScript& AddOnboarding(SceneObject& parent);

} // namespace Brindle::Hub
