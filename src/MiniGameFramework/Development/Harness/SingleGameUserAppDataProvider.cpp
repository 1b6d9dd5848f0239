/*
 * Builds a debug user from JSON. For each entity the constructor looks up the type name in a table
 * of readers, lets the reader turn the data into a record of that type, and appends the record to
 * the user. All parsing happens in the constructor, so a bad entity stops construction instead of
 * surfacing later.
 */
#include "MiniGameFramework/Development/Harness/SingleGameUserAppDataProvider.h"

#include "Data/Documents/UserFirestoreAdapter.h"
#include "Engine/Core/Json.h"
#include "MiniGameFramework/Development/Examples/SampleUserAppData.h"

namespace Brindle {
namespace {

// The branch is chosen at compile time: a record that describes its fields is filled directly, and
// any other needs an AppDataFromJson overload.
template <class Record>
UserAppDataPtr ReadRecord(const Json& data) {
    auto record = std::make_shared<Record>();
    if constexpr (HasFields<Record>) {
        data.get_to(*record);
    } else {
        AppDataFromJson(data, *record);
    }
    return record;
}

// Names are compared exactly, including case. A new record type needs an entry here before debug
// data can use it.
constexpr std::pair<std::string_view, UserAppDataPtr (*)(const Json&)> Readers[] = {
    {"SettingsUserAppDataEntity", ReadRecord<SettingsUserAppDataEntity>},
    {"WrapperUserAppDataEntity", ReadRecord<WrapperUserAppDataEntity>},
    {"SharedUserAppDataEntity", ReadRecord<SharedUserAppDataEntity>},
    {"MazeUserAppDataEntity", ReadRecord<MazeUserAppDataEntity>},
    {"RunnerUserAppDataEntity", ReadRecord<RunnerUserAppDataEntity>},
    {"ARUserAppDataEntity", ReadRecord<ARUserAppDataEntity>},
    {"CookingUserAppDataEntity", ReadRecord<CookingUserAppDataEntity>},
    {"DressUpUserAppDataEntity", ReadRecord<DressUpUserAppDataEntity>},
    {"SampleUserAppDataEntityTypeOne", ReadRecord<SampleUserAppDataEntityTypeOne>},
    {"SampleUserAppDataEntityTypeTwo", ReadRecord<SampleUserAppDataEntityTypeTwo>},
};

} // namespace

SingleGameUserAppDataProvider::SingleGameUserAppDataProvider(const Json& debugUserAppDataContainer) {
    for (const Json& entity : debugUserAppDataContainer.at("Entities")) {
        const auto typeName = entity.at("TypeName").get<std::string>();
        const auto reader = std::ranges::find_if(Readers, [&](const auto& entry) { return entry.first == typeName; });
        if (reader == std::end(Readers)) {
            throw std::out_of_range("There is no app-data record of type " + typeName);
        }
        // Records keep the order of the JSON, and two entities of one type give two records.
        _debugUser->UserAppData.push_back(reader->second(entity.at("DataJson")));
    }
}

} // namespace Brindle
