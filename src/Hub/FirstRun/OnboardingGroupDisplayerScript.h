#pragma once

#include "Engine/Async/Task.h"
#include "Foundation/UI/Pages/ConfigurableGroupDisplayerScript.h"

namespace Brindle {
class ABTestingController;
class Analytics;
class AnimationPairScript;
class FirebaseAuthController;
class ISettingsPage;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

/// The slides of the first start, which end with the question about notifications. A remote value can replace them.
class OnboardingGroupDisplayerScript final : public ConfigurableGroupDisplayerScript {
public:
    explicit OnboardingGroupDisplayerScript(AnimationPairScript& animation) : _animation(animation) {}

    void Construct(FirebaseAuthController& authController, UserData& userData, ABTestingController& abTestingController,
                   Analytics& analytics, ISettingsPage& settingsPage);

    void Initialize();
    void NextSlide() override;
    void Close() override;

    Event<> OnOnboardingComplete;

private:
    void RegisterCommonActions() override;
    bool SetUpRemoteSlides();
    void CheckNotifications();
    Task<> AllowNotifications();
    void SkipNotifications();
    bool AreNotificationsAllowed() const;

    AnimationPairScript& _animation;
    FirebaseAuthController* _authController = nullptr;
    UserData* _userData = nullptr;
    ABTestingController* _abTestingController = nullptr;
    Analytics* _analytics = nullptr;
    ISettingsPage* _settingsPage = nullptr;
};

/// Adds the slides, hidden, on a canvas of their own.
OnboardingGroupDisplayerScript& AddOnboarding(SceneObject& parent);

} // namespace Brindle::Hub
