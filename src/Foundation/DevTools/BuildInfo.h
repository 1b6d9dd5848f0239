#pragma once

#include "Foundation/Games/MiniGamesDatabase.h"
#include "Platform/Device/AppBuild.h"

#include <map>

namespace Brindle {

/// Describes one way of building the app: its name, version and switches and the games that it holds.
///
/// It configures a build rather than play, so no scene creates it, and the packaging takes its name and version from
/// the build files. A test keeps this record in step with the app's own version and with the catalogue of games.
struct BuildInfoScriptableObject {
    std::vector<MiniGameDataScriptableObject> ListOfMiniGames;
    std::string CompanyName = "Brindle";
    std::string AppName = "Brindle";
    std::string Version = AppBuild().Version;
    int BuildNumber = AppBuild().BuildNumber;
    bool IsDevelopment = false;
    bool AutoRunPlayer = false;
    bool DeepProfile = false;
    bool WaitForPlayerConnection = false;
    bool AllowDebugging = false;
    bool ShowConsole = true;
    std::string IOSIdentifier;
    std::string IOSTeamId;
    std::string IOSBuildProvisioningProfileId;
    std::string IOSDistributionProvisioningProfileId;
    std::string AndroidIdentifier;
    bool IsAAB = false;
    bool SplitApk = false;
    bool ProduceSymbolsZip = false;
};

/// The build descriptions by name.
struct BuildInfoDatabaseScriptableObject {
    std::map<std::string, BuildInfoScriptableObject> BuildOptions;

    /// The one description there is: "release", with every game.
    static BuildInfoDatabaseScriptableObject Load() {
        return {{{"release", {.ListOfMiniGames = WrapperMiniGamesDatabaseScriptableObject::Load().MiniGames}}}};
    }
};

} // namespace Brindle
