/*
 * Builds the app-wide screens under the app scene's root and binds most of them in its container,
 * so that game scenes can ask for them by type. InstallGameScreens also binds SharedGameScreens,
 * the handle through which a game scene's cleanup resets the pause and end screens when the scene
 * ends.
 */
#include "MiniGameFramework/ScreensInstaller.h"

#include "Engine/Scene/Scene.h"
#include "MiniGameFramework/EndScreen/ClothesProviderComponent.h"
#include "MiniGameFramework/EndScreen/EndGameComponent.h"
#include "MiniGameFramework/EndScreen/WinScreenPopupScript.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Overlays/NoInternetViewScript.h"
#include "MiniGameFramework/Overlays/UniversalDialogScript.h"
#include "MiniGameFramework/Pause/PauseScreenScript.h"
#include "MiniGameFramework/Support/AspectRatioCheckerScript.h"
#include "MiniGameFramework/Support/LocalSupportPage.h"
#include "MiniGameFramework/Support/SupportScreenScript.h"
#include "MiniGameFramework/Support/UniversalVersionDisplayerScript.h"

namespace Brindle {

void SharedGameScreens::ReturnToRest() {
    _pause.ReturnToRest();
    _endGame.ReturnToRest();
}

void InstallOverlays(Scene& appScene) {
    Container& services = appScene.Services();
    services.BindInstance(AddLoader(appScene.Root()));
    services.BindInstance<IUniversalDialog>(AddUniversalDialog(appScene.Root()));
    services.BindInstance(AddNoInternetView(appScene.Root()));
}

void InstallGameScreens(Scene& appScene) {
    SceneObject& root = appScene.Root();
    // The order follows the references: the pause screen needs the support page, and the end
    // screen needs the clothes provider and the pause screen.
    SupportScreenScript& support = AddSupportScreen(root, AddLocalSupportPage);
    PauseScreenScript& pause = AddPauseScreen(root, support);
    ClothesProviderComponent& clothes = AddClothesProvider(root);
    auto& endGame = appScene.CreateScript<EndGameComponent>("EndGame", AddWinScreen(root), clothes, pause);

    Container& services = appScene.Services();
    services.BindInstance(support);
    // Bound by interface, so games ask for IPauseComponent and not for the concrete screen.
    services.BindInstance<IPauseComponent>(pause);
    services.BindInstance<ClothesProviderBaseComponent>(clothes);
    services.BindInstance<IEndGameComponent>(endGame);
    services.BindValue(InventoryItemsDatabaseScriptableObject::Load());
    // The value holds only references to the two screens, so a copy of it still resets the same
    // ones.
    services.BindValue(SharedGameScreens(pause, endGame));
}

void InstallScreenChecks(Scene& appScene) {
    appScene.CreateScript<AspectRatioCheckerScript>("AspectRatioChecker");
    AddVersionLabel(appScene.Root());
}

} // namespace Brindle
