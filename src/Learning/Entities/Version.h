#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

/// Two to four dotted numbers. A missing number counts lower than zero, so 1.2 comes before 1.2.0.
class Version {
public:
    static std::optional<Version> TryParse(std::string_view text);
    /// Throws `std::invalid_argument`.
    static Version Parse(std::string_view text);

    /// Both bounds are inclusive, and an absent one does not limit.
    bool IsInRange(const std::optional<std::string>& min, const std::optional<std::string>& max) const;
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> _numbers;
};

} // namespace Brindle
