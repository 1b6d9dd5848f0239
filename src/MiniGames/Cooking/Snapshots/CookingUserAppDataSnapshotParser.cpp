#include "MiniGames/Cooking/Snapshots/CookingUserAppDataSnapshotParser.h"

#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brindle::Cooking {

namespace {

template <typename T>
void ReadKey(const Json& object, const char* key, T& value) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return;
    }
    try {
        value = found->get<T>();
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("The drink bar's snapshot has a bad \"{}\": {}", key, error.what()));
    }
}

} // namespace

SnapshottedCookingUserAppData
CookingUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    const Json object = provider.Provide();
    if (!object.is_object()) {
        throw std::runtime_error("The drink bar's snapshot holds no object");
    }
    SnapshottedCookingUserAppData data;
    ReadKey(object, "TutorialFinished", data.TutorialFinished);
    ReadKey(object, "NumberOfRun", data.NumberOfRun);
    return data;
}

} // namespace Brindle::Cooking
