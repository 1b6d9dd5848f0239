#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Learning/Content/LanguageNode.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brindle::Photo {

enum class ARSpottingResult : int32_t { None = 0, Success = 1, NoTarget = 2, WrongTarget = 3 };

std::string_view ToString(ARSpottingResult result);

/// The random spread of the placement round the play circle.
struct Deviation {
    float y = 0;
    float z = 0;
    /// Shifts every slot by the same part of a slot.
    float angularStep = 0;

    float RandomY() const;
    float RandomZ() const;
};

class ARObjectScript;

/// Makes a scene copy of one photographable object.
using ARObjectTemplate = std::function<ARObjectScript&(SceneObject& parent)>;

struct ARObjectTemplateEntry {
    std::string ObjectName;
    ARObjectTemplate Build;
};

/// The photo game's tuning and its object templates, in the order in which they are tried.
struct ARPhotoSetupConfigScriptableObject {
    static constexpr char File[] = "photo/tuning.json";

    float PlayRadius = 1.5f;
    Brindle::Photo::Deviation Deviation;
    /// The height of an object's picture, in world units.
    float PictureHeight = 0.55f;
    float ColliderRadius = 0.45f;
    std::vector<ARObjectTemplateEntry> Objects;

    /// Reads the numbers and the names; `makeTemplate` gives each name its model.
    static ARPhotoSetupConfigScriptableObject Load(const std::function<ARObjectTemplate(const std::string&)>& make);
};

/// On each object and its scene copies.
class ARObjectScript final : public Component {
public:
    explicit ARObjectScript(std::string objectName) : _objectName(std::move(objectName)) {}

    const std::string& ObjectName() const { return _objectName; }
    /// Declared size; the game logic does not read it.
    float Size = 0.2f;

    /// Raised with the name when a tap ends on the object.
    Event<const std::string&> OnAnimalTapped;

    void RaiseTapped() { OnAnimalTapped.Invoke(_objectName); }

private:
    std::string _objectName;
};

/// One object of a session. Shared by the session, its states and the viewport.
class ARObject {
public:
    ARObject(ARObjectScript& script, LanguageNodePtr node, Sprite avatar, LanguageNodePromptType promptType);

    ARObjectScript& Script() const { return *_script; }
    const LanguageNodePtr& LanguageNode() const { return _languageNode; }
    SceneObject& Scenenode() const { return _script->Object(); }
    const std::string& Name() const;
    /// The 400 x 400 picture of the object. Bubbles share it and never end it.
    const Sprite& Avatar() const { return _avatar; }
    LanguageNodePromptType PromptType() const { return _promptType; }

    void EmitLanguageNodeImpression(const std::string& groupId, ImpressionFlagsType flag) const;
    void EmitLanguageNodeImageOutputImpression(const std::string& groupId) const;
    void EmitLanguageNodeTextOutputImpression(const std::string& groupId) const;
    void EmitLanguageNodeAudioOutputImpression(const std::string& groupId) const;
    /// Its first sighting in a session.
    void Expose() const;

private:
    Handle<ARObjectScript> _script;
    LanguageNodePtr _languageNode;
    Sprite _avatar;
    LanguageNodePromptType _promptType;
};

using ARObjectPtr = std::shared_ptr<ARObject>;

/// An ordered list of objects. `Copy` gives a new list of the same objects.
class ARObjectsGroup {
public:
    int Count() const { return static_cast<int>(_objects.size()); }
    const ARObjectPtr& operator[](int index) const { return _objects.at(index); }
    /// Null when none has that name.
    ARObjectPtr ByName(std::string_view name) const;
    ARObjectPtr ByNode(const LanguageNodeEntity& node) const;
    void Add(ARObjectPtr object) { _objects.push_back(std::move(object)); }
    bool Remove(const ARObjectPtr& object);
    void Shuffle();
    void Clear() { _objects.clear(); }
    bool Contains(const ARObjectPtr& object) const;
    ARObjectPtr GetRandom() const;
    std::shared_ptr<ARObjectsGroup> Copy() const { return std::make_shared<ARObjectsGroup>(*this); }
    void SetActive(bool isActive) const;
    void DestroySceneInstances() const;
    std::string ToString() const;

    auto begin() const { return _objects.begin(); }
    auto end() const { return _objects.end(); }

private:
    std::vector<ARObjectPtr> _objects;
};

using ARObjectsGroupPtr = std::shared_ptr<ARObjectsGroup>;

/// The attempts of a run; shared with the states and changed in place.
class Attempts {
public:
    explicit Attempts(int max) : _max(max), _left(max) {}

    int Max() const { return _max; }
    int Left() const { return _left; }
    void SetLeft(int left) { _left = std::clamp(left, 0, _max); }
    void Reset() { _left = _max; }

private:
    int _max;
    int _left;
};

} // namespace Brindle::Photo
