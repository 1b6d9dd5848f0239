#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"
#include "MiniGameFramework/Downloads/ContentDownloadProgress.h"

namespace Brindle {
class Button;
class IConnectivity;
class Image;
class UiRect;
} // namespace Brindle

namespace Brindle::Hub {

/// Shows how far a game's content has come: a cloud that asks for it first while it waits, a ring while it comes,
/// nothing once it is there. The button's gate decides when to track.
class MiniGameDownloadProgressControllerScript final : public Component {
public:
    struct Parts {
        SceneObject& CloudScenenode;
        SceneObject& ProgressScenenode;
        Button& ForceDownloadButton;
        Image& Progress;
        Image& ForceDownloadImage;
        Sprite CloudSprite;
        Sprite ClockSprite;
    };

    explicit MiniGameDownloadProgressControllerScript(Parts parts) : _parts(std::move(parts)) {}

    void Construct(IAssetsDownloader* assetsDownloader, IConnectivity* connectivity);

    /// Does nothing while it tracks already.
    void StartDownloadTracking(ContentLabels miniGameDependencies, MiniGameIdSO miniGameId);
    void StopDownloadTracking();

    bool IsTrackingProgress() const { return _isTrackingProgress; }
    /// Of the ring, in degrees: the part that is still to come.
    float EndAngle() const { return _endAngle; }

protected:
    void Awake() override;
    void Update() override;

private:
    Task<> Track(ContentLabels labels);
    void SwitchState(DownloadProgressState state);
    void SetProgress();
    void OnButtonClick();

    Parts _parts;
    IAssetsDownloader* _assetsDownloader = nullptr;
    IConnectivity* _connectivity = nullptr;
    std::shared_ptr<ContentDownloadProgress> _contentDownloadProgress;
    bool _isTrackingProgress = false;
    bool _isStartingTracking = false;
    DownloadProgressState _previousState = DownloadProgressState::None;
    MiniGameIdSO _miniGameId;
    ContentLabels _miniGameDependencies;
    float _endAngle = 359;
};

/// Adds the hidden cloud and ring to the top right of a game's item, with their controller on the item.
MiniGameDownloadProgressControllerScript& AddDownloadProgress(UiRect& item);

} // namespace Brindle::Hub
