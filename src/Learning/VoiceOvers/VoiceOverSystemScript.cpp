/*
 * Plays recorded phrases through one shared audio source, as command groups that the caller runs.
 * Building a voice-over creates the lookup of its clips; running the group claims the channel,
 * waits for that lookup, plays the result and takes the clips off the source. One-off voice-overs
 * then release their clips to the voice's database, while reusable ones stay in a map until an
 * explicit release. `_lastActivatedGroup` links the groups: each start looks there for a
 * voice-over that is still running, and announces or cancels it.
 */
#include "Learning/VoiceOvers/VoiceOverSystemScript.h"

#include "Engine/Core/EventBus.h"
#include "Foundation/Commands/ActionCommands.h"
#include "Foundation/Commands/CommandGroups.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/VoiceOvers/VoiceOverCommand.h"

#include <algorithm>
#include <limits>

namespace Brindle {
namespace {

void Announce(const VoiceOverInterruption& interruption) {
    if (!interruption.Event.empty()) {
        EventBus::Emit(interruption.Event, interruption.Data);
    }
}

std::vector<PaddedAudioClip> GetPaddedAudioClips(const std::vector<AudioClip>& clips) {
    std::vector<PaddedAudioClip> padded;
    for (const AudioClip& clip : clips) {
        padded.push_back({clip});
    }
    return padded;
}

} // namespace

// The databases sit behind unique pointers and stay until destruction, so the lambdas below can
// hold references to them.
VoiceOverSystemScript::VoiceOverSystemScript(AudioSource& audioSource, const std::vector<std::string>& voices)
    : _audioSourceContainer(std::make_shared<AudioSourceContainer>(audioSource)) {
    for (const std::string& voice : voices) {
        _databases.push_back(std::make_unique<VoiceOverDatabaseScriptableObject>(voice));
    }
}

// An unknown voice throws here, before a group exists. A failed lookup does not stop the group:
// play and release then get an empty list.
CommandPtr VoiceOverSystemScript::CreateVoiceOver(RepleteList languageNodes, VoiceOverOptions options) {
    VoiceOverDatabaseScriptableObject& database = Database(options.Voice);
    const Lookup lookup = LookUp(database, std::move(languageNodes));
    auto group = std::make_shared<ConsecutiveCommandGroup>();
    // The group owns this lambda through its first command, so a shared pointer to the group would
    // make a cycle and never free it.
    const auto open = [this, self = std::weak_ptr(group), interruption = options.Interruption] {
        // A running predecessor is announced but not cancelled, unlike in `RegisterInterruption`.
        // The assignment below overwrites the record of it, so the check comes first.
        if (RunningLastGroup()) {
            Announce(interruption);
        }
        _lastActivatedGroup = self;
    };
    const auto play = [this, lookup, options] { return Play(lookup.Result().value_or(VoiceOverClips()), options); };
    // Not reached by a cancelled voice-over.
    const auto release = [this, &database, lookup] {
        const std::vector<AudioClip> clips = lookup.Result().value_or(VoiceOverClips()).Clips;
        ClearIfOwn(clips);
        for (const AudioClip& clip : clips) {
            database.Release(clip);
        }
    };
    group->AddCommand(std::make_shared<ActionCommand<>>(this, open))
        .AddCommand(std::make_shared<TaskCommand<>>(lookup))
        .AddCommand(std::make_shared<LazyInitializationCommand>(this, play))
        .AddCommand(std::make_shared<ActionCommand<>>(this, release));
    return group;
}

// If the clips are already stored, the group holds just the interruption and the play step.
CommandPtr VoiceOverSystemScript::GetOrCreateReusableVoiceOver(RepleteList languageNodes, VoiceOverOptions options) {
    auto group = std::make_shared<ConsecutiveCommandGroup>();
    group->AddCommand(std::make_shared<ActionCommand<>>(
        this, [this, self = std::weak_ptr(group), interruption = options.Interruption] {
            RegisterInterruption(self.lock(), interruption);
        }));
    // Taken before `languageNodes` is moved from in the next line; afterwards the key would lack
    // the nodes.
    const std::string key = GetCombinedKey(languageNodes, options.Voice);
    const Lookup lookup = AddCacheCommand(*group, options.Voice, std::move(languageNodes));
    group->AddCommand(std::make_shared<LazyInitializationCommand>(this, [this, key, lookup, options] {
        // Read when the group plays, not when it is built. A missing entry after a successful
        // lookup means a release in between and throws; after a failed lookup, an empty voice-over
        // stands in.
        const auto stored = _reusableData.find(key);
        if (stored == _reusableData.end() && lookup.Result()) {
            throw std::logic_error(fmt::format("The reusable voice-over \"{}\" was released before it played", key));
        }
        const VoiceOverClips& voiceOver = stored == _reusableData.end() ? VoiceOverClips() : stored->second;
        CommandPtr play = Play(voiceOver, options);
        // The clips stay stored for the next time.
        play->OnComplete.Add(this, [this, clips = voiceOver.Clips] { ClearIfOwn(clips); });
        return play;
    }));
    return group;
}

CommandPtr VoiceOverSystemScript::CacheReusableVoiceOver(const std::string& voice, RepleteList languageNodes) {
    auto group = std::make_shared<ConsecutiveCommandGroup>();
    AddCacheCommand(*group, voice, std::move(languageNodes));
    return group;
}

// The voice is checked when the command is made, the map when it runs. For a phrase that is not
// stored, the command does nothing.
CommandPtr VoiceOverSystemScript::ReleaseReusableVoiceOver(const std::string& voice, const RepleteList& languageNodes) {
    VoiceOverDatabaseScriptableObject& database = Database(voice);
    return std::make_shared<ActionCommand<>>(
        this, [this, &database, key = GetCombinedKey(languageNodes, database.Voice())] {
            if (const auto stored = _reusableData.find(key); stored != _reusableData.end()) {
                for (const AudioClip& clip : stored->second.Clips) {
                    database.Release(clip);
                }
                _reusableData.erase(stored);
            }
        });
}

// Voice "en" with nodes 7 and 3 gives "en,3,7". A replete without a source counts as 0, equal ids
// are kept, and an empty list gives the bare voice.
std::string VoiceOverSystemScript::GetCombinedKey(const RepleteList& languageNodes, const std::string& voice) {
    std::vector<int> ids;
    for (const LanguageNodeReplete& replete : languageNodes) {
        ids.push_back(replete.Source ? replete.Source->Id : 0);
    }
    std::ranges::sort(ids);
    return ids.empty() ? voice : fmt::format("{},{}", voice, fmt::join(ids, ","));
}

void VoiceOverSystemScript::Pause() {
    _audioSourceContainer->SetIsPlaying(false);
}

void VoiceOverSystemScript::Resume() {
    _audioSourceContainer->SetIsPlaying(true);
}

bool VoiceOverSystemScript::IsAnyVoiceOverPlaying() const {
    const AudioSource* source = _audioSourceContainer->Source();
    return source && source->IsPlaying();
}

// Keeps the repletes that need the fewest clips, with ties in input order. Counts of 3, 1 and 1
// return the last two: the first 1 clears the 3, and the second 1 joins it.
Task<RepleteList> VoiceOverSystemScript::GetMostOrganicVORepletes(RepleteList repletes, std::string voice) {
    constexpr std::size_t Unplayable = std::numeric_limits<std::size_t>::max();
    VoiceOverDatabaseScriptableObject& database = Database(voice);
    std::size_t fewest = Unplayable;
    RepleteList best;
    for (const LanguageNodeReplete& replete : repletes) {
        const std::optional<VoiceOverClips> voiceOver = co_await LookUp(database, RepleteList(1, replete));
        // A failed lookup ranks behind those that worked. If all fail, each count equals the
        // starting value of `fewest`, so the whole list comes back.
        const std::size_t count = voiceOver ? voiceOver->Clips.size() : Unplayable;
        if (count < fewest) {
            fewest = count;
            best.clear();
        }
        if (count == fewest) {
            best.push_back(replete);
        }
    }
    co_return best;
}

// Does nothing unless the last group is still running. Listeners hear of the interruption after
// the sound has been stopped.
void VoiceOverSystemScript::InterruptLastGroup(const VoiceOverInterruption& interruption) {
    if (const CommandPtr last = RunningLastGroup()) {
        last->Cancel();
        if (AudioSource* source = _audioSourceContainer->Source()) {
            source->Stop();
        }
        Announce(interruption);
    }
}

// The old group is cut off before the new one is recorded. `GetOrCreateReusableVoiceOver` calls
// this from inside its own running group, which would otherwise cancel itself.
void VoiceOverSystemScript::RegisterInterruption(const CommandPtr& commandGroup,
                                                 const VoiceOverInterruption& interruption) {
    InterruptLastGroup(interruption);
    _lastActivatedGroup = commandGroup;
}

VoiceOverDatabaseScriptableObject& VoiceOverSystemScript::Database(const std::string& voice) const {
    const auto database = std::ranges::find(_databases, voice, &VoiceOverDatabaseScriptableObject::Voice);
    if (database == _databases.end()) {
        throw std::invalid_argument(fmt::format("This scene has no voice \"{}\"", voice));
    }
    return **database;
}

void VoiceOverSystemScript::OnDestroy() {
    for (const auto& database : _databases) {
        database->UnloadBundle();
    }
}

// Turns a failed load into a log entry and an empty result, so a missing recording does not break
// the groups or the comparison in `GetMostOrganicVORepletes`.
VoiceOverSystemScript::Lookup VoiceOverSystemScript::LookUp(VoiceOverDatabaseScriptableObject& database,
                                                            RepleteList languageNodes) {
    try {
        co_return co_await database.GetWithFileId(std::move(languageNodes));
    } catch (const std::exception& error) {
        CDebug::LogError("Could not load a voice-over: {}", error.what());
        co_return std::nullopt;
    }
}

// A stored key adds no commands and returns its clips as a finished task. Otherwise the group gets
// a wait and a store step, which the caller's play step must follow.
VoiceOverSystemScript::Lookup VoiceOverSystemScript::AddCacheCommand(ConsecutiveCommandGroup& group,
                                                                     const std::string& voice,
                                                                     RepleteList languageNodes) {
    const std::string key = GetCombinedKey(languageNodes, voice);
    if (const auto stored = _reusableData.find(key); stored != _reusableData.end()) {
        return TaskFromResult(std::optional(stored->second));
    }
    const Lookup lookup = LookUp(Database(voice), std::move(languageNodes));
    const auto store = [this, key, lookup] {
        // A failed lookup stores nothing, so a later call tries again. `try_emplace` keeps an
        // entry that another group with the same key stored meanwhile.
        if (const std::optional<VoiceOverClips> voiceOver = lookup.Result()) {
            _reusableData.try_emplace(key, *voiceOver);
        }
    };
    group.AddCommand(std::make_shared<TaskCommand<>>(lookup))
        .AddCommand(std::make_shared<ActionCommand<>>(this, store));
    return lookup;
}

CommandPtr VoiceOverSystemScript::Play(const VoiceOverClips& voiceOver, const VoiceOverOptions& options) {
    auto command = std::make_shared<VoiceOverCommand>(_audioSourceContainer, GetPaddedAudioClips(voiceOver.Clips),
                                                      voiceOver.FullId);
    command->OnPlayStart = options.OnAudioClipPartPlayStart;
    command->OnPlayFinish = options.OnAudioClipPartPlayFinish;
    return command;
}

void VoiceOverSystemScript::ClearIfOwn(const std::vector<AudioClip>& clips) const {
    // A newer voice-over may have taken the source over.
    AudioSource* source = _audioSourceContainer->Source();
    if (source && std::ranges::count(clips, source->Clip()) > 0) {
        source->SetClip({});
    }
}

// The pointer is weak, so a group that has been freed counts as not running, just like a finished
// one.
CommandPtr VoiceOverSystemScript::RunningLastGroup() const {
    const CommandPtr last = _lastActivatedGroup.lock();
    return last && last->IsRunning() ? last : nullptr;
}

} // namespace Brindle
