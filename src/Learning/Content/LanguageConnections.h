#pragma once

#include "Engine/Core/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

enum class LanguageConnectionType { IsPropertyOf, IsOfLexicalCategory };

/// A directed link between two nodes: "red" is a property of "apple", "apple" is of the category "fruit".
struct LanguageConnection {
    std::string Node1ContentId;
    std::string Node2ContentId;
    LanguageConnectionType Type = LanguageConnectionType::IsPropertyOf;

    bool StartsFrom(std::string_view contentId) const { return Node1ContentId == contentId; }
    bool EndsOn(std::string_view contentId) const { return Node2ContentId == contentId; }
    bool Contains(std::string_view contentId) const { return StartsFrom(contentId) || EndsOn(contentId); }
    std::string ToString() const;
};

/// Two connections are the same only when they are the same object.
using LanguageConnectionPtr = std::shared_ptr<const LanguageConnection>;
using LanguageConnectionList = std::vector<LanguageConnectionPtr>;

/// The stored form of a connection, whose nodes may or may not exist.
struct LanguageConnectionModel {
    std::string Node1;
    std::string Node2;
    int Type = 0;

    std::string ToString() const;
};

/// A connection as the content lists it, by content identifiers.
struct LanguageConnectionScriptableObject {
    std::string Node1;
    std::string Node2;
    LanguageConnectionType Type = LanguageConnectionType::IsPropertyOf;

    std::string ToString() const;

    static constexpr auto Fields() {
        using Self = LanguageConnectionScriptableObject;
        return std::tuple{Field{"Node1", &Self::Node1}, Field{"Node2", &Self::Node2}, Field{"Type", &Self::Type}};
    }
};

struct LanguageConnectionsDatabaseScriptableObject {
    std::vector<LanguageConnectionScriptableObject> Items;
};

/// An ordered list of connections, and the questions that a game may ask of it. Games receive it as const.
class LanguageConnectionsDatabase {
public:
    /// These three throw `std::out_of_range` for an index outside the list.
    const LanguageConnectionPtr& operator[](std::size_t index) const { return _connections.at(index); }
    LanguageConnectionPtr& operator[](std::size_t index) { return _connections.at(index); }
    void RemoveAt(std::size_t index);

    std::size_t Count() const { return _connections.size(); }
    auto begin() const { return _connections.begin(); }
    auto end() const { return _connections.end(); }
    bool Contains(const LanguageConnectionPtr& item) const;
    void Add(LanguageConnectionPtr item) { _connections.push_back(std::move(item)); }
    bool Remove(const LanguageConnectionPtr& item);

    LanguageConnectionList GetAllConnectionsFrom(std::string_view nodeContentId) const;
    LanguageConnectionList GetAllConnectionsTo(std::string_view nodeContentId) const;
    LanguageConnectionList GetAllConnectionsWith(std::string_view nodeContentId) const;
    LanguageConnectionList GetAllConnectionsOfType(LanguageConnectionType type) const;
    LanguageConnectionList GetConnections(std::string_view node1ContentId, std::string_view node2ContentId) const;
    LanguageConnectionList GetConnectionsOfType(std::string_view node1ContentId, std::string_view node2ContentId,
                                                LanguageConnectionType type) const;

    bool IsNodeConnectedWith(std::string_view node1ContentId, std::string_view node2ContentId) const;
    bool IsConnectedWithType(LanguageConnectionType type, std::string_view node1ContentId,
                             std::string_view node2ContentId) const;
    bool IsPropertyOf(std::string_view node1ContentId, std::string_view node2ContentId) const;
    bool IsOfLexicalCategory(std::string_view node1ContentId, std::string_view node2ContentId) const;

private:
    LanguageConnectionList _connections;
};

using LanguageConnectionsPtr = std::shared_ptr<const LanguageConnectionsDatabase>;

} // namespace Brindle
