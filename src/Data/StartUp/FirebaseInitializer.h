#pragma once

#include "Engine/Async/Task.h"

namespace Brindle {

class IBackendReadiness;
class IContentSeeder;
class IDocumentStore;

/// Brings the backend up, with the installed content in it, and tells the rest of the app when it can be used.
class FirebaseInitializer final : public Owner {
public:
    enum class Status { Initializing, Initialized, Failed };

    FirebaseInitializer(IBackendReadiness& readiness, IContentSeeder& seeder, IDocumentStore& documents)
        : _readiness(readiness), _seeder(seeder), _documents(documents) {}

    /// Whether the backend is usable. There is no second try.
    Task<bool> Initialize();

    Status CurrentStatus() const { return _status; }
    /// Completes when the backend has started, and fails when it could not.
    Task<IDocumentStore*> Firestore() const { return _firestore.GetTask(); }

private:
    Task<bool> ResolveDependencies();
    void SeedContent();

    IBackendReadiness& _readiness;
    IContentSeeder& _seeder;
    IDocumentStore& _documents;
    Status _status = Status::Initializing;
    TaskSource<IDocumentStore*> _firestore;
};

} // namespace Brindle
