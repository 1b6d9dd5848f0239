/*
 * Stores named secrets either as files or in the desktop's keyring through libsecret, with the
 * files as the fallback. Each keyring operation goes through `TryKeyring`, which runs it on
 * another thread, cancels it when it takes too long, and gives up the keyring for the rest of the
 * object's life after a failure. A secret in a file takes precedence over one in the keyring, so a
 * successful store in the keyring must remove the file.
 */
#include "Platform/Security/SecretStore.h"

#include "Engine/Core/Log.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/FileStore.h"

#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>

namespace Brindle {

namespace {

constexpr std::string_view Folder = "Secrets";
// The time after which a call is cancelled. `TryKeyring` still waits for the cancelled call to
// return.
constexpr std::chrono::milliseconds KeyringPatience(750);

// Owns a GLib object or other C handle and releases it with the given function. `unique_ptr` skips
// the release when the pointer is null.
template <typename T, auto Release = g_object_unref>
using Held = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// Without an address the bus library would try to launch a bus of its own.
bool HasSessionBus() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    // With an error code, `exists` returns false for a folder that cannot be examined instead of
    // throwing.
    std::error_code error;
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr ||
           (runtimeFolder != nullptr && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "bus", error));
}

/// What the calls for one secret need.
struct KeyringEntry {
    SecretService* Service;
    GHashTable* Attributes;
    GCancellable* Cancellable;
};

// Looks at the lock without asking for it to be opened, which could prompt the user. A missing
// default collection counts as locked.
bool IsUnlocked(SecretService* service, GCancellable* cancellable) {
    const Held<SecretCollection> collection(secret_collection_for_alias_sync(
        service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancellable, nullptr));
    return collection && !secret_collection_get_locked(collection.get());
}

} // namespace

std::optional<std::string> FileSecretStore::Get(const std::string& name) {
    return _files.Read(FileStore::NameFor(Folder, name));
}

void FileSecretStore::Set(const std::string& name, const std::string& secret) {
    _files.Write(FileStore::NameFor(Folder, name), secret);
}

void FileSecretStore::Delete(const std::string& name) {
    _files.Delete(FileStore::NameFor(Folder, name));
}

KeyringSecretStore::KeyringSecretStore(DataFolder& folder, FileStore& files)
    : _folder(folder.Root().string()), _fallback(files), _isKeyringUsable(HasSessionBus()) {}

template <typename Use>
bool KeyringSecretStore::TryKeyring(const std::string& name, Use use) {
    if (!_isKeyringUsable) {
        return false;
    }
    const Held<GCancellable> cancellable(g_cancellable_new());
    // The thread borrows `name`, `use` and `cancellable` by reference. That holds because
    // `attempt.get()` below waits for it to end before this method returns.
    std::future<bool> attempt = std::async(std::launch::async, [&] {
        const Held<GHashTable, g_hash_table_unref> attributes(g_hash_table_new(g_str_hash, g_str_equal));
        // The table has no release functions and only borrows these strings. The folder is part of
        // the key, so that two data folders keep separate secrets under the same name.
        g_hash_table_insert(attributes.get(), const_cast<char*>("brindle-folder"), _folder.data());
        g_hash_table_insert(attributes.get(), const_cast<char*>("brindle-secret"), const_cast<char*>(name.c_str()));
        const Held<SecretService> service(secret_service_get_sync(SECRET_SERVICE_NONE, cancellable.get(), nullptr));
        return service && IsUnlocked(service.get(), cancellable.get()) &&
               use(KeyringEntry{service.get(), attributes.get(), cancellable.get()});
    });
    if (attempt.wait_for(KeyringPatience) == std::future_status::timeout) {
        g_cancellable_cancel(cancellable.get());
    }
    // One false result, from a missing service, a lock or `use` itself, makes later calls return
    // at once.
    _isKeyringUsable = attempt.get();
    if (!_isKeyringUsable) {
        Log::Info("No keyring is available; secrets are kept in the data folder");
    }
    return _isKeyringUsable;
}

std::optional<std::string> KeyringSecretStore::Get(const std::string& name) {
    // A file is always newer than the keyring's entry, since storing there deletes it.
    std::optional<std::string> secret = _fallback.Get(name);
    if (!secret) {
        TryKeyring(name, [&](const KeyringEntry& entry) {
            const Held<SecretValue, secret_value_unref> value(
                secret_service_lookup_sync(entry.Service, nullptr, entry.Attributes, entry.Cancellable, nullptr));
            if (const char* text = value ? secret_value_get_text(value.get()) : nullptr) {
                secret = text;
            }
            // A secret that is not found is an ordinary answer and must not turn the keyring off;
            // only a cancelled call does.
            return !g_cancellable_is_cancelled(entry.Cancellable);
        });
    }
    return secret;
}

void KeyringSecretStore::Set(const std::string& name, const std::string& secret) {
    const bool isStored = TryKeyring(name, [&](const KeyringEntry& entry) -> bool {
        const Held<SecretValue, secret_value_unref> value(secret_value_new(secret.c_str(), -1, "text/plain"));
        return secret_service_store_sync(entry.Service, nullptr, entry.Attributes, SECRET_COLLECTION_DEFAULT, "Brindle",
                                         value.get(), entry.Cancellable, nullptr);
    });
    // A file left behind would hide the new secret from `Get`. In the other case the file is meant
    // to hide an older entry.
    if (isStored) {
        _fallback.Delete(name);
    } else {
        _fallback.Set(name, secret);
    }
}

void KeyringSecretStore::Delete(const std::string& name) {
    _fallback.Delete(name);
    TryKeyring(name, [](const KeyringEntry& entry) {
        secret_service_clear_sync(entry.Service, nullptr, entry.Attributes, entry.Cancellable, nullptr);
        // Clearing reports false when nothing matched, so its result is ignored and only
        // cancellation counts as failure.
        return !g_cancellable_is_cancelled(entry.Cancellable);
    });
}

} // namespace Brindle
