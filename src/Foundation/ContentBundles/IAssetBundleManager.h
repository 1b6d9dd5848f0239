/*
 * Separates the AssetBundlesManager functions from the class that does the retrieving, so that
 * another manager can be put in its place. Bundles are shared as pointers to const, and a null
 * pointer stands for a failed retrieval.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Platform/AssetPacks/AssetBundle.h"

namespace Brindle {

using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

/// Retrieves bundles by name. AssetBundlesManager describes the operations.
class IAssetBundleManager {
public:
    virtual ~IAssetBundleManager() = default;

    virtual void UnloadBundle(const std::string& bundleName) = 0;
    virtual void LoadBundle(const std::string& bundleName) = 0;
    virtual float GetProgress(const std::string& bundleName) = 0;
    virtual bool IsBundleDownloaded(const std::string& bundleName) = 0;
    virtual Task<AssetBundlePtr> GetBundle(std::string bundleName) = 0;
    virtual Task<std::int64_t> GetDownloadSize(std::string bundleName) = 0;
    virtual bool IsBundleAvailable(const std::string& bundleName) = 0;
};

} // namespace Brindle
