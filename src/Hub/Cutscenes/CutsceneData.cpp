/*
 * Works out which bundle holds a cut scene, whether the configuration lists that bundle, and which
 * of its descriptions suits the avatar. CutsceneLoadCommand checks the availability first, then
 * lists the bundle's assets and passes them to ChooseDescription with the result of GetGender.
 * Construct must run before the methods that are not static, since they dereference the stored
 * pointers.
 */
#include "Hub/Cutscenes/CutsceneData.h"

#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Core/Text.h"
#include "MiniGameFramework/Downloads/AssetBundlesConfig.h"

namespace Brindle::Hub {

void CutscenesDataProvider::Construct(ISharedUserAppDataService& sharedUserAppDataService, UserData& userData,
                                      const AssetBundlesConfig& assetBundlesConfig) {
    _sharedUserAppDataService = &sharedUserAppDataService;
    _userData = &userData;
    _assetBundlesConfig = &assetBundlesConfig;
}

std::string CutscenesDataProvider::GetCutsceneBundleName(std::string_view selectedCutscene) {
    // Drops everything from the first dash on, so "maze-2" and "maze" both give "maze_cutscene".
    // Without a dash, find returns npos and substr keeps the whole name.
    const std::string_view name = selectedCutscene.substr(0, selectedCutscene.find('-'));
    return ToLower(name) + "_cutscene";
}

std::string CutscenesDataProvider::ChooseDescription(const std::vector<std::string>& assetNames,
                                                     CharacterTypes gender) {
    std::vector<std::string> descriptions;
    std::ranges::copy_if(assetNames, std::back_inserter(descriptions),
                         [](const std::string& name) { return Contains(name, DescriptionMark); });
    if (descriptions.empty()) {
        return {};
    }
    // "_female" contains "_male", so the girl's version must be told apart first.
    const std::string& first = descriptions.front();
    const bool isFemale = Contains(first, "_female");
    const bool firstMatches = (gender == CharacterTypes::Female && isFemale) ||
                              (gender == CharacterTypes::Male && !isFemale && Contains(first, "_male"));
    if (firstMatches || descriptions.size() == 1) {
        return first;
    }
    // The second is taken without a check of its own name: for a girl, "so_a_male" followed by
    // "so_a_female" gives the latter. A third or later description is never chosen.
    return descriptions[1];
}

bool CutscenesDataProvider::CheckBundleAvailability(std::string_view selectedCutscene) const {
    return _assetBundlesConfig->GetBundleInfoByName(GetCutsceneBundleName(selectedCutscene)) != nullptr;
}

CharacterTypes CutscenesDataProvider::GetGender() const {
    if (_sharedUserAppDataService->Initialized()) {
        return _sharedUserAppDataService->Gender();
    }
    return _userData->CityWrapper.Gender();
}

} // namespace Brindle::Hub
