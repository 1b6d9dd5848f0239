/*
 * Copies the built-in language nodes to the cloud in one coroutine, which starts with the
 * component, so opening the registered scene is enough to run the upload. It waits for Firebase
 * and then for the authentication controller, sends the nodes as documents, and finally reads them
 * through the repository.
 */
#include "Hub/Development/LanguageNodeUploaderScript.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Documents/ContentAdapters.h"
#include "Data/StartUp/FirebaseInitializer.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Content/LearningAssets.h"
#include "Learning/Storage/LanguageNodeModel.h"
#include "Learning/Storage/Repositories.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {

void LanguageNodeUploaderScript::Construct(FirebaseInitializer& initializer, FirebaseAuthController& authController,
                                           ILanguageNodeRepository& languageNodeRepository,
                                           FirestoreService& firestoreService,
                                           const LanguageNodesDatabaseScriptableObject& languageNodes) {
    _initializer = &initializer;
    _authController = &authController;
    _languageNodeRepository = &languageNodeRepository;
    _firestoreService = &firestoreService;
    _languageNodes = &languageNodes;
}

void LanguageNodeUploaderScript::Start() {
    // Kept in the field that Upload() exposes, so that others can follow how the upload ends.
    _upload = SynchronizeLanguageNodes();
}

Task<> LanguageNodeUploaderScript::SynchronizeLanguageNodes() {
    // Both waits look once a frame and have no time limit. Nothing is written before both are
    // over.
    while (_initializer->CurrentStatus() != FirebaseInitializer::Status::Initialized) {
        co_await NextFrame();
    }
    while (!_authController->IsInitialized()) {
        co_await NextFrame();
    }
    std::vector<Task<>> writes;
    for (const LanguageNodeScriptableObject& asset : _languageNodes->LanguageNodes) {
        // The asset becomes a model, then an entity, then a document, so the fields have the form
        // that the adapter defines. The document is stored under the record's own id.
        const DocumentSnapshot record =
            LanguageNodeFirestoreAdapter::Serialize(*LanguageNodeModel::FromScriptableObject(asset).ToEntity());
        writes.push_back(_firestoreService->AddDocument("LanguageNodes", record.Id, record.Fields));
    }
    // The writes are awaited together. A failure leaves the coroutine here, so the log line below
    // means that the writes and the read have succeeded.
    co_await WhenAll(std::move(writes));
    co_await _languageNodeRepository->GetLanguageNodes();
    CDebug::Log("Synchronizing language nodes is done!");
}

void RegisterLanguageNodeUploadScene(SceneLoader& scenes) {
    scenes.Register("language_node_upload",
                    [](Scene& scene) { scene.CreateScript<LanguageNodeUploaderScript>("LanguageNodeUploader"); });
}

} // namespace Brindle::Hub
