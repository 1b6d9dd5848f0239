/*
 * Turns a user id into a stable pseudonym by hashing it together with a salt kept in the record
 * store.
 */
#include "MiniGameFramework/Speech/Recordings/UniqueIdentifierManager.h"

#include "Engine/Core/Json.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Security/IdGenerator.h"
#include "Platform/Storage/RecordStore.h"

namespace Brindle {

UniqueIdentifierManager UniqueIdentifierManager::Create(RecordStore& records) {
    std::string salt = records.Load<std::string>(Identifier, "");
    if (salt.empty()) {
        salt = RandomIdGenerator().NewId();
        // Stored before use, so later runs load the same salt and a user keeps the same pseudonym.
        records.Save(Identifier, salt);
    }
    return UniqueIdentifierManager(std::move(salt));
}

std::string UniqueIdentifierManager::GetUniqueIdentifier(const std::string& userId) const {
    return Crypto::Sha256Hex(_salt + userId);
}

} // namespace Brindle
