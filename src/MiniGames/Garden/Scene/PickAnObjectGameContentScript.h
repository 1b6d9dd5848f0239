#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Brindle {
class AudioSource;
class DialogCanvasScript;
} // namespace Brindle

namespace Brindle::Garden {

class DropZoneScript;
class PickAnObjectGameScript;
class PickableObjectScript;

/// What every pick-an-object game shares: the template of a draggable object, made at a world position.
struct PickAnObjectCommonAssets {
    std::function<PickableObjectScript&(SceneObject& parent, Vec3 position)> PickableObjectPrefab;
};

/// The phrases that the character says, each a plain audio player of the scene.
struct PickAnObjectPhrases {
    AudioSource& IntroVoiceOver1;
    AudioSource& IntroVoiceOver2;
    AudioSource& IWillTakeVoiceOver;
    AudioSource& AndIWillTakeVoiceOver;
    AudioSource& HelpMeToCollectTheRestVoiceOver;
    std::vector<AudioSource*> PositiveReactionVoiceOvers;
    std::vector<AudioSource*> SelectVoiceOvers;
};

/// Where the objects lie: a grid whose rows run on downward for as many objects as there are.
struct PickAnObjectGrid {
    SceneObject& InitialPosition;
    int ColumnAmount = 4;
    int RowAmount = 3;
    float CellSize = 2;
};

/// The game's content: the objects in the garden, one audio player and one picture per word, and the phrases.
class PickAnObjectGameContentScript final : public Component {
public:
    PickAnObjectGameContentScript(SceneObject& wordsVoiceOverContent, SceneObject& pickableObjectsContent,
                                  PickAnObjectGrid grid, DropZoneScript& dropZone, PickAnObjectPhrases phrases)
        : _wordsVoiceOverContentObject(wordsVoiceOverContent), _pickableObjectsContentObject(pickableObjectsContent),
          _grid(grid), _dropZone(dropZone), _phrases(std::move(phrases)) {}

    void Construct(PickAnObjectGameScript& game, DialogCanvasScript& dialogCanvas,
                   const PickAnObjectCommonAssets& commonAssets);

    void DestroyVoiceOvers();
    void DestroyAllPickableObjects();
    void SetSpriteForWord(const std::string& word, Sprite sprite) { _wordSprites[word] = std::move(sprite); }
    void CreateAudioSourceForWord(const std::string& word, const AudioClip& clip);
    void SetAudioSourceForWord(const std::string& word, AudioSource& player) { _wordVoiceOvers[word] = &player; }
    PickableObjectScript& CreatePickableObject(const std::string& word, const Sprite& sprite);
    void ShufflePickableObjectsPositions();

    /// In list order, whatever their state.
    std::vector<PickableObjectScript*> GetPickableObjectsForWord(const std::string& word) const;
    /// These log an error and give null for a word that the content does not know.
    PickableObjectScript* GetRandomPickableObjectForWord(const std::string& word) const;
    AudioSource* GetVoiceOverForWord(const std::string& word) const;
    const Sprite* GetSpriteForWord(const std::string& word) const;
    bool ContainsVoiceOverForWord(const std::string& word) const { return _wordVoiceOvers.contains(word); }
    AudioSource& GetRandomSelectVoiceOver() const;
    AudioSource& GetRandomPositiveReactVoiceOver() const;
    /// Silences every phrase and word, for a new start.
    void StopVoiceOvers();

    PickAnObjectGameScript& GetGame() const { return *_game; }
    DropZoneScript& GetDropZone() const { return _dropZone; }
    DialogCanvasScript& GetDialogCanvas() const { return *_dialogCanvas; }
    const std::vector<PickableObjectScript*>& GetPickableObjects() const { return _pickableObjects; }
    void SetPickableObjects(std::vector<PickableObjectScript*> pickableObjects);
    const PickAnObjectPhrases& Phrases() const { return _phrases; }

private:
    SceneObject& _wordsVoiceOverContentObject;
    SceneObject& _pickableObjectsContentObject;
    PickAnObjectGrid _grid;
    DropZoneScript& _dropZone;
    PickAnObjectPhrases _phrases;
    PickAnObjectGameScript* _game = nullptr;
    DialogCanvasScript* _dialogCanvas = nullptr;
    const PickAnObjectCommonAssets* _commonAssets = nullptr;
    std::vector<PickableObjectScript*> _pickableObjects;
    std::map<std::string, AudioSource*> _wordVoiceOvers;
    std::map<std::string, Sprite> _wordSprites;
};

} // namespace Brindle::Garden
