#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <string>

namespace Brindle {

class IAssetsDownloader;
struct MiniGameDataScriptableObject;
struct MiniGameIdCatalogueSO;
struct WrapperMiniGamesDatabaseScriptableObject;

/// In the hub scene. Once the user is set up it queues every game's content: the runner's first, then the others from
/// the smallest download to the largest, and last cooking's and dress-up's.
class MinigameDependenciesDownloadStarterScript final : public Component {
public:
    static constexpr char UserCreationCompleted[] = "user_creation_completed";

    void Construct(IAssetsDownloader& assetsDownloader,
                   const WrapperMiniGamesDatabaseScriptableObject& miniGamesDatabase,
                   const MiniGameIdCatalogueSO& miniGameIds);

private:
    struct SizedGame {
        std::int64_t Size;
        const MiniGameDataScriptableObject* MiniGame;
    };

    void Awake() override;
    Task<> StartContentDownload();
    Task<SizedGame> GetContentDownloadSize(const MiniGameDataScriptableObject* miniGame);
    void AddToQueue(const std::string& id);

    IAssetsDownloader* _assetsDownloader = nullptr;
    const WrapperMiniGamesDatabaseScriptableObject* _miniGamesDatabase = nullptr;
    const MiniGameIdCatalogueSO* _miniGameIds = nullptr;
};

} // namespace Brindle
