/*
 * Parses and prints JSON text, and converts colours and dates to and from JSON strings. ParseJson
 * reports bad text as std::runtime_error, which TryParseJson turns into an empty optional. The
 * library picks the converters by type, and a failed read leaves the target unchanged.
 */
#include "Engine/Core/Json.h"

namespace Brindle {

Json ParseJson(std::string_view text) {
    // Copying and writing a value recurse, so unbounded depth would overflow the stack later.
    constexpr int DeepestNesting = 100;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting) {
            throw std::runtime_error("JSON is nested too deeply");
        }
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        // Json::exception does not derive from std::runtime_error, so untranslated it would slip
        // past TryParseJson. The depth error above already has that type and passes through as it
        // is.
        throw std::runtime_error(error.what());
    }
}

std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return std::optional<Json>(std::in_place, ParseJson(text));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Brindle

namespace nlohmann {

using namespace Brindle;

void adl_serializer<Color>::to_json(Json& json, const Color& color) {
    // Clamping keeps each channel at two digits: 1.5 becomes FF, where 383 would print as 17F. 0.5
    // gives 127.5, which rounds to 128 and is written as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    json = fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

void adl_serializer<Color>::from_json(const Json& json, Color& color) {
    const auto parsed = Color::Parse(json.get<std::string>());
    if (!parsed) {
        throw std::runtime_error("not a colour: " + DumpJson(json));
    }
    color = *parsed;
}

void adl_serializer<DateTime>::to_json(Json& json, const DateTime& time) {
    json = FormatIso8601(time);
}

void adl_serializer<DateTime>::from_json(const Json& json, DateTime& time) {
    const auto parsed = ParseIso8601(json.get<std::string>());
    if (!parsed) {
        throw std::runtime_error("not a date: " + DumpJson(json));
    }
    time = *parsed;
}

} // namespace nlohmann
