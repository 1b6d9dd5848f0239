#pragma once

#include <string>
#include <string_view>

namespace Brindle {

/// A hash of everything that a piece of work depends on. Begin with the work's name and a version, and raise that
/// when its code starts to give other output: `ContentKey("voice 1").Add(text).Add(voice)`.
class ContentKey {
public:
    explicit ContentKey(std::string_view recipe);

    ContentKey& Add(std::string_view input);
    ContentKey& Add(const ContentKey& other) { return Add(other._digest); }
    /// 32 hexadecimal digits.
    std::string Text() const;

private:
    std::string _digest;
};

} // namespace Brindle
