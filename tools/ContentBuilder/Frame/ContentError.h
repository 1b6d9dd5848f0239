#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Brindle {

/// A mistake in the content, which fails the build as "file: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

/// Runs `read`, turning any failure but a content error into a content error of `file`.
template <typename Read>
auto Blaming(const std::string& file, Read read) {
    try {
        return read();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(file, error.what());
    }
}

} // namespace Brindle
