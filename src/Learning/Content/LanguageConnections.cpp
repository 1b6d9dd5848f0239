/*
 * Answers questions about directed links between content nodes by scanning a list. Every query
 * narrows a copy of the list, and the narrower ones build on the wider: from a node, then to a
 * second node, then of one type, then whether anything is left. The results share the link objects
 * with the database, so a link already handed out survives its removal. Order is kept throughout.
 */
#include "Learning/Content/LanguageConnections.h"

#include "Engine/Core/EnumNames.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {
namespace {

// Yields, for example, "LanguageConnection:", a tab, and "red  >  IsPropertyOf  >  apple".
std::string Describe(std::string_view kind, std::string_view from, LanguageConnectionType type, std::string_view to) {
    return fmt::format("{}:\t{}  >  {}  >  {}", kind, from, EnumName(type), to);
}

// Takes the list by value, so the erasing works on a copy and the database stays unchanged, while
// a temporary from another query is moved in without copying. Each entry is dereferenced, so the
// list must not hold null pointers.
template <typename Predicate>
LanguageConnectionList Where(LanguageConnectionList connections, Predicate matches) {
    std::erase_if(connections, [&](const LanguageConnectionPtr& connection) { return !matches(*connection); });
    return connections;
}

} // namespace

std::string LanguageConnection::ToString() const {
    return Describe("LanguageConnection", Node1ContentId, Type, Node2ContentId);
}

std::string LanguageConnectionModel::ToString() const {
    // The stored type is a plain integer and needs the cast to be printed by name.
    return Describe("LanguageConnectionModel", Node1, static_cast<LanguageConnectionType>(Type), Node2);
}

std::string LanguageConnectionScriptableObject::ToString() const {
    return Describe("LanguageConnectionScriptableObject", Node1, Type, Node2);
}

void LanguageConnectionsDatabase::RemoveAt(std::size_t index) {
    // Checked first because erasing at or past the end is undefined. With 3 links, index 2 is the
    // last one accepted.
    if (index >= Count()) {
        throw std::out_of_range(fmt::format("There is no language connection at index {}", index));
    }
    _connections.erase(_connections.begin() + static_cast<std::ptrdiff_t>(index));
}

bool LanguageConnectionsDatabase::Contains(const LanguageConnectionPtr& item) const {
    // Compares pointers, not contents: a separate link with the same nodes and type is not found.
    return std::ranges::find(_connections, item) != _connections.end();
}

// Removes the first entry that is this very object and reports whether there was one. If the same
// pointer was added twice, the second entry stays.
bool LanguageConnectionsDatabase::Remove(const LanguageConnectionPtr& item) {
    const auto found = std::ranges::find(_connections, item);
    if (found == _connections.end()) {
        return false;
    }
    _connections.erase(found);
    return true;
}

LanguageConnectionList LanguageConnectionsDatabase::GetAllConnectionsFrom(std::string_view nodeContentId) const {
    return Where(_connections, [&](const LanguageConnection& link) { return link.StartsFrom(nodeContentId); });
}

LanguageConnectionList LanguageConnectionsDatabase::GetAllConnectionsTo(std::string_view nodeContentId) const {
    return Where(_connections, [&](const LanguageConnection& link) { return link.EndsOn(nodeContentId); });
}

LanguageConnectionList LanguageConnectionsDatabase::GetAllConnectionsWith(std::string_view nodeContentId) const {
    // A link from a node to itself matches at both ends but is listed once, as each link is tested
    // once.
    return Where(_connections, [&](const LanguageConnection& link) { return link.Contains(nodeContentId); });
}

LanguageConnectionList LanguageConnectionsDatabase::GetAllConnectionsOfType(LanguageConnectionType type) const {
    return Where(_connections, [&](const LanguageConnection& link) { return link.Type == type; });
}

// Direction counts: with a link from "red" to "apple", asking for "red", "apple" finds it, and
// asking for "apple", "red" finds nothing.
LanguageConnectionList LanguageConnectionsDatabase::GetConnections(std::string_view node1ContentId,
                                                                   std::string_view node2ContentId) const {
    return Where(GetAllConnectionsFrom(node1ContentId),
                 [&](const LanguageConnection& link) { return link.EndsOn(node2ContentId); });
}

LanguageConnectionList LanguageConnectionsDatabase::GetConnectionsOfType(std::string_view node1ContentId,
                                                                         std::string_view node2ContentId,
                                                                         LanguageConnectionType type) const {
    // Several links may join the same two nodes, so the type is tested on each of them.
    return Where(GetConnections(node1ContentId, node2ContentId),
                 [&](const LanguageConnection& link) { return link.Type == type; });
}

bool LanguageConnectionsDatabase::IsNodeConnectedWith(std::string_view node1ContentId,
                                                      std::string_view node2ContentId) const {
    return !GetConnections(node1ContentId, node2ContentId).empty();
}

// The type comes first here but last in `GetConnectionsOfType`; the two nodes keep their order,
// start before end.
bool LanguageConnectionsDatabase::IsConnectedWithType(LanguageConnectionType type, std::string_view node1ContentId,
                                                      std::string_view node2ContentId) const {
    return !GetConnectionsOfType(node1ContentId, node2ContentId, type).empty();
}

// Looks for a direct link only. If "red" is a property of "apple" and "apple" of "basket", then
// "red" and "basket" give false.
bool LanguageConnectionsDatabase::IsPropertyOf(std::string_view node1ContentId, std::string_view node2ContentId) const {
    return IsConnectedWithType(LanguageConnectionType::IsPropertyOf, node1ContentId, node2ContentId);
}

// The member goes first and the category second: "apple", then "fruit".
bool LanguageConnectionsDatabase::IsOfLexicalCategory(std::string_view node1ContentId,
                                                      std::string_view node2ContentId) const {
    return IsConnectedWithType(LanguageConnectionType::IsOfLexicalCategory, node1ContentId, node2ContentId);
}

} // namespace Brindle
