/*
 * Opens the development scene of the shared screens before each test and offers short ways to
 * resolve services and find objects in it. The test itself is bound as the scene's IUrlOpener, so
 * an address that a screen opens ends up in OpenedUrl. Calling Open again loads the scene anew
 * with other settings.
 */
#pragma once

#include "Engine/Ui/UiInspection.h"
#include "MiniGameFramework/Development/ScreensScene.h"
#include "Platform/Device/SystemServices.h"
#include "Platform/Storage/Settings.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/ApplicationStatesTracker.h"
#include "Support/TouchTest.h"

namespace Brindle {

/// The development scene of the shared screens, played by touch.
class ScreensTest : public TouchTest, public IUrlOpener {
protected:
    ScreensTest() { Open({}); }

    void Open(Settings settings) {
        LoadScene(BuildScreensScene, [this, settings](Container& services) {
            services.BindValue(settings);
            services.BindInstance<IUrlOpener>(*this);
            // The app binds these app-wide; the screens report to them.
            services.Bind<Analytics>();
            services.Bind<ApplicationStatesTracker>();
        });
        Step();
    }

    template <class T>
    static T& Get() {
        return Scenes().Active()->Services().Resolve<T>();
    }
    static SceneObject& Find(std::string_view name) { return *Scenes().Active()->Root().Find(name); }
    // Being found is not enough: an object in any state but Reachable counts as not tappable.
    static bool CanTap(std::string_view name) {
        const auto found = FindTappable(name);
        return found && found->State == TapState::Reachable;
    }

    void OpenUrl(const std::string& url) override { OpenedUrl = url; }

    std::string OpenedUrl;
};

} // namespace Brindle
