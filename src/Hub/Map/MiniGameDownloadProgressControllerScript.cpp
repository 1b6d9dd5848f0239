/*
 * Shows the state of one download on a pair of controls, a cloud and a ring. StartDownloadTracking
 * stores the request and lets Track fetch a progress object asynchronously; from then on Update
 * polls that object, swaps the controls when its state changes and redraws the ring. A tap on the
 * cloud moves the same content up in the downloader's queue. Construct has to supply the
 * downloader before tracking starts, as a start without one is dropped.
 */
#include "Hub/Map/MiniGameDownloadProgressControllerScript.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiKit.h"
#include "Services/Device/Connectivity.h"

namespace Brindle::Hub {

void MiniGameDownloadProgressControllerScript::Construct(IAssetsDownloader* assetsDownloader,
                                                         IConnectivity* connectivity) {
    _assetsDownloader = assetsDownloader;
    _connectivity = connectivity;
}

void MiniGameDownloadProgressControllerScript::Awake() {
    _parts.ForceDownloadImage.SetSprite(_parts.CloudSprite);
    _parts.ForceDownloadButton.OnClick.Add(this, &MiniGameDownloadProgressControllerScript::OnButtonClick);
    // Weak means online but below 3G. An offline device does not get this state here, and without
    // a connectivity service the check is skipped.
    if (_connectivity && !ConnectivityExtensions::IsOffline(*_connectivity) &&
        !ConnectivityExtensions::Is3GOrBetter(*_connectivity)) {
        SwitchState(DownloadProgressState::WeakConnection);
    }
}

void MiniGameDownloadProgressControllerScript::StartDownloadTracking(ContentLabels miniGameDependencies,
                                                                     MiniGameIdSO miniGameId) {
    // A second start while the first still waits for its progress is the same request.
    if (_isTrackingProgress || _isStartingTracking || !_assetsDownloader) {
        return;
    }
    _miniGameDependencies = std::move(miniGameDependencies);
    _miniGameId = std::move(miniGameId);
    // Track gets its own copy, so the stored labels stay for OnButtonClick. Its task is not
    // awaited: Update picks up the result once it is there.
    Track(_miniGameDependencies);
}

Task<> MiniGameDownloadProgressControllerScript::Track(ContentLabels labels) {
    _isStartingTracking = true;
    auto progress = co_await _assetsDownloader->GetContentDownloadProgress(std::move(labels));
    _isStartingTracking = false;
    _contentDownloadProgress = std::move(progress);
    _isTrackingProgress = true;
}

void MiniGameDownloadProgressControllerScript::Update() {
    if (!_isTrackingProgress || !_contentDownloadProgress) {
        return;
    }
    const DownloadProgressState state = _contentDownloadProgress->DownloadProgressState();
    // The controls are switched on a change of state only, while the ring below is redrawn on each
    // update, because the amount moves within one state.
    if (state != _previousState) {
        SwitchState(state);
        _previousState = state;
    }
    if (state == DownloadProgressState::InProgress || state == DownloadProgressState::Fail) {
        SetProgress();
    }
}

void MiniGameDownloadProgressControllerScript::SwitchState(DownloadProgressState state) {
    // A failed download still counts as coming, so its ring stays in view. A state in neither
    // group hides both controls.
    const bool isComing = state == DownloadProgressState::InProgress || state == DownloadProgressState::Fail;
    const bool isWaiting = state == DownloadProgressState::None || state == DownloadProgressState::NotStarted ||
                           state == DownloadProgressState::WeakConnection;
    _parts.ProgressScenenode.SetActive(isComing);
    _parts.CloudScenenode.SetActive(isWaiting);
}

// The angle is what is left: progress 0 gives 360, cut to 359; 0.25 gives 270 and a fill of 0.75;
// 1 gives 0 and an empty ring.
void MiniGameDownloadProgressControllerScript::SetProgress() {
    const float progress = _contentDownloadProgress->DownloadProgress();
    // A whole circle would read as nothing left to do, so a fresh download stops short of one.
    _endAngle = std::clamp((1 - progress) * 360, 0.0f, 359.0f);
    _parts.Progress.SetFillAmount(_endAngle / 360);
}

void MiniGameDownloadProgressControllerScript::OnButtonClick() {
    if (!_assetsDownloader) {
        return;
    }
    _parts.ForceDownloadImage.SetSprite(_parts.ClockSprite);
    _assetsDownloader->PrioritizeContentInDownloadQueue(_miniGameDependencies, _miniGameId.Value);
}

void MiniGameDownloadProgressControllerScript::StopDownloadTracking() {
    _isTrackingProgress = false;
    _parts.ProgressScenenode.SetActive(false);
    _parts.CloudScenenode.SetActive(false);
}

MiniGameDownloadProgressControllerScript& AddDownloadProgress(UiRect& item) {
    UiRect& holder = Ui::AddBox(item, "Download", Place::TopRight({10, 10}, Ui::RoundButton));
    Button& cloud = Ui::AddIconButton(holder, "ForceDownload", Place::Fill(), "cloud", Palette::Sky);
    cloud.Object().SetActive(false);
    Image& ring = Ui::AddProgressRing(holder, "Progress", Place::Fill(), Palette::Sun);
    // The ring's parent carries the track, and it is the track that the controller switches, so
    // the ring appears and disappears with it.
    Image& track = *ring.Object().Parent()->GetComponent<Image>();
    track.Object().SetActive(false);
    return item.Object().AddComponent<MiniGameDownloadProgressControllerScript>(
        MiniGameDownloadProgressControllerScript::Parts{
            .CloudScenenode = cloud.Object(),
            .ProgressScenenode = track.Object(),
            .ForceDownloadButton = cloud,
            .Progress = ring,
            .ForceDownloadImage = *cloud.Icon,
            .CloudSprite = Assets::GetSprite("ui/icon_cloud"),
            .ClockSprite = Assets::GetSprite("ui/icon_clock"),
        });
}

} // namespace Brindle::Hub
