/*
 * Leaves all the reading to ReadGameProgress and adds only the drink bar's label to the provider.
 */
#include "MiniGames/Cooking/Snapshots/CookingUserAppDataSnapshotParser.h"

namespace Brindle::Cooking {

SnapshottedCookingUserAppData
CookingUserAppDataSnapshotParser::Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider) {
    return ReadGameProgress(provider, "drink bar's");
}

} // namespace Brindle::Cooking
