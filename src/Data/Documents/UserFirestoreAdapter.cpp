/*
 * Converts a user and its app-data records to store documents and to JSON, and back. Layouts list
 * the fields of each record, and the Kinds table adds the functions that create, write and read
 * each class it knows, so that a list of mixed records can be handled through the base class. Both
 * ways of reading meet in ReadUser and differ in whether missing app data is logged. Writing
 * differs more: Serialize leaves out some fields and turns empty lists into null, while to_json
 * writes the fuller form that from_json reads.
 */
#include "Data/Documents/UserFirestoreAdapter.h"

#include "Data/Documents/DocumentLayout.h"

#include <algorithm>

namespace Brindle {

// The layouts have to stand ahead of the code that converts their records: without one,
// DocumentLayout is nullptr and the record is taken for a plain value. A member that is not listed
// is neither written nor read through the layout.
template <>
constexpr auto DocumentLayout<UserDeviceData> =
    std::tuple{Field{"DeviceID", &UserDeviceData::DeviceID},
               Field{"DeviceType", &UserDeviceData::DeviceType},
               Field{"DeviceOS", &UserDeviceData::DeviceOS},
               Field{"DeviceScreenResolution", &UserDeviceData::DeviceScreenResolution},
               Field{"DeviceOSVersion", &UserDeviceData::DeviceOSVersion},
               Field{"DeviceModel", &UserDeviceData::DeviceModel},
               Field{"DeviceLanguage", &UserDeviceData::DeviceLanguage}};

template <>
constexpr auto DocumentLayout<UserGeoData> =
    std::tuple{Field{"Country", &UserGeoData::Country}, Field{"City", &UserGeoData::City},
               Field{"TimeZone", &UserGeoData::TimeZone}, Field{"FullCountryName", &UserGeoData::FullCountryName}};

template <>
constexpr auto DocumentLayout<UserReferralInfo> =
    std::tuple{Field{"ReferralRewardsEarned", &UserReferralInfo::ReferralRewardsEarned},
               Field{"ReferralRewardsApplied", &UserReferralInfo::ReferralRewardsApplied},
               Field{"RefereeProcessed", &UserReferralInfo::RefereeProcessed}};

template <>
constexpr auto DocumentLayout<MarketingParam> =
    std::tuple{Field{"ParamName", &MarketingParam::ParamName}, Field{"Param", &MarketingParam::Param}};

template <>
constexpr auto DocumentLayout<MiniGameGameplayStatsData> =
    std::tuple{Field{"GameId", &MiniGameGameplayStatsData::GameId},
               Field{"InGameSeconds", &MiniGameGameplayStatsData::InGameSeconds},
               Field{"LastPlayedDateTime", &MiniGameGameplayStatsData::LastPlayedDateTime}};

// The version and the app data need more than a field's conversion.
template <>
constexpr auto DocumentLayout<UserEntity> =
    std::tuple{Field{"CreatedAt", &UserEntity::CreatedAt},
               Field{"CreatedInAppBuildNumber", &UserEntity::CreatedInAppBuildNumber},
               Field{"UserDevicesData", &UserEntity::UserDevicesData},
               Field{"UserGeoData", &UserEntity::UserGeoData},
               Field{"ReferralInfo", &UserEntity::ReferralInfo},
               Field{"InstallLinkParams", &UserEntity::InstallLinkParams}};

template <>
constexpr auto DocumentLayout<SettingsUserAppDataEntity> =
    std::tuple{Field{"BackgroundMusicEnabled", &SettingsUserAppDataEntity::BackgroundMusicEnabled},
               Field{"SoundEffectsEnabled", &SettingsUserAppDataEntity::SoundEffectsEnabled},
               Field{"PushNotificationsEnabled", &SettingsUserAppDataEntity::PushNotificationsEnabled}};

template <>
constexpr auto DocumentLayout<WrapperUserAppDataEntity> =
    std::tuple{Field{"FirstEntry", &WrapperUserAppDataEntity::FirstEntry},
               Field{"TutorialFinished", &WrapperUserAppDataEntity::TutorialFinished},
               Field{"GenderIsConfirmed", &WrapperUserAppDataEntity::GenderIsConfirmed},
               Field{"TutorialStep", &WrapperUserAppDataEntity::TutorialStep}};

// The stored key DataContainer differs from the member's name. WriteRecordForDocument looks up
// DataContainer and MessageToken by these texts, so a renamed key has to change there too.
template <>
constexpr auto DocumentLayout<SharedUserAppDataEntity> =
    std::tuple{Field{"Coins", &SharedUserAppDataEntity::Coins},
               Field{"TotalCoinsEarned", &SharedUserAppDataEntity::TotalCoinsEarned},
               Field{"Gender", &SharedUserAppDataEntity::Gender},
               Field{"DataContainer", &SharedUserAppDataEntity::GameplayDataContainer},
               Field{"MessageToken", &SharedUserAppDataEntity::MessageToken}};

// The last key has to match LastMapKey, by which it is kept out of documents and read without a
// warning.
template <>
constexpr auto DocumentLayout<MazeUserAppDataEntity> =
    std::tuple{Field{"FinishedLevels", &MazeUserAppDataEntity::FinishedLevels},
               Field{"NumberOfRun", &MazeUserAppDataEntity::NumberOfRun},
               Field{"LastPlayedMapName", &MazeUserAppDataEntity::LastPlayedMapName}};

template <>
constexpr auto DocumentLayout<RunnerUserAppDataEntity> =
    std::tuple{Field{"TutorialFinished", &RunnerUserAppDataEntity::TutorialFinished},
               Field{"NumberOfRun", &RunnerUserAppDataEntity::NumberOfRun}};

template <>
constexpr auto DocumentLayout<ARUserAppDataEntity> =
    std::tuple{Field{"TutorialFinished", &ARUserAppDataEntity::TutorialFinished},
               Field{"NumberOfRun", &ARUserAppDataEntity::NumberOfRun}};

template <>
constexpr auto DocumentLayout<CookingUserAppDataEntity> =
    std::tuple{Field{"TutorialFinished", &CookingUserAppDataEntity::TutorialFinished},
               Field{"NumberOfRun", &CookingUserAppDataEntity::NumberOfRun}};

template <>
constexpr auto DocumentLayout<DressUpUserAppDataEntity> = std::tuple{
    Field{"TutorialFinished", &DressUpUserAppDataEntity::TutorialFinished},
    Field{"UnlockedItems", &DressUpUserAppDataEntity::UnlockedItems},
    Field{"CurrentlyEquippedInventoryItemIDs", &DressUpUserAppDataEntity::CurrentlyEquippedInventoryItemIDs}};

namespace {

constexpr char TypeKey[] = "Type";
constexpr char AppDataKey[] = "UserAppData";
constexpr char VersionKey[] = "CreatedInAppVersion";
/// It stays on the device.
constexpr char LastMapKey[] = "LastPlayedMapName";

/// One class of app-data record.
struct AppDataKind {
    std::string_view Name;
    const std::type_info* Class;
    UserAppDataPtr (*Create)();
    // Write and Read cast the record unchecked, so it must be of exactly this Class, which
    // FindKind or Create ensures.
    Json (*Write)(const UserAppDataEntity&);
    void (*Read)(const DocumentMap&, UserAppDataEntity&, MissingField);
};

// The lambdas capture nothing and so convert to plain function pointers, which lets records of
// different types share one constant table. A new record class needs a layout and an entry in
// Kinds.
template <class Record>
constexpr AppDataKind KindOf(std::string_view name) {
    return {name, &typeid(Record), []() -> UserAppDataPtr { return std::make_shared<Record>(); },
            [](const UserAppDataEntity& record) {
                Json json;
                ForEachFieldIn(DocumentLayout<Record>, static_cast<const Record&>(record),
                               [&](std::string_view key, const auto& member) {
                                   json[std::string(key)] = ToDocumentValue(member).ToJson();
                               });
                return json;
            },
            [](const DocumentMap& map, UserAppDataEntity& record, MissingField missing) {
                ForEachFieldIn(DocumentLayout<Record>, static_cast<Record&>(record),
                               [&](std::string_view key, auto& member) {
                                   // Documents are written without the last map, so its absence is
                                   // normal and must not log a warning at each read.
                                   ReadField(map, key, member, key == LastMapKey ? MissingField::KeepDefault : missing);
                               });
            }};
}

// A stored type names the first of these whose name contains it.
constexpr std::array Kinds{
    KindOf<SettingsUserAppDataEntity>("SettingsUserAppDataEntity"),
    KindOf<WrapperUserAppDataEntity>("WrapperUserAppDataEntity"),
    KindOf<SharedUserAppDataEntity>("SharedUserAppDataEntity"),
    KindOf<MazeUserAppDataEntity>("MazeUserAppDataEntity"),
    KindOf<RunnerUserAppDataEntity>("RunnerUserAppDataEntity"),
    KindOf<DressUpUserAppDataEntity>("DressUpUserAppDataEntity"),
    KindOf<ARUserAppDataEntity>("ARUserAppDataEntity"),
    KindOf<CookingUserAppDataEntity>("CookingUserAppDataEntity"),
};

const AppDataKind* FindKind(const UserAppDataEntity& record) {
    // typeid of a reference gives the record's actual class, so the match is exact: a class
    // derived from a listed one is not found.
    const auto found =
        std::ranges::find_if(Kinds, [&](const AppDataKind& kind) { return *kind.Class == typeid(record); });
    return found != Kinds.end() ? &*found : nullptr;
}

void NullIfEmpty(DocumentMap& map, std::string_view key) {
    if (const auto field = map.find(key); field != map.end() && field->second == DocumentArray()) {
        field->second = nullptr;
    }
}

DocumentMap WriteWholeRecord(const UserAppDataEntity& record) {
    const AppDataKind* kind = FindKind(record);
    if (!kind) {
        CDebug::LogWarning("Received unknown app data type: {}", typeid(record).name());
        return {{TypeKey, typeid(record).name()}};
    }
    DocumentMap map = DocumentValue::FromJson(kind->Write(record)).As<DocumentMap>();
    map[TypeKey] = kind->Name;
    return map;
}

DocumentMap WriteRecordForDocument(const UserAppDataEntity& record) {
    DocumentMap map = WriteWholeRecord(record);
    map.erase(LastMapKey);
    map.erase("MessageToken");
    NullIfEmpty(map, "DataContainer");
    return map;
}

DocumentArray WriteAppData(const UserEntity& user, DocumentMap (*write)(const UserAppDataEntity&)) {
    DocumentArray records;
    for (const UserAppDataPtr& record : user.UserAppData) {
        records.push_back(write(*record));
    }
    return records;
}

/// Null for an unknown type.
UserAppDataPtr ReadRecord(const DocumentMap& map, MissingField missing) {
    const std::string& type = FieldOf(map, TypeKey).As<std::string>();
    // The stored text is searched for in each name: "Maze" finds MazeUserAppDataEntity, while
    // "UserAppDataEntity", which all eight contain, finds the first, SettingsUserAppDataEntity.
    // The order of Kinds therefore matters for short texts.
    const auto kind = std::ranges::find_if(Kinds, [&](const AppDataKind& each) { return Contains(each.Name, type); });
    if (kind == Kinds.end()) {
        CDebug::LogError("Failed to parse app data type: {}", type);
        return nullptr;
    }
    UserAppDataPtr record = kind->Create();
    if (auto* shared = dynamic_cast<SharedUserAppDataEntity*>(record.get())) {
        // An empty list is stored as null, and reading null keeps the default. Creating the list
        // first makes that default an empty list and not an absent one.
        shared->GameplayDataContainer.emplace();
    }
    kind->Read(map, *record, missing);
    return record;
}

// missingAppData governs the app-data records only; the user's own fields keep their defaults
// without a warning.
UserPtr ReadUser(std::string id, const DocumentMap& fields, MissingField missingAppData) {
    auto user = std::make_shared<UserEntity>();
    user->Id = std::move(id);
    FromDocument(fields, *user, MissingField::KeepDefault);

    std::string version;
    ReadField(fields, VersionKey, version, MissingField::KeepDefault);
    // Text that does not parse leaves the user without a version and does not stop the read.
    user->CreatedInAppVersion = Version::TryParse(version);

    for (const DocumentValue& element : FieldOf(fields, AppDataKey).As<DocumentArray>()) {
        // Records of an unknown type are logged and dropped, so the user still loads with the
        // rest.
        if (UserAppDataPtr record = ReadRecord(element.As<DocumentMap>(), missingAppData)) {
            user->UserAppData.push_back(std::move(record));
        }
    }
    return user;
}

} // namespace

// Fields such as CreatedAt, UserGeoData and ReferralInfo are read by Deserialize but not written
// here, so a write that replaced the whole document with this map would lose them.
DocumentMap UserFirestoreAdapter::Serialize(const UserEntity& user) {
    DocumentMap fields{{AppDataKey, WriteAppData(user, WriteRecordForDocument)},
                       {"UserDevicesData", ToDocumentValue(user.UserDevicesData)},
                       {"InstallLinkParams", ToDocumentValue(user.InstallLinkParams)}};
    NullIfEmpty(fields, "UserDevicesData");
    NullIfEmpty(fields, "InstallLinkParams");
    return fields;
}

UserPtr UserFirestoreAdapter::Deserialize(const DocumentSnapshot& document) {
    if (!document.Exists) {
        throw std::out_of_range(fmt::format("The user {} has no document", document.Id));
    }
    return ReadUser(document.Id, document.Fields, MissingField::WarnAndKeepDefault);
}

// Unlike Serialize, this keeps the last map, the message token and empty lists as they are, and
// puts the id among the fields, where from_json requires it.
void to_json(Json& json, const UserEntity& user) {
    DocumentMap fields = ToDocument(user);
    fields["Id"] = user.Id;
    fields[VersionKey] = user.CreatedInAppVersion ? user.CreatedInAppVersion->ToString() : "";
    fields[AppDataKey] = WriteAppData(user, WriteWholeRecord);
    json = DocumentValue(std::move(fields)).ToJson();
}

void from_json(const Json& json, UserEntity& user) {
    // The new user is read completely before the assignment, so a failed read, such as one without
    // an Id, leaves the old user as it was.
    user = *ReadUser(json.at("Id").get<std::string>(), DocumentValue::FromJson(json).As<DocumentMap>(),
                     MissingField::KeepDefault);
}

// Adds no Type key, so whoever reads the JSON back has to know the class already. A class outside
// Kinds gives an empty object.
Json AppDataToJson(const UserAppDataEntity& record) {
    const AppDataKind* kind = FindKind(record);
    return kind ? kind->Write(record) : Json::object();
}

// Fields missing from the JSON keep what the record holds now, not a fresh default: {"Coins": 7}
// read into a shared record changes its Coins alone. A class outside Kinds is left untouched.
void AppDataFromJson(const Json& json, UserAppDataEntity& record) {
    if (const AppDataKind* kind = FindKind(record)) {
        kind->Read(DocumentValue::FromJson(json).As<DocumentMap>(), record, MissingField::KeepDefault);
    }
}

// Finds the first record of exactly the same class, or gives null. The result points into the
// user's list, so a caller can replace the record through it, but adding or removing records may
// leave it dangling.
UserAppDataPtr* FindRecordLike(const UserAppDataEntity& record, UserEntity& user) {
    const auto found = std::ranges::find_if(user.UserAppData, [&](const UserAppDataPtr& each) {
        const UserAppDataEntity& candidate = *each;
        return typeid(candidate) == typeid(record);
    });
    return found != user.UserAppData.end() ? &*found : nullptr;
}

} // namespace Brindle
