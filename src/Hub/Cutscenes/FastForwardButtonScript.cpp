/*
 * Shows or hides the skip button's object, and on a tap logs the skip and then passes it to the
 * load controller. Show and Hide do not need Construct, so AddCutscenesView can hide the button
 * while building it; a tap does need it.
 */
#include "Hub/Cutscenes/FastForwardButtonScript.h"

#include "Engine/Scene/SceneObject.h"
#include "Hub/Cutscenes/CutsceneData.h"
#include "Hub/Launch/MiniGameLoadController.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

void FastForwardButtonScript::Construct(Analytics& analytics, MiniGameLoadController& miniGameLoadController) {
    _analytics = &analytics;
    _miniGameLoadController = &miniGameLoadController;
}

void FastForwardButtonScript::Show() {
    Object().SetActive(true);
}

void FastForwardButtonScript::Hide() {
    Object().SetActive(false);
}

void FastForwardButtonScript::FastForwardCutscene() {
    using namespace WrapperAnalyticsEvents;
    // With no game loading, the cut scene is reported as the intro. The id and frame number are
    // read before the skip, so they describe the moment of the tap.
    const auto& loading = _miniGameLoadController->CurrentLoadingMiniGameId;
    _analytics->LogEventWithParam(OnWrapperCutsceneSkipTapped,
                                  {{CutsceneNameParam, loading ? loading->Value : std::string(CutSceneIds::Intro)},
                                   {CutsceneFrameNumberParam, _miniGameLoadController->CutsceneFrameNumber}});
    _miniGameLoadController->FastForwardCutscene();
}

} // namespace Brindle::Hub
