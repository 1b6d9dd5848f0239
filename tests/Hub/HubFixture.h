/*
 * Supplies fakes for the hub's surroundings, so that tests can run the hub without a real cloud,
 * download or scene change. The users fake hands out one child and records writes, the downloader
 * holds what a test declares to be present, and the navigation notes which scenes are asked for.
 * The fixture binds all three to the engine's services as instances it owns itself. A test changes
 * their public members to set a situation and reads them afterwards to see what the hub did.
 */
#pragma once

#include "Foundation/Games/MiniGamesDatabase.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"
#include "Services/Analytics/Analytics.h"
#include "Support/TouchTest.h"

#include <set>

/// Apart from the shell's fixtures, which share the test program.
namespace Brindle::Hub::WorldTesting {

/// One signed-in child whose hub data the test sets, and a cloud whose writes can be made to fail.
struct FakeUsers final : IUserRepository, ISharedDataService {
    FakeUsers() {
        HubData->FirstEntry = false;
        // The list holds the same object as HubData, so a change a test makes there is seen at
        // once through the current user.
        CurrentUser->UserAppData.push_back(HubData);
    }

    Task<UserPtr> GetUserById(std::string) override { return TaskFromResult(CurrentUser); }
    Task<UserPtr> UpdateUser(UserPtr user, std::string) override { return TaskFromResult(user); }
    // The write is noted before the failure is decided, so attempts that fail are counted too.
    // Data of another kind than the hub's is noted as true, which a test cannot tell from a first
    // entry.
    Task<UserPtr> UpdateUserAppData(UserAppDataPtr entity, std::string) override {
        const auto hub = std::dynamic_pointer_cast<WrapperUserAppDataEntity>(entity);
        Written.push_back(hub ? hub->FirstEntry : true);
        if (WritesFail) {
            // The error travels inside the returned task and is not thrown from this call, so the
            // caller meets it where it takes the result.
            return FailedTask<UserPtr>(std::runtime_error("offline"));
        }
        return TaskFromResult(CurrentUser);
    }
    // Answers with a null pointer whatever the caller asks to happen for a missing state, so code
    // under test has to cope with a node that has no state.
    Task<LanguageNodeStatePtr> GetLanguageNodeStateByContentIdentifier(std::string, std::string,
                                                                       MissingState) override {
        return TaskFromResult(LanguageNodeStatePtr());
    }
    Task<LanguageNodeStateList> GetLanguageNodeStatesForContentIds(std::string, std::vector<std::string>) override {
        return TaskFromResult(LanguageNodeStateList());
    }
    Task<LanguageNodeStateList> GetLanguageNodeStates(std::string) override {
        return TaskFromResult(LanguageNodeStateList());
    }
    Task<ImpressionListPtr> GetImpressionHistoryByContentIdentifier(std::string, std::string) override {
        // An empty history is a real list without entries, unlike the null pointer used for a
        // missing node state.
        return TaskFromResult<ImpressionListPtr>(std::make_shared<const ImpressionList>());
    }
    Task<ImpressionListPtr> GetAllImpressionHistory(std::string) override {
        return TaskFromResult<ImpressionListPtr>(std::make_shared<const ImpressionList>());
    }
    Task<LanguageNodeImpressionEntity> AddImpressionHistoryItem(std::string,
                                                                LanguageNodeImpressionEntity item) override {
        return TaskFromResult(item);
    }
    // Hands the state back without keeping it, so a later read still finds nothing.
    Task<LanguageNodeStatePtr> SaveLanguageNodeState(std::string, LanguageNodeStatePtr state) override {
        return TaskFromResult(state);
    }
    Task<LanguageNodeStateList> SendLanguageNodeStates(std::string) override {
        return TaskFromResult(LanguageNodeStateList());
    }
    Task<bool> DoesUserExist(std::string) override { return TaskFromResult(true); }
    Task<UserPtr> UpdateNewUserAndSave(UserPtr user, std::string) override { return TaskFromResult(user); }
    // The listener is dropped and unsubscribing does nothing. A test that wants the hub to notice
    // a change has to bring it about in another way.
    Task<Unsubscribe> SubscribeToUserChanges(std::string, UserListener) override {
        return TaskFromResult(Unsubscribe([] {}));
    }

    const std::string& Email() const override { return _email; }
    UserPtr User() const override { return CurrentUser; }
    // Replaces the user the fake hands out. HubData stays with the user built at the start, so
    // after this call the two may no longer belong together.
    void SetUser(UserPtr user) override { CurrentUser = std::move(user); }
    void SetEmail(std::string email) override { _email = std::move(email); }

