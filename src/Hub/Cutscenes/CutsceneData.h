#pragma once

#include "Engine/Core/Fields.h"
#include "Learning/Entities/UserAppData.h"

#include <string>
#include <vector>

namespace Brindle {
class AssetBundlesConfig;
class ISharedUserAppDataService;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

/// Any other cut scene goes by the id of its game.
namespace CutSceneIds {
inline constexpr char Intro[] = "Intro";
inline constexpr char Maze[] = "maze";
inline constexpr char Runner[] = "runner";
inline constexpr char Cooking[] = "cooking";
inline constexpr char ARPhoto[] = "arphoto";
} // namespace CutSceneIds

/// The girl's or the boy's version of a cut scene. The names are of assets in its bundle.
struct CutsceneScriptableObject {
    std::string CutsceneName;
    std::string CutsceneAudioClipRef;
    std::vector<std::string> CutsceneSpriteRefs;

    static constexpr auto Fields() {
        using Self = CutsceneScriptableObject;
        return std::tuple{Field{"CutsceneName", &Self::CutsceneName},
                          Field{"CutsceneAudioClipRef", &Self::CutsceneAudioClipRef},
                          Field{"CutsceneSpriteRefs", &Self::CutsceneSpriteRefs}};
    }
};

/// Knows which cut scenes there are, and whose version to show.
class CutscenesDataProvider {
public:
    /// Marks the descriptions among a bundle's assets.
    static constexpr char DescriptionMark[] = "so_";

    void Construct(ISharedUserAppDataService& sharedUserAppDataService, UserData& userData,
                   const AssetBundlesConfig& assetBundlesConfig);

    static std::string GetCutsceneBundleName(std::string_view selectedCutscene);
    /// The description for that gender among a bundle's assets: the first when it is that gender's, else the second,
    /// else a lone one. Empty when there is none.
    static std::string ChooseDescription(const std::vector<std::string>& assetNames, CharacterTypes gender);

    bool CheckBundleAvailability(std::string_view selectedCutscene) const;
    /// The cloud's once the user's data is there, else the one saved on this device.
    CharacterTypes GetGender() const;

private:
    ISharedUserAppDataService* _sharedUserAppDataService = nullptr;
    UserData* _userData = nullptr;
    const AssetBundlesConfig* _assetBundlesConfig = nullptr;
};

} // namespace Brindle::Hub
