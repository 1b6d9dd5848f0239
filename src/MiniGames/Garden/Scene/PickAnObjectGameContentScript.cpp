/*
 * Holds the objects, voice players and pictures of a pick-an-object game and hands them out by
 * word. Construct has to run before the first object is made, because CreatePickableObject reaches
 * the prefab through the stored assets. New objects take the next grid cell by their place in
 * _pickableObjects, and the shuffle then trades positions among them. The containers hold bare
 * pointers to scene components, so the two Destroy methods empty their container in the same call
 * that destroys the objects.
 */
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"

#include <fmt/format.h>

namespace Brindle::Garden {

// Only the addresses are kept, so the three arguments must outlive this component. GetGame and
// GetDialogCanvas dereference them and need this call first too.
void PickAnObjectGameContentScript::Construct(PickAnObjectGameScript& game, DialogCanvasScript& dialogCanvas,
                                              const PickAnObjectCommonAssets& commonAssets) {
    _game = &game;
    _dialogCanvas = &dialogCanvas;
    _commonAssets = &commonAssets;
}

void PickAnObjectGameContentScript::DestroyVoiceOvers() {
    for (auto& [word, player] : _wordVoiceOvers) {
        player->Object().Destroy();
    }
    // The pointers must not stay behind once their objects are destroyed. Pictures in _wordSprites
    // are left as they are.
    _wordVoiceOvers.clear();
}

void PickAnObjectGameContentScript::DestroyAllPickableObjects() {
    for (PickableObjectScript* pickable : _pickableObjects) {
        pickable->Object().Destroy();
    }
    // Emptying the list also restarts the grid, since CreatePickableObject takes its cell from the
    // list's size.
    _pickableObjects.clear();
}

void PickAnObjectGameContentScript::CreateAudioSourceForWord(const std::string& word, const AudioClip& clip) {
    SceneObject& object = _wordsVoiceOverContentObject.CreateChild(fmt::format("VoiceOver_{}", word));
    SetAudioSourceForWord(word, object.AddComponent<AudioSource>(clip, AudioGroup::Voice));
}

PickableObjectScript& PickAnObjectGameContentScript::CreatePickableObject(const std::string& word,
                                                                          const Sprite& sprite) {
    // Counted before this object is added, so the first one gets cell 0.
    const int index = static_cast<int>(_pickableObjects.size());
    const Vec3 origin = _grid.InitialPosition.Position();
    // A column amount of 0 would divide by zero below, so anything under 1 counts as 1.
    const int columns = std::max(_grid.ColumnAmount, 1);
    // RowAmount sets no limit here. With 4 columns and a cell size of 2, index 5 is column 1 of
    // row 1, so it lies 2 to the right of the origin and 2 below it.
    const Vec3 position{origin.x + _grid.CellSize * static_cast<float>(index % columns),
                        origin.y - _grid.CellSize * static_cast<float>(index / columns), 0};
    PickableObjectScript& pickable = _commonAssets->PickableObjectPrefab(_pickableObjectsContentObject, position);
    pickable.SetWord(word);
    pickable.SetSprite(sprite);
    pickable.AdjustColliderRadius();
    _pickableObjects.push_back(&pickable);
    return pickable;
}

void PickAnObjectGameContentScript::ShufflePickableObjectsPositions() {
    // Each object swaps with any, itself included, as the game has always shuffled; not every order is as likely.
    const int count = static_cast<int>(_pickableObjects.size());
    // Only positions trade places; the list keeps its order. An empty list skips the loop, so no
    // random index is drawn from nothing.
    for (PickableObjectScript* pickable : _pickableObjects) {
        PickableObjectScript& other = *_pickableObjects[Random::Range(0, count)];
        const Vec3 position = pickable->Object().Position();
        pickable->Object().SetPosition(other.Object().Position());
        other.Object().SetPosition(position);
        // Both objects have moved, so both reset, and only after their new positions are set.
        pickable->ResetInitialPosition();
        other.ResetInitialPosition();
    }
}

std::vector<PickableObjectScript*>
PickAnObjectGameContentScript::GetPickableObjectsForWord(const std::string& word) const {
    std::vector<PickableObjectScript*> found;
    for (PickableObjectScript* pickable : _pickableObjects) {
        if (pickable->GetWord() == word) {
            found.push_back(pickable);
        }
    }
    return found;
}

PickableObjectScript* PickAnObjectGameContentScript::GetRandomPickableObjectForWord(const std::string& word) const {
    const auto found = GetPickableObjectsForWord(word);
    if (found.empty()) {
        Log::Error(fmt::format(
            "[PickAnObjectGameContentScript] GetRandomPickableObjectForWord: no any pickable object for word {}",
            word));
        return nullptr;
    }
    return found[Random::Range(0, static_cast<int>(found.size()))];
}

AudioSource* PickAnObjectGameContentScript::GetVoiceOverForWord(const std::string& word) const {
    const auto found = _wordVoiceOvers.find(word);
    if (found == _wordVoiceOvers.end()) {
        Log::Error(fmt::format(
            "[PickAnObjectGameContentScript] GetAudioSourceForWord: Could not find audio source for word {}", word));
        return nullptr;
    }
    return found->second;
}

const Sprite* PickAnObjectGameContentScript::GetSpriteForWord(const std::string& word) const {
    const auto found = _wordSprites.find(word);
    if (found == _wordSprites.end()) {
        Log::Error(
            fmt::format("[PickAnObjectGameContentScript] GetSpriteForWord: Could not find sprite for word {}", word));
        return nullptr;
    }
    // Points at the map's own value. Adding other words leaves it valid, while SetSpriteForWord
    // for the same word changes the picture behind it.
    return &found->second;
}

AudioSource& PickAnObjectGameContentScript::GetRandomSelectVoiceOver() const {
    // There is no null to return here, so the list must not be empty: at() would throw
    // std::out_of_range.
    return *_phrases.SelectVoiceOvers.at(Random::Range(0, static_cast<int>(_phrases.SelectVoiceOvers.size())));
}

AudioSource& PickAnObjectGameContentScript::GetRandomPositiveReactVoiceOver() const {
    const auto& reactions = _phrases.PositiveReactionVoiceOvers;
    return *reactions.at(Random::Range(0, static_cast<int>(reactions.size())));
}

// The phrases are named one by one, so a new player in PickAnObjectPhrases must be added here as
// well, or it would play on.
void PickAnObjectGameContentScript::StopVoiceOvers() {
    for (AudioSource* phrase : {&_phrases.IntroVoiceOver1, &_phrases.IntroVoiceOver2, &_phrases.IWillTakeVoiceOver,
                                &_phrases.AndIWillTakeVoiceOver, &_phrases.HelpMeToCollectTheRestVoiceOver}) {
        phrase->Stop();
    }
    for (const auto* list : {&_phrases.PositiveReactionVoiceOvers, &_phrases.SelectVoiceOvers}) {
        for (AudioSource* phrase : *list) {
            phrase->Stop();
        }
    }
    for (auto& [word, player] : _wordVoiceOvers) {
        player->Stop();
    }
}

// Replaces the list without destroying the objects of the old one. Its size also decides the cell
// of the next object made.
void PickAnObjectGameContentScript::SetPickableObjects(std::vector<PickableObjectScript*> pickableObjects) {
    _pickableObjects = std::move(pickableObjects);
}

} // namespace Brindle::Garden
