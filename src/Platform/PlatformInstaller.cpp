/*
 * Fills a dependency injection container with the platform's services, grouped into storage,
 * machine, device and backend, and hands a group the options when its bindings depend on them. The
 * kind of platform decides two things: which sources of identifiers, secrets, device facts and
 * heat readings are bound, and how costly password hashes are. The other types bound are the same
 * on a desktop and in a headless run, the embedded backend included. A type bound with `As` is
 * reached by its interface and by its own name, so code that needs the concrete type can still ask
 * for it.
 */
#include "Platform/PlatformInstaller.h"

#include "Engine/Injection/Container.h"
#include "Platform/Backend/Embedded/BackendDatabase.h"
#include "Platform/Backend/Embedded/BackendLink.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Backend/Embedded/EmbeddedAccounts.h"
#include "Platform/Backend/Embedded/EmbeddedDocumentStore.h"
#include "Platform/Backend/Embedded/EmbeddedFunctions.h"
#include "Platform/Backend/Embedded/EmbeddedServices.h"
#include "Platform/Backend/Embedded/LocalIdentities.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Device/Marketing.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Platform/Device/PerformanceTelemetry.h"
#include "Platform/Device/RecordedSystem.h"
#include "Platform/Device/ThermalSensor.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Security/IdGenerator.h"
#include "Platform/Security/SecretStore.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/FileStore.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/RecordStore.h"
#include "Platform/Storage/Settings.h"
#include "Platform/Storage/WriteFaults.h"

namespace Brindle {

namespace {

void InstallStorage(Container& container, const PlatformOptions& options) {
    container.BindShared(std::make_shared<DataFolder>(options.DataPath));
    // An empty path means that no file is read and default-constructed settings are bound; any
    // other path goes to `Load`.
    container.BindValue(options.SettingsFile.empty() ? Settings() : Settings::Load(options.SettingsFile));
    container.Bind<WriteFaults>();
    container.Bind<FileStore>().Eager();
    container.Bind<Preferences>().Eager();
    container.Bind<RecordStore>().Eager();
}

void InstallMachine(Container& container, const PlatformOptions& options) {
    // `Headless` and `Test` both take the second branch, and so would a new kind until it is given
    // a case of its own.
    if (options.Kind == PlatformKind::Desktop) {
        container.Bind<IIdGenerator, RandomIdGenerator>();
        container.Bind<ISecretStore, KeyringSecretStore>();
        container.Bind<IDeviceInformation, SystemDeviceInformation>();
        container.BindShared<IThermalSensor>(std::make_shared<SystemThermalSensor>("/sys/class/thermal"));
    } else {
        // Built here rather than by the container, because the seed is a plain number from the
        // options.
        container.BindShared<IIdGenerator>(std::make_shared<SeededIdGenerator>(options.Seed));
        container.Bind<ISecretStore, FileSecretStore>();
        container.Bind<IDeviceInformation, FixedDeviceInformation>();
        container.Bind<FixedThermalSensor>().As<IThermalSensor>();
    }
}

void InstallDevice(Container& container) {
    container.Bind<NetworkSwitch>();
    container.Bind<CurlHttpClient>().As<IHttpClient>();
    container.Bind<Permissions>();
    // One type answers for seven interfaces, so replacing it for one of them means moving that
    // `As` to another binding.
    container.Bind<RecordedSystem>()
        .As<IClipboard>()
        .As<IScreenSleep>()
        .As<IUrlOpener>()
        .As<IShareSheet>()
        .As<IReviewFlow>()
        .As<ISettingsPage>()
        .As<IPermissionPrompt>();
    container.Bind<ISessionRecording, NullSessionRecording>();
    container.Bind<IAttribution, NullAttribution>();
    container.Bind<IPerformanceTelemetry, NullPerformanceTelemetry>();
}

void InstallBackend(Container& container, const PlatformOptions& options) {
    container.BindValue(AppBuild());
    // Only `Test` gets the cheap hashes; `Headless` pays the same cost for a password as the
    // desktop.
    container.BindValue(AccountOptions{options.Kind == PlatformKind::Test ? Crypto::PasswordCost::Minimal
                                                                          : Crypto::PasswordCost::Standard});
    container.Bind<BackendControls>();
    container.Bind<BackendLink>();
    container.Bind<BackendDatabase>();
    container.Bind<DocumentTable>().As<IContentSeeder>();
    container.Bind<AccountTable>();
    container.Bind<IdentityTokens>();
    container.Bind<EmbeddedReadiness>().As<IBackendReadiness>();
    container.Bind<EmbeddedDocumentStore>().As<IDocumentStore>();
    container.Bind<EmbeddedAccounts>().As<IAccounts>();
    container.Bind<EmbeddedFunctions>().As<IBackendFunctions>();
    container.Bind<EmbeddedRemoteValues>().As<IRemoteValues>();
    container.Bind<EmbeddedLinks>().As<IDynamicLinks>();
    container.Bind<EmbeddedMessaging>().As<IMessaging>();
    container.Bind<LocalGoogleSignIn>().As<IGoogleSignIn>();
    container.Bind<LocalAppleSignIn>().As<IAppleSignIn>();
}

} // namespace

PlatformOptions PlatformOptions::ForDesktop() {
    // The seed keeps its default of 1, which has no effect here since the desktop binds
    // `RandomIdGenerator`.
    return {PlatformKind::Desktop, DataFolder::DefaultPath(), Settings::DefaultPath()};
}

void InstallPlatform(Container& container, const PlatformOptions& options) {
    InstallStorage(container, options);
    InstallMachine(container, options);
    InstallDevice(container);
    InstallBackend(container, options);
}

} // namespace Brindle
