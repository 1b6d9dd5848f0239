/*
 * Keeps one id in the record store: the constructor loads it, and Erase() makes the first one as
 * well as each replacement.
 */
#include "Services/Analytics/AnonymousIdSaveController.h"

#include "Engine/Core/Json.h"
#include "Platform/Security/IdGenerator.h"
#include "Platform/Storage/RecordStore.h"

namespace Brindle {

namespace {

constexpr const char* Identifier = "analytics_anonymous_id";

struct AnonymousIdSaveData {
    std::string Id;

    static constexpr auto Fields() { return std::tuple{Field{"Id", &AnonymousIdSaveData::Id}}; }
};

} // namespace

AnonymousIdSaveController::AnonymousIdSaveController(RecordStore& records, IIdGenerator& ids)
    : _records(records), _ids(ids), _id(records.Load(Identifier, AnonymousIdSaveData()).Id) {
    // The default record handed to Load has an empty Id, so empty counts as having none yet.
    if (_id.empty()) {
        Erase();
    }
}

void AnonymousIdSaveController::Erase() {
    _id = _ids.NewId();
    _records.Save(Identifier, Json(AnonymousIdSaveData{_id}));
}

} // namespace Brindle
