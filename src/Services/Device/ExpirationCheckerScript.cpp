/*
 * Asks a server about this build, stores the answer, and shows or hides a full-screen cover by
 * what is stored. AddTo builds the cover and the checker together, Construct has to supply the
 * services before Start, and Start sets off the first check. The stored answer decides, not the
 * reply alone, so a reply with an unexpected status leaves an earlier verdict on the same build in
 * force.
 */
#include "Services/Device/ExpirationCheckerScript.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/UiKit.h"
#include "Platform/Device/AppBuild.h"
#include "Platform/Device/SystemServices.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/Settings.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Dialogs/SortingOrders.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

constexpr std::chrono::minutes RetryWindow{10};
constexpr double TimeoutSeconds = 20;
constexpr int ExpiredStatus = 418;
constexpr int ValidStatus = 200;
constexpr char PlatformShortName[] = "a";
constexpr char ExpirationTextFormat[] =
    "Please <link=site><color=#00B1FF><u>download the new version</u></color></link>. This build({}) has expired.";

} // namespace

ExpirationCheckerScript& ExpirationCheckerScript::AddTo(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("ExpirationChecker");
    Canvas& cover = Ui::AddCanvas(root, "ExpiryCover", ServicesSortingOrder::ExpiryCover);
    // The background takes the touches, so that what lies under the cover cannot be used while it
    // shows.
    Ui::AddBackground(cover, "ui/sky/starry").Box().BlocksTouches = true;
    Image& panel = Ui::AddPanel(cover, "Panel", Place::Center({1800, 1160}));
    Ui::AddImage(panel, "Picture", Place::Top({0, 110}, {760, 560}), "services/expired");
    Label& text = Ui::AddLabel(panel, "ExpiredText", Place::BottomBand(330, {150, 120}), {}, 88);
    cover.Object().SetActive(false);

    // The checker sits on the root and not on the cover, so hiding the cover does not switch off
    // the checker's own object.
    auto& checker = root.AddComponent<ExpirationCheckerScript>(cover.Object(), text);
    text.Object().AddComponent<LabelLinks>().OnLinkClicked.Add(&checker, &ExpirationCheckerScript::OpenWebSite);
    return checker;
}

void ExpirationCheckerScript::Construct(const AppBuild& build, const Settings& settings, Analytics& analytics,
                                        IHttpClient& http, Preferences& preferences, IUrlOpener& urlOpener) {
    _build = &build;
    _settings = &settings;
    _analytics = &analytics;
    _http = &http;
    _preferences = &preferences;
    _urlOpener = &urlOpener;
}

Task<> ExpirationCheckerScript::CheckExpiration() {
    // After a check at 12:00, a call at 12:09 returns here and one at 12:10 goes through. The time
    // is kept in memory only, so a new checker starts without a window.
    if (_lastCheckTime && Time::UtcNow() < *_lastCheckTime + RetryWindow) {
        co_return;
    }
    // Noted before the wait, so that a second call made while the request is under way returns at
    // once. A check that brings no usable answer therefore uses up the window too.
    _lastCheckTime = Time::UtcNow();
    // Version 1.2 with build number 34 asks for "/a/1.2/34". The version is encoded because it is
    // free text inside a path.
    const HttpResponse response = co_await _http->Send(
        {.Address = _settings->BuildVersionAddress,
         .Suffix = fmt::format("/{}/{}/{}", PlatformShortName, PercentEncode(_build->Version), _build->BuildNumber),
         .TimeoutSeconds = TimeoutSeconds});
    if (response.Status == ExpiredStatus || response.Status == ValidStatus) {
        // The answer before its build: stopped between the two, the answer is about another build and covers nothing.
        _preferences->SetInt(ExpirationCheckPrefstore, response.Status == ExpiredStatus ? 1 : 0);
        _preferences->SetString(ExpirationCheckBuildPrefstore, BuildName());
    }
    // An answer about another build, or one stored by a build that did not say which it was about, says nothing about
    // this one.
    if (_preferences->GetInt(ExpirationCheckPrefstore) == 1 &&
        _preferences->GetString(ExpirationCheckBuildPrefstore) == BuildName()) {
        ShowMessage();
    } else {
        _cover.SetActive(false);
    }
}

std::string ExpirationCheckerScript::BuildName() const {
    return fmt::format("{}({})", _build->Version, _build->BuildNumber);
}

void ExpirationCheckerScript::ShowMessage() {
    _expiredText.SetText(fmt::format(ExpirationTextFormat, BuildName()));
    _cover.SetActive(true);
    // Logged on each call, so a later check that finds the build still expired reports it again,
    // even with the cover already up.
    _analytics->LogEvent(WrapperAnalyticsEvents::WrapperBuildExpired);
}

void ExpirationCheckerScript::OpenWebSite() {
    if (!_settings->WebSite.empty()) {
        _urlOpener->OpenUrl(_settings->WebSite);
    }
}

} // namespace Brindle
