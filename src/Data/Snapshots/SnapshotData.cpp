/*
 * Converts a whole SnapshotData to JSON and back. A list of keys for each record type drives both
 * directions: Write and Read walk the list and call themselves for each member until they reach a
 * plain value. ToJson and FromJson handle the top level by hand, because the connections change
 * between a database and a list, and the app data needs a record type that depends on the game.
 * Some keys are written for human readers alone and are not read back.
 */
#include "Data/Snapshots/SnapshotData.h"

#include "Data/Documents/ProgressLayouts.h"
#include "Data/Documents/UserFirestoreAdapter.h"
#include "Data/Users/UserAppDataProviders.h"
#include "Engine/Core/Time.h"

namespace Brindle {

namespace {

// Each record's keys are listed once, for both directions. Every key is required, and enumerations are numbers.
template <class Record>
constexpr std::nullptr_t Keys = nullptr;

// This layout and the next are the ones declared for documents, so a key changed there changes the
// snapshot format too.
template <>
constexpr auto Keys<KnowledgeLevelEntity> = DocumentLayout<KnowledgeLevelEntity>;
template <>
constexpr auto Keys<ImpressionFlags> = DocumentLayout<ImpressionFlags>;
template <>
constexpr auto Keys<LanguageNodeAppVersionRange> =
    std::tuple{Field{"Min", &LanguageNodeAppVersionRange::Min}, Field{"Max", &LanguageNodeAppVersionRange::Max}};
// The keys that AddDerivedKeys writes must stay out of this list, or Read would require them and
// try to store them.
template <>
constexpr auto Keys<LanguageNodeEntity> =
    std::tuple{Field{"Id", &LanguageNodeEntity::Id},
               Field{"ContentIdentifier", &LanguageNodeEntity::ContentIdentifier},
               Field{"AppVersionRange", &LanguageNodeEntity::AppVersionRange},
               Field{"NodeType", &LanguageNodeEntity::NodeType},
               Field{"Visibility", &LanguageNodeEntity::Visibility},
               Field{"RepresentationContainer", &LanguageNodeEntity::RepresentationContainer},
               Field{"Priority", &LanguageNodeEntity::Priority},
               Field{"SelectionPriority", &LanguageNodeEntity::SelectionPriority}};
template <>
constexpr auto Keys<MiniGameInputLearningDataItem> =
    std::tuple{Field{"LanguageNode", &MiniGameInputLearningDataItem::LanguageNode}};
template <>
constexpr auto Keys<MiniGameInputLearningDataGroup> =
    std::tuple{Field{"GroupIdentifier", &MiniGameInputLearningDataGroup::GroupIdentifier},
               Field{"ExternalId", &MiniGameInputLearningDataGroup::ExternalId},
               Field{"ExternalDescription", &MiniGameInputLearningDataGroup::ExternalDescription},
               Field{"LearningDataItems", &MiniGameInputLearningDataGroup::LearningDataItems}};
template <>
constexpr auto Keys<MiniGameInputLearningInfo> =
    std::tuple{Field{"InputLearningDataGroups", &MiniGameInputLearningInfo::InputLearningDataGroups}};
template <>
constexpr auto Keys<MiniGameOutputLearningDataItem> =
    std::tuple{Field{"LanguageNode", &MiniGameOutputLearningDataItem::LanguageNode},
               Field{"DateTime", &MiniGameOutputLearningDataItem::DateTime},
               Field{"ImpressionFlags", &MiniGameOutputLearningDataItem::ImpressionFlags},
               Field{"ResultType", &MiniGameOutputLearningDataItem::ResultType},
               Field{"ResultValue", &MiniGameOutputLearningDataItem::ResultValue}};
template <>
constexpr auto Keys<MiniGameOutputLearningDataGroup> =
    std::tuple{Field{"GroupIdentifier", &MiniGameOutputLearningDataGroup::GroupIdentifier},
               Field{"ExternalId", &MiniGameOutputLearningDataGroup::ExternalId},
               Field{"ExternalDescription", &MiniGameOutputLearningDataGroup::ExternalDescription},
               Field{"OutputLearningDataItems", &MiniGameOutputLearningDataGroup::OutputLearningDataItems}};
template <>
constexpr auto Keys<MiniGameOutputLearningInfo> =
    std::tuple{Field{"OutputLearningDataGroups", &MiniGameOutputLearningInfo::OutputLearningDataGroups}};
template <>
constexpr auto Keys<LanguageConnection> =
    std::tuple{Field{"Node1ContentId", &LanguageConnection::Node1ContentId},
               Field{"Node2ContentId", &LanguageConnection::Node2ContentId}, Field{"Type", &LanguageConnection::Type}};
template <>
constexpr auto Keys<LanguageNodeStateEntity> =
    std::tuple{Field{"ContentIdentifier", &LanguageNodeStateEntity::ContentIdentifier},
               Field{"KnowledgeLevels", &LanguageNodeStateEntity::KnowledgeLevels}};

// The primary Keys is a nullptr, so a type without a list of its own is recognized by the type of
// Keys<T> and goes on to the later branches of Write and Read.
template <class T>
concept HasKeys = !std::is_null_pointer_v<decltype(Keys<T>)>;

// Writes the local time together with its distance from UTC, so the text still names one exact
// instant.
std::string FormatWithLocalOffset(DateTime time) {
    const DateTime local = Time::ToLocal(time);
    // The difference of the two is the offset in whole minutes: 14:30 local time for 09:00 UTC
    // gives 330.
    const auto offset = std::chrono::duration_cast<std::chrono::minutes>(local - time).count();
    // The sign is printed apart from the digits. For -210 minutes, the absolute value gives 210 /
    // 60 = 3 and 210 % 60 = 30, so the text ends in "-03:30"; dividing the negative number would
    // put a minus into both halves.
    return fmt::format("{}T{}{}{:02}:{:02}", FormatDateTime(local, "yyyy-MM-dd"),
                       FormatDateTime(local, "HH:mm:ss.ffffff"), offset < 0 ? '-' : '+', std::abs(offset) / 60,
                       std::abs(offset) % 60);
}

/// Each repetition also gives its number of parts, for whoever reads the file; restoring needs none.
void AddPartsCounts(Json& parts) {
    for (Json& part : parts) {
        if (part.at("Type") == "RepetitiveParts") {
            Json& inner = part.at("Parts");
            AddPartsCounts(inner);
            // Counts direct parts only. A repetition that holds two plain parts and another
            // repetition gets 3, and the inner one has its own count from the call above.
            part["PartsCount"] = inner.size();
        }
    }
}

Json WithPartsCounts(Json representation) {
    // A representation without a template has no parts to count and passes through unchanged.
    if (const auto found = representation.find("Template"); found != representation.end()) {
        AddPartsCounts(found->at("Parts"));
    }
    return representation;
}

/// For whoever reads the file; restoring derives them again.
void AddDerivedKeys(const LanguageNodeEntity& node, Json& json) {
    json["CommonRepresentation"] = WithPartsCounts(node.CommonRepresentation().ToJson());
    json["RepresentationTemplateType"] = static_cast<int>(node.RepresentationTemplateType());
    json["RepresentationTextFormat"] = node.RepresentationTextFormat();
}

// Chooses the JSON form by type at compile time. Read has to mirror each form, so a change to a
// branch here needs its counterpart there.
template <class T>
Json Write(const T& value) {
    if constexpr (HasKeys<T>) {
        Json json;
        ForEachFieldIn(Keys<T>, value,
                       [&](std::string_view key, const auto& member) { json[std::string(key)] = Write(member); });
        if constexpr (std::is_same_v<T, LanguageNodeEntity>) {
            AddDerivedKeys(value, json);
        }
        return json;
    } else if constexpr (Detail::IsA<T, std::shared_ptr>) {
        // A pointer is written as the value it points to, so it must not be null here. The two
        // pointers of SnapshotData that may be null are checked in ToJson instead.
        return Write(*value);
    } else if constexpr (Detail::IsA<T, std::vector>) {
        // Starting from an array makes an empty list come out as [] and not as null, which Read
        // would refuse.
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(Write(element));
        }
        return array;
    } else if constexpr (std::is_same_v<T, VisibilityType>) {
        // Tested before the general enumeration branch because this one is wrapped in an object:
        // the value 2 becomes {"Type": 2}, and Read unwraps it again.
        return {{"Type", static_cast<int>(value)}};
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, RepresentationContainer>) {
        Json representations = value.ToJson();
        for (Json& representation : representations) {
            representation = WithPartsCounts(std::move(representation));
        }
        return {{"Representations", std::move(representations)}};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return FormatWithLocalOffset(value);
    } else {
        return value;
    }
}

// The inverse of Write. Nothing is filled in for missing data: a record's absent key throws, and
// the exception passes up through FromJson.
template <class T>
T Read(const Json& json) {
    if constexpr (HasKeys<T>) {
        T record;
        // Only listed keys are looked up, so the derived keys of a language node are passed over.
        ForEachFieldIn(Keys<T>, record, [&]<class Member>(std::string_view key, Member& member) {
            member = Read<Member>(json.at(std::string(key)));
        });
        return record;
    } else if constexpr (Detail::IsA<T, std::shared_ptr>) {
        using Target = std::remove_const_t<typename T::element_type>;
        // The const of the pointee is dropped so that the record can be built. Each pointer gets
        // an object of its own, so two pointers to one node come back as two equal nodes.
        return std::make_shared<Target>(Read<Target>(json));
    } else if constexpr (Detail::IsA<T, std::vector>) {
        T list;
        // Asking for the array type makes any other kind throw. A plain loop over the value would
        // take null for an empty list and a lone number for a list of one.
        for (const Json& element : json.get_ref<const Json::array_t&>()) {
            list.push_back(Read<typename T::value_type>(element));
        }
        return list;
    } else if constexpr (std::is_same_v<T, VisibilityType>) {
        return json.at("Type").get<T>();
    } else if constexpr (std::is_same_v<T, RepresentationContainer>) {
        return RepresentationContainer::FromJson(json.at("Representations"));
    } else {
        // Enumerations and DateTime have no branch of their own in Read, so they are converted
        // here along with text and numbers.
        return json.get<T>();
    }
}

} // namespace

