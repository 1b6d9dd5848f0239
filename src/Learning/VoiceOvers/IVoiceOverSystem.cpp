/*
 * Picks a random node from those of a group that the voice speaks in the fewest clips. The nodes
 * become repletes that share the given blanks, GetMostOrganicVORepletes narrows them down, and
 * OneAtRandom draws one when that task is done.
 */
#include "Learning/VoiceOvers/IVoiceOverSystem.h"

#include "Foundation/Utils/ListUtils.h"

namespace Brindle {
namespace {

Task<LanguageNodeReplete> OneAtRandom(Lifetime, Task<RepleteList> repletes) {
    co_return ListUtils::GetRandomItem(co_await repletes);
}

} // namespace

Task<LanguageNodeReplete> IVoiceOverSystem::GetOrganicOrRandomLanguageNodeRepleteFromGroup(std::string voice,
                                                                                           InputGroupPtr group,
                                                                                           RepleteList blanks) {
    if (!group || group->LearningDataItems.empty()) {
        // Bad input comes back as a failed task, not as an exception from the call itself.
        return FailedTask<LanguageNodeReplete>(std::invalid_argument("A prompt needs a group with nodes"));
    }
    RepleteList repletes;
    for (const auto& [node] : group->LearningDataItems) {
        repletes.push_back({node, group, blanks});
    }
    return OneAtRandom(AppLifetime(), GetMostOrganicVORepletes(std::move(repletes), std::move(voice)));
}

} // namespace Brindle
