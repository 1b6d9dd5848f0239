#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Lifetime.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"

namespace Brindle {
class IMiniGameLearningAdaptivity;
struct MiniGameInputLearningInfo;
} // namespace Brindle

namespace Brindle::Cooking {

class CookingGameSessionOrderIngredients;

/// The narrator's words for the station buttons, in one session.
struct StationPhrases {
    LanguageNodeReplete Prepare;
    LanguageNodeReplete AddToBlender;
    LanguageNodeReplete PutBack;
    LanguageNodeReplete Compost;
    LanguageNodeReplete Ice;
    LanguageNodeReplete Water;
    LanguageNodeReplete Blend;
    LanguageNodeReplete Serve;

    /// Those that the narrator says most, each alone, to be kept loaded for the scene.
    std::vector<RepleteList> ReusableNodes() const;
};

/// Gives every fruit, kind, option, request, feedback and station button the session's node.
class CookingLearningData final : public Owner {
public:
    static constexpr char PrepareButtonId[] = "cut";
    static constexpr char AddToBlenderButtonId[] = "add_to_blender";
    static constexpr char PutBackButtonId[] = "put_back";
    static constexpr char CompostButtonId[] = "compost";
    static constexpr char IceButtonId[] = "ice";
    static constexpr char WaterButtonId[] = "water";
    static constexpr char BlendButtonId[] = "blend";
    static constexpr char ServeButtonId[] = "serve";

    CookingLearningData(CookingContent& content, IMiniGameLearningAdaptivity& learningAdaptivity)
        : _content(content), _learningAdaptivity(learningAdaptivity) {}

    /// Fills the pool with the session's fruits in the group's order; in the tutorial its fruit is always among them.
    /// Throws for a session that lacks one of the groups.
    Task<StationPhrases> ApplyLearningInfo(std::shared_ptr<MiniGameInputLearningInfo> learningInfo,
                                           CookingGameSessionOrderIngredients* pool, bool isInTutorial);

private:
    Task<LanguageNodeReplete> TryGetNode(InputGroupPtr group, std::string nodeId);
    Task<LanguageNodePtr> TryGetBackupNode(std::string id);

    CookingContent& _content;
    IMiniGameLearningAdaptivity& _learningAdaptivity;
};

} // namespace Brindle::Cooking
