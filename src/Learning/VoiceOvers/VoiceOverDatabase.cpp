/*
 * Turns language nodes into loaded clips of one voice. A request waits for the index, splits the
 * nodes into tokens, lets the index cover these with recorded runs, draws one take for each run
 * and loads the clips one by one in order. The index is read on the first request and shared by
 * later ones, while clips are requested anew each time.
 */
#include "Learning/VoiceOvers/VoiceOverDatabase.h"

#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Utils/ListUtils.h"
#include "Learning/VoiceOvers/VoiceOverAnalyticsEvents.h"
#include "Learning/VoiceOvers/VoiceOverNames.h"

namespace Brindle {
namespace {

// Turns a missing asset into an exception, which fails the awaiting task. The names are taken by
// value because the coroutine still uses them after it has been suspended.
template <typename Asset>
Task<Asset> RequireAsset(Lifetime, std::string bundleName, std::string name) {
    if (std::optional<Asset> asset = co_await AssetBundlesManager::LoadAsset<Asset>(bundleName, name)) {
        co_return std::move(*asset);
    }
    throw BundleError(fmt::format("The bundle \"{}\" has no \"{}\"", bundleName, name));
}

} // namespace

VoiceOverDatabaseScriptableObject::VoiceOverDatabaseScriptableObject(std::string voice)
    : _voice(std::move(voice)), _files(VoiceOverFiles::Of(_voice)) {}

Task<> VoiceOverDatabaseScriptableObject::Initialize() {
    if (!_initializationTask) {
        return _initializationTask.emplace(ReadIndex());
    }
    // Callers that come during the read share its task. Once it is done they get a completed one,
    // even if the read failed.
    return _initializationTask->IsDone() ? CompletedTask() : *_initializationTask;
}

Task<> VoiceOverDatabaseScriptableObject::ReadIndex() {
    _index.Read(co_await RequireAsset<std::string>(this, VoiceOverFiles::CacheAssetBundle, _files.CacheName));
}

Task<VoiceOverClips> VoiceOverDatabaseScriptableObject::GetWithFileId(RepleteList languageNodes) {
    // ChooseClips looks the tokens up in the index, so without this wait they would all count as
    // not recorded.
    co_await Initialize();
    const std::vector<std::string> tokens = VoiceOverTokens(languageNodes);
    VoiceOverClips voiceOver{.FullId = VoiceOverFullId(tokens)};
    for (const std::string& clipName : ChooseClips(tokens, voiceOver.FullId)) {
        voiceOver.Clips.push_back(co_await Get(clipName));
    }
    co_return voiceOver;
}

Task<std::vector<AudioClip>> VoiceOverDatabaseScriptableObject::Get(RepleteList languageNodes) {
    co_return (co_await GetWithFileId(std::move(languageNodes))).Clips;
}

Task<AudioClip> VoiceOverDatabaseScriptableObject::Get(std::string clipName) {
    return RequireAsset<AudioClip>(this, _files.AssetBundleName, std::move(clipName));
}

void VoiceOverDatabaseScriptableObject::Release(const AudioClip& audioClip) const {
    AssetBundlesManager::UnLoadAsset(audioClip);
}

void VoiceOverDatabaseScriptableObject::UnloadBundle() const {
    AssetBundlesManager::UnloadBundle(_files.AssetBundleName);
}

std::vector<std::string> VoiceOverDatabaseScriptableObject::ChooseClips(const std::vector<std::string>& tokens,
                                                                        const std::string& fullId) const {
    std::vector<std::string> clipNames;
    for (const VoiceOverIndex::Match& match : _index.Cover(tokens)) {
        if (match.ClipNames) {
            // Reported here, when chosen, and again by the voice-over command when it starts to play.
            clipNames.push_back(ListUtils::GetRandomItem(*match.ClipNames));
            VoiceOverAnalyticsEvents::EmitPlayed(clipNames.back(), fullId);
        } else {
            // A match without clip names covers exactly one token, so FirstToken is enough to name
            // what is missing.
            CDebug::LogWarning("Single voiceover file {} not found", tokens[match.FirstToken]);
        }
    }
    return clipNames;
}

} // namespace Brindle
