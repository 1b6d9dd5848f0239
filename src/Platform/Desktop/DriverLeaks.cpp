/*
 * Helps LeakSanitizer attribute and ignore allocations that graphics drivers and D-Bus keep, by
 * pairing suppressions by library name with libraries pinned in memory.
 */
#include "Platform/Desktop/DriverLeaks.h"

#if __has_feature(address_sanitizer)

#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libdbus-1.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n";
}

void Brindle::KeepDriversLoadedForLeakCheck() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            // Zero tells the walk to go on to the next library.
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        // RTLD_NOLOAD loads nothing new; it only lets RTLD_NODELETE mark a library that is already
        // there.
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void Brindle::KeepDriversLoadedForLeakCheck() {}

#endif
