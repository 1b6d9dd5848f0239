/*
 * Brings the backend up in one pass: it checks the dependencies, asks for a repair if needed,
 * seeds the installed content and then settles the task that Firestore() hands out. Waiters
 * receive either the document store or a BackendError. Failed seeding is only logged and does not
 * stop the start.
 */
#include "Data/StartUp/FirebaseInitializer.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Content/LearningAssets.h"
#include "Platform/Backend/BackendServices.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Security/Crypto.h"

namespace Brindle {

Task<bool> FirebaseInitializer::Initialize() {
    if (co_await ResolveDependencies()) {
        // Seeding runs before the result is set, so nobody who waits on Firestore() gets the store
        // until the seeding call has returned.
        SeedContent();
        // The status changes first, so code resumed by SetResult already reads Initialized.
        _status = Status::Initialized;
        _firestore.SetResult(&_documents);
        co_return true;
    }
    _status = Status::Failed;
    _firestore.SetError(BackendError(BackendErrorCode::Unavailable, "The backend failed to start"));
    // It has been logged, so it is no lost failure if nothing waits for the backend.
    Firestore().Error();
    co_return false;
}

Task<bool> FirebaseInitializer::ResolveDependencies() {
    // Carries the reason out of both failure paths, a bad status and a thrown BackendError, to the
    // one log line at the end.
    std::string problem;
    try {
        DependencyStatus status = co_await _readiness.CheckDependencies();
        CDebug::Log("Firebase dependency status: {}", EnumName(status));
        if (status != DependencyStatus::Available) {
            status = co_await _readiness.CheckAndFixDependencies();
        }
        if (status == DependencyStatus::Available) {
            co_return true;
        }
        problem = EnumName(status);
    } catch (const BackendError& error) {
        problem = error.what();
    }
    CDebug::LogError("Could not resolve all Firebase dependencies: {}", problem);
    co_return false;
}

void FirebaseInitializer::SeedContent() {
    try {
        const std::string documents = Assets::GetText(LearningContentPaths::BackendDocuments);
        // The hash stands for the exact text, and parsing is left to a callback that the seeder
        // can call if it needs the content. The callback refers to the local text, so it must not
        // be kept after Seed returns.
        _seeder.Seed(Crypto::Sha256Hex(documents), [&] { return ParseJson(documents); });
    } catch (const std::exception& error) {
        // The caches have the same content, so the child can still play.
        CDebug::LogError("Could not put the installed content into the backend: {}", error.what());
    }
}

} // namespace Brindle
