#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Commands/Command.h"
#include "Learning/Session/InputLearningInfo.h"
#include "MiniGameFramework/Clothing/InventoryItems.h"

namespace Brindle {
class IMiniGameLearningAdaptivity;
class IVoiceOverSystem;
} // namespace Brindle

namespace Brindle::DressUp {

namespace DressUpLearningDataGroups {
inline constexpr char Items[] = "DressUpItems";
inline constexpr char AiCloset[] = "DressUpAiCloset";
inline constexpr char Colors[] = "DressUpColors";
inline constexpr char Types[] = "DressUpTypes";
} // namespace DressUpLearningDataGroups

/// Turns the wardrobe's words into voice-overs, and reports each as heard and read.
class DressUpVoiceOverControllerScript final : public Component {
public:
    void Construct(IVoiceOverSystem& voiceOverSystem, IMiniGameLearningAdaptivity& miniGameLearningAdaptivity);

    /// Takes the groups of the session that has just begun.
    void ResetAdaptivityGroups();

    /// None of these is started. A word that the session lacks is logged, reports nothing and gives a command that
    /// completes at once, so that a dialogue line goes on.
    CommandPtr GetCommand(const DressUpVoiceOverAndWordScriptableObject& word);
    CommandPtr GetCommandForItem(const std::string& contentIdentifier);
    CommandPtr GetCommandForClosetAi(const std::string& contentIdentifier);

    /// The first of the item groups (items, colours, types) that has the word.
    InputGroupPtr GetCorrectAdaptiveGroup(std::string_view contentIdentifier) const;
    const InputGroupPtr& ClosetGroup() const { return _dressUpAiClosetLearningDataGroup; }

private:
    CommandPtr MakeCommand(const InputGroupPtr& group, const std::string& contentIdentifier);

    IVoiceOverSystem* _voiceOverSystem = nullptr;
    IMiniGameLearningAdaptivity* _miniGameLearningAdaptivity = nullptr;
    std::vector<InputGroupPtr> _dressUpItemsLearningDataGroup;
    InputGroupPtr _dressUpAiClosetLearningDataGroup;
};

} // namespace Brindle::DressUp
