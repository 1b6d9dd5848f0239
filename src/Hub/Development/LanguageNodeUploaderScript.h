#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class FirebaseAuthController;
class FirebaseInitializer;
class FirestoreService;
class ILanguageNodeRepository;
class SceneLoader;
struct LanguageNodesDatabaseScriptableObject;
} // namespace Brindle

namespace Brindle::Hub {

/// A content tool: when it starts, it writes every built-in language node to the cloud collection "LanguageNodes". It
/// stops at the first failure and retries nothing.
class LanguageNodeUploaderScript final : public Component {
public:
    void Construct(FirebaseInitializer& initializer, FirebaseAuthController& authController,
                   ILanguageNodeRepository& languageNodeRepository, FirestoreService& firestoreService,
                   const LanguageNodesDatabaseScriptableObject& languageNodesDatabaseScriptableObject);

    const Task<>& Upload() const { return _upload; }

private:
    void Start() override;
    Task<> SynchronizeLanguageNodes();

    FirebaseInitializer* _initializer = nullptr;
    FirebaseAuthController* _authController = nullptr;
    ILanguageNodeRepository* _languageNodeRepository = nullptr;
    FirestoreService* _firestoreService = nullptr;
    const LanguageNodesDatabaseScriptableObject* _languageNodes = nullptr;
    Task<> _upload;
};

/// Registers "language_node_upload", a scene that holds only the tool.
void RegisterLanguageNodeUploadScene(SceneLoader& scenes);

} // namespace Brindle::Hub
