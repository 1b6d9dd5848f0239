/*
 * Turns a cut scene's id into a parsed description and, in the second command, into a finished
 * show. CutsceneLoadCommand finds the bundle, picks a description by gender, loads its text and
 * parses it; a failure on the way is logged and leaves the result empty.
 * CutsceneLoadAndPlayCommand awaits that command, plays the result if there is one, and then
 * reports and requests the next scene in either case.
 */
#include "Hub/Cutscenes/CutsceneLoadCommands.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Json.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Cutscenes/CutscenePlayCommand.h"
#include "Hub/Cutscenes/CutscenePlayerScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

#include <filesystem>

namespace Brindle::Hub {

namespace {

// Turns a parse error into an empty result, because an exception leaving here would keep Load from
// reaching Complete.
std::optional<CutsceneScriptableObject> ParseDescription(const std::string& name, const std::string& text) {
    try {
        return ParseJson(text).get<CutsceneScriptableObject>();
    } catch (const std::exception& error) {
        CDebug::LogError("The cut-scene description {} is damaged: {}", name, error.what());
        return std::nullopt;
    }
}

} // namespace

void CutsceneLoadCommand::HandleStart() {
    // Clears the result of an earlier run, since the paths that find no description never assign
    // it.
    _cutsceneData.reset();
    _isBundleAvailable = _cutscenesDataProvider.CheckBundleAvailability(_miniGameId);
    Load(WhileRunning());
}

Task<> CutsceneLoadCommand::Load(Lifetime) {
    if (!_isBundleAvailable) {
        Complete();
        co_return;
    }
    const std::string bundle = CutscenesDataProvider::GetCutsceneBundleName(_miniGameId);
    const std::optional<std::vector<std::string>> names = co_await AssetBundlesManager::GetAssetList(bundle);
    // A failed listing is treated like a bundle without descriptions: both give an empty name and
    // end in the warning below.
    const std::string chosen =
        names ? CutscenesDataProvider::ChooseDescription(*names, _cutscenesDataProvider.GetGender()) : std::string();
    if (chosen.empty()) {
        CDebug::LogWarning("The bundle {} holds no cut-scene description", bundle);
        Complete();
        co_return;
    }
    const Task<std::optional<std::string>> text = AssetBundlesManager::LoadAsset<std::string>(bundle, chosen);
    // Waits for the outcome, good or bad, which is then tested, so that a failed load is logged
    // and the command still completes.
    co_await text.Settled();
    if (text.IsSucceeded() && text.Result()) {
        _cutsceneData = ParseDescription(chosen, *text.Result());
    } else {
        CDebug::LogError("The cut-scene description {} could not be loaded", chosen);
    }
    Complete();
}

void CutsceneLoadAndPlayCommand::HandleStart() {
    LoadAndPlay(WhileRunning());
}

Task<> CutsceneLoadAndPlayCommand::LoadAndPlay(Lifetime) {
    const auto load = std::make_shared<CutsceneLoadCommand>(_miniGameId, _cutscenesDataProvider);
    co_await load;
    bool isSkipped = false;
    // Without a description no play command is made, and the event below reports the cut scene as
    // not skipped.
    if (load->CutsceneData()) {
        const std::shared_ptr<CutscenePlayCommand> play =
            _cutscenePlayer.PlayCutscene(*load->CutsceneData(), _miniGameId);
        co_await play;
        isSkipped = play->IsSkipped();
    }
    using namespace WrapperAnalyticsEvents;
    _analytics.LogEventWithParam(OnWrapperCutsceneFinished, AnalyticsType::Tarvex,
                                 {{GameNameParam, _miniGameId}, {IsCutsceneSkippedParam, isSkipped}});
    // Sent whether or not anything was played, and before Complete, so the request goes out while
    // this command is still running.
    EventBus::Emit(OnWrapperSceneRequested);
    Complete();
}

} // namespace Brindle::Hub
