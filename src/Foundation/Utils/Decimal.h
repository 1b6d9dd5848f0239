#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Brindle {

/// An exact base-10 amount with up to 18 decimal places, for money and other numbers that must round as written.
class Decimal {
public:
    enum class Grouping { None, Thousands };

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t whole) : _units(whole * Unit) {}

    /// `digits` with the point moved `places` to the left: `Scaled(12345, 1)` is 1234.5.
    static Decimal Scaled(std::int64_t digits, int places);
    /// Keeps seven significant digits, which is all that a float holds.
    static Decimal FromFloat(float value);

    Decimal MovePointLeft(int places) const;
    /// Rounds halves away from zero and drops trailing zeros.
    std::string ToString(int maximumPlaces = Places, Grouping grouping = Grouping::None) const;

    constexpr Decimal& operator+=(Decimal other) {
        _units += other._units;
        return *this;
    }
    constexpr Decimal& operator*=(std::int64_t factor) {
        _units *= factor;
        return *this;
    }
    friend constexpr Decimal operator+(Decimal left, Decimal right) { return left += right; }
    friend constexpr Decimal operator*(Decimal amount, std::int64_t factor) { return amount *= factor; }
    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    static constexpr int Places = 18;
    static constexpr __int128 Unit = 1'000'000'000'000'000'000;

    __int128 _units = 0;
};

} // namespace Brindle
