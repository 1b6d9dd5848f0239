#include "MiniGames/Runner/Snapshots/RunnerUserAppDataSnapshotParser.h"

#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brindle::Runner {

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
        throw std::runtime_error(fmt::format("The runner's snapshot has a bad \"{}\": {}", key, error.what()));
    }
}

} // namespace

SnapshottedRunnerUserAppData
RunnerUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    const Json object = provider.Provide();
    if (!object.is_object()) {
        throw std::runtime_error("The runner's snapshot holds no object");
    }
    SnapshottedRunnerUserAppData data;
    ReadKey(object, "TutorialFinished", data.TutorialFinished);
    ReadKey(object, "NumberOfRun", data.NumberOfRun);
    return data;
}

} // namespace Brindle::Runner
