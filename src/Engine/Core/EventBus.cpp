/*
 * Delivers named messages through one table of events kept in Global, and reads values by position
 * out of a message's data group. Emit builds the message once, hands it to the watch-all event and
 * then to the named channel. The Group readers share one bounds-checked lookup and convert what it
 * finds.
 */
#include "Engine/Core/EventBus.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Text.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace Brindle {

namespace {

struct Channels {
    std::map<std::string, Event<BusMessage>, std::less<>> ByName;
    Event<BusMessage> Any;
};

const BusValue& GroupValue(const BusMessage& message, size_t index) {
    // GroupSize is 0 for data that is no group, so this check also keeps a null from Get away from
    // the dereference below.
    if (index >= message.GroupSize()) {
        throw std::out_of_range(fmt::format("The event \"{}\" has no value {}", message.Name, index));
    }
    return (*message.Get<DataGroup>())[index];
}

} // namespace

size_t BusMessage::GroupSize() const {
    const auto* group = Get<DataGroup>();
    return group ? group->size() : 0;
}

std::string BusMessage::GroupText(size_t index) const {
    const BusValue& value = GroupValue(*this, index);
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

int BusMessage::GroupInt(size_t index) const {
    // Numbers are cut toward zero, so 2.9 reads as 2; text that does not parse reads as 0.
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::string>) {
                return ParseNumber<int>(held).value_or(0);
            } else {
                return static_cast<int>(held);
            }
        },
        GroupValue(*this, index));
}

bool BusMessage::GroupBool(size_t index) const {
    if (const auto* text = std::get_if<std::string>(&GroupValue(*this, index))) {
        return EqualsIgnoringCase(*text, "true");
    }
    return GroupInt(index) != 0;
}

Event<BusMessage>& EventBus::Channel(std::string_view name) {
    auto& channels = Global<Channels>().ByName;
    const auto found = channels.find(name);
    // Only a new name costs a std::string. Map nodes stay put, so a reference given out earlier
    // survives channels added later.
    return found != channels.end() ? found->second : channels[std::string(name)];
}

Event<BusMessage>& EventBus::OnAnyEmit() {
    return Global<Channels>().Any;
}

void EventBus::Emit(std::string_view name, std::any data, Handle<Owner> sender) {
    // std::any keeps a literal as const char*, which Get<std::string>() would not match.
    if (const auto* literal = std::any_cast<const char*>(&data)) {
        data = std::string(*literal);
    }
    const BusMessage message{name, std::move(data), std::move(sender)};
    OnAnyEmit().Invoke(message);
    Channel(name).Invoke(message);
}

void EventBus::EmitGroup(std::string_view name, DataGroup group) {
    Emit(name, std::move(group));
}

} // namespace Brindle
