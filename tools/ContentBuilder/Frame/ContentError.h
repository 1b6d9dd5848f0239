#pragma once

#include <stdexcept>
#include <string>

namespace Brindle {

/// A mistake in the content, which fails the build as "file: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

} // namespace Brindle
