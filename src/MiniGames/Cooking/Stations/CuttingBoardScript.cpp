/*
 * Holds one ingredient at a time and takes it from whole to cut to cut once too often, swapping
 * the picture and the offered buttons to match. AcceptIngredient fills the board, button taps run
 * the handlers that change the state or raise events, and RemoveIngredient brings everything back
 * to empty. The ingredient pointer doubles as the mark for a full board, so it has to be set
 * before the buttons are refreshed. AddCuttingBoard builds the visuals and passes them to the
 * component, whose Awake connects the clicks and hides what an empty board must not show.
 */
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Cooking/Stations/StationSounds.h"
#include "MiniGames/Cooking/Ui/ReorderableButtonContainerScript.h"

namespace Brindle::Cooking {

namespace {

constexpr Vec2 StationButton{240, 240};

void Pop(SceneObject& object) {
    // A tween stopped halfway leaves the scale where it was, so the scale goes back to 1 before
    // the next punch. Otherwise a punch cut off at 1.1 would make 1.1 the new resting size, and
    // quick taps could add up.
    Tweens::Kill(object);
    object.SetLocalScale(1.0f);
    Tweens::PunchScale(object, Vec3(0.15f), 0.3f, 4);
}

} // namespace

CuttingBoardScript::CuttingBoardScript(CuttingBoardParts parts) : _parts(parts) {}

void CuttingBoardScript::Awake() {
    _parts.PrepareButton.OnClick.Add(this, &CuttingBoardScript::OnPrepareClick);
    _parts.AddToBlenderButton.OnClick.Add(this, &CuttingBoardScript::OnAddToBlenderClick);
    _parts.PutBackButton.OnClick.Add(this, &CuttingBoardScript::OnPutBackClick);
    _parts.CompostButton.OnClick.Add(this, &CuttingBoardScript::OnCompostClick);
    _parts.PlacedPicture.Object().SetActive(false);
    _parts.PreparedPicture.Object().SetActive(false);
    _parts.Highlight.SetActive(false);
    SetIsPrepared(false);
    SetButtonsShown(false);
}

// The one list behind showing, hiding and locking the buttons. A new button has to be added here
// to take part in all three.
std::vector<Button*> CuttingBoardScript::AllButtons() const {
    return {&_parts.PrepareButton, &_parts.AddToBlenderButton, &_parts.CompostButton, &_parts.PutBackButton};
}

void CuttingBoardScript::SetData(LanguageNodeReplete prepareButtonLanguageNode, LanguageNodeReplete putBackLanguageNode,
                                 LanguageNodeReplete compostButtonLanguageNode) {
    _prepareNode = std::move(prepareButtonLanguageNode);
    _putBackNode = std::move(putBackLanguageNode);
    _compostNode = std::move(compostButtonLanguageNode);
    // New texts start with an empty board. No event tells listeners that a piece was dropped.
    RemoveIngredient();
}

// A full board keeps its piece and gives the caller no sign of the refusal, so check IsFull first.
// The ingredient is dereferenced at once and must not be null.
void CuttingBoardScript::AcceptIngredient(const IngredientPtr& ingredient) {
    if (IsFull()) {
        return;
    }
    _currentIngredient = ingredient;
    _parts.PlacedPicture.SetSprite(ingredient->Sprite);
    _parts.PlacedPicture.Object().SetActive(true);
    Pop(_parts.PlacedPicture.Object());
    _parts.PrepareButtonPicture.SetSprite(ingredient->PreparedSprite);
    _parts.PutBackButtonPicture.SetSprite(ingredient->Sprite);
    // Shows all four buttons, compost included. SetIsPrepared must come after it, because its
    // refresh hides compost again for the uncut piece.
    SetButtonsShown(true);
    SetIsPrepared(false);
    _currentState = IngredientState::Unprepared;
    PlayRandomTake(_parts.Audio, _parts.PlacedSounds);
}

void CuttingBoardScript::RemoveIngredient() {
    if (!IsFull()) {
        return;
    }
    _currentIngredient = nullptr;
    _parts.PlacedPicture.SetSprite(Sprite());
    _parts.PreparedPicture.SetSprite(Sprite());
    _parts.PlacedPicture.Object().SetActive(false);
    _parts.PreparedPicture.Object().SetActive(false);
    SetButtonsShown(false);
    // The flags are written directly, not through their setters, as all the buttons are hidden by
    // now and there is no pair to swap. Clearing both here is what lets the next piece start
    // uncut.
    _isPrepared = false;
    _isOverprepared = false;
    _currentState = IngredientState::None;
}

// The first tap finds both flags false, so it is legitimate and the piece becomes Prepared. The
// second moves the mark from prepared to overprepared and reports false. A third changes no state,
// but still reports false and replays the pop and the sound.
void CuttingBoardScript::OnPrepareClick() {
    OnPhrase.Invoke({_prepareNode});
    if (_isPrepared) {
        SetIsPrepared(false);
        SetIsOverprepared(true);
    }
    const bool isLegitimate = IsFull() && !_isPrepared && !_isOverprepared;
    SetIsPrepared(isLegitimate);
    _currentState = _isPrepared       ? IngredientState::Prepared
                    : _isOverprepared ? IngredientState::Overprepared
                                      : IngredientState::Unprepared;
    OnPrepareTapped.Invoke(_currentIngredient, isLegitimate);
    // Checked after the event, since a listener may have emptied the board and the sprites below
    // are read from the ingredient. A tap on an empty board also ends here, after reporting a null
    // ingredient.
    if (!IsFull()) {
        return;
    }
    _parts.PreparedPicture.SetSprite(isLegitimate ? _currentIngredient->PreparedSprite
                                                  : _currentIngredient->OverpreparedSprite);
    _parts.PreparedPicture.Object().SetActive(true);
    _parts.PlacedPicture.Object().SetActive(false);
    Pop(_parts.PreparedPicture.Object());
    PlayRandomTake(_parts.Audio, _parts.PreparedSounds);
}

void CuttingBoardScript::OnAddToBlenderClick() {
    if (IsFull()) {
        // The run flow narrates and empties the board, once the blender has taken the piece.
        OnIngredientSentToBlender.Invoke(IngredientPtr(_currentIngredient), _currentState);
    }
}

void CuttingBoardScript::OnPutBackClick() {
    OnPhrase.Invoke({_putBackNode});
    if (IsFull()) {
        // The local copy keeps the ingredient available to the listeners, who are called while the
        // board is still full. If one of them empties it, RemoveIngredient below simply returns.
        const IngredientPtr ingredient = _currentIngredient;
        OnPutBackTapped.Invoke(ingredient);
        RemoveIngredient();
        SetIsOverprepared(false);
    }
}

void CuttingBoardScript::OnCompostClick() {
    OnPhrase.Invoke({_compostNode});
    if (IsFull()) {
        const IngredientPtr ingredient = _currentIngredient;
        OnCompostTapped.Invoke(ingredient);
        RemoveIngredient();
        PlayRandomTake(_parts.Audio, _parts.CompostSounds);
        SetIsOverprepared(false);
    }
}

void CuttingBoardScript::SetIsPrepared(bool isPrepared) {
    _isPrepared = isPrepared;
    UpdateButtons();
}

void CuttingBoardScript::SetIsOverprepared(bool isOverprepared) {
    _isOverprepared = isOverprepared;
    UpdateButtons();
}

void CuttingBoardScript::UpdateButtons() {
    if (!IsFull()) {
        return;
    }
    // Put back and compost replace each other: a whole piece can go back, a cut one can only be
    // composted. The prepare and blender buttons are left as they are.
    const bool isCut = _isPrepared || _isOverprepared;
    _parts.PutBackButton.Object().SetActive(!isCut);
    _parts.CompostButton.Object().SetActive(isCut);
}

void CuttingBoardScript::SetButtonsShown(bool isShown) {
    for (Button* button : AllButtons()) {
        button->Object().SetActive(isShown);
    }
}

void CuttingBoardScript::HighlightItemOnCuttinBoard() {
    // Resets the scope before the new run takes its lifetime from it. If two runs overlapped, the
    // delay of the first would end early and hide the glow of the second.
    _highlight.Reset();
    RunHighlight(_highlight);
}

Task<> CuttingBoardScript::RunHighlight(Lifetime run) {
    _parts.Highlight.SetActive(true);
    PlaySound("cooking/board_full");
    if (IsFull()) {
        // A full board shows the placed picture until the first cut and the prepared one after it,
        // so the shake goes to whichever is active. An empty board gets just the glow and the
        // sound.
        Tweens::ShakePosition(_parts.PlacedPicture.Object().IsActive() ? _parts.PlacedPicture.Object()
                                                                       : _parts.PreparedPicture.Object(),
                              Vec3(20, 0, 0), 0.4f)
            .SetOwner(run);
    }
    co_await Delay(1);
    _parts.Highlight.SetActive(false);
}

bool CuttingBoardScript::IsInteractable() const {
    return _parts.Group.IsInteractable;
}

void CuttingBoardScript::SetInteractable(bool isInteractable) {
    // Locks the group as a whole and leaves the buttons' own flags alone, so EnableAllButtons does
    // not undo it.
    _parts.Group.IsInteractable = isInteractable;
}

void CuttingBoardScript::DisableAllButtonsExcept(const Button* excludedButton) {
    for (Button* button : AllButtons()) {
        // With null, or a button from elsewhere, nothing matches and all four are disabled.
        button->SetInteractable(button == excludedButton);
    }
}

void CuttingBoardScript::EnableAllButtons() {
    for (Button* button : AllButtons()) {
        button->SetInteractable(true);
    }
}

namespace {

Button& AddStationButton(Ui::ParentRef row, std::string name, Ui::SpriteRef icon, Color color,
                         Image** picture = nullptr) {
    auto& button = Ui::AddIconButton(row, std::move(name), Place::Sized(StationButton), std::move(icon), color);
    // Only a caller that passes a pointer gets the extra fruit picture. AddCuttingBoard does so
    // for prepare and put back, and dereferences both results later.
    if (picture) {
        *picture = &Ui::AddImage(button, "Fruit", Place::BottomRight({-10, 0}, {110, 110}));
    }
    return button;
}

} // namespace

CuttingBoardScript& AddCuttingBoard(UiRect& parent, const Place& place) {
    auto& group = Ui::AddGroup(parent, "CuttingBoard", place);
    auto& board = Ui::AddImage(group, "Board", Place::Top({0, 0}, {720, 420}), "cooking/bar/board");
    auto& highlight = Ui::AddImage(board, "Highlight", Place::Center({-30, 0}, {560, 380}), "ui/glow", Palette::Coral);
    auto& placed = Ui::AddImage(board, "Placed", Place::Center({-30, 10}, {300, 300}));
    auto& prepared = Ui::AddImage(board, "Prepared", Place::Center({-30, 10}, {320, 320}));
    // A tap on the fruit is only reported.
    auto& fruitArea = Ui::AddTouchArea(board, "FruitArea", Place::Center({-30, 10}, {320, 320}));

    // Four buttons of 240 would take 960 of the 1000 width, but put back and compost alternate, so
    // a full board shows three, or 720.
    auto& row = Ui::AddRow(group, "Buttons", Place::Bottom({0, 0}, {1000, StationButton.y}), 40);
    // Play keeps the authored order; the shuffle is there for a scene that asks for it.
    row.Object().AddComponent<ReorderableButtonContainerScript>(row.Object());
    Image* preparePicture = nullptr;
    Image* putBackPicture = nullptr;
    auto& prepareButton = AddStationButton(row, "Prepare", "cooking/icons/knife", Palette::Leaf, &preparePicture);
    auto& addButton = AddStationButton(row, "AddToBlender", "cooking/icons/add_to_blender", Palette::Sky);
    auto& putBackButton = AddStationButton(row, "PutBack", "cooking/icons/put_back", Palette::Sun, &putBackPicture);
    auto& compostButton = AddStationButton(row, "Compost", "cooking/icons/compost", Palette::Coral);
    auto& prepareHole =
        Ui::AddImage(prepareButton, "TutorialHole", Place::Fill(-20), "ui/mask_round", Color(1, 1, 1, 0));
    auto& addHole = Ui::AddImage(addButton, "TutorialHole", Place::Fill(-20), "ui/mask_round", Color(1, 1, 1, 0));

    SceneObject& station = group.Object();
    // The parts are matched by position, in the order CuttingBoardParts declares them. Neighbours
    // often share a type, so swapping two buttons or two sounds would compile and go unnoticed.
    auto& script = station.AddComponent<CuttingBoardScript>(CuttingBoardParts{
        group, placed, prepared, prepareButton, addButton, putBackButton, compostButton, *preparePicture,
        *putBackPicture, prepareHole, addHole, highlight.Object(), station.AddComponent<AudioSource>(),
        AddSoundTakes(station, "place"), AddSoundTakes(station, "chop"), AddSoundTakes(station, "compost")});
    // Capturing the reference binds the lambda to the component itself, not to the local name, so
    // it stays valid after this function returns.
    fruitArea.OnClick.Add(script, [&script](const PointerEvent&) { script.OnIngredientClick.Invoke(); });
    return script;
}

} // namespace Brindle::Cooking
