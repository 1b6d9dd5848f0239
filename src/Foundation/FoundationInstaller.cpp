#include "Foundation/FoundationInstaller.h"

#include "Foundation/Games/MiniGamesDatabase.h"
#include "Foundation/Logging/DeviceCrashlyticsImplementation.h"
#include "Foundation/Logging/ExceptionThrowerScript.h"
#include "Foundation/Navigation/ScenesNavigationDefaultImpl.h"
#include "Foundation/Tickables/ApplicationTickables.h"
#include "Foundation/Tickables/SceneTickables.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Storage/FileStore.h"

namespace Brindle {

namespace {

/// Lends the container's files to the crash reporter, and takes them back before they go.
class CrashReportingSetup final : public IDisposable {
public:
    CrashReportingSetup(IDeviceInformation& device, FileStore& files) {
        Crashlytics::UseImplementation([&device, &files] {
            return std::make_unique<DeviceCrashlyticsImplementation>(device.Description().Id, files);
        });
    }

    void Dispose() override {
        Crashlytics::UseImplementation([] { return std::make_unique<EditorCrashlyticsImplementation>(); });
    }
};

} // namespace

void InstallFoundation(Container& container) {
    container.Bind<IScenesNavigation, ScenesNavigationDefaultImpl>();
    container.Bind<ApplicationTickables>();
    container.BindValue(MiniGameIdCatalogueSO());
    container.BindFactory<WrapperMiniGamesDatabaseScriptableObject>([](Container&) {
        using Database = WrapperMiniGamesDatabaseScriptableObject;
        return std::make_unique<Database>(Database::Load());
    });
    Scenes().AddToEveryScene(&SceneTickables::AddTo);
}

void InstallCrashReporting(Scene& appScene) {
    appScene.Services().Bind<CrashReportingSetup>().Eager();
    appScene.CreateScript<ExceptionThrowerScript>("ExceptionThrower");
}

} // namespace Brindle
