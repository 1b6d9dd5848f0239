#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class Analytics;
class IHttpClient;
class IUrlOpener;
class Label;
class Preferences;
struct AppBuild;
struct Settings;

/// Asks the maker's server whether this build has expired, remembers the answer, and covers the screen while it is yes.
class ExpirationCheckerScript final : public Component {
public:
    /// 1 when the build that asked last has expired, 0 when it is valid.
    static constexpr char ExpirationCheckPrefstore[] = "build_expiration_check";
    /// Which build that answer is about: its version and build number, as the cover names them.
    static constexpr char ExpirationCheckBuildPrefstore[] = "build_expiration_check_build";

    /// Makes the checker with its hidden cover.
    static ExpirationCheckerScript& AddTo(SceneObject& parent);

    ExpirationCheckerScript(SceneObject& cover, Label& expiredText) : _cover(cover), _expiredText(expiredText) {}
    void Construct(const AppBuild& build, const Settings& settings, Analytics& analytics, IHttpClient& http,
                   Preferences& preferences, IUrlOpener& urlOpener);

    /// Does nothing within ten minutes of the last check. The task need not be kept.
    Task<> CheckExpiration();

    /// Covers the screen until a later check finds the build valid.
    void ShowMessage();

private:
    void Start() override { CheckExpiration(); }
    void OpenWebSite();
    /// The version, and the build number in brackets.
    std::string BuildName() const;

    SceneObject& _cover;
    Label& _expiredText;
    const AppBuild* _build = nullptr;
    const Settings* _settings = nullptr;
    Analytics* _analytics = nullptr;
    IHttpClient* _http = nullptr;
    Preferences* _preferences = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    std::optional<DateTime> _lastCheckTime;
};

} // namespace Brindle
