#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Lifetime.h"
#include "Platform/Backend/BackendError.h"
#include "Platform/Backend/DocumentValue.h"

#include <functional>
#include <string>
#include <vector>

namespace Brindle {

struct DocumentSnapshot {
    std::string Id;
    bool Exists = false;
    DocumentMap Fields;
};

/// The backend's documents. Paths alternate between collection and id: "Users/u1" is a document and
/// "Users/u1/RunHistory" a collection. Tasks end on a later frame, and fault with `BackendError`.
///
/// A write commits when it is issued, also while offline. Reads fail while offline.
class IDocumentStore {
public:
    using Listener = std::function<void(const DocumentSnapshot&)>;

    virtual ~IDocumentStore() = default;

    /// A missing document is no failure.
    virtual Task<DocumentSnapshot> Get(std::string path) = 0;
    /// In the order of the ids, compared as text.
    virtual Task<std::vector<DocumentSnapshot>> GetAll(std::string collection) = 0;
    virtual Task<std::vector<DocumentSnapshot>> GetWhereEqual(std::string collection, std::string field,
                                                              DocumentValue value) = 0;
    /// At most `limit` documents whose ids follow `afterId`, in the order of the ids; `afterId` "" starts at the first.
    /// A large collection is read this way a page a frame.
    virtual Task<std::vector<DocumentSnapshot>> GetPage(std::string collection, std::string afterId, int limit) = 0;

    /// Replaces the whole document.
    virtual Task<> Set(std::string path, DocumentMap fields) = 0;
    /// Merges nested maps field by field. Like `MergeFields` it creates a missing document.
    virtual Task<> Merge(std::string path, DocumentMap fields) = 0;
    /// Replaces each of the given top-level fields whole, and leaves the others.
    virtual Task<> MergeFields(std::string path, DocumentMap fields) = 0;
    /// As `MergeFields`, but only into a document that exists: a missing one fails with `NotFound` and stays missing.
    virtual Task<> UpdateFields(std::string path, DocumentMap fields) = 0;
    /// Gives the new document's id. Later ones sort after earlier ones.
    virtual Task<std::string> Add(std::string collection, DocumentMap fields) = 0;
    /// Leaves the document's sub-collections.
    virtual Task<> Delete(std::string path) = 0;

    /// Calls the listener on a frame after this call and after writes, with the document as it is by then, until the
    /// lifetime ends.
    virtual void Listen(Lifetime lifetime, std::string path, Listener listener) = 0;
};

/// Fills the backend's read-only collections.
class IContentSeeder {
public:
    virtual ~IContentSeeder() = default;

    /// Replaces, in one transaction, the collections of `{"Collection": {"id": {fields}}}` (see
    /// `DocumentValue::FromJson`) and those of the seed before. `load` is called only when `contentHash` differs from
    /// that of the stored seed. "Users" cannot be seeded. Throws when it fails, and then leaves the old content.
    virtual void Seed(const std::string& contentHash, const std::function<Json()>& load) = 0;
};

} // namespace Brindle
