/*
 * Binds the hub's services that need no scene object, offering RemoteDataCacheController as
 * `IMiniGameDataCache`, the interface through which MiniGameLoadController takes it.
 */
#include "Engine/Injection/Container.h"
#include "Hub/Controller/AsyncOperationWatcher.h"
#include "Hub/Controller/RemoteDataCacheController.h"
#include "Hub/Controller/UserRetrieval.h"
#include "Hub/FirstRun/AvatarChoice.h"
#include "Hub/HubShell.h"

namespace Brindle::Hub {

void BindHubShellServices(Container& services) {
    services.Bind<AsyncOperationWatcher>();
    services.Bind<RemoteDataCacheController>().As<IMiniGameDataCache>();
    services.Bind<AvatarChoice>();
    services.Bind<UserRetrieval>();
}

} // namespace Brindle::Hub
