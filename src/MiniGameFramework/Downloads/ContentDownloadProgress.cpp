/*
 * Runs download attempts for the bundles behind a set of labels and turns their state into one
 * progress figure. An attempt first checks the connection, then starts a load per bundle with a
 * reporting task beside it, and counts the loads that yielded a bundle. The list of loads belongs
 * to the latest attempt that got past the connection check, and its order follows the list of
 * dependencies. Failure ends up in the state, and a later call may start a new attempt.
 */
#include "MiniGameFramework/Downloads/ContentDownloadProgress.h"

#include "Engine/Async/Waits.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "MiniGameFramework/Downloads/AssetBundlesConfig.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Device/Connectivity.h"

#include <fmt/format.h>

namespace Brindle {
namespace {

constexpr double ReportIntervalSeconds = 5;

/// The facade reports a failed retrieval as a load without a bundle.
bool HasYieldedBundle(const Task<AssetBundlePtr>& load) {
    // The result is read only after the load is known to have succeeded, so the order of these
    // tests matters.
    return !load.Error() && load.IsSucceeded() && load.Result() != nullptr;
}

} // namespace

ContentDownloadProgress::ContentDownloadProgress(ContentLabels assetLabels,
                                                 const AssetBundlesConfig& assetBundlesConfig,
                                                 const IConnectivity* connectivity, Analytics* analytics,
                                                 std::string miniGameId)
    : _assetLabels(std::move(assetLabels)), _connectivity(connectivity), _analytics(analytics),
      _miniGameId(std::move(miniGameId)) {
    for (const std::string& label : _assetLabels) {
        std::ranges::copy(assetBundlesConfig.GetBundlesByLabel(label), std::back_inserter(_dependencies));
    }
}

std::shared_ptr<ContentDownloadProgress>
ContentDownloadProgress::CreateCompletedDownloadProgress(ContentLabels labels,
                                                         const AssetBundlesConfig& assetBundlesConfig) {
    auto progress =
        std::make_shared<ContentDownloadProgress>(std::move(labels), assetBundlesConfig, nullptr, nullptr, "");
    // Connectivity and analytics are null here. The Success state makes that possible, since it
    // keeps StartContentDownload from beginning an attempt, which would dereference them.
    progress->_downloadProgressState = State::Success;
    return progress;
}

float ContentDownloadProgress::DownloadProgress() const {
    if (_downloadProgressState == State::Success) {
        return 1;
    }
    float sum = 0;
    // Loads are appended in the order of _dependencies, so one index serves both lists. With four
    // loads, one finished with a bundle, one failed and two still downloading at 0.5, the sum is 2
    // and the progress 0.5.
    for (size_t index = 0; index < _downloadOperations.size(); ++index) {
        // Asking the facade about a failed retrieval would start another, outside any attempt.
        if (const auto& load = _downloadOperations[index]; load.IsDone()) {
            sum += HasYieldedBundle(load) ? 1.0f : 0.0f;
        } else if (!AssetBundlesManager::IsBundleDownloaded(_dependencies[index])) {
            sum += AssetBundlesManager::GetProgress(_dependencies[index]);
        }
    }
    // Before the first loads there is nothing to average, and the check avoids dividing by zero.
    return _downloadOperations.empty() ? 0 : sum / static_cast<float>(_downloadOperations.size());
}

Task<> ContentDownloadProgress::StartContentDownload() {
    // While an attempt runs, further callers get the same task. After Fail or WeakConnection the
    // finished attempt is replaced by a new one.
    if (_downloadProgressState != State::Success && _attempt.IsDone()) {
        _attempt = Attempt();
    }
    return _attempt;
}

Task<> ContentDownloadProgress::Attempt() {
    // A weak connection is no obstacle when nothing is left to download, so the sizes are queried
    // only in that case.
    if (!ConnectivityExtensions::Is3GOrBetter(*_connectivity) && !co_await IsOnDevice()) {
        _downloadProgressState = State::WeakConnection;
        co_return;
    }
    _downloadProgressState = State::InProgress;
    co_await LoadBundles();
    const auto loaded = std::ranges::count_if(_downloadOperations, HasYieldedBundle);
    // Content without dependencies succeeds, because zero loads match zero bundles.
    _downloadProgressState = loaded == std::ssize(_dependencies) ? State::Success : State::Fail;
}

Task<bool> ContentDownloadProgress::IsOnDevice() {
    for (const std::string& bundleName : _dependencies) {
        if (co_await AssetBundlesManager::GetDownloadSize(bundleName) > 0) {
            co_return false;
        }
    }
    co_return true;
}

Task<> ContentDownloadProgress::LoadBundles() {
    // Results of an earlier attempt must go first, or its loads would be counted again and the
    // indices would no longer match _dependencies.
    _downloadOperations.clear();
    std::vector<Task<>> reports;
    for (const std::string& bundleName : _dependencies) {
        _downloadOperations.push_back(AssetBundlesManager::GetBundle(bundleName));
        reports.push_back(ReportProgress(bundleName, _downloadOperations.back()));
    }
    co_await WhenAll(std::move(reports));
}

Task<> ContentDownloadProgress::ReportProgress(std::string bundleName, Task<AssetBundlePtr> load) {
    while (!load.IsDone() && !AssetBundlesManager::IsBundleDownloaded(bundleName)) {
        LogProgress(bundleName);
        // Wakes at the next report time or as soon as the load settles, so a finished load does
        // not wait out the interval.
        co_await WhenAny(load.Settled(), Delay(ReportIntervalSeconds, TimeBase::Real));
    }
    // The loop can also end because the bundle is downloaded while its load is still running, so
    // the load is awaited here before its result is judged.
    co_await load.Settled();
    if (HasYieldedBundle(load)) {
        LogProgress(bundleName);
    }
}

void ContentDownloadProgress::LogProgress(const std::string& bundleName) {
    const std::string name =
        fmt::format("bundle_{}_{}_progress", _miniGameId, AssetBundlesUtils::ExtractBundleType(bundleName));
    const double progress = AssetBundlesManager::GetProgress(bundleName);
    _analytics->LogEventWithParam(WrapperAnalyticsEvents::OnAssetsDownloadProgress, AnalyticsType::Tarvex,
                                  {{name, progress}});
}

} // namespace Brindle
