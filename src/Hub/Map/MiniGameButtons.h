#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"

#include <string>

namespace Brindle {
class Analytics;
class Button;
class IScenesNavigation;
class ISharedDataService;
} // namespace Brindle

namespace Brindle::Hub {

class CylinderControllerScript;
class LocationMapGeneratorScript;
class MiniGamesLauncherScript;
class MiniGameDownloadProgressControllerScript;

/// Why a game's button cannot be pressed. The reason reaches analytics when the child taps it anyway.
namespace DisabledReasons {
inline constexpr char Initializing[] = "initializing";
inline constexpr char ContentDownload[] = "content_download";
inline constexpr char Tutorial[] = "tutorial";
inline constexpr char Unhandled[] = "unhandled";
inline constexpr char MiniGameLaunch[] = "mini-game launch";
} // namespace DisabledReasons

/// A game's place on the map, or the micro-games entry: a button while the game can be started, and beneath it one
/// that only reports taps while it cannot.
class OnButtonClickControllerBaseScript : public Component {
public:
    static constexpr const char* DefaultReason = DisabledReasons::Initializing;

    struct Parts {
        Button& NormalButton;
        Button& InactiveButton;
        /// Shown while the tutorial holds the game back.
        SceneObject* Padlock = nullptr;
    };

    explicit OnButtonClickControllerBaseScript(Parts parts) : _parts(parts) {}

    void Construct(Analytics& analytics, LocationMapGeneratorScript* locationMapGenerator);

    void Init(std::string gameName, MiniGameIdSO miniGameId, std::string gamePlaySceneName);
    const std::string& GetGameName() const { return _gameName; }
    const MiniGameIdSO& MiniGameIdentifier() const { return _miniGameIdentifier; }
    const std::string& GamePlaySceneName() const { return _gamePlaySceneName; }
    const std::string& Reason() const { return _reason; }

    bool SetInteractable(bool value, std::string reason);
    bool IsInteractable() const;

    virtual void OpenGame() {}
    /// Shows the map again, which enables the buttons.
    virtual void OnPermissionDenied();

    void LogOnWrapperMiniGameTap();
    void LogTapOnInactiveMiniGame();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// False while a launch is under way, when a tap must start nothing.
    bool IsLaunchUnderWay() const;

    Analytics* _analytics = nullptr;
    LocationMapGeneratorScript* _locationMapGenerator = nullptr;
    std::string _gameName;
    MiniGameIdSO _miniGameIdentifier;
    std::string _gamePlaySceneName;

private:
    void Listen();
    void OnNormalButtonClick();

    Parts _parts;
    std::string _reason = DefaultReason;
    bool _hasStarted = false;
};

/// The button of a game on the map: it asks for what the game needs and sends the ship there.
class OnButtonClickControllerScript final : public OnButtonClickControllerBaseScript {
public:
    using OnButtonClickControllerBaseScript::OnButtonClickControllerBaseScript;

    void OpenGame() override;
};

/// The micro-games entry on the map: it opens the menu's scene at once, without the ship.
class OnMicroWrapperButtonClick final : public OnButtonClickControllerBaseScript {
public:
    using OnButtonClickControllerBaseScript::OnButtonClickControllerBaseScript;

    /// Without the launcher, which also lays the hub on the scene stack, the scene is pushed directly.
    void Construct(Analytics& analytics, LocationMapGeneratorScript* locationMapGenerator,
                   IScenesNavigation* scenesNavigation, MiniGamesLauncherScript* launcher);

    void OpenGame() override;

private:
    Task<> Launch();

    IScenesNavigation* _scenesNavigation = nullptr;
    MiniGamesLauncherScript* _launcher = nullptr;
};

/// The gate of a game's button: it holds the button back until the game's content is there, and follows the bus
/// messages that switch all the games on and off.
class MiniGamesButtonsControllerScript final : public Component {
public:
    /// The micro-games entry knows nothing of the hub's tutorial.
    enum class Tutorial { Follows, Ignores };

    explicit MiniGamesButtonsControllerScript(Tutorial tutorial = Tutorial::Follows) : _tutorial(tutorial) {}

    void Construct(ISharedDataService& sharedDataService, IAssetsDownloader& assetsDownloader,
                   const MiniGameIdCatalogueSO& miniGameIds, LocationMapGeneratorScript* locationMapGenerator);

    void Init(MiniGameIdSO miniGameId, ContentLabels miniGameDependencies);

    void EnableButton();
    void DisableButton();
    bool CheckContentDownload();
    void SetCylinderVisibility();

    const MiniGameIdSO& MiniGameId() const { return _miniGameId; }

protected:
    void OnAttach() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void OnContentDownloaded(const ContentLabels& assetLabels);

    Tutorial _tutorial;
    ISharedDataService* _sharedDataService = nullptr;
    IAssetsDownloader* _assetsDownloader = nullptr;
    const MiniGameIdCatalogueSO* _miniGameIds = nullptr;
    LocationMapGeneratorScript* _locationMapGenerator = nullptr;
    CylinderControllerScript* _cylinderControllerScript = nullptr;
    MiniGameDownloadProgressControllerScript* _downloadProgressControllerScript = nullptr;
    OnButtonClickControllerBaseScript* _miniGameButtonScript = nullptr;
    MiniGameIdSO _miniGameId;
    ContentLabels _miniGameDependencies;
    std::optional<Scope> _downloadSubscription;
    bool _isMinigameLaunched = false;
    bool _hasStarted = false;
};

} // namespace Brindle::Hub
