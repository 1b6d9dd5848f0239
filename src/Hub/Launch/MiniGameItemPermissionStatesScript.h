#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"

#include <string>
#include <vector>

namespace Brindle {
class ABTestingController;
class FirebaseAuthController;
class IAssetsDownloader;
class Permissions;
class UiRect;
} // namespace Brindle

namespace Brindle::Hub {

/// The badges on a game's item that tell what it still lacks: the camera, the microphone, or a linked account. They
/// are first judged once the game's content is on the device, and again whenever an account is linked.
class MiniGameItemPermissionStatesScript final : public Component {
public:
    struct Badges {
        SceneObject& CameraPermissionScenenode;
        SceneObject& MicPermissionScenenode;
        SceneObject& AccountPermissionScenenode;
    };

    explicit MiniGameItemPermissionStatesScript(Badges badges) : _badges(badges) {}

    /// A map without these services, as in a test of the map alone, shows no badges.
    void Construct(const MiniGameIdCatalogueSO& miniGameIdCatalogue, ABTestingController* abTestingController,
                   IAssetsDownloader* assetsDownloader, FirebaseAuthController* firebaseAuthController,
                   Permissions* permissions);

    void Init(MiniGameIdSO miniGameId, std::vector<std::string> miniGameDependencies);
    void UpdateStates();

private:
    void OnEnable() override;
    void Update() override;
    bool WasAccountLinked() const;

    Badges _badges;
    const MiniGameIdCatalogueSO* _miniGameIdCatalogue = nullptr;
    ABTestingController* _abTestingController = nullptr;
    IAssetsDownloader* _assetsDownloader = nullptr;
    FirebaseAuthController* _firebaseAuthController = nullptr;
    Permissions* _permissions = nullptr;
    MiniGameIdSO _miniGameId;
    std::vector<std::string> _miniGameDependencies;
    bool _doDownloadChecking = true;
};

/// Adds the three hidden badges to the top left of a game's item.
MiniGameItemPermissionStatesScript& AddPermissionBadges(UiRect& item);

} // namespace Brindle::Hub
