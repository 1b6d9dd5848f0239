/*
 * Turns a word's content identifier into a command that voices it, using the phrase groups of the
 * current learning session. Construct supplies the services, ResetAdaptivityGroups then fetches
 * the groups, and GetCommand searches either the item groups or the wardrobe group. A phrase that
 * can't be found yields a command that does nothing, so callers can run the result without a
 * check.
 */
#include "MiniGames/DressUp/VoiceOvers/DressUpVoiceOverControllerScript.h"

#include "Foundation/Commands/ActionCommands.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Session/Impression.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"

namespace Brindle::DressUp {

void DressUpVoiceOverControllerScript::Construct(IVoiceOverSystem& voiceOverSystem,
                                                 IMiniGameLearningAdaptivity& miniGameLearningAdaptivity) {
    _voiceOverSystem = &voiceOverSystem;
    _miniGameLearningAdaptivity = &miniGameLearningAdaptivity;
}

// Needs Construct first. Without learning info every group becomes null, and later requests give
// empty commands. Call it again when the session's info changes, since the groups are kept here.
void DressUpVoiceOverControllerScript::ResetAdaptivityGroups() {
    const auto info = _miniGameLearningAdaptivity->GetInputLearningInfo();
    const auto group = [&](std::string_view identifier) {
        return info ? info->GetLearningDataGroupByIdentifier(identifier) : nullptr;
    };
    _dressUpAiClosetLearningDataGroup = group(DressUpLearningDataGroups::AiCloset);
    _dressUpItemsLearningDataGroup = {group(DressUpLearningDataGroups::Items), group(DressUpLearningDataGroups::Colors),
                                      group(DressUpLearningDataGroups::Types)};
}

CommandPtr DressUpVoiceOverControllerScript::GetCommand(const DressUpVoiceOverAndWordScriptableObject& word) {
    return word.IsItem ? GetCommandForItem(word.VoiceOverContentIdentifier)
                       : GetCommandForClosetAi(word.VoiceOverContentIdentifier);
}

CommandPtr DressUpVoiceOverControllerScript::GetCommandForItem(const std::string& contentIdentifier) {
    const InputGroupPtr group = GetCorrectAdaptiveGroup(contentIdentifier);
    if (!group) {
        // Logged but not fatal: MakeCommand accepts the null group and returns the empty command.
        CDebug::LogError("targetContentIdentifier couldn't  be found. " + contentIdentifier);
    }
    return MakeCommand(group, contentIdentifier);
}

CommandPtr DressUpVoiceOverControllerScript::GetCommandForClosetAi(const std::string& contentIdentifier) {
    if (!_dressUpAiClosetLearningDataGroup) {
        CDebug::LogError("The session has no wardrobe phrases, so \"" + contentIdentifier + "\" is not voiced");
    }
    return MakeCommand(_dressUpAiClosetLearningDataGroup, contentIdentifier);
}

// Groups are searched in the order items, colours, types, and the first match wins, so an
// identifier found in two of them is credited to the earlier one. Null groups and items without a
// node are skipped.
InputGroupPtr DressUpVoiceOverControllerScript::GetCorrectAdaptiveGroup(std::string_view contentIdentifier) const {
    for (const InputGroupPtr& group : _dressUpItemsLearningDataGroup) {
        if (!group) {
            continue;
        }
        for (const MiniGameInputLearningDataItem& item : group->LearningDataItems) {
            if (item.LanguageNode && item.LanguageNode->ContentIdentifier == contentIdentifier) {
                return group;
            }
        }
    }
    return nullptr;
}

CommandPtr DressUpVoiceOverControllerScript::MakeCommand(const InputGroupPtr& group,
                                                         const std::string& contentIdentifier) {
    LanguageNodePtr node = group ? group->GetFirstLanguageNodeByIdentifier(contentIdentifier) : nullptr;
    // A null group also ends here, so the group can be used freely below.
    if (!node) {
        return std::make_shared<ActionCommand<>>(this, [] {});
    }
    CommandPtr command = _voiceOverSystem->CreateVoiceOver({LanguageNodeReplete{std::move(node), group}});
    // The impression is sent when the command is made, not when it runs, so ask for a command only
    // when the phrase is to be voiced. The node has been moved away by now, hence the identifier
    // comes from the parameter.
    EmitImpression(LanguageNodeImpressionBuilder::CreateBuilder()
                       .SetGroupIdentifier(group->GroupIdentifier)
                       .SetLanguageNodeContentIdentifier(contentIdentifier)
                       .SetImpressionTypes({ImpressionFlagsType::AudioOutput, ImpressionFlagsType::TextOutput})
                       .BuildSuccessfulImpression());
    return command;
}

} // namespace Brindle::DressUp
