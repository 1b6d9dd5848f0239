/*
 * Runs the installers of the app's layers in a fixed order on one scene: first the four that are
 * given its service container, then those that take the scene itself, with the local dialogs only
 * for OnScreen.
 */
#include "Services/Development/AppLayers.h"

#include "Data/DataInstaller.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/FoundationInstaller.h"
#include "Learning/LearningInstaller.h"
#include "Services/ServicesInstaller.h"

namespace Brindle {

void InstallAppLayersUpToServices(Scene& app, SystemDialogs dialogs) {
    InstallFoundation(app.Services());
    InstallLearning(app.Services());
    InstallData(app.Services());
    InstallServices(app.Services());
    InstallCrashReporting(app);
    if (dialogs == SystemDialogs::OnScreen) {
        InstallLocalDialogs(app);
    }
    InstallServiceScripts(app);
    InstallDataScripts(app);
}

} // namespace Brindle
