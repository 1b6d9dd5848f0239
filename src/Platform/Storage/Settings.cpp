/*
 * Reads the settings straight from the disk, without the file store and its queue, and falls back
 * to default values whenever that fails.
 */
#include "Platform/Storage/Settings.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Platform/Storage/Disk.h"

#include <system_error>

namespace Brindle {

std::filesystem::path Settings::DefaultPath() {
    return Disk::UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
}

Settings Settings::Load(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = Disk::Read(file);
        if (!text) {
            return {};
        }
        // The parser's own message would quote the text, which holds keys.
        if (const std::optional<Json> json = TryParseJson(*text)) {
            return json->get<Settings>();
        }
        Disk::KeepAside(file, "it is no JSON");
    } catch (const std::system_error& error) {
        // This handler must come before the one for the base class. A failed read says nothing
        // about the contents, so the file keeps its name.
        Log::Warning(fmt::format("The settings cannot be read: {}", error.what()));
    } catch (const std::exception& error) {
        Disk::KeepAside(file, error.what());
    }
    return {};
}

} // namespace Brindle
