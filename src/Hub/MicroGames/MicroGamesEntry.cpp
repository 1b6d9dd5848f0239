/*
 * Decides whether the micro-games entry is on the map and prepares it when it is enabled. The
 * entry stays hidden without an A/B controller or until the availability config has loaded; then
 * the config's flag decides. Once enabled, the entry passes its fixed game data to the button, the
 * gate and the download display.
 */
#include "Hub/MicroGames/MicroGamesEntry.h"

#include "Data/Configuration/ABTestingController.h"
#include "Engine/Scene/SceneObject.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/Map/MiniGameDownloadProgressControllerScript.h"

namespace Brindle::Hub {

void MicroGamesWrapperButtonAvailabilityScript::Construct(ABTestingController* abTestingController) {
    _abTestingController = abTestingController;
    if (!abTestingController) {
        _entry.SetActive(false);
    } else if (abTestingController->WasConfigLoaded<MicroGamesAvailabilityConfigSO>()) {
        _entry.SetActive(abTestingController->GetConfig<MicroGamesAvailabilityConfigSO>().Data.AreEnabled);
    } else {
        _entry.SetActive(false);
        abTestingController->OnConfigLoaded.Add(this, &MicroGamesWrapperButtonAvailabilityScript::OnConfigLoaded);
    }
}

void MicroGamesWrapperButtonAvailabilityScript::OnConfigLoaded(IABConfig* config) {
    // The event hands over a general config, so the cast picks out the availability one and leaves
    // the entry untouched for others.
    if (const auto* availability = dynamic_cast<const MicroGamesAvailabilityConfigSO*>(config)) {
        _entry.SetActive(availability->Data.AreEnabled);
    }
}

void MicroGamesWrapperButtonScript::OnEnable() {
    auto* gate = Object().GetComponent<MiniGamesButtonsControllerScript>();
    auto* button = Object().GetComponent<OnButtonClickControllerBaseScript>();
    auto* progress = Object().GetComponent<MiniGameDownloadProgressControllerScript>();
    // The object must carry both a button and a gate, as neither is checked; only the progress
    // display is optional.
    button->Init(_wrapperData.Name, _wrapperData.MiniGameIdentifier, _wrapperData.GamePlaySceneName);
    gate->Init(_wrapperData.MiniGameIdentifier, _wrapperData.Dependencies);
    gate->EnableButton();
    if (progress) {
        progress->StartDownloadTracking(_wrapperData.Dependencies, _wrapperData.MiniGameIdentifier);
    }
}

} // namespace Brindle::Hub
