/*
 * Gathers the facts about the device once, in the constructor, from the kernel, the environment,
 * the C library's locale data and a few system files. Sources that may be missing have fallbacks,
 * so the description stays usable on a sparse system. Free disk space is the exception and is
 * measured at each call. Both kinds of device share the stored identifier.
 */
#include "Platform/Device/DeviceInformation.h"

#include "Platform/Security/IdGenerator.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/FileStore.h"

#include <fmt/format.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace Brindle {

namespace {

constexpr std::int64_t Megabyte = 1024 * 1024;

std::string LoadOrCreateId(FileStore& files, IIdGenerator& ids) {
    constexpr std::string_view Name = "device-id";
    constexpr std::size_t IdLength = 36;
    if (const std::optional<std::string> stored = files.Read(Name)) {
        // Accepts 36 characters of lower-case hexadecimal digits and hyphens, the length of a UUID
        // in text form. Other content is set aside and replaced by a new identifier, which is then
        // stored for the next start.
        if (stored->size() == IdLength && stored->find_first_not_of("0123456789abcdef-") == std::string::npos) {
            return *stored;
        }
        files.KeepAside(Name, "it is no identifier");
    }
    std::string id = ids.NewId();
    files.Write(Name, id);
    return id;
}

std::string FirstLine(const char* file, std::string fallback) {
    std::ifstream stream(file);
    std::string line;
    return std::getline(stream, line) && !line.empty() ? line : fallback;
}

std::string TimeZoneName() {
    constexpr std::string_view Marker = "zoneinfo/";
    const char* variable = std::getenv("TZ");
    std::error_code error;
    // TZ wins over the system's setting. If the link cannot be read, the error code keeps this
    // from throwing and the name is empty.
    const std::string zone = variable != nullptr ? variable : std::filesystem::read_symlink("/etc/localtime", error);
    // A link to /usr/share/zoneinfo/Europe/Berlin gives "Europe/Berlin".
    if (const std::size_t marker = zone.find(Marker); marker != std::string::npos) {
        return zone.substr(marker + Marker.size());
    }
    // A TZ of ":Europe/Paris" loses its colon; without a usable TZ or link the name comes from
    // /etc/timezone, or else is UTC.
    return variable != nullptr && !zone.empty() ? zone.substr(zone.starts_with(':') ? 1 : 0)
                                                : FirstLine("/etc/timezone", "UTC");
}

void DescribeLocale(DeviceDescription& description) {
    // The defaults name the United States, which must not remain when the locale has no country.
    // The language keeps its default in that case.
    description.CountryCode.clear();
    description.CountryName.clear();
    // A separate locale object reads the environment's settings without changing the locale of the
    // process. It must be freed below.
    const locale_t locale = newlocale(LC_ADDRESS_MASK | LC_IDENTIFICATION_MASK, "", nullptr);
    if (locale == nullptr) {
        return;
    }
    // True only for a code that is not empty and does not start with a blank.
    if (const std::string code = nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB2, locale); code.find_first_not_of(' ') == 0) {
        description.CountryCode = code;
        description.CountryName = nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale);
        // The C library says "American English" or "Swiss High German".
        const std::string language = nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, locale);
        // Keeps the last word. Without a blank, rfind gives npos, and adding 1 wraps to 0, so
        // "German" stays whole.
        description.Language = language.substr(language.rfind(' ') + 1);
    }
    freelocale(locale);
}

} // namespace

SystemDeviceInformation::SystemDeviceInformation(DataFolder& folder, FileStore& files, IIdGenerator& ids)
    : _folder(folder) {
    utsname system{};
    uname(&system);
    _description.Id = LoadOrCreateId(files, ids);
    _description.Model = FirstLine("/sys/class/dmi/id/product_name", fmt::format("{} PC", system.machine));
    _description.OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
    _description.TimeZone = TimeZoneName();
    // The first factor is widened so that the product is computed in 64 bits: 4,194,304 pages of
    // 4096 bytes give 16384.
    _description.MemoryMegabytes = std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / Megabyte;
    DescribeLocale(_description);
}

std::int64_t SystemDeviceInformation::FreeDiskMegabytes() const {
    return static_cast<std::int64_t>(std::filesystem::space(_folder.Root()).available / Megabyte);
}

FixedDeviceInformation::FixedDeviceInformation(FileStore& files, IIdGenerator& ids)
    : _description{.Id = LoadOrCreateId(files, ids)} {}

} // namespace Brindle
