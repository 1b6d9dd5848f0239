#pragma once

#include "Platform/Development/TemporaryFolder.h"
#include "Platform/PlatformInstaller.h"
#include "Support/EngineTest.h"

namespace Brindle {

/// A running engine whose app-wide container holds the platform, on a temporary data folder. Take what you need with
/// `Get<IDocumentStore>()`, and the levers with `Get<BackendControls>()`, `Get<NetworkSwitch>()`, `Get<WriteFaults>()`,
/// `Get<RecordedSystem>()`, `Get<DocumentTable>()` or `Get<Settings>()`.
class PlatformTest : public EngineTest {
public:
    PlatformTest();
    ~PlatformTest() override;

    template <class T>
    T& Get() {
        return Services().Resolve<T>();
    }

    /// Quits the app and starts it again on the same folder, with only the platform bound and every lever at rest.
    /// Call `StopEngine` first to change files in between.
    void Restart();

    std::filesystem::path DataPath() const { return _folder.Path() / "data"; }
    std::filesystem::path SettingsPath() const { return _folder.Path() / "settings.json"; }

    /// Reach the disk directly, by a name in the data folder or an absolute path. A missing file reads as "".
    std::string ReadFromDisk(const std::filesystem::path& name) const;
    void WriteToDisk(const std::filesystem::path& name, std::string_view bytes) const;

    /// Steps, at a pace that leaves real sockets time, until the condition holds or that many real seconds are over.
    bool StepInRealTimeUntil(const std::function<bool()>& condition, double limitSeconds = 20);

    template <class T>
    T AwaitInRealTime(Task<T> task) {
        StepInRealTimeUntil([&] { return task.IsDone(); });
        return task.Result();
    }

private:
    void Install();

    TemporaryFolder _folder;
};

} // namespace Brindle
