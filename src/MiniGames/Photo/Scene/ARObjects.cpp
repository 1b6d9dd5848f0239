/*
 * Reads the photo game's tuning, and ties each scene copy to the language node it teaches.
 * ARObject reports what the player sees, reads or hears as impressions of that node.
 * ARObjectsGroup is a list of shared pointers, so copies of a group have their own order and
 * length but point to the same objects and scene copies. Two names are in use: the script's
 * ObjectName, by which groups search, and the scene object's name, which ARObject sets to the
 * content identifier.
 */
#include "MiniGames/Photo/Scene/ARObjects.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Utils/ListUtils.h"
#include "Learning/Session/Impression.h"
#include "MiniGames/Photo/Learning/LearningDataGroups.h"

namespace Brindle::Photo {

std::string_view ToString(ARSpottingResult result) {
    switch (result) {
    case ARSpottingResult::None: return "None";
    case ARSpottingResult::Success: return "Success";
    case ARSpottingResult::NoTarget: return "NoTarget";
    case ARSpottingResult::WrongTarget: return "WrongTarget";
    }
    // Reached by a number cast to the enum that matches none of its values.
    return "Unknown";
}

// The field is half the width of the spread: a y of 0.2 gives a value between -0.2 and 0.2, drawn
// anew on each call.
float Deviation::RandomY() const {
    return Random::Range(-y, y);
}

float Deviation::RandomZ() const {
    return Random::Range(-z, z);
}

// Starts from the defaults in the struct and replaces just what the file names, so a file without
// PlayRadius keeps 1.5. Templates are made in file order, one call of make for each name. Without
// an Objects list the config has no templates, and a session started with it has nothing to
// photograph.
ARPhotoSetupConfigScriptableObject
ARPhotoSetupConfigScriptableObject::Load(const std::function<ARObjectTemplate(const std::string&)>& make) {
    const Json json = Assets::GetJson(File);
    ARPhotoSetupConfigScriptableObject config;
    config.PlayRadius = json.value("PlayRadius", config.PlayRadius);
    config.PictureHeight = json.value("PictureHeight", config.PictureHeight);
    config.ColliderRadius = json.value("ColliderRadius", config.ColliderRadius);
    // The whole section may be missing. If it is there, a number left out of it counts as 0.
    if (const auto deviation = json.find("Deviation"); deviation != json.end()) {
        config.Deviation.y = deviation->value("y", 0.0f);
        config.Deviation.z = deviation->value("z", 0.0f);
        config.Deviation.angularStep = deviation->value("angularStep", 0.0f);
    }
    for (const std::string& name : json.value("Objects", std::vector<std::string>())) {
        // The name stays beside its template because the session looks up the language node by it
        // before it builds a copy.
        config.Objects.push_back({name, make(name)});
    }
    return config;
}

ARObject::ARObject(ARObjectScript& script, LanguageNodePtr node, Sprite avatar, LanguageNodePromptType promptType)
    : _script(script), _languageNode(std::move(node)), _avatar(std::move(avatar)), _promptType(promptType) {
    // Reads the member, since the node parameter has been moved from by now. The node must not be
    // null. The session later uses this scene name to find the ARObject that belongs to a
    // photographed scene object.
    script.Object().SetName(_languageNode->ContentIdentifier);
}

// Gives the scene object's name, which is the content identifier, and not the script's ObjectName.
const std::string& ARObject::Name() const {
    return Scenenode().Name();
}

// Reports one successful impression with a single flag. The three methods below differ only in the
// flag they pass.
void ARObject::EmitLanguageNodeImpression(const std::string& groupId, ImpressionFlagsType flag) const {
    auto builder = LanguageNodeImpressionBuilder::CreateBuilder();
    builder.SetGroupIdentifier(groupId)
        .SetLanguageNodeContentIdentifier(_languageNode->ContentIdentifier)
        .SetImpressionTypes({flag});
    EmitImpression(builder.BuildSuccessfulImpression());
}

void ARObject::EmitLanguageNodeImageOutputImpression(const std::string& groupId) const {
    EmitLanguageNodeImpression(groupId, ImpressionFlagsType::ImageOutput);
}

void ARObject::EmitLanguageNodeTextOutputImpression(const std::string& groupId) const {
    EmitLanguageNodeImpression(groupId, ImpressionFlagsType::TextOutput);
}

void ARObject::EmitLanguageNodeAudioOutputImpression(const std::string& groupId) const {
    EmitLanguageNodeImpression(groupId, ImpressionFlagsType::AudioOutput);
}

// Keeps no record of earlier calls: each call reports another impression, so the caller has to
// make sure that it happens once.
void ARObject::Expose() const {
    EmitLanguageNodeImageOutputImpression(LearningDataGroups::Objects);
}

// Compares with the script's ObjectName and not with the scene object's name. If two objects share
// a name, the first in list order is returned.
ARObjectPtr ARObjectsGroup::ByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_objects, [&](const ARObjectPtr& o) { return o->Script().ObjectName() == name; });
    return found == _objects.end() ? nullptr : *found;
}

// Finds an object only where the node's content identifier equals the ObjectName from the tuning
// file.
ARObjectPtr ARObjectsGroup::ByNode(const LanguageNodeEntity& node) const {
    return ByName(node.ContentIdentifier);
}

// Looks for the same object, not for an equal name, and takes out its first entry. The others keep
// their order, copies of the group keep the object, and its scene copy stays as it is. False means
// that it was not in the list.
bool ARObjectsGroup::Remove(const ARObjectPtr& object) {
    const auto found = std::ranges::find(_objects, object);
    if (found == _objects.end()) {
        return false;
    }
    _objects.erase(found);
    return true;
}

// Changes the order for everyone who shares this group; copies made earlier keep theirs.
void ARObjectsGroup::Shuffle() {
    _objects = ListUtils::Shuffle(std::move(_objects));
}

bool ARObjectsGroup::Contains(const ARObjectPtr& object) const {
    return std::ranges::find(_objects, object) != _objects.end();
}

ARObjectPtr ARObjectsGroup::GetRandom() const {
    return ListUtils::GetRandomItem(_objects);
}

// Acts on the scene objects, so it also shows or hides them for every copy of the group.
void ARObjectsGroup::SetActive(bool isActive) const {
    for (const ARObjectPtr& object : _objects) {
        object->Scenenode().SetActive(isActive);
    }
}

// Leaves the entries in the list although their scene objects are going away. The caller has to
// clear the group, and any copies of it, before something reaches for a scene object through them.
void ARObjectsGroup::DestroySceneInstances() const {
    for (const ARObjectPtr& object : _objects) {
        object->Scenenode().Destroy();
    }
}

// Meant for logs: the names cat and dog give "  cat  |  dog  |".
std::string ARObjectsGroup::ToString() const {
    std::string text;
    for (const ARObjectPtr& object : _objects) {
        text += "  " + object->Script().ObjectName() + "  |";
    }
    return text;
}

} // namespace Brindle::Photo
