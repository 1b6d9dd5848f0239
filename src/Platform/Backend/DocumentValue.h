#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Fields.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Brindle {

class DocumentValue;
using DocumentArray = std::vector<DocumentValue>;
using DocumentMap = std::map<std::string, DocumentValue, std::less<>>;

/// A value in a document, or of a backend function. Its type is one of `std::nullptr_t`, `bool`, `std::int64_t`,
/// `double`, `std::string`, `DateTime`, `DocumentArray` and `DocumentMap`, and never turns into another: 1 is not 1.0.
class DocumentValue {
public:
    using Variant =
        std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, DateTime, DocumentArray, DocumentMap>;

    DocumentValue() = default;
    DocumentValue(std::nullptr_t) {}
    DocumentValue(std::same_as<bool> auto value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    DocumentValue(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    DocumentValue(std::floating_point auto value) : _value(static_cast<double>(value)) {}
    DocumentValue(const char* text) : _value(std::string(text)) {}
    DocumentValue(std::string_view text) : _value(std::string(text)) {}
    DocumentValue(std::string text) : _value(std::move(text)) {}
    DocumentValue(DateTime time) : _value(time) {}
    DocumentValue(DocumentArray array) : _value(std::move(array)) {}
    DocumentValue(DocumentMap map) : _value(std::move(map)) {}
    template <typename T>
    DocumentValue(const std::optional<T>& value) : DocumentValue(value ? DocumentValue(*value) : DocumentValue()) {}

    bool IsNull() const { return Is<std::nullptr_t>(); }
    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    /// Null for a value of another type.
    template <typename T>
    const T* TryAs() const {
        return std::get_if<T>(&_value);
    }
    template <typename T>
    T* TryAs() {
        return std::get_if<T>(&_value);
    }
    /// Throws `std::runtime_error` for a value of another type.
    template <typename T>
    const T& As() const {
        if (!Is<T>()) {
            ThrowWrongType(Variant(std::in_place_type<T>).index());
        }
        return std::get<T>(_value);
    }
    const Variant& Content() const { return _value; }

    bool operator==(const DocumentValue& other) const;

    /// In JSON a timestamp is `{"$timestamp": "2026-03-01T09:30:00Z"}`, and a number with a point is a double.
    Json ToJson() const;
    static DocumentValue FromJson(const Json& json);

private:
    [[noreturn]] void ThrowWrongType(std::size_t expectedIndex) const;

    Variant _value;
};

/// The value under a key; null when there is none.
const DocumentValue& FieldOf(const DocumentMap& map, std::string_view key);

} // namespace Brindle
