/*
 * Creates the play commands and remembers the latest one, so that it can be skipped or cancelled
 * from outside. PlayCutscene only prepares a command; the caller has to run it, as
 * CutsceneLoadAndPlayCommand does by awaiting it. Construct must come first, since its pointers
 * are dereferenced for each command.
 */
#include "Hub/Cutscenes/CutscenePlayerScript.h"

#include "Hub/Cutscenes/CutscenePlayCommand.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

void CutscenePlayerScript::Construct(Analytics& analytics, MiniGameLoadController& miniGameLoadController,
                                     IAudioManager& audioManager, CutsceneControllerScript& cutsceneController,
                                     Preferences& preferences) {
    _analytics = &analytics;
    _miniGameLoadController = &miniGameLoadController;
    _audioManager = &audioManager;
    _cutsceneController = &cutsceneController;
    _preferences = &preferences;
}

std::shared_ptr<CutscenePlayCommand> CutscenePlayerScript::PlayCutscene(CutsceneScriptableObject cutsceneData,
                                                                        const std::string& selectedScreen) {
    using namespace WrapperAnalyticsEvents;
    // Logged when the command is created, before it runs. The same id serves as cut-scene name and
    // game name.
    _analytics->LogEventWithParam(OnWrapperCutsceneStarted,
                                  {{CutsceneNameParam, selectedScreen}, {GameNameParam, selectedScreen}});
    if (_currentCutscenePlayCommand) {
        // The commands share one view and one audio manager, so the old one has to let go of them
        // before the new one starts.
        _currentCutscenePlayCommand->Cancel();
    }
    _currentCutscenePlayCommand = std::make_shared<CutscenePlayCommand>(
        CutscenePlayCommand::Collaborators{*_cutsceneController, *_miniGameLoadController, *_audioManager,
                                           *_preferences},
        std::move(cutsceneData), selectedScreen, FrameDurationInSeconds);
    return _currentCutscenePlayCommand;
}

void CutscenePlayerScript::FastForward() {
    if (_currentCutscenePlayCommand && _currentCutscenePlayCommand->IsRunning()) {
        // The member is emptied before the call, so a completion handler that starts another cut
        // scene does not have its new command overwritten. The temporary keeps the old command
        // alive meanwhile.
        std::exchange(_currentCutscenePlayCommand, nullptr)->FastForward();
    }
}

void CutscenePlayerScript::OnDestroy() {
    if (_currentCutscenePlayCommand) {
        _currentCutscenePlayCommand->Cancel();
    }
}

} // namespace Brindle::Hub
