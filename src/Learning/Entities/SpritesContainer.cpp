/*
 * Indexes hint pictures by id once, at construction, and afterwards only looks them up.
 */
#include "Learning/Entities/SpritesContainer.h"

#include <stdexcept>

namespace Brindle {

SpritesContainerScriptableObject::SpritesContainerScriptableObject(const std::vector<HintItem>& hintData) {
    for (const HintItem& item : hintData) {
        // On a repeated id, emplace inserts nothing and returns false.
        if (!_hintDataDictionary.emplace(item.Id, item.HintSprite).second) {
            throw std::invalid_argument("Two pictures have the id " + item.Id);
        }
    }
}

const Sprite& SpritesContainerScriptableObject::operator[](std::string_view id) const {
    // The map's std::less<> compares the view with the keys directly, without building a string.
    const auto found = _hintDataDictionary.find(id);
    if (found == _hintDataDictionary.end()) {
        throw std::out_of_range("No picture has the id " + std::string(id));
    }
    return found->second;
}

} // namespace Brindle
