#pragma once

#include "Platform/Storage/Settings.h"

namespace Brindle {

/// An address on the product's web site. Without a site it is on a name that can never resolve.
inline std::string WebSiteAddress(const Settings& settings, std::string_view path) {
    std::string address = settings.WebSite.empty() ? "https://brindle.invalid" : settings.WebSite;
    if (address.ends_with('/')) {
        address.pop_back();
    }
    return address.append(path);
}

} // namespace Brindle
