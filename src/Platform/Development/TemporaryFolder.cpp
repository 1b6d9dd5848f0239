/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it with the
 * object.
 */
#include "Platform/Development/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Brindle {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X in place, so the string holds the real name only after the call.
    std::string pattern = std::filesystem::temp_directory_path() / "brindle-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

} // namespace Brindle
