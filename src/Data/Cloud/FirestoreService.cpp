/*
 * Turns operations on collections and ids into calls on the document store. They get the store by
 * awaiting `Firestore()`, which hands on the initializer's task, so a failed start surfaces in the
 * operation that needed it. The adding and setting methods read the document back with a second
 * request, and that read's failure also fails their task. The free functions at the end serve
 * callers that take a result without copying it, or that leave a task running unawaited.
 */
#include "Data/Cloud/FirestoreService.h"

#include "Data/StartUp/FirebaseInitializer.h"
#include "Engine/Core/Text.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Logging/Crashlytics.h"

namespace Brindle {

std::string Collections::Document(std::string_view collection, std::string_view id) {
    // A slash would add levels to the path: the id "a/b" in "Users" would give "Users/a/b", which
    // is no document directly in "Users". An empty id would leave the path without its last part.
    if (id.empty() || Contains(id, "/")) {
        throw std::invalid_argument(fmt::format("\"{}\" is no document id", id));
    }
    return fmt::format("{}/{}", collection, id);
}

std::string Collections::OfUser(std::string_view userId, std::string_view subcollection) {
    // User "u1" and "RunHistory" give "Users/u1/RunHistory". The user id passes through
    // `Document`, so an empty one or one with a slash throws here too.
    return fmt::format("{}/{}", Document(Users, userId), subcollection);
}

Task<IDocumentStore*> FirestoreService::Firestore() const {
    return _firebaseInitializer.Firestore();
}

Task<DocumentSnapshot> FirestoreService::GetDocumentSnapshotById(std::string collection, std::string id) {
    IDocumentStore* store = co_await Firestore();
    co_return co_await store->Get(Collections::Document(collection, id));
}

Task<DocumentSnapshot> FirestoreService::GetDocumentSnapshotByField(std::string collection, std::string field,
                                                                    DocumentValue value) {
    IDocumentStore* store = co_await Firestore();
    // `collection` and `field` are copied rather than moved, since the error message below still
    // needs them.
    std::vector<DocumentSnapshot> matches = co_await store->GetWhereEqual(collection, field, std::move(value));
    if (matches.empty()) {
        throw std::out_of_range(fmt::format("No document of {} has that {}", collection, field));
    }
    co_return std::move(matches.front());
}

Task<std::vector<DocumentSnapshot>> FirestoreService::GetAllDocumentsSnapshotsInCollection(std::string collection) {
    IDocumentStore* store = co_await Firestore();
    const auto read = store->GetAll(std::move(collection));
    // Awaiting the read as a `Task<>` waits for its end and throws its failure without touching
    // the result. `TakeDocuments` is therefore reached only when there is a value to take.
    co_await Task<>(read);
    co_return TakeDocuments(read);
}

Task<std::vector<DocumentSnapshot>> FirestoreService::GetPageOfDocumentsInCollection(std::string collection,
                                                                                     std::string afterId, int limit) {
    IDocumentStore* store = co_await Firestore();
    const auto read = store->GetPage(std::move(collection), std::move(afterId), limit);
    co_await Task<>(read);
    co_return TakeDocuments(read);
}

Task<DocumentSnapshot> FirestoreService::AddDocument(std::string collection, DocumentMap fields) {
    IDocumentStore* store = co_await Firestore();
    // The store chooses the id, and it is kept because the read that follows needs it.
    const std::string id = co_await store->Add(collection, std::move(fields));
    co_return co_await GetDocumentSnapshotById(collection, id);
}

Task<DocumentSnapshot> FirestoreService::AddDocument(std::string collection, std::string id, DocumentMap fields) {
    // With the id given, adding is the same as setting, and no check for an existing document is
    // made here.
    return SetDocument(std::move(collection), std::move(id), std::move(fields));
}

Task<DocumentSnapshot> FirestoreService::SetDocument(std::string collection, std::string id, DocumentMap fields) {
    IDocumentStore* store = co_await Firestore();
    co_await store->Set(Collections::Document(collection, id), std::move(fields));
    co_return co_await GetDocumentSnapshotById(collection, id);
}

Task<DocumentSnapshot> FirestoreService::SetDocumentFields(std::string collection, std::string id, DocumentMap fields) {
    IDocumentStore* store = co_await Firestore();
    co_await store->Merge(Collections::Document(collection, id), std::move(fields));
    co_return co_await GetDocumentSnapshotById(collection, id);
}

Task<> FirestoreService::DeleteDocument(std::string collection, std::string id) {
    IDocumentStore* store = co_await Firestore();
    co_await store->Delete(Collections::Document(collection, id));
}

// Although the parameter is const, this empties the state that all copies of the task share. Take
// the result once, after waiting for the read, and let nobody else use it afterwards.
std::vector<DocumentSnapshot> TakeDocuments(const Task<std::vector<DocumentSnapshot>>& finishedRead) {
    return std::move(*finishedRead.SharedState()->Value);
}

void ReportIfRejected(Lifetime owner, Task<> write, std::string path, CDebug::Caller writer) {
    // The path moves into the callback, which can run long after the caller's strings are gone.
    // `writer` goes along so that the log names the place that started the write, not this
    // function.
    write.Finally(std::move(owner), [path = std::move(path), writer](const Task<>& ended) {
        if (ended.IsFailed()) {
            CDebug::LogError(fmt::format("The write to {} was rejected: {}", path, Failures::Describe(ended.Error())),
                             writer);
            Crashlytics::LogException(ended.Error());
        }
    });
}

void WarnIfFailed(Lifetime owner, Task<> refresh, std::string collection, CDebug::Caller refresher) {
    refresh.Finally(std::move(owner), [collection = std::move(collection), refresher](const Task<>& ended) {
        if (ended.IsFailed()) {
            CDebug::LogWarning(fmt::format("Could not refresh {}: {}", collection, Failures::Describe(ended.Error())),
                               refresher);
        }
    });
}

} // namespace Brindle
