#pragma once

#include "Data/Configuration/ABConfig.h"

// The app's configurations. Ask `ABTestingController::GetConfig` for one; they are not bound by themselves.
namespace Brindle {

struct ABLogInData {
    bool WasAccountLinked = false;

    static constexpr auto Fields() { return std::tuple{Field{"WasAccountLinked", &ABLogInData::WasAccountLinked}}; }
};

/// Whether an account of this device was ever linked to a sign-in provider. No remote value touches it.
class ABLogInScriptableObject final : public ABConfigBaseScriptableObject<ABLogInData> {
public:
    explicit ABLogInScriptableObject(RecordStore& store) : ABConfigBaseScriptableObject(store, "ab_login") {}

    void Initialize(const RemoteValueMap&) override {}
};

struct RateAppConfigData {
    static constexpr char IsReviewEnabled[] = "is_review_enabled";
    static constexpr char ReviewAnalyticsEvents[] = "review_analytics_events";
    static constexpr char ReviewCoolOffTime[] = "review_cool_off_time";
    static constexpr char ReviewCoolOffNumber[] = "review_cool_off_number";

    bool IsEnabled = false;
    std::vector<std::string> AnalyticsEvents;
    /// Hours between two prompts; 0 is no limit.
    std::int64_t CoolOffTime = 0;
    /// Runs between two prompts.
    std::int64_t CoolOffNumber = 0;
    /// In UTC; empty before the first prompt.
    std::string LastCallTimeStamp;
    std::int64_t CurrentCoolOffNumber = 0;

    static constexpr auto Fields() {
        using Self = RateAppConfigData;
        return std::tuple{Field{"IsEnabled", &Self::IsEnabled},
                          Field{"AnalyticsEvents", &Self::AnalyticsEvents},
                          Field{"CoolOffTime", &Self::CoolOffTime},
                          Field{"CoolOffNumber", &Self::CoolOffNumber},
                          Field{"LastCallTimeStamp", &Self::LastCallTimeStamp},
                          Field{"CurrentCoolOffNumber", &Self::CurrentCoolOffNumber}};
    }
};

/// When to ask for a review, and when that was last done.
class RateAppConfigScriptableObject final : public ABConfigBaseScriptableObject<RateAppConfigData> {
public:
    explicit RateAppConfigScriptableObject(RecordStore& store) : ABConfigBaseScriptableObject(store, "ab_rate_app") {}

    void Initialize(const RemoteValueMap& parameters) override;
};

struct OnboardingConfigData {
    static constexpr char ConfigName[] = "onboarding_slides_config";

    std::string Json;

    static constexpr auto Fields() { return std::tuple{Field{"Json", &OnboardingConfigData::Json}}; }
};

/// Onboarding slides to show in place of the built-in ones, unless empty.
class OnboardingConfigScriptableObject final : public ABConfigBaseScriptableObject<OnboardingConfigData> {
public:
    explicit OnboardingConfigScriptableObject(RecordStore& store)
        : ABConfigBaseScriptableObject(store, "ab_onboarding") {}

    void Initialize(const RemoteValueMap& parameters) override;
};

struct MicroGamesAvailabilityData {
    static constexpr char AreMicroGamesAvailable[] = "are_microgames_enabled";
    static constexpr bool DefaultValue = false;

    bool AreEnabled = DefaultValue;

    static constexpr auto Fields() { return std::tuple{Field{"AreEnabled", &MicroGamesAvailabilityData::AreEnabled}}; }
};

/// Whether the map offers the micro-games menu.
class MicroGamesAvailabilityConfigSO final : public ABConfigBaseScriptableObject<MicroGamesAvailabilityData> {
public:
    explicit MicroGamesAvailabilityConfigSO(RecordStore& store)
        : ABConfigBaseScriptableObject(store, "ab_microgames") {}

    void Initialize(const RemoteValueMap& parameters) override;
};

struct MiniGameMenuData {
    static constexpr char ShowOnFirstRunConfigValueName[] = "show_menu_on_first_run";

    bool ShowOnFirstRun = false;

    static constexpr auto Fields() { return std::tuple{Field{"ShowOnFirstRun", &MiniGameMenuData::ShowOnFirstRun}}; }
};

/// Whether a game opens with its menu even on its first run.
class MiniGameMenuABConfigScriptableObject final : public ABConfigBaseScriptableObject<MiniGameMenuData> {
public:
    /// Carries the `AnalyticsAttributes` of the values that were taken over.
    static constexpr char InitializedEvent[] = "menu_settings_initialized";

    explicit MiniGameMenuABConfigScriptableObject(RecordStore& store)
        : ABConfigBaseScriptableObject(store, "ab_minigame_menu") {}

    void Initialize(const RemoteValueMap& parameters) override;
};

} // namespace Brindle
