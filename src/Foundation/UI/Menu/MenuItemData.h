#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {

enum class ItemState { NotStarted, Started, Recommended, Locked, Placeholder };

/// What one tile of a menu shows. Only the rating changes, and the tile follows it.
class MenuItemData {
public:
    MenuItemData(Brindle::ItemState itemState, Sprite background, std::string label, Sprite image, int level,
                 int rating, ObjectTemplate previewPrefab = {})
        : ItemState(itemState), Background(std::move(background)), Label(std::move(label)), Image(std::move(image)),
          Level(level), PreviewPrefab(std::move(previewPrefab)), _rating(rating) {}

    const Brindle::ItemState ItemState;
    const Sprite Background;
    const std::string Label;
    const Sprite Image;
    const int Level;
    /// Shown inside the tile. It may be made of UI images or of sprite renderers.
    const ObjectTemplate PreviewPrefab;

    /// The number of stars.
    int Rating() const { return _rating; }
    void SetRating(int rating) {
        if (std::exchange(_rating, rating) != rating) {
            OnRatingUpdated.Invoke();
        }
    }

    Event<> OnRatingUpdated;

private:
    int _rating;
};

using MenuItems = std::vector<std::shared_ptr<MenuItemData>>;

/// Lists the items of a game's start menu, with their present ratings.
class IMenuItemDataProvider {
public:
    virtual ~IMenuItemDataProvider() = default;
    virtual Task<MenuItems> Provide() = 0;
};

class IMiniGameMenuSettingsProvider {
public:
    virtual ~IMiniGameMenuSettingsProvider() = default;
    virtual bool IsMenuOnStartRequired(const std::string& miniGameId) = 0;
};

} // namespace Brindle
