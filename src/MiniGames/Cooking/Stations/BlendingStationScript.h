/*
 * Declares a blender station that gathers order elements, tracks how each was prepared and whether
 * it is blended, and reports to the outside through events. The component is built from ready
 * scene parts plus the ice and water options, while the button texts come later through SetData.
 * Elements enter through AcceptOrderElement, and OnServe hands a list of them to its listeners.
 * Free space is counted in slots against a fixed limit, and the pictures are drawn from image sets
 * kept with the parts.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"
#include "MiniGames/Cooking/Stations/Interactivity.h"

#include <vector>

namespace Brindle {
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class RandomAudioClipContainerScript;
class UiRect;
struct Place;
} // namespace Brindle

namespace Brindle::Cooking {

// The payload of OnError. The values are written out, so a new case put between them does not
// renumber the others.
enum class ErrorState { BlenderExplosion = 0, BlenderFull = 1, WrongIngredients = 2 };

/// One thing in the blender.
struct BlendableElement {
    ElementPtr OrderElement;
    IngredientState State = IngredientState::None;
    bool IsBlended = false;

    // Overprepared passes too, so cutting a fruit once too often does not stop it from being
    // blendable. Unprepared does not pass, nor does an element left at the default None.
    bool IsBlendable() const { return State == IngredientState::Prepared || State == IngredientState::Overprepared; }
    std::string GetBlenderSprite() const;
};

/// Pictures that show a level from 0 to their count: all up to it, or only the one of it.
struct ImageSet {
    bool ShowLower = false;
    // Plain pointers that the set does not own or delete, so the images must outlive it.
    std::vector<Image*> Images;

    void SetSprite(const std::string& sprite) const;
    void SetAmount(int amount) const;
};

/// The station's player and the takes of each of its sounds.
struct BlendingStationSounds {
    AudioSource& Audio;
    RandomAudioClipContainerScript& Ice;
    RandomAudioClipContainerScript& Water;
    RandomAudioClipContainerScript& Ingredient;
    RandomAudioClipContainerScript& Compost;
    RandomAudioClipContainerScript& Blend;
    RandomAudioClipContainerScript& Serve;
    RandomAudioClipContainerScript& Overflow;

    // Builds the whole struct in one go, because its reference members must be bound at creation
    // and cannot be filled in later.
    static BlendingStationSounds Add(SceneObject& station);
};

struct BlendingStationParts {
    CanvasGroup& Group;
    Button& FaucetButton;
    Button& IceButton;
    Button& BlendButton;
    Button& ServeButton;
    Button& CompostButton;
    Image& IceButtonTutorialHole;
    Image& FaucetButtonTutorialHole;
    Image& BlendButtonTutorialHole;
    Image& ServeButtonTutorialHole;
    Image& ErrorHighlight;
    Image& BottomSlot;
    Image& TopSlot;
    ImageSet IceGraphics;
    ImageSet WaterGraphics;
    ImageSet ResultGraphics;
    SceneObject& Jar;
    BlendingStationSounds Sounds;
};

/// Takes up to four slots of fruit, ice and water, refuses what does not fit, explodes on unprepared fruit, blends and
/// serves. Whether a drink is right is the run flow's judgement.
class BlendingStationScript final : public Component, public IInteractable {
public:
    static constexpr int MaxIngredients = 4;
    static constexpr char ErrorLiquidSprite[] = "cooking/bar/error_liquid";

    BlendingStationScript(BlendingStationParts parts, OptionPtr iceData, OptionPtr waterData);

    // All five nodes share one type, so a swapped pair still compiles. The order is ice, water,
    // blend, compost, serve.
    void SetData(LanguageNodeReplete iceButtonLanguageNode, LanguageNodeReplete waterButtonLanguageNode,
                 LanguageNodeReplete blendButtonLanguageNode, LanguageNodeReplete compostButtonLanguageNode,
                 LanguageNodeReplete serveButtonLanguageNode);
    bool AcceptOrderElement(const ElementPtr& orderElement, IngredientState ingredientState);
    void Clear();
    void SetTutorialStatus(bool isInTutorial) { _isInTutorial = isInTutorial; }

    // The live list, not a copy: take a copy to keep the elements past the next change to the
    // blender.
    const std::vector<BlendableElement>& Elements() const { return _elements; }
    int SlotsOccupied() const;
    // With three slots taken, 4 - 3 leaves one. Nothing clamps the result, so it stays at zero or
    // above only while SlotsOccupied is at most MaxIngredients.
    int AvailableSlots() const { return MaxIngredients - SlotsOccupied(); }
    bool IsEmpty() const { return SlotsOccupied() == 0; }
    int ResultLevel() const { return _resultLevel; }

    Button& FaucetButton() const { return _parts.FaucetButton; }
    Button& IceButton() const { return _parts.IceButton; }
    Button& BlendButton() const { return _parts.BlendButton; }
    Button& ServeButton() const { return _parts.ServeButton; }
    Button& CompostButton() const { return _parts.CompostButton; }
    Image& IceButtonTutorialHole() const { return _parts.IceButtonTutorialHole; }
    Image& FaucetButtonTutorialHole() const { return _parts.FaucetButtonTutorialHole; }
    Image& BlendButtonTutorialHole() const { return _parts.BlendButtonTutorialHole; }
    Image& ServeButtonTutorialHole() const { return _parts.ServeButtonTutorialHole; }

    bool IsInteractable() const override;
    void SetInteractable(bool isInteractable) override;
    void DisableAllButtonsExcept(const Button* excludedButton) override;
    void EnableAllButtons() override;

    Event<> OnClick;
    Event<const std::vector<BlendableElement>&> OnServe;
    Event<> OnCompost;
    Event<> OnBlend;
    Event<const std::string&> OnExtraIngredient;
    Event<ErrorState> OnError;
    Event<const RepleteList&> OnPhrase;

private:
    void Awake() override;
    void AddOption(const OptionPtr& option, Button& button, const LanguageNodeReplete& node,
                   const RandomAudioClipContainerScript& sounds);
    void OnBlendClick();
    void OnServeClick();
    void OnCompostClick();
    // Can be const because the pictures are reached through references and pointers in _parts. It
    // cannot change _elements or _resultLevel itself.
    void RaiseWaterLevel() const;
    void DrawSlots();
    void PlaceTopSlot() const;
    void UpdateControlButtons() const;
    void ShowOverflow();
    void ShowError();
    Task<> RunErrorHighlight(Lifetime run);
    std::vector<Button*> AllButtons() const;
    // The elements are stored by value in _elements, so pointers to them must not be used after
    // something is added to or removed from that list.
    std::vector<BlendableElement*> UnblendedMainIngredients();

    BlendingStationParts _parts;
    OptionPtr _iceData;
    OptionPtr _waterData;
    LanguageNodeReplete _iceNode;
    LanguageNodeReplete _waterNode;
    LanguageNodeReplete _blendNode;
    LanguageNodeReplete _compostNode;
    LanguageNodeReplete _serveNode;
    std::vector<BlendableElement> _elements;
    int _resultLevel = 0;
    bool _isInTutorial = false;
    // Declared last and therefore destroyed first, while the parts and the elements still exist.
    Scope _errorHighlight{this};
};

BlendingStationScript& AddBlendingStation(UiRect& parent, const Place& place, const CookingContent& content);

} // namespace Brindle::Cooking
