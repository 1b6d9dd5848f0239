#pragma once

#include "Learning/Core/MiniGameLearningInfo.h"

namespace Brindle {

class IMiniGameSpecificUserAppDataProvider;
struct WrapperMiniGamesDatabaseScriptableObject;

/// Builds the sessions of one launched game, by running each of its groups' provider and selector.
class MiniGameLearningAdaptivityProvider final : public IMiniGameLearningAdaptivityProvider, public Owner {
public:
    MiniGameLearningAdaptivityProvider(LearningAdaptivity& learningAdaptivity, std::string miniGameIdentifier,
                                       const WrapperMiniGamesDatabaseScriptableObject& wrapperMiniGamesDatabase,
                                       IMiniGameSpecificUserAppDataProvider& miniGameSpecificAppDataProvider);

    Task<LearningSessionPtr> Provide(std::vector<LanguageNodeRequest> includeNodes = {}) override;
    const std::string& MiniGameIdentifier() const override { return _miniGameIdentifier; }

    /// Tells the selectors how many runs are predefined and how many the child has played, if the game counts them.
    void PassDataToSelectors(const MiniGameLearningInfoEntity& info) const;

private:
    Task<InputGroupPtr> SelectNodes(MiniGameLearningDataGroup group, std::vector<LanguageNodeRequest> includeNodes);

    LearningAdaptivity& _learningAdaptivity;
    std::string _miniGameIdentifier;
    const WrapperMiniGamesDatabaseScriptableObject& _wrapperMiniGamesDatabase;
    IMiniGameSpecificUserAppDataProvider& _miniGameSpecificAppDataProvider;
};

} // namespace Brindle
