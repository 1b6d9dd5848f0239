#pragma once

namespace Brindle {

class Container;

/// For the app-wide container: the content download queue and the list of bundles.
void InstallAssetsDownloader(Container& services);

/// For the app-wide container: the top menu and the play-time list. It needs the blocking loader.
void InstallGameSessions(Container& services);

} // namespace Brindle
