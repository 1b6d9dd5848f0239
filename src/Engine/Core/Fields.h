#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <tuple>

namespace Brindle {

/// Declared only; include Json.h to work with one.
using Json = nlohmann::ordered_json;

/// One stored member of a record. A record lists them once, and both reading and writing follow the list:
///
///     static constexpr auto Fields() {
///         return std::tuple{Field{"Speed", &Tuning::Speed}, Field{"Lanes", &Tuning::Lanes}};
///     }
template <class Record, class T>
struct Field {
    std::string_view Name;
    T Record::* Member;
};

template <class T>
concept HasFields = requires { T::Fields(); };

/// Calls `visit(name, member)` for each listed member, in order.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field.Name, record.*field.Member), ...); }, Record::Fields());
}

} // namespace Brindle