    UserPtr CurrentUser = std::make_shared<UserEntity>();
    std::shared_ptr<WrapperUserAppDataEntity> HubData = std::make_shared<WrapperUserAppDataEntity>();
    /// The value of `FirstEntry` in each write of the hub's data.
    std::vector<bool> Written;
    bool WritesFail = false;

private:
    std::string _email;
};

/// Content is there when the test says; progress is never reported.
struct FakeDownloader final : IAssetsDownloader {
    bool IsContentDownloaded(const std::string& label) const override { return Downloaded.contains(label); }
    // Every label has to be present. An empty list counts as downloaded, because there is nothing
    // in it that could be missing.
    bool IsContentDownloaded(const ContentLabels& labels) const override {
        return std::ranges::all_of(labels, [this](const std::string& label) { return Downloaded.contains(label); });
    }
    Task<std::int64_t> GetDownloadSizeAsync(std::string) override { return TaskFromResult<std::int64_t>(0); }
    Task<std::int64_t> GetDownloadSizeAsync(ContentLabels) override { return TaskFromResult<std::int64_t>(0); }
    Task<std::shared_ptr<ContentDownloadProgress>> GetContentDownloadProgress(ContentLabels) override {
        // Nothing ever completes this source, so a caller that waits for progress keeps waiting.
        // Content arrives through Deliver instead.
        return _never.GetTask();
    }
    void StartContentDownload(const ContentLabels&, const std::string&) override {}
    void AddContentToDownloadQueue(const ContentLabels&, const std::string&) override {}
    // Only the request is recorded. The content stays absent until the test delivers it, which
    // lets a test look at the time in between.
    void PrioritizeContentInDownloadQueue(const ContentLabels& labels, const std::string&) override {
        Prioritized.push_back(labels);
    }

    /// Makes the content arrive and announces it with the labels in the order given.
    void Deliver(const ContentLabels& labels) {
        // The labels are stored before the event goes out, so a listener that asks whether the
        // content is there already gets a yes.
        Downloaded.insert(labels.begin(), labels.end());
        OnContentDownloaded.Invoke(labels);
    }

    std::set<std::string> Downloaded;
    std::vector<ContentLabels> Prioritized;

private:
    TaskSource<std::shared_ptr<ContentDownloadProgress>> _never;
};

/// Records the scenes that are asked for.
struct RecordingNavigation final : IScenesNavigation {
    void LoadInitialScene(const std::string&) override {}
    void PutSceneToStack(const std::string&) override {}
    void PushSceneWithExtraBindings(const std::string&, Installer, LoadSceneMode) override {}
    SceneLoad PushSceneWithExtraBindingsAsync(const std::string&, Installer, LoadSceneMode) override { return {}; }
    Task<SceneLoad> PushSceneWithExtraBindingsPADAsync(std::string sceneName, std::string gameId, Installer,
                                                       SceneActivation, LoadSceneMode) override {
        // Scene and game are joined into one text, so a scene "Play" for the game "maze" is noted
        // as "Play from maze". The other ways to push a scene leave no trace here.
        Pushed.push_back(sceneName + " from " + gameId);
        return TaskFromResult(SceneLoad());
    }
    bool HasSceneInStack(const std::string&) const override { return false; }
    void Pop() override {}
    // Counts only the asynchronous way back. The plain Pop above does nothing and is not counted.
    Task<> PopAsync() override {
        ++Pops;
        return {};
    }

    std::vector<std::string> Pushed;
    int Pops = 0;
};

/// The hub's services, with the games of the built content all downloaded.
class WorldTest : public TouchTest {
protected:
    WorldTest() {
        Services().BindInstance<IUserRepository>(Users);
        Services().BindInstance<ISharedDataService>(Users);
        Services().BindInstance<IAssetsDownloader>(Downloader);
        Services().BindValue(MiniGameIdCatalogueSO());
        Services().BindValue(WrapperMiniGamesDatabaseScriptableObject::Load());
        Services().Bind<Analytics>();
        Services().BindInstance<IScenesNavigation>(Navigation);
        // Marks what each game depends on as present. A test that needs a missing game has to
        // remove its labels from Downloaded.
        for (const auto& game : WrapperMiniGamesDatabaseScriptableObject::Load().MiniGames) {
            Downloader.Downloaded.insert(game.Dependencies.begin(), game.Dependencies.end());
        }
    }
    // The services refer to the fakes below, which are gone before the base class's destructor
    // runs, so the engine has to stop here.
    ~WorldTest() override { StopEngine(); }

    FakeUsers Users;
    FakeDownloader Downloader;
    RecordingNavigation Navigation;
};

} // namespace Brindle::Hub::WorldTesting
