/*
 * Queues the mini games' content for download when the event bus announces that user creation is
 * complete. It gathers the download size of each game in the database, sorts by it, and passes the
 * games to the downloader in their final order. Construct must have run before the event arrives,
 * since the handler uses all three pointers.
 */
#include "MiniGameFramework/Downloads/MinigameDependenciesDownloadStarterScript.h"

#include "Engine/Core/EventBus.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"

namespace Brindle {

void MinigameDependenciesDownloadStarterScript::Construct(
    IAssetsDownloader& assetsDownloader, const WrapperMiniGamesDatabaseScriptableObject& miniGamesDatabase,
    const MiniGameIdCatalogueSO& miniGameIds) {
    _assetsDownloader = &assetsDownloader;
    _miniGamesDatabase = &miniGamesDatabase;
    _miniGameIds = &miniGameIds;
}

void MinigameDependenciesDownloadStarterScript::Awake() {
    EventBus::Listen(UserCreationCompleted, this, &MinigameDependenciesDownloadStarterScript::StartContentDownload);
}

Task<> MinigameDependenciesDownloadStarterScript::StartContentDownload() {
    std::vector<Task<SizedGame>> requests;
    for (const MiniGameDataScriptableObject& miniGame : _miniGamesDatabase->MiniGames) {
        // The request keeps a pointer into the database, so its entries must stay in place until
        // the sizes have been used.
        requests.push_back(GetContentDownloadSize(&miniGame));
    }
    std::vector<SizedGame> games;
    for (const Task<SizedGame>& request : requests) {
        games.push_back(co_await request);
    }
    // Games of equal size keep their database order.
    std::ranges::stable_sort(games, {}, &SizedGame::Size);

    const MiniGameIdCatalogueSO& ids = *_miniGameIds;
    AddToQueue(ids.Runner.Value);
    for (const SizedGame& game : games) {
        const std::string& id = game.MiniGame->MiniGameIdentifier.Value;
        // These three have fixed places and are queued separately, so they are left out here to
        // avoid adding them twice. With A at 30 bytes and B at 10, the order is runner, B, A,
        // cooking, dress-up.
        if (!ids.Runner.Equals(id) && !ids.Cooking.Equals(id) && !ids.Dressup.Equals(id)) {
            AddToQueue(id);
        }
    }
    AddToQueue(ids.Cooking.Value);
    AddToQueue(ids.Dressup.Value);
}

Task<MinigameDependenciesDownloadStarterScript::SizedGame>
MinigameDependenciesDownloadStarterScript::GetContentDownloadSize(const MiniGameDataScriptableObject* miniGame) {
    co_return SizedGame{co_await _assetsDownloader->GetDownloadSizeAsync(miniGame->Dependencies), miniGame};
}

void MinigameDependenciesDownloadStarterScript::AddToQueue(const std::string& id) {
    const MiniGameDataScriptableObject* miniGame = _miniGamesDatabase->GetMiniGameById(id);
    if (!miniGame) {
        // Thrown inside the StartContentDownload coroutine, this ends it: games queued earlier
        // stay queued, and later ones are not added.
        throw std::invalid_argument("There is no game \"" + id + "\" to download");
    }
    _assetsDownloader->AddContentToDownloadQueue(miniGame->Dependencies, id);
}

} // namespace Brindle
