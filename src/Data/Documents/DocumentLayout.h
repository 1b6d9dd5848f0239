#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Content/Representation.h"
#include "Platform/Backend/DocumentValue.h"

// Converts records to document values and back, from one list of fields each:
//
//     template <>
//     constexpr auto DocumentLayout<Prize> = std::tuple{Field{"Name", &Prize::Name}};
namespace Brindle {

template <class Record>
inline constexpr std::nullptr_t DocumentLayout = nullptr;

template <class T>
concept HasDocumentLayout = !std::is_null_pointer_v<decltype(DocumentLayout<T>)>;

/// What reading does about a field that is missing or null. One of another type always fails.
enum class MissingField { KeepDefault, WarnAndKeepDefault, Fail };

namespace Detail {
template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;
} // namespace Detail

template <class Record, class Layout, class Visitor>
void ForEachFieldIn(const Layout& layout, Record& record, Visitor visit) {
    std::apply([&](const auto&... field) { (visit(field.Name, record.*field.Member), ...); }, layout);
}

template <class T>
DocumentValue ToDocumentValue(const T& value);

template <HasDocumentLayout Record>
DocumentMap ToDocument(const Record& record) {
    DocumentMap map;
    ForEachFieldIn(DocumentLayout<Record>, record,
                   [&](std::string_view name, const auto& member) { map.emplace(name, ToDocumentValue(member)); });
    return map;
}

template <class T>
DocumentValue ToDocumentValue(const T& value) {
    if constexpr (HasDocumentLayout<T>) {
        return ToDocument(value);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (Detail::IsA<T, std::optional>) {
        return value ? ToDocumentValue(*value) : DocumentValue();
    } else if constexpr (Detail::IsA<T, std::vector>) {
        DocumentArray array;
        for (const auto& element : value) {
            array.push_back(ToDocumentValue(element));
        }
        return array;
    } else {
        return value;
    }
}

template <class T>
void FromDocumentValue(const DocumentValue& value, T& target, MissingField missing);

/// A text as it is, null as nothing, and anything else as JSON.
inline std::string DescribeDocumentValue(const DocumentValue& value) {
    return TextOfJson(value.ToJson());
}

/// Nothing unless the text is the name or the number of a member.
template <class E>
std::optional<E> ParseEnumNameOrNumber(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    return ParseEnum<E>(number ? EnumName(static_cast<E>(*number)) : text);
}

template <class T>
void ReadField(const DocumentMap& map, std::string_view key, T& target, MissingField missing) {
    if (const DocumentValue& value = FieldOf(map, key); !value.IsNull()) {
        FromDocumentValue(value, target, missing);
    } else if (missing == MissingField::Fail) {
        throw std::runtime_error(fmt::format("The document has no {}", key));
    } else if (missing == MissingField::WarnAndKeepDefault) {
        CDebug::LogWarning("Could not get value of [{}] from dictionary, using [{}] as default value", key,
                           DescribeDocumentValue(ToDocumentValue(target)));
    }
}

template <HasDocumentLayout Record>
void FromDocument(const DocumentMap& map, Record& record, MissingField missing) {
    ForEachFieldIn(DocumentLayout<Record>, record,
                   [&](std::string_view name, auto& member) { ReadField(map, name, member, missing); });
}

/// Integers keep their low bits, a list of texts skips what is no text, and an unknown enum name keeps the default.
template <class T>
void FromDocumentValue(const DocumentValue& value, T& target, MissingField missing) {
    if constexpr (HasDocumentLayout<T>) {
        FromDocument(value.As<DocumentMap>(), target, missing);
    } else if constexpr (std::is_enum_v<T>) {
        target = ParseEnumNameOrNumber<T>(DescribeDocumentValue(value)).value_or(target);
    } else if constexpr (Detail::IsA<T, std::optional>) {
        FromDocumentValue(value, target.emplace(), missing);
    } else if constexpr (Detail::IsA<T, std::vector>) {
        target.clear();
        for (const DocumentValue& element : value.As<DocumentArray>()) {
            if (!std::is_same_v<typename T::value_type, std::string> || element.Is<std::string>()) {
                FromDocumentValue(element, target.emplace_back(), missing);
            }
        }
    } else if constexpr (std::is_same_v<T, int>) {
        target = static_cast<int>(value.As<std::int64_t>());
    } else if constexpr (std::is_same_v<T, float>) {
        target = static_cast<float>(value.As<double>());
    } else {
        target = value.As<T>();
    }
}

} // namespace Brindle
