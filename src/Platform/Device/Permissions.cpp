/*
 * Holds the permission states in memory for quick queries and mirrors each one in a file of its
 * own, by the name of its enum value. The constructor loads them, and SetState updates both.
 */
#include "Platform/Device/Permissions.h"

#include "Engine/Core/EnumNames.h"
#include "Platform/Storage/FileStore.h"

namespace Brindle {

namespace {

std::string NameOf(PermissionType type) {
    return FileStore::NameFor("Permissions", EnumName(type));
}

} // namespace

Permissions::Permissions(FileStore& files) : _files(files) {
    for (const PermissionType type : EnumValues<PermissionType>()) {
        const std::optional<std::string> text = _files.Read(NameOf(type));
        // A missing file counts as Denied. Text that names no state is set aside, and the entry
        // keeps its zero value, which is Denied too.
        if (const auto state = ParseEnum<PermissionState>(text.value_or("Denied"))) {
            _states[static_cast<int>(type)] = *state;
        } else {
            _files.KeepAside(NameOf(type), "it is no permission state");
        }
    }
}

void Permissions::SetState(PermissionType type, PermissionState state) {
    _states[static_cast<int>(type)] = state;
    _files.Write(NameOf(type), std::string(EnumName(state)));
}

} // namespace Brindle
