/*
 * Builds one JSON snapshot of the driven app from its service container and its stored documents.
 * The user and the records are in each snapshot; the rest needs a signed-in user, because those
 * documents lie in that user's folder.
 */
#include "Drive/State.h"

#include "Data/Users/UserAppDataServices.h"
#include "Drive/Driver.h"
#include "Engine/Core/EnumNames.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Storage/RecordStore.h"

namespace Brindle {

namespace {

Json Records(RecordStore& records) {
    Json all = Json::object();
    for (const std::string& identifier : records.Identifiers()) {
        records.Read(identifier, [&](const Json& record) { all[identifier] = record; });
    }
    return all;
}

// Entries that are not objects are skipped. The others go by their ContentIdentifier, or by their
// own key if they have none, and a state without KnowledgeLevels shows as null instead of going
// missing.
Json KnowledgeLevels(const Json& states) {
    Json levels = Json::object();
    for (const auto& [id, state] : states.items()) {
        if (state.is_object()) {
            levels[state.value("ContentIdentifier", id)] = state.value("KnowledgeLevels", Json());
        }
    }
    return levels;
}

} // namespace

Json DescribeState(Driver& driver) {
    Container& services = driver.Services();
    const IAccounts::User user = services.Resolve<IAccounts>().CurrentUser();
    Json state = {{"user", user ? Json(user->UserId) : Json()}, {"records", Records(services.Resolve<RecordStore>())}};
    if (!user) {
        return state;
    }
    const std::string folder = "Users/" + user->UserId;
    state["runs"] = driver.Document(folder + "/RunHistory").size();
    state["knowledge"] = KnowledgeLevels(driver.Document(folder + "/LanguageNodeStates"));
    // A service that is not ready leaves its keys out, so missing coins differ from 0 coins.
    if (const auto* shared = services.TryResolve<ISharedUserAppDataService>(); shared && shared->Initialized()) {
        state["coins"] = shared->Coins();
        state["coinsEarned"] = shared->TotalCoinsEarned();
        state["avatar"] = EnumName(shared->Gender());
    }
    if (const auto* hub = services.TryResolve<IWrapperUserAppDataService>(); hub && hub->Initialized()) {
        state["tutorialFinished"] = hub->TutorialFinished();
    }
    return state;
}

} // namespace Brindle
