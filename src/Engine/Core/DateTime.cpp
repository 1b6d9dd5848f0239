/*
 * Converts moments to and from civil fields, Unix milliseconds and text. The parsing helpers each
 * consume the front of one shared view, so the order of their calls is the grammar. A failed parse
 * may leave that view partly consumed, and ParseIso8601 then gives up. Formatting splits the
 * moment with ToCivil and walks the pattern run by run.
 */
#include "Engine/Core/DateTime.h"

#include <algorithm>
#include <fmt/format.h>

namespace Brindle {

using namespace std::chrono;

namespace {

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// Leaves the text alone when it does not match, so a caller can try another character next.
bool Take(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// Needs exactly `digits` digits, so "7:" fails where two are wanted. `value` is overwritten even
// on failure, and only the upper bound is checked.
bool TakeNumber(std::string_view& text, int digits, int largest, int& value) {
    for (value = 0; digits > 0; --digits, text.remove_prefix(1)) {
        if (!StartsWithDigit(text)) {
            return false;
        }
        value = value * 10 + (text.front() - '0');
    }
    return value <= largest;
}

bool TakeTimeOfDay(std::string_view& text, CivilTime& civil) {
    if (!TakeNumber(text, 2, 23, civil.Hour) || !Take(text, ':') || !TakeNumber(text, 2, 59, civil.Minute) ||
        !Take(text, ':') || !TakeNumber(text, 2, 59, civil.Second)) {
        return false;
    }
    if (Take(text, '.')) {
        // The weight reaches 0 after six digits, so further ones are consumed without effect:
        // ".1234567" adds 123456. The sum relies on Microsecond starting at 0.
        for (int weight = 100'000; StartsWithDigit(text); weight /= 10, text.remove_prefix(1)) {
            civil.Microsecond += (text.front() - '0') * weight;
        }
    }
    return true;
}

std::optional<minutes> ParseOffset(std::string_view text) {
    if (text.empty() || text == "Z") {
        return minutes(0);
    }
    // A sign of 0 means that neither character was there. "-05:30" gives -(5 * 60 + 30) = -330
    // minutes.
    const int sign = Take(text, '+') ? 1 : Take(text, '-') ? -1 : 0;
    int hour = 0;
    int minute = 0;
    if (sign == 0 || !TakeNumber(text, 2, 23, hour) || !Take(text, ':') || !TakeNumber(text, 2, 59, minute) ||
        !text.empty()) {
        return std::nullopt;
    }
    return minutes(sign * (hour * 60 + minute));
}

} // namespace

CivilTime ToCivil(DateTime time) {
    // Rounding down, not toward zero, keeps the time of day positive before 1970: one microsecond
    // before the epoch is 23:59:59.999999 on 1969-12-31.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

DateTime FromCivil(const CivilTime& civil) {
    // The time fields are added as durations, so an Hour of 25 runs into the next day.
    return sys_days(year(civil.Year) / civil.Month / civil.Day) + hours(civil.Hour) + minutes(civil.Minute) +
           seconds(civil.Second) + microseconds(civil.Microsecond);
}

int64_t ToUnixMilliseconds(DateTime time) {
    return floor<milliseconds>(time).time_since_epoch().count();
}

DateTime FromUnixMilliseconds(int64_t count) {
    // Stored values may be damaged, and must not overflow on their way to microseconds.
    constexpr int64_t Limit = 900'000'000'000'000;
    // At the limit this is 9e17 microseconds, well within the 9.2e18 that 64 bits hold.
    return DateTime(milliseconds(std::clamp(count, -Limit, Limit)));
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    const CivilTime civil = ToCivil(time);
    constexpr std::string_view Letters = "yMdHms";
    const int fields[] = {civil.Year, civil.Month, civil.Day, civil.Hour, civil.Minute, civil.Second};

    std::string result;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // The search finds nothing when the run reaches the pattern's end, and the minimum turns
        // that into the remaining length.
        const size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (const size_t field = Letters.find(letter); field != std::string_view::npos) {
            // The length is a minimum width: month 3 under "MM" gives "03", but "yy" still gives
            // all of 2026.
            result += fmt::format("{:0{}}", fields[field], length);
        } else if (letter == 'f') {
            std::string fraction = fmt::format("{:06}", civil.Microsecond);
            // Cuts or extends the six digits to the run's length: 1500 microseconds is "001500",
            // and "fff" keeps "001".
            fraction.resize(length, '0');
            result += fraction;
        } else {
            result.append(length, letter);
        }
        pattern.remove_prefix(length);
    }
    return result;
}

std::string FormatIso8601(DateTime time) {
    return FormatDateTime(time, "yyyy-MM-ddTHH:mm:ss.ffffffZ");
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    CivilTime civil;
    // The digit limits let through a month or day of 0 and dates such as February 30, which ok()
    // rejects.
    if (!TakeNumber(text, 4, 9999, civil.Year) || !Take(text, '-') || !TakeNumber(text, 2, 12, civil.Month) ||
        !Take(text, '-') || !TakeNumber(text, 2, 31, civil.Day) || !(year(civil.Year) / civil.Month / civil.Day).ok()) {
        return std::nullopt;
    }
    // Once a separator is taken, a full time must follow. A date alone goes straight on to the
    // offset.
    if ((Take(text, 'T') || Take(text, ' ')) && !TakeTimeOfDay(text, civil)) {
        return std::nullopt;
    }
    const auto offset = ParseOffset(text);
    // Subtracting the offset gives UTC: 09:30 at +02:00 becomes 07:30.
    return offset ? std::optional(FromCivil(civil) - *offset) : std::nullopt;
}

} // namespace Brindle
