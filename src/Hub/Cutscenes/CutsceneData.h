#pragma once

#include "Hub/Map/Props.h"
#include "Learning/Entities/UserAppData.h"

namespace Brindle {
class ISharedUserAppDataService;
class UserData;
struct AssetBundlesConfig;
} // namespace Brindle

namespace Brindle::Hub {

/// Any other cut scene goes by the id of its game.
namespace CutSceneIds {
inline constexpr char Intro[] = "Intro";
} // namespace CutSceneIds

/// What happens in front of one frame's picture.
struct CutsceneAction {
    /// The name of a spoken clip in the cut scene's bundle, if any.
    std::string Line;
    std::vector<Prop> Props;

    static constexpr auto Fields() {
        return std::tuple{Field{"Line", &CutsceneAction::Line}, Field{"Props", &CutsceneAction::Props}};
    }
};

/// The girl's or the boy's version of a cut scene. All names are of assets in its bundle.
struct CutsceneScriptableObject {
    std::string CutsceneName;
    std::string CutsceneAudioClipRef;
    std::vector<std::string> CutsceneSpriteRefs;
    /// A list of one CutsceneAction a frame. Both versions share it.
    std::string ActionsRef;
    /// Stands for "{avatar}" in the pictures of the actions.
    std::string Avatar;

    static constexpr auto Fields() {
        using Self = CutsceneScriptableObject;
        return std::tuple{Field{"CutsceneName", &Self::CutsceneName},
                          Field{"CutsceneAudioClipRef", &Self::CutsceneAudioClipRef},
                          Field{"CutsceneSpriteRefs", &Self::CutsceneSpriteRefs},
                          Field{"ActionsRef", &Self::ActionsRef}, Field{"Avatar", &Self::Avatar}};
    }
};

/// Knows which cut scenes there are, and whose version to show.
class CutscenesDataProvider {
public:
    void Construct(ISharedUserAppDataService& sharedUserAppDataService, UserData& userData,
                   const AssetBundlesConfig& assetBundlesConfig);

    static std::string GetCutsceneBundleName(std::string_view selectedCutscene);
    /// The description for that gender among a bundle's assets; empty when there is none. A lone one serves both.
    static std::string ChooseDescription(std::vector<std::string> assetNames, CharacterTypes gender);

    bool CheckBundleAvailability(std::string_view selectedCutscene) const;
    CharacterTypes GetGender() const;

private:
    ISharedUserAppDataService* _sharedUserAppDataService = nullptr;
    UserData* _userData = nullptr;
    const AssetBundlesConfig* _assetBundlesConfig = nullptr;
};

} // namespace Brindle::Hub
