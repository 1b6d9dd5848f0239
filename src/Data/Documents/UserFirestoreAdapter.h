#pragma once

#include "Learning/Entities/UserEntity.h"
#include "Platform/Backend/DocumentStore.h"

namespace Brindle {

/// Converts between a user and the document `Users/{uid}`.
namespace UserFirestoreAdapter {

/// Only the three fields that the app owns; the rest of the document is the backend's.
DocumentMap Serialize(const UserEntity& user);
/// Throws for a document that is missing or has a field of another type.
UserPtr Deserialize(const DocumentSnapshot& document);

} // namespace UserFirestoreAdapter

/// The whole user, with what the document lacks, for the cache.
void to_json(Json& json, const UserEntity& user);
void from_json(const Json& json, UserEntity& user);

/// Every member of an app-data record, without its type.
Json AppDataToJson(const UserAppDataEntity& record);
/// A member that is missing keeps its value.
void AppDataFromJson(const Json& json, UserAppDataEntity& record);

/// The place of the user's first record of exactly that class, or null.
UserAppDataPtr* FindRecordLike(const UserAppDataEntity& record, UserEntity& user);

} // namespace Brindle
