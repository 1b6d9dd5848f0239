#pragma once

#include "Engine/Core/Event.h"
#include "Platform/Backend/DocumentStore.h"

namespace Brindle {

class BackendDatabase;

/// The documents as the server sees them: at once, whatever the network and `BackendControls` say. Tests and the drive
/// tool look behind the scenes with it. Failures are thrown as `BackendError`.
class DocumentTable final : public IContentSeeder {
public:
    explicit DocumentTable(BackendDatabase& database) : _database(database) {}

    static bool IsDocumentPath(std::string_view path);

    DocumentSnapshot Get(std::string_view path);
    std::vector<DocumentSnapshot> GetAll(std::string_view collection) { return GetContaining(collection, {}); }
    std::vector<DocumentSnapshot> GetWhereEqual(std::string_view collection, std::string_view field,
                                                const DocumentValue& value);
    std::vector<DocumentSnapshot> GetPage(std::string_view collection, std::string_view afterId, int limit);
    /// A document's fields (null when it is missing), or a collection's documents by id.
    Json Describe(std::string_view path);

    void Set(std::string_view path, const DocumentMap& fields);
    void Merge(std::string_view path, const DocumentMap& fields);
    void MergeFields(std::string_view path, const DocumentMap& fields);
    /// Throws `NotFound` for a missing document, in the same transaction as the write.
    void UpdateFields(std::string_view path, const DocumentMap& fields);
    std::string Add(std::string_view collection, const DocumentMap& fields);
    void Delete(std::string_view path);
    void DeleteWithSubcollections(std::string_view path);

    void Seed(const std::string& contentHash, const std::function<Json()>& load) override;

    /// The path of a document that may have changed; its transaction can still roll back.
    Event<std::string_view> Touched;

private:
    /// The documents whose stored form holds these bytes.
    std::vector<DocumentSnapshot> GetContaining(std::string_view collection, std::string_view bytes);

    BackendDatabase& _database;
};

} // namespace Brindle
