/*
 * Binds the app-wide services for content downloads and game sessions.
 */
#include "MiniGameFramework/SessionInstaller.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/BundleIndex.h"
#include "Engine/Scene/Scene.h"
#include "MiniGameFramework/Downloads/AssetBundlesConfig.h"
#include "MiniGameFramework/Downloads/AssetBundlesDownloader.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGameFramework/Session/TimeIntervalController.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Device/Connectivity.h"

namespace Brindle {

void InstallAssetsDownloader(Container& services) {
    // The bundle index is read here, at installation, so it has to be available by then.
    services.BindValue(AssetBundlesConfig::FromIndex(Assets::Index()));
    services.Bind<IAssetsDownloader, AssetBundlesDownloader>();
}

void InstallGameSessions(Container& services) {
    services.Bind<ITimeIntervalController, TimeIntervalController>();
    // The menu is built at once, not on first use, so the container must already be able to
    // resolve the Scene that it hangs under.
    services.BindInstance(BuildMainMenu(services.Resolve<Scene>().Root()));
}

} // namespace Brindle
