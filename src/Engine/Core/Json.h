#pragma once

// Heavy: include this in source files, and Fields.h in headers.
//
// `Json(record)` and `json.get<Record>()` work for records with a field list, for optionals, for enums (written by
// name, read by name or number), for vectors as [x, y] and for colours as "#RRGGBB". A field that is missing or null
// keeps its default; one of the wrong type throws.

#include "Engine/Core/DateTime.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"

#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Brindle {

/// Throws std::runtime_error for text that is malformed or nested absurdly deep.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);

/// Never fails: bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json, int indent = -1);

/// The library casts a number to an integer unchecked, which for a floating-point one out of range is undefined. A
/// number that the integer cannot hold is of the wrong type.
template <class Integer, class BasicJson>
void CheckInteger(const BasicJson& json) {
    if constexpr (std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>) {
        using Limits = std::numeric_limits<Integer>;
        bool fits = true;
        if (const auto* number = json.template get_ptr<const typename BasicJson::number_float_t*>()) {
            // Both bounds are powers of two, so exact; NaN fails both comparisons.
            const double below = std::is_signed_v<Integer> ? static_cast<double>(Limits::min()) : -1.0;
            const double beyond = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
            fits = (std::is_signed_v<Integer> ? *number >= below : *number > below) && *number < beyond;
        } else if (json.is_number_unsigned()) {
            fits = std::in_range<Integer>(json.template get_ref<const typename BasicJson::number_unsigned_t&>());
        } else if (json.is_number_integer()) {
            fits = std::in_range<Integer>(json.template get_ref<const typename BasicJson::number_integer_t&>());
        }
        if (!fits) {
            throw typename BasicJson::type_error(BasicJson::type_error::create(
                302, fmt::format("{} does not fit in {} bytes", json.dump(), sizeof(Integer)), &json));
        }
    }
}

} // namespace Brindle

namespace nlohmann {

/// Checks the number first. Some integers, the library's own among them, are instantiated before this is seen, so
/// records and optionals check their members themselves.
template <class Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>)
struct adl_serializer<Integer, void> {
    template <class BasicJson>
    static void to_json(BasicJson& json, Integer value) {
        ::nlohmann::to_json(json, value);
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, Integer& value) {
        Brindle::CheckInteger<Integer>(json);
        ::nlohmann::from_json(json, value);
    }
};

template <Brindle::HasFields Record>
struct adl_serializer<Record, void> {
    static void to_json(Brindle::Json& json, const Record& record) {
        json = Brindle::Json::object();
        Brindle::ForEachField(record,
                              [&](std::string_view name, const auto& value) { json[std::string(name)] = value; });
    }
    static void from_json(const Brindle::Json& json, Record& record) {
        if (!json.is_object()) {
            throw std::runtime_error(fmt::format("expected an object, not {}", json.type_name()));
        }
        Brindle::ForEachField(record, [&]<class T>(std::string_view name, T& value) {
            const auto found = json.find(std::string(name));
            if (found == json.end() || found->is_null()) {
                return;
            }
            try {
                Brindle::CheckInteger<T>(*found);
                found->get_to(value);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
            }
        });
    }
};

template <class E>
    requires(std::is_enum_v<E> && !std::is_convertible_v<E, int> && !std::is_same_v<E, detail::value_t>)
struct adl_serializer<E, void> {
    static void to_json(Brindle::Json& json, E value) { json = std::string(Brindle::EnumName(value)); }
    static void from_json(const Brindle::Json& json, E& value) {
        const auto parsed = json.is_string() ? Brindle::ParseEnum<E>(json.get<std::string>())
                                             : std::optional(static_cast<E>(json.get<int>()));
        if (!parsed || Brindle::EnumName(*parsed).empty()) {
            throw std::runtime_error("unknown value " + Brindle::DumpJson(json));
        }
        value = *parsed;
    }
};

template <class T>
struct adl_serializer<std::optional<T>, void> {
    static void to_json(Brindle::Json& json, const std::optional<T>& value) {
        json = value ? Brindle::Json(*value) : Brindle::Json();
    }
    static void from_json(const Brindle::Json& json, std::optional<T>& value) {
        Brindle::CheckInteger<T>(json);
        value = json.is_null() ? std::optional<T>() : std::optional<T>(json.get<T>());
    }
};

template <glm::length_t Length, class T>
struct adl_serializer<glm::vec<Length, T>, void> {
    static void to_json(Brindle::Json& json, const glm::vec<Length, T>& vector) {
        json = Brindle::Json::array();
        for (glm::length_t index = 0; index < Length; ++index) {
            json.push_back(vector[index]);
        }
    }
    static void from_json(const Brindle::Json& json, glm::vec<Length, T>& vector) {
        for (glm::length_t index = 0; index < Length; ++index) {
            json.at(index).get_to(vector[index]);
        }
    }
};

template <>
struct adl_serializer<Brindle::Color, void> {
    static void to_json(Brindle::Json& json, const Brindle::Color& color);
    static void from_json(const Brindle::Json& json, Brindle::Color& color);
};

template <>
struct adl_serializer<Brindle::DateTime, void> {
    static void to_json(Brindle::Json& json, const Brindle::DateTime& time);
    static void from_json(const Brindle::Json& json, Brindle::DateTime& time);
};

} // namespace nlohmann
