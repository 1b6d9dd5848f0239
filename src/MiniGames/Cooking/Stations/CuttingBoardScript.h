/*
 * Declares a one-piece cutting board that changes its own state on a tap and tells the rest of the
 * game through events. Text and ingredients come in through SetData and AcceptIngredient, and the
 * accessors expose the state and the buttons. Sending a piece to the blender does not empty the
 * board: whoever handles that event calls RemoveIngredient, while put back and compost clear it
 * themselves.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"
#include "MiniGames/Cooking/Stations/Interactivity.h"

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

/// What the board is made of, handed over by its builder.
struct CuttingBoardParts {
    CanvasGroup& Group;
    // Shares its spot with PreparedPicture. At most one of the two is active, and neither on an
    // empty board.
    Image& PlacedPicture;
    Image& PreparedPicture;
    Button& PrepareButton;
    Button& AddToBlenderButton;
    Button& PutBackButton;
    Button& CompostButton;
    /// The pictures on the prepare and put-back buttons, which show the fruit on the board.
    Image& PrepareButtonPicture;
    Image& PutBackButtonPicture;
    Image& PrepareButtonTutorialHole;
    Image& AddToBlenderButtonTutorialHole;
    SceneObject& Highlight;
    AudioSource& Audio;
    RandomAudioClipContainerScript& PlacedSounds;
    RandomAudioClipContainerScript& PreparedSounds;
    RandomAudioClipContainerScript& CompostSounds;
};

/// Holds one piece of fruit: cut it, cut it once too often, put it back, compost it or send it to the blender.
class CuttingBoardScript final : public Component, public IInteractable {
public:
    explicit CuttingBoardScript(CuttingBoardParts parts);

    void SetData(LanguageNodeReplete prepareButtonLanguageNode, LanguageNodeReplete putBackLanguageNode,
                 LanguageNodeReplete compostButtonLanguageNode);
    void AcceptIngredient(const IngredientPtr& ingredient);
    void RemoveIngredient();
    void HighlightItemOnCuttinBoard();

    bool IsFull() const { return _currentIngredient != nullptr; }
    // Refers to the member itself and reads null once the board is emptied, so copy it to keep the
    // ingredient.
    const IngredientPtr& CurrentIngredient() const { return _currentIngredient; }
    IngredientState CurrentState() const { return _currentState; }
    bool IsPrepared() const { return _isPrepared; }
    bool IsOverprepared() const { return _isOverprepared; }

    Button& PrepareButton() const { return _parts.PrepareButton; }
    Button& AddToBlenderButton() const { return _parts.AddToBlenderButton; }
    Button& PutBackButton() const { return _parts.PutBackButton; }
    Button& CompostButton() const { return _parts.CompostButton; }
    Image& PrepareButtonTutorialHole() const { return _parts.PrepareButtonTutorialHole; }
    Image& AddToBlenderButtonTutorialHole() const { return _parts.AddToBlenderButtonTutorialHole; }

    bool IsInteractable() const override;
    void SetInteractable(bool isInteractable) override;
    void DisableAllButtonsExcept(const Button* excludedButton) override;
    void EnableAllButtons() override;

    // Raised first by the prepare, put-back and compost taps, before they check for a piece. The
    // blender tap does not raise it.
    Event<const RepleteList&> OnPhrase;
    Event<> OnIngredientClick;
    Event<const IngredientPtr&, IngredientState> OnIngredientSentToBlender;
    Event<const IngredientPtr&> OnPutBackTapped;
    // The bool is true for the first cut of a piece and false for each later one.
    Event<const IngredientPtr&, bool> OnPrepareTapped;
    Event<const IngredientPtr&> OnCompostTapped;

private:
    void Awake() override;
    void OnPrepareClick();
    void OnAddToBlenderClick();
    void OnPutBackClick();
    void OnCompostClick();
    // This and SetIsOverprepared refresh the buttons but leave _currentState alone, so the caller
    // has to set it to match.
    void SetIsPrepared(bool isPrepared);
    void SetIsOverprepared(bool isOverprepared);
    void UpdateButtons();
    void SetButtonsShown(bool isShown);
    std::vector<Button*> AllButtons() const;
    // Takes the lifetime by value, which puts a copy in the coroutine's frame that is still valid
    // after the delay.
    Task<> RunHighlight(Lifetime run);

    CuttingBoardParts _parts;
    LanguageNodeReplete _prepareNode;
    LanguageNodeReplete _putBackNode;
    LanguageNodeReplete _compostNode;
    IngredientPtr _currentIngredient;
    IngredientState _currentState = IngredientState::None;
    // Never true together with _isOverprepared: a second cut clears this one before setting the
    // other.
    bool _isPrepared = false;
    bool _isOverprepared = false;
    Scope _highlight{this};
};

// The scene object created under parent holds the component, so the caller gets a reference to
// use, not to delete. SetData still has to supply the phrases.
CuttingBoardScript& AddCuttingBoard(UiRect& parent, const Place& place);

} // namespace Brindle::Cooking
