#include "MiniGames/Photo/Snapshots/ARUserAppDataSnapshotParser.h"

#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brindle::Photo {

SnapshottedARUserAppData
ARUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    const Json part = provider.Provide();
    if (!part.is_object()) {
        throw std::runtime_error("The photo game's snapshot holds no object");
    }
    SnapshottedARUserAppData data;
    const auto read = [&part](const char* name, auto& field) {
        const auto found = part.find(name);
        if (found == part.end() || found->is_null()) {
            return;
        }
        try {
            field = found->get<std::remove_reference_t<decltype(field)>>();
        } catch (const Json::exception& error) {
            throw std::runtime_error(fmt::format("The photo game's snapshot has a bad \"{}\": {}", name, error.what()));
        }
    };
    read("TutorialFinished", data.TutorialFinished);
    read("NumberOfRun", data.NumberOfRun);
    return data;
}

} // namespace Brindle::Photo
