/*
 * Builds a small garden in code, with the parts that the game's scripts need and with silent clips
 * in place of recorded phrases. The constructor creates the scene objects, then binds them and a
 * factory for pickable objects into the scene's container. Start then runs the content generator
 * over a test's learning data and starts the mission that comes out. Events bound for the hub end
 * in a recorder that the caller owns, so they can be counted after the fact.
 */
#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "Foundation/UI/Dialog/DialogCanvasScript.h"
#include "MiniGames/Garden/Content/WordAssets.h"
#include "MiniGames/Garden/Play/DropZoneScript.h"
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"
#include "MiniGames/Garden/Scene/PickAnObjectContentGenerator.h"
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"

namespace Brindle::Garden {

/// Hears what the game sends to the hub.
class RecordingGlobalHandler final : public IGlobalMiniGameEventHandler {
public:
    // Keeps the name alone; the game's id and the payload are dropped, so tests can check how
    // often and in what order events came, not what they carried.
    void SendEvent(const std::string&, const std::string& eventName, const std::any&) override {
        Events.push_back(eventName);
    }
    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(Events, name)); }

    std::vector<std::string> Events;
};

/// A garden with silent phrases and plain pictures: a 4-column grid at the top left, the basket below on the right.
struct GardenTestScene {
    // Silence still has a length, so code that waits for a phrase or a word to end goes through a
    // real wait of half a second per clip.
    static constexpr float ClipSeconds = 0.5f;

    // Meant to run while the scene is being built. The handler is bound by reference and must
    // outlive the scene.
    explicit GardenTestScene(Scene& scene, RecordingGlobalHandler& global, std::vector<std::string> words) {
        auto& camera = scene.CreateScript<Camera>("Camera");
        camera.Object().SetPosition({0, 0, -10});
        SceneObject& basketObject = scene.CreateObject("Basket");
        basketObject.SetPosition({4, -3, 0});
        Basket = &basketObject.AddComponent<DropZoneScript>(basketObject.AddComponent<BoxCollider2D>(Vec2{2, 1}));
        SceneObject& origin = scene.CreateObject("Origin");
        origin.SetPosition({-6, 3, 0});
        SceneObject& phrases = scene.CreateObject("Phrases");
        // Gives each phrase or sound an object and source of its own, so a test can ask whether
        // one particular phrase is playing.
        auto silent = [&](std::string name) -> AudioSource& {
            return phrases.CreateChild(name).AddComponent<AudioSource>(AudioClip::Silence(name, ClipSeconds));
        };
        // The grid starts at (-6, 3) with four columns and a step of 2, so the fourth object lies
        // at x = -6 + 3 * 2 = 0 and the fifth begins the next row at y = 1.
        Content = &scene.CreateScript<PickAnObjectGameContentScript>("Content", scene.CreateObject("Words"),
                                                                     scene.CreateObject("Pickables"),
                                                                     PickAnObjectGrid{origin, 4, 3, 2}, *Basket,
                                                                     PickAnObjectPhrases{silent("Intro1"),
                                                                                         silent("Intro2"),
                                                                                         silent("IWillTake"),
                                                                                         silent("AndIWillTake"),
                                                                                         silent("HelpMe"),
                                                                                         {&silent("WellDone")},
                                                                                         {&silent("PleaseGive")}});
        Game = &scene.CreateScript<PickAnObjectGameScript>(
            "Game", *Content,
            PickAnObjectGameScript::Sounds{.DropSuccess = {&silent("Success")},
                                           .Drop = {&silent("Drop")},
                                           .Pick = {&silent("Pick")},
                                           .Wrong = {&silent("Wrong")},
                                           .Pop = {&silent("Pop")},
                                           .Win = &silent("Win")});
        Dialog = &AddDialogCanvas(scene.Root());
        Dialog->SetBubbleBottomRightContent();
        for (std::string& word : words) {
            // The generator finds its words here, so learning data in a test should name only
            // words passed to the constructor. The pictures are default sprites.
            Assets.WordAssetsItems.push_back(
                {word, {Sprite()}, Sprite(), AudioClip::Silence("words/" + word, ClipSeconds)});
        }
        Container& services = scene.Services();
        services.BindValue(MiniGameIdSO{"garden", GameType::Micro}, MiniGameIdSO::BindingId);
        services.Bind<LocalMiniGameEventHandler>();
        services.BindInstance<IGlobalMiniGameEventHandler>(global);
        services.BindInstance(*Game);
        services.BindInstance(*Dialog);
        // The game's content calls this to make each object, in place of a prefab. A picture of
        // 0.4 at scale 3.5 comes to 1.4 units, less than the grid's step of 2, so neighbours do
        // not overlap.
        services.BindValue(PickAnObjectCommonAssets{[](SceneObject& parent, Vec3 position) -> PickableObjectScript& {
            SceneObject& object = parent.CreateChild("Pickable");
            object.SetPosition(position);
            object.SetLocalScale(3.5f);
            auto& picture = object.AddComponent<SpriteRenderer>();
            picture.Size = Vec2(0.4f);
            return object.AddComponent<PickableObjectScript>(picture, object.AddComponent<CircleCollider2D>());
        }});
    }

    /// Builds the content and its mission from these words, as the set-up does, and starts it.
    std::shared_ptr<Mission> Start(Container& services, const LearningData& learningData) {
        SimpleLearningDataProvider provider(learningData);
        PickAnObjectContentGenerator generator(provider, *Game, Configuration, Assets,
                                               services.Resolve<LocalMiniGameEventHandler>());
        // Has to run before GetMission, which hands over what it built. The provider and the
        // generator end with this call; the mission lives on through the returned pointer.
        // Configuration is read from the member, so a test sets its values before calling Start.
        generator.Generate();
        auto mission = generator.GetMission();
        mission->StartMission();
        return mission;
    }

    GameConfigurationScriptableObject Configuration;
    WordAssetsDatabaseScriptableObject Assets;
    // These four point to objects that the scene owns, and are valid only while that scene is
    // loaded.
    DropZoneScript* Basket = nullptr;
    PickAnObjectGameContentScript* Content = nullptr;
    PickAnObjectGameScript* Game = nullptr;
    DialogCanvasScript* Dialog = nullptr;
};

// The first number is how often the child is asked for the word, the second how often the game
// demonstrates it. Each takes an object of its own, so Item("pear", 2, 1) puts three pears in the
// garden. With useDefaults set, both numbers give way to the configuration's.
inline VocabularyItemLearningData Item(std::string word, int practices, int learningPractices,
                                       bool useDefaults = false) {
    return {std::move(word), practices, learningPractices, useDefaults};
}

} // namespace Brindle::Garden
