/*
 * Does the scaling, rounding and printing of decimals on one 128-bit count of 10^-18 units.
 */
#include "Foundation/Utils/Decimal.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {
namespace {

__int128 PowerOfTen(int exponent) {
    __int128 power = 1;
    for (int step = 0; step < exponent; ++step) {
        power *= 10;
    }
    return power;
}

std::string GroupThousands(std::string digits) {
    // Works from the right, so an insertion never shifts the positions still to come: 1234567 gets
    // commas at 4 and then 1.
    for (auto position = std::ssize(digits) - 3; position > 0; position -= 3) {
        digits.insert(digits.begin() + position, ',');
    }
    return digits;
}

} // namespace

Decimal Decimal::Scaled(std::int64_t digits, int places) {
    return Decimal(digits).MovePointLeft(places);
}

Decimal Decimal::FromFloat(float value) {
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(value) < 1e18f)) {
        throw std::out_of_range(fmt::format("{} does not fit a decimal", value));
    }
    std::string scientific = fmt::format("{:.6e}", value);
    std::erase(scientific, '.');
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    // 1234.5 prints as 1.234500e+03; without the point, stoll reads 1234500 up to the "e", and 6 -
    // 3 places give 1234.5 again.
    return Scaled(std::stoll(scientific), 6 - exponent);
}

Decimal Decimal::MovePointLeft(int places) const {
    constexpr int MostDigits = 38;
    Decimal moved;
    // 10^38 is the largest power of ten that __int128 holds. Division drops digits beyond the 18th
    // place.
    moved._units = places >= 0 ? _units / PowerOfTen(std::min(places, MostDigits)) : _units * PowerOfTen(-places);
    return moved;
}

std::string Decimal::ToString(int maximumPlaces, Grouping grouping) const {
    const __int128 step = PowerOfTen(Places - maximumPlaces);
    // Rounds the absolute value, so -2.5 without places becomes -3.
    const __int128 rounded = ((_units < 0 ? -_units : _units) + step / 2) / step * step;

    std::string text = fmt::format("{}", rounded / Unit);
    if (grouping == Grouping::Thousands) {
        text = GroupThousands(std::move(text));
    }
    if (rounded % Unit != 0) {
        text += fmt::format(".{:0{}}", static_cast<std::int64_t>(rounded % Unit), Places);
        text.erase(text.find_last_not_of('0') + 1);
    }
    // A value that rounds to zero gets no minus sign.
    return _units < 0 && rounded != 0 ? "-" + text : text;
}

} // namespace Brindle
