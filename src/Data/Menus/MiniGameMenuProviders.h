#pragma once

#include "Foundation/Games/MiniGameId.h"
#include "Foundation/UI/Menu/MenuItemData.h"

namespace Brindle {

class ABTestingController;
class ILearningAdaptivityDataProvider;
class IMiniGameSpecificUserAppDataProvider;
class LearningAdaptivity;

/// Lists the words of one learning data group for a game's start menu, each with stars for how well the child knows
/// it. A subclass takes what else it needs through its constructor.
class BaseMiniGameMenuItemDataProvider : public Component, public IMenuItemDataProvider {
public:
    static constexpr float ThreeStarsKnowledgeLevel = 0.66f;
    static constexpr float TwoStarsKnowledgeLevel = 0.33f;
    static constexpr float OneStarKnowledgeLevel = 0.21f;

    void Construct(LearningAdaptivity& learningAdaptivity, ILearningAdaptivityDataProvider& database,
                   Named<MiniGameIdSO, "MiniGameId"> miniGameIdentifier);

    Task<MenuItems> Provide() override;

protected:
    virtual std::string ItemGroupId() const = 0;
    virtual ObjectTemplate GetPreviewPrefab(const std::string&) const { return {}; }
    virtual Sprite GetPreviewSprite(const std::string&) const { return {}; }
    virtual ItemState GetItemState(const std::string& id, int itemRating) const;
    virtual Task<int> GetItemRating(std::string id);

private:
    LearningAdaptivity* _learningAdaptivity = nullptr;
    ILearningAdaptivityDataProvider* _database = nullptr;
    std::string _miniGameId;
};

/// A game that counts its runs skips its menu on the very first one, unless the A/B configuration asks for it.
class MiniGameMenuSettingsProvider final : public IMiniGameMenuSettingsProvider {
public:
    MiniGameMenuSettingsProvider(IMiniGameSpecificUserAppDataProvider& appDataProvider,
                                 ABTestingController& abTestingController)
        : _appDataProvider(appDataProvider), _abTestingController(abTestingController) {}

    bool IsMenuOnStartRequired(const std::string& miniGameId) override;

private:
    IMiniGameSpecificUserAppDataProvider& _appDataProvider;
    ABTestingController& _abTestingController;
};

} // namespace Brindle
