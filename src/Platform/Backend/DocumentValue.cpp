/*
 * Converts document values to JSON and back, and reports type mismatches. ToJson visits the
 * variant with JsonWriter, and FromJson switches on the JSON type; both recurse through arrays and
 * maps. Timestamps have no JSON type, so they travel as an object with one reserved key.
 */
#include "Platform/Backend/DocumentValue.h"

#include "Engine/Core/Json.h"

#include <array>

namespace Brindle {

namespace {

constexpr const char* TimestampKey = "$timestamp";
// Indexed by the variant's index, so the order must match the alternatives of
// DocumentValue::Variant: index 2 is std::int64_t, "an integer".
constexpr std::array TypeNames = {"null", "a boolean",   "an integer", "a double",
                                  "text", "a timestamp", "an array",   "a map"};

struct JsonWriter {
    // Takes null, booleans, numbers and text; the overloads below win for the other types because
    // they are not templates.
    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(const DateTime& time) const { return Json::object({{TimestampKey, Json(time)}}); }

    Json operator()(const DocumentArray& array) const {
        Json json = Json::array();
        for (const DocumentValue& element : array) {
            json.push_back(element.ToJson());
        }
        return json;
    }

    Json operator()(const DocumentMap& map) const {
        Json json = Json::object();
        for (const auto& [key, value] : map) {
            json[key] = value.ToJson();
        }
        return json;
    }
};

DocumentValue FromObject(const Json& json) {
    // Only an object with this single key is a timestamp. With a second key beside it, the object
    // stays a map.
    if (json.size() == 1 && json.contains(TimestampKey)) {
        return json.front().get<DateTime>();
    }
    DocumentMap map;
    for (const auto& [key, value] : json.items()) {
        map.emplace(key, DocumentValue::FromJson(value));
    }
    return map;
}

} // namespace

bool DocumentValue::operator==(const DocumentValue& other) const {
    // Variants compare their index first, so the integer 1 and the double 1.0 are unequal.
    return _value == other._value;
}

Json DocumentValue::ToJson() const {
    return std::visit(JsonWriter(), _value);
}

DocumentValue DocumentValue::FromJson(const Json& json) {
    switch (json.type()) {
    case Json::value_t::boolean: return json.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return json.get<std::int64_t>();
    case Json::value_t::number_float: return json.get<double>();
    case Json::value_t::string: return json.get<std::string>();
    case Json::value_t::object: return FromObject(json);
    case Json::value_t::array: {
        DocumentArray array;
        for (const Json& element : json) {
            array.push_back(FromJson(element));
        }
        return array;
    }
    // JSON null ends up here and becomes the null value.
    default: return nullptr;
    }
}

void DocumentValue::ThrowWrongType(std::size_t expectedIndex) const {
    throw std::runtime_error(
        fmt::format("Expected {} in the document but found {}", TypeNames[expectedIndex], TypeNames[_value.index()]));
}

const DocumentValue& FieldOf(const DocumentMap& map, std::string_view key) {
    // Static because the function returns a reference, which must outlive the call when the key is
    // missing.
    static const DocumentValue Null;
    const auto field = map.find(key);
    return field != map.end() ? field->second : Null;
}

} // namespace Brindle
