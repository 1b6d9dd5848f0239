#pragma once

#include "Platform/Backend/DocumentStore.h"

namespace Brindle {

class BackendLink;
class DocumentTable;

/// The app's view of `DocumentTable`. Reads look at the table when they are delivered, so none shows an older state
/// than a write that was issued before its delivery.
class EmbeddedDocumentStore final : public Owner, public IDocumentStore {
public:
    EmbeddedDocumentStore(BackendLink& link, DocumentTable& table) : _link(link), _table(table) {}

    Task<DocumentSnapshot> Get(std::string path) override;
    Task<std::vector<DocumentSnapshot>> GetAll(std::string collection) override;
    Task<std::vector<DocumentSnapshot>> GetWhereEqual(std::string collection, std::string field,
                                                      DocumentValue value) override;
    Task<std::vector<DocumentSnapshot>> GetPage(std::string collection, std::string afterId, int limit) override;
    Task<> Set(std::string path, DocumentMap fields) override;
    Task<> Merge(std::string path, DocumentMap fields) override;
    Task<> MergeFields(std::string path, DocumentMap fields) override;
    Task<> UpdateFields(std::string path, DocumentMap fields) override;
    Task<std::string> Add(std::string collection, DocumentMap fields) override;
    Task<> Delete(std::string path) override;
    void Listen(Lifetime lifetime, std::string path, Listener listener) override;

private:
    struct Subscription;

    Task<> Deliver(Lifetime lifetime, std::shared_ptr<Subscription> subscription);

    BackendLink& _link;
    DocumentTable& _table;
};

} // namespace Brindle