Json SnapshotData::ToJson() const {
    // A null database is written as an empty list, which FromJson turns into an empty database, so
    // Connections is not null after a restore.
    const auto connections =
        Connections ? LanguageConnectionList(Connections->begin(), Connections->end()) : LanguageConnectionList();
    // A game without app data still gets its "MiniGameData" key, with null as the value, because
    // FromJson looks each key up with at and would throw if it were absent.
    return {{"MiniGameId", MiniGameId},
            {"InputLearningInfo", Write(InputLearningInfo)},
            {"OutputLearningInfo", Write(OutputLearningInfo)},
            {"Connections", Write(connections)},
            {"MiniGameData", MiniGameData ? AppDataToJson(*MiniGameData) : Json()},
            {"LanguageNodesState", Write(LanguageNodesState)}};
}

// Everything is read into a local record, so a throw part way leaves the caller with nothing half
// filled.
SnapshotData SnapshotData::FromJson(const Json& json, const MiniGameIdCatalogueSO& miniGameIds) {
    SnapshotData data;
    // The id has to be known before the app data is read, as CreateRecord uses it below.
    json.at("MiniGameId").get_to(data.MiniGameId);
    data.InputLearningInfo = Read<MiniGameInputLearningInfo>(json.at("InputLearningInfo"));
    data.OutputLearningInfo = Read<MiniGameOutputLearningInfo>(json.at("OutputLearningInfo"));
    data.LanguageNodesState = Read<LanguageNodeStateList>(json.at("LanguageNodesState"));

    auto connections = std::make_shared<LanguageConnectionsDatabase>();
    // The loop keeps the temporary list alive until it ends, so the pointers can be moved out of
    // it.
    for (LanguageConnectionPtr& connection : Read<LanguageConnectionList>(json.at("Connections"))) {
        connections->Add(std::move(connection));
    }
    data.Connections = std::move(connections);

    const Json& appData = json.at("MiniGameData");
    if (!appData.is_null()) {
        data.MiniGameData = MiniGameSpecificUserAppDataProvider::CreateRecord(miniGameIds, data.MiniGameId);
    }
    // Null when the snapshot holds no app data, and also if CreateRecord gives no record for this
    // id; the app data is then left unread.
    if (data.MiniGameData) {
        AppDataFromJson(appData, *data.MiniGameData);
    }
    return data;
}

} // namespace Brindle
