#pragma once

#include "Foundation/Logging/CDebug.h"
#include "Platform/Backend/DocumentStore.h"

namespace Brindle {

class FirebaseInitializer;

namespace Collections {
inline constexpr char Users[] = "Users";
inline constexpr char LanguageNodes[] = "LanguageNodes";
inline constexpr char MiniGames[] = "MiniGames";

// These lie below a user's document.
inline constexpr char ImpressionsHistory[] = "ImpressionsHistory";
inline constexpr char LanguageNodeStates[] = "LanguageNodeStates";
inline constexpr char RunHistory[] = "RunHistory";

/// The path of a document. Throws `std::invalid_argument` for an id that would name another one.
std::string Document(std::string_view collection, std::string_view id);
/// The path of a user's sub-collection.
std::string OfUser(std::string_view userId, std::string_view subcollection);
} // namespace Collections

/// The app's door to the backend's documents. Each operation first waits for the backend to start, and passes every
/// failure on. A write gives the document as it is afterwards.
// Collections are named by path, a user's own ones too (`Collections::OfUser`), so no reference forms are needed; and
// as the start task exists from the moment the app is composed, nothing can ask before it and fail as "not started".
class FirestoreService final : public Owner {
public:
    explicit FirestoreService(FirebaseInitializer& firebaseInitializer) : _firebaseInitializer(firebaseInitializer) {}

    Task<IDocumentStore*> Firestore() const;

    /// A missing document is no failure.
    Task<DocumentSnapshot> GetDocumentSnapshotById(std::string collection, std::string id);
    /// The first match; `std::out_of_range` when there is none.
    Task<DocumentSnapshot> GetDocumentSnapshotByField(std::string collection, std::string field, DocumentValue value);
    Task<std::vector<DocumentSnapshot>> GetAllDocumentsSnapshotsInCollection(std::string collection);
    /// See `IDocumentStore::GetPage`.
    Task<std::vector<DocumentSnapshot>> GetPageOfDocumentsInCollection(std::string collection, std::string afterId,
                                                                       int limit);

    Task<DocumentSnapshot> AddDocument(std::string collection, DocumentMap fields);
    Task<DocumentSnapshot> AddDocument(std::string collection, std::string id, DocumentMap fields);
    Task<DocumentSnapshot> SetDocument(std::string collection, std::string id, DocumentMap fields);
    /// Merges, also within nested maps.
    Task<DocumentSnapshot> SetDocumentFields(std::string collection, std::string id, DocumentMap fields);
    Task<> DeleteDocument(std::string collection, std::string id);

private:
    FirebaseInitializer& _firebaseInitializer;
};

/// Moves the result out of a read that has succeeded, where awaiting it would copy a whole collection.
std::vector<DocumentSnapshot> TakeDocuments(const Task<std::vector<DocumentSnapshot>>& finishedRead);

/// For a write that nobody waits for: logs a rejection, and passes it to crash reporting.
void ReportIfRejected(Lifetime owner, Task<> write, std::string path,
                      CDebug::Caller writer = CDebug::Caller::current());
/// For a refresh that nobody waits for. Failing is normal while offline, so it is only a warning.
void WarnIfFailed(Lifetime owner, Task<> refresh, std::string collection,
                  CDebug::Caller refresher = CDebug::Caller::current());

} // namespace Brindle
