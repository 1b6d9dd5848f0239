/*
 * Collects a session's words and chooses its map. The adaptive provider turns each entry of one
 * learning group into a sign object by its language node's identifier and adds it to a fresh
 * MazeInputData. The map provider walks the map list in database order against the finished names,
 * so that order is the order of play.
 */
#include "MiniGames/Maze/Scene/MazeInputData.h"

#include "Data/Users/UserAppDataServices.h"
#include "Foundation/Utils/ListUtils.h"
#include "Learning/Session/InputLearningInfo.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle::Maze {

void MazeInputData::AddWordLearningItem(const BasicItemScriptableObject& item) {
    // Compares addresses, not identifiers: two items that share an identifier would both stay, and
    // the lookup below would return the one added first.
    if (std::ranges::find(SignObjects, &item) == SignObjects.end()) {
        SignObjects.push_back(&item);
    }
}

const BasicItemScriptableObject* MazeInputData::GetAssetsItemByIdentifier(std::string_view identifier) const {
    const auto found = std::ranges::find_if(
        SignObjects, [&](const BasicItemScriptableObject* word) { return word->ContentIdentifier == identifier; });
    return found == SignObjects.end() ? nullptr : *found;
}

MazeInputDataPtr MazeAdaptivityInputDataProvider::Provide() const {
    auto inputData = std::make_shared<MazeInputData>(_goal, _portrait);
    const InputGroupPtr group =
        _learningInfo ? _learningInfo->GetLearningDataGroupByIdentifier(ItemsIdentifier) : nullptr;
    // No learning info, or no such group, gives a set-up with goal and portrait but no words.
    if (!group) {
        return inputData;
    }
    for (const MiniGameInputLearningDataItem& item : group->LearningDataItems) {
        const std::string& identifier = item.LanguageNode->ContentIdentifier;
        const BasicItemScriptableObject* word = _signObjects.GetItem(identifier);
        if (!word) {
            throw std::runtime_error("Could not find word for language node: " + identifier);
        }
        inputData->AddWordLearningItem(*word);
    }
    return inputData;
}

const MapAssetsItem& SequentialMazeMapProvider::Provide() {
    // Copied, since the user record may be replaced while a set-up waits.
    const std::vector<std::string> finished = _userAppData.FinishedLevels();
    for (const MapAssetsItem& map : _maps.MapAssetsItems) {
        if (std::ranges::find(finished, map.Name) == finished.end()) {
            return map;
        }
    }
    return GetRandomLevelFromLastRepeatingLevels();
}

const MapAssetsItem& SequentialMazeMapProvider::GetRandomLevelFromLastRepeatingLevels() const {
    const auto& all = _maps.MapAssetsItems;
    // An empty map list also gets here, since the search for an unfinished map finds nothing in
    // it.
    if (all.empty()) {
        throw std::runtime_error("The maze has no maps");
    }
    // With 8 maps the picks are indices 3 to 7; with 3 maps, 0 to 2. The minimum keeps the
    // unsigned subtraction below from wrapping round.
    const size_t count = std::min<size_t>(all.size(), LastRepeatingLevelsNumber);
    std::vector<const MapAssetsItem*> last;
    for (size_t index = all.size() - count; index < all.size(); ++index) {
        last.push_back(&all[index]);
    }
    return *ListUtils::GetRandomItem(last);
}

} // namespace Brindle::Maze
