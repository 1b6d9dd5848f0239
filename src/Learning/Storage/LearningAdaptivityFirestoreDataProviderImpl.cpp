/*
 * Forwards learning requests to three cloud repositories. Content requests go straight to the node
 * and learning info repositories, while requests about a user pass through `ForUser`, which puts
 * the signed-in user's id in front of the arguments. Impression lists take one more step through
 * `Copy`. `Construct` has to run before any forwarded request, because the repository pointers are
 * null until then.
 */
#include "Learning/Storage/LearningAdaptivityFirestoreDataProviderImpl.h"

#include <stdexcept>

namespace Brindle {

using CloudStore = LearningAdaptivityFirestoreDataProviderImpl;

namespace {

/// The learning core reads an impression list as it was when asked, as it does from the device store.
Task<ImpressionList> Copy(Lifetime, Task<ImpressionListPtr> list) {
    // The repository hands out a pointer to its list. Copying the list means that later changes to
    // the repository's own list do not show up in the caller's result. The pointer must not be
    // null.
    co_return *co_await list;
}

} // namespace

// Only addresses are kept, so the four services must outlive this store.
void CloudStore::Construct(ISharedDataService& sharedDataService, IUserRepository& userRepository,
                           ILanguageNodeRepository& languageNodeRepository,
                           IMiniGameLearningInfoRepository& miniGameLearningInfoRepository) {
    _sharedDataService = &sharedDataService;
    _userRepository = &userRepository;
    _languageNodeRepository = &languageNodeRepository;
    _miniGameLearningInfoRepository = &miniGameLearningInfoRepository;
}

// `Parameters` is deduced from both the method pointer and the arguments, and the two must agree
// exactly. A repository method used here therefore takes its parameters by value: one taking
// `const std::string&` would not compile with a moved string.
template <typename Result, typename... Parameters>
Task<Result> CloudStore::ForUser(Task<Result> (IUserRepository::*request)(std::string, Parameters...),
                                 Parameters... arguments) {
    // The user is looked up when the request is made, so a request already under way keeps the id
    // it started with, even if another user signs in.
    const UserPtr user = _sharedDataService->User();
    if (!user) {
        // The error travels in the returned task rather than being thrown at the caller, so it
        // surfaces where the result is awaited.
        return FailedTask<Result>(std::runtime_error("The learning store needs a signed-in user"));
    }
    return (_userRepository->*request)(user->Id, std::move(arguments)...);
}

Task<MiniGameLearningInfoPtr> CloudStore::GetMiniGameLearningInfoModel(std::string miniGameIdentifier) {
    return _miniGameLearningInfoRepository->GetMiniGameLearningInfo(std::move(miniGameIdentifier));
}

Task<MiniGameLearningInfoList> CloudStore::GetMiniGameLearningInfos() {
    return _miniGameLearningInfoRepository->GetMiniGameLearningInfos();
}

Task<LanguageNodePtr> CloudStore::GetLanguageNodeByContentIdentifier(std::string contentIdentifier) {
    return _languageNodeRepository->GetLanguageNodeByContentIdentifier(std::move(contentIdentifier));
}

Task<LanguageNodePtr> CloudStore::GetLanguageNodeById(int id) {
    return _languageNodeRepository->GetLanguageNodeById(id);
}

Task<LanguageNodeList> CloudStore::GetLanguageNodes() {
    return _languageNodeRepository->GetLanguageNodes();
}

Task<ImpressionList> CloudStore::GetImpressionHistoryItemsByContentIdentifier(std::string id) {
    return Copy(AppLifetime(), ForUser(&IUserRepository::GetImpressionHistoryByContentIdentifier, std::move(id)));
}

Task<ImpressionList> CloudStore::GetAllImpressionHistoryItems() {
    return Copy(AppLifetime(), ForUser(&IUserRepository::GetAllImpressionHistory));
}

// The caller's choice is dropped, so `Leave` has the same effect as `Create` here.
Task<LanguageNodeStatePtr> CloudStore::GetLanguageNodeStateByContentIdentifier(std::string id, MissingState) {
    return ForUser(&IUserRepository::GetLanguageNodeStateByContentIdentifier, std::move(id), MissingState::Create);
}

Task<LanguageNodeStateList> CloudStore::GetLanguageNodeStateByContentIdentifiers(std::vector<std::string> ids) {
    return ForUser(&IUserRepository::GetLanguageNodeStatesForContentIds, std::move(ids));
}

Task<LanguageNodeStateList> CloudStore::GetLanguageNodeStates() {
    return ForUser(&IUserRepository::GetLanguageNodeStates);
}

Task<> CloudStore::AddImpressionHistoryItem(LanguageNodeImpressionEntity impression) {
    return ForUser(&IUserRepository::AddImpressionHistoryItem, std::move(impression));
}

Task<> CloudStore::SaveLanguageNodeState(LanguageNodeStatePtr state) {
    return ForUser(&IUserRepository::SaveLanguageNodeState, std::move(state));
}

// Saved states may be held back by the repository, so this call is what asks for them to be sent.
Task<> CloudStore::SendLanguageNodeStates() {
    return ForUser(&IUserRepository::SendLanguageNodeStates);
}

} // namespace Brindle
