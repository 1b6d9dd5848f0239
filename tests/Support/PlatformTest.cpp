/*
 * Puts the platform services on a running engine, with their files in a temporary folder. The
 * folder belongs to the fixture and not to the engine, so what was written outlives a restart.
 */
#include "Support/PlatformTest.h"

#include "Platform/Storage/Disk.h"

#include <thread>

namespace Brindle {

PlatformTest::PlatformTest() {
    Install();
}

PlatformTest::~PlatformTest() {
    // The app must have ended before its folder goes.
    EndLifetime();
    StopEngine();
}

void PlatformTest::Restart() {
    RestartEngine();
    Install();
}

// Needed after each engine start, since a fresh engine has a fresh container; the bindings come
// before `Build`.
void PlatformTest::Install() {
    InstallPlatform(Services(), {.Kind = PlatformKind::Test, .DataPath = DataPath(), .SettingsFile = SettingsPath()});
    Services().Build();
}

std::string PlatformTest::ReadFromDisk(const std::filesystem::path& name) const {
    return Disk::Read(DataPath() / name).value_or("");
}

void PlatformTest::WriteToDisk(const std::filesystem::path& name, std::string_view bytes) const {
    Disk::Replace(DataPath() / name, bytes);
}

bool PlatformTest::StepInRealTimeUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Measured on the system's clock, because stepping moves engine time by a whole frame about
    // every 200 microseconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    for (; !condition(); Step()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace Brindle
