#pragma once

#include <cstdint>
#include <filesystem>

namespace Brindle {

class Container;

enum class PlatformKind {
    Desktop,
    /// The same on every machine: a fixed device, seeded identifiers, and secrets in a file.
    Headless,
    /// Headless, with password hashes that cost next to nothing.
    Test,
};

struct PlatformOptions {
    PlatformKind Kind = PlatformKind::Headless;
    std::filesystem::path DataPath;
    /// Empty for the default settings.
    std::filesystem::path SettingsFile;
    /// For the identifiers of the headless kinds.
    std::uint64_t Seed = 1;

    /// The desktop, with the user's own data and settings.
    static PlatformOptions ForDesktop();
};

/// Binds storage, settings, secrets, HTTP, the embedded backend and the device, by their interfaces and by their own
/// types. Call it before every other installer, so that these outlive their users. Throws `DataFolderInUse` when
/// another copy of the app is running.
void InstallPlatform(Container& container, const PlatformOptions& options);

} // namespace Brindle
