#pragma once

#include "Engine/Core/Event.h"

#include <any>
#include <string>
#include <string_view>
#include <variant>

namespace Brindle {

using BusValue = std::variant<std::string, int, double, bool>;

/// An ordered list of plain values that listeners read by position.
using DataGroup = std::vector<BusValue>;

/// One emit. It lives only while the listeners run, so none of them can see an earlier emit's data.
struct BusMessage {
    /// The data if it is exactly a T, else null.
    template <class T>
    const T* Get() const {
        return std::any_cast<T>(&Data);
    }

    /// The size of the data group; 0 when the data is something else.
    size_t GroupSize() const;

    /// A value of the data group, converted if need be. These throw std::out_of_range when there is none.
    std::string GroupText(size_t index) const;
    int GroupInt(size_t index) const;
    bool GroupBool(size_t index) const;

    std::string_view Name;
    std::any Data;
    Handle<Owner> Sender;
};

/// The app-wide bus of named events. It is synchronous and re-entrant, with the rules of Event.
namespace EventBus {

Event<BusMessage>& Channel(std::string_view name);

/// Raised before the listeners of every emit, for tools that watch the whole bus.
Event<BusMessage>& OnAnyEmit();

/// A string literal given as data arrives as a std::string.
void Emit(std::string_view name, std::any data = {}, Handle<Owner> sender = {});
void EmitGroup(std::string_view name, DataGroup group);

/// Takes what Event::Add takes: `Listen("coins_earned", this, &Wallet::OnCoins)`.
template <class... Listener>
void Listen(std::string_view name, Listener&&... listener) {
    Channel(name).Add(std::forward<Listener>(listener)...);
}

template <class T, class Method>
void StopListening(std::string_view name, T* object, Method method) {
    Channel(name).Remove(object, method);
}

inline void StopListening(std::string_view name, const Lifetime& owner) {
    Channel(name).RemoveAll(owner);
}

} // namespace EventBus

} // namespace Brindle
