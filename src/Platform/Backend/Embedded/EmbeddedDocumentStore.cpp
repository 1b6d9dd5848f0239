/*
 * Puts the network's behavior between the app and the document table: reads wait for the link and
 * then query the table, and writes are handed to the link's `Commit`. Listeners hang on the
 * table's `Touched` event. A touch only schedules a delivery, which reads the document one frame
 * later, so several changes within a frame reach a listener as one.
 */
#include "Platform/Backend/Embedded/EmbeddedDocumentStore.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/Backend/Embedded/BackendLink.h"
#include "Platform/Backend/Embedded/DocumentTable.h"

#include <fmt/format.h>

namespace Brindle {

// Shared by the event handler and the pending delivery. `IsDue` is true while a delivery waits for
// its frame.
struct EmbeddedDocumentStore::Subscription {
    std::string Path;
    Listener Notify;
    bool IsDue = false;
};

Task<DocumentSnapshot> EmbeddedDocumentStore::Get(std::string path) {
    co_await _link.Reach(BackendCall::Read);
    co_return _table.Get(path);
}

Task<std::vector<DocumentSnapshot>> EmbeddedDocumentStore::GetAll(std::string collection) {
    co_await _link.Reach(BackendCall::Read);
    co_return _table.GetAll(collection);
}

Task<std::vector<DocumentSnapshot>> EmbeddedDocumentStore::GetWhereEqual(std::string collection, std::string field,
                                                                         DocumentValue value) {
    co_await _link.Reach(BackendCall::Read);
    co_return _table.GetWhereEqual(collection, field, value);
}

Task<std::vector<DocumentSnapshot>> EmbeddedDocumentStore::GetPage(std::string collection, std::string afterId,
                                                                   int limit) {
    co_await _link.Reach(BackendCall::Read);
    co_return _table.GetPage(collection, afterId, limit);
}

Task<> EmbeddedDocumentStore::Set(std::string path, DocumentMap fields) {
    // This is no coroutine, so `path` and `fields` end with the call. Capturing them by reference,
    // here and in the writes below, relies on `Commit` running the function before it returns its
    // task.
    return _link.Commit([&] { _table.Set(path, fields); });
}

Task<> EmbeddedDocumentStore::Merge(std::string path, DocumentMap fields) {
    return _link.Commit([&] { _table.Merge(path, fields); });
}

Task<> EmbeddedDocumentStore::MergeFields(std::string path, DocumentMap fields) {
    return _link.Commit([&] { _table.MergeFields(path, fields); });
}

Task<> EmbeddedDocumentStore::UpdateFields(std::string path, DocumentMap fields) {
    return _link.Commit([&] { _table.UpdateFields(path, fields); });
}

Task<std::string> EmbeddedDocumentStore::Add(std::string collection, DocumentMap fields) {
    // Lives in the coroutine's frame, so the reference stays valid across the wait.
    std::string id;
    co_await _link.Commit([&] { id = _table.Add(collection, fields); });
    co_return id;
}

Task<> EmbeddedDocumentStore::Delete(std::string path) {
    return _link.Commit([&] { _table.Delete(path); });
}

void EmbeddedDocumentStore::Listen(Lifetime lifetime, std::string path, Listener listener) {
    const auto subscription = std::make_shared<Subscription>(std::move(path), std::move(listener));
    _table.Touched.Add(lifetime,
                       [store = Handle<EmbeddedDocumentStore>(this), lifetime, subscription](std::string_view touched) {
                           // Paths must match exactly: a change in a subcollection does not notify
                           // the listener of the parent document.
                           if (store && touched == subscription->Path && !subscription->IsDue) {
                               store->Deliver(lifetime, subscription);
                           }
                       });
    // The first delivery comes without any change, and tells the listener the present state.
    Deliver(lifetime, subscription);
}

Task<> EmbeddedDocumentStore::Deliver(Lifetime, std::shared_ptr<Subscription> subscription) {
    subscription->IsDue = true;
    co_await NextFrame();
    // Cleared before the read, so that a write made by the listener itself schedules another
    // delivery. Three touches during the wait give one read. A touch whose transaction was rolled
    // back just delivers the unchanged document.
    subscription->IsDue = false;

    DocumentSnapshot document;
    try {
        document = _table.Get(subscription->Path);
    } catch (const BackendError& error) {
        Log::Warning(fmt::format("Could not read {} for its listener: {}", subscription->Path, error.what()));
        // The listener hears nothing this time; the next touch tries again.
        co_return;
    }
    subscription->Notify(document);
}

} // namespace Brindle
