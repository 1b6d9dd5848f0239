#pragma once

#include "Engine/Assets/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Brindle {

namespace ContainerStrings {
inline constexpr char DressUpHints[] = "dress_up_hints";
} // namespace ContainerStrings

struct HintItem {
    std::string Id;
    std::string Name;
    Sprite HintSprite;
};

/// Pictures by id.
class SpritesContainerScriptableObject {
public:
    /// Throws `std::invalid_argument` when two items share an id.
    explicit SpritesContainerScriptableObject(const std::vector<HintItem>& hintData);

    /// Throws `std::out_of_range` for an id that no item has.
    const Sprite& operator[](std::string_view id) const;

private:
    std::map<std::string, Sprite, std::less<>> _hintDataDictionary;
};

} // namespace Brindle
