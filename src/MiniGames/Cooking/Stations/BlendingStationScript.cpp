/*
 * Keeps the blender's contents as one ordered list of elements and draws the jar from it. Fruit
 * comes in through AcceptOrderElement, ice and water through AddOption; both refuse what does not
 * fit and otherwise append, then update the graphics. Blending marks the elements as blended but
 * leaves them in the list, so they take up slots until the jar is cleared. Events report phrases,
 * errors, blends and serves to the rest of the game. AddBlendingStation, at the end, builds the
 * images and buttons that the script drives.
 */
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Cooking/Stations/StationSounds.h"
#include "MiniGames/Cooking/Ui/ReorderableButtonContainerScript.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brindle::Cooking {

namespace {

// The glass of the jar, in the blender's own pixels from its centre.
constexpr float GlassBottom = -150;
constexpr float GlassHeight = 460;
constexpr float GlassWidth = 300;
constexpr float GlassX = -10;
constexpr float TopSlotThreshold = 50;
// Both slots have one size and are centred on their pieces, so the second piece is lifted further, to sit on the first
// rather than cover it.
constexpr float TopSlotLift = 120;
constexpr Vec2 StationButton{240, 240};

} // namespace

BlendingStationSounds BlendingStationSounds::Add(SceneObject& station) {
    return {station.AddComponent<AudioSource>(), AddSoundTakes(station, "ice"),     AddSoundTakes(station, "water"),
            AddSoundTakes(station, "plop"),      AddSoundTakes(station, "compost"), AddSoundTakes(station, "blend"),
            AddSoundTakes(station, "serve"),     AddSoundTakes(station, "overflow")};
}

// IsIngredient must be right about the type, because the static casts are unchecked. Options have
// one picture whatever their state; a fruit in state None gives an empty name.
std::string BlendableElement::GetBlenderSprite() const {
    if (!OrderElement->IsIngredient()) {
        return static_cast<const OrderOptionDataScriptableObject&>(*OrderElement).Sprite;
    }
    const auto& ingredient = static_cast<const OrderIngredientDataScriptableObject&>(*OrderElement);
    switch (State) {
    case IngredientState::Mixed: return ingredient.BlenderMixSprite;
    case IngredientState::Unprepared: return ingredient.BlenderUnpreparedSprite;
    case IngredientState::Prepared: return ingredient.BlenderPreparedSprite;
    case IngredientState::Overprepared: return ingredient.BlenderOverpreparedSprite;
    case IngredientState::None: return {};
    }
    return {};
}

void ImageSet::SetSprite(const std::string& sprite) const {
    for (Image* image : Images) {
        if (sprite.empty()) {
            image->SetSprite(Sprite());
        } else {
            image->SetSprite(sprite);
        }
    }
}

// Levels count from 1, so amount 2 shows image 1, plus image 0 beneath it when ShowLower is set.
// Zero hides them all. An amount above the number of images shows all of them with ShowLower and
// none without it.
void ImageSet::SetAmount(int amount) const {
    for (int index = 0; index < static_cast<int>(Images.size()); ++index) {
        Images[static_cast<size_t>(index)]->Object().SetActive(index < amount && (index == amount - 1 || ShowLower));
    }
}

BlendingStationScript::BlendingStationScript(BlendingStationParts parts, OptionPtr iceData, OptionPtr waterData)
    : _parts(std::move(parts)), _iceData(std::move(iceData)), _waterData(std::move(waterData)) {}

// The lambdas read the phrase nodes at click time, so nodes given later by SetData are used
// without hooking up the buttons again.
void BlendingStationScript::Awake() {
    _parts.FaucetButton.OnClick.Add(
        this, [this] { AddOption(_waterData, _parts.FaucetButton, _waterNode, _parts.Sounds.Water); });
    _parts.IceButton.OnClick.Add(this, [this] { AddOption(_iceData, _parts.IceButton, _iceNode, _parts.Sounds.Ice); });
    _parts.BlendButton.OnClick.Add(this, &BlendingStationScript::OnBlendClick);
    _parts.ServeButton.OnClick.Add(this, &BlendingStationScript::OnServeClick);
    _parts.CompostButton.OnClick.Add(this, &BlendingStationScript::OnCompostClick);
    _parts.ErrorHighlight.Object().SetActive(false);
    Clear();
}

std::vector<Button*> BlendingStationScript::AllButtons() const {
    return {&_parts.FaucetButton, &_parts.ServeButton, &_parts.CompostButton, &_parts.BlendButton, &_parts.IceButton};
}

// Adds up spots, not elements: a fruit with a spot count of 2 and an ice of 1 occupy 3. Blended
// elements count too, so blending frees no room.
int BlendingStationScript::SlotsOccupied() const {
    int slots = 0;
    for (const BlendableElement& element : _elements) {
        slots += element.OrderElement->BlenderSpotCount;
    }
    return slots;
}

// Also empties the jar, so a drink in progress is lost when new phrases are set.
void BlendingStationScript::SetData(LanguageNodeReplete iceButtonLanguageNode,
                                    LanguageNodeReplete waterButtonLanguageNode,
                                    LanguageNodeReplete blendButtonLanguageNode,
                                    LanguageNodeReplete compostButtonLanguageNode,
                                    LanguageNodeReplete serveButtonLanguageNode) {
    _iceNode = std::move(iceButtonLanguageNode);
    _waterNode = std::move(waterButtonLanguageNode);
    _blendNode = std::move(blendButtonLanguageNode);
    _compostNode = std::move(compostButtonLanguageNode);
    _serveNode = std::move(serveButtonLanguageNode);
    Clear();
}

// Refuses a second unprepared piece even when there is room, and anything too large for the slots
// left. Both refusals are shown as an overflow and leave the contents alone; the result tells the
// caller whether the piece was taken.
bool BlendingStationScript::AcceptOrderElement(const ElementPtr& orderElement, IngredientState ingredientState) {
    const bool holdsUnprepared = std::ranges::any_of(
        _elements, [](const BlendableElement& element) { return element.State == IngredientState::Unprepared; });
    if ((ingredientState == IngredientState::Unprepared && holdsUnprepared) ||
        AvailableSlots() < orderElement->BlenderSpotCount) {
        ShowOverflow();
        return false;
    }
    _elements.push_back({orderElement, ingredientState, false});
    DrawSlots();
    RaiseWaterLevel();
    Tweens::PunchScale(_parts.Jar, Vec3(0.06f), 0.3f, 3);
    PlayRandomTake(_parts.Sounds.Audio, _parts.Sounds.Ingredient);
    return true;
}

// Ice and water go in as Prepared at once, so they never hold up a blend or a serve. A refused
// press raises neither the ingredient event nor the phrase.
void BlendingStationScript::AddOption(const OptionPtr& option, Button& button, const LanguageNodeReplete& node,
                                      const RandomAudioClipContainerScript& sounds) {
    if (AvailableSlots() < option->BlenderSpotCount) {
        ShowOverflow();
    } else {
        _elements.push_back({option, IngredientState::Prepared, false});
        if (option == _iceData) {
            const auto ice = std::ranges::count_if(_elements, [this](const BlendableElement& element) {
                return !element.IsBlended && element.OrderElement == _iceData;
            });
            // Fresh ice is stacked above the juice already blended: with a result level of 2, the
            // first new ice asks for 3 layers.
            _parts.IceGraphics.SetAmount(static_cast<int>(ice) + _resultLevel);
        }
        RaiseWaterLevel();
        UpdateControlButtons();
        Tweens::PunchScale(_parts.Jar, Vec3(0.06f), 0.3f, 3);
        PlayRandomTake(_parts.Sounds.Audio, sounds);
        OnExtraIngredient.Invoke(option->ContentIdentifier);
        OnPhrase.Invoke({node});
    }
    // In the tutorial each of these is pressed once, until its step makes the station usable again.
    button.SetInteractable(!_isInTutorial);
}

// The surface follows the total contents, not the amount of water: one slot of water with fruit
// worth two draws level 3. Without unblended water the graphics are left as they are; blending and
// clearing set them to zero.
void BlendingStationScript::RaiseWaterLevel() const {
    const bool holdsWater = std::ranges::any_of(_elements, [this](const BlendableElement& element) {
        return !element.IsBlended && element.OrderElement->ContentIdentifier == _waterData->ContentIdentifier;
    });
    if (holdsWater) {
        _parts.WaterGraphics.SetAmount(SlotsOccupied());
    }
}

// An empty jar and one without fruit only flash the error, while a piece below Prepared also
// raises BlenderExplosion. A blended jar can be topped up and blended again, since the list still
// holds the earlier fruit.
void BlendingStationScript::OnBlendClick() {
    if (IsEmpty()) {
        ShowError();
        return;
    }
    // The comparison relies on the order of the IngredientState values, as does the check in
    // OnServeClick.
    if (std::ranges::any_of(
            _elements, [](const BlendableElement& element) { return element.State < IngredientState::Prepared; })) {
        OnError.Invoke(ErrorState::BlenderExplosion);
        ShowError();
        Tweens::ShakePosition(_parts.Jar, Vec3(25, 10, 0), 0.5f);
        return;
    }
    std::vector<const BlendableElement*> mains;
    for (const BlendableElement& element : _elements) {
        if (element.OrderElement->IsIngredient()) {
            mains.push_back(&element);
        }
    }
    if (mains.empty()) {
        ShowError();
        return;
    }
    // One overprepared piece spoils the drink, and so do two different fruits, judged by the ids
    // of the first two. A wrong mix still counts as blended and can be served, but it shows the
    // error liquid.
    const bool isWrong =
        std::ranges::any_of(
            _elements,
            [](const BlendableElement& element) { return element.State == IngredientState::Overprepared; }) ||
        (mains.size() >= 2 && mains[0]->OrderElement->ContentIdentifier != mains[1]->OrderElement->ContentIdentifier);
    const std::string sprite =
        isWrong ? ErrorLiquidSprite
                : static_cast<const OrderIngredientDataScriptableObject&>(*mains[0]->OrderElement).BlenderJuiceSprite;
    // Must precede DrawSlots, which skips blended pieces and so takes the whole fruit out of view.
    for (BlendableElement& element : _elements) {
        element.IsBlended = true;
    }
    _parts.ResultGraphics.SetSprite(sprite);
    _parts.ResultGraphics.SetAmount(SlotsOccupied());
    _parts.IceGraphics.SetAmount(0);
    _parts.WaterGraphics.SetAmount(0);
    _resultLevel = SlotsOccupied();
    DrawSlots();
    Tweens::ShakePosition(_parts.Jar, Vec3(8, 4, 0), 0.8f, 20);
    PlayRandomTake(_parts.Sounds.Audio, _parts.Sounds.Blend);
    OnPhrase.Invoke({_blendNode});
    OnBlend.Invoke();
}

// Blending is not required: prepared pieces can be served whole. An empty list would also pass the
// check, but the button is hidden while the jar is empty.
void BlendingStationScript::OnServeClick() {
    if (std::ranges::any_of(
            _elements, [](const BlendableElement& element) { return element.State < IngredientState::Prepared; })) {
        ShowError();
        return;
    }
    // The handlers read the list at once; it is cleared just after.
    const std::vector<BlendableElement> served = _elements;
    OnServe.Invoke(served);
    OnPhrase.Invoke({_serveNode});
    Clear();
    Tweens::PunchScale(_parts.Jar, Vec3(0.08f), 0.4f, 4);
    PlayRandomTake(_parts.Sounds.Audio, _parts.Sounds.Serve);
}

// The event and the phrase go out even for an empty jar; the clearing and its sound do not.
void BlendingStationScript::OnCompostClick() {
    OnCompost.Invoke();
    OnPhrase.Invoke({_compostNode});
    if (!_elements.empty()) {
        Clear();
        PlayRandomTake(_parts.Sounds.Audio, _parts.Sounds.Compost);
    }
}

void BlendingStationScript::Clear() {
    _elements.clear();
    for (Image* slot : {&_parts.BottomSlot, &_parts.TopSlot}) {
        slot->SetSprite(Sprite());
        slot->Object().SetActive(false);
    }
    _parts.WaterGraphics.SetAmount(0);
    _parts.IceGraphics.SetAmount(0);
    _parts.ResultGraphics.SetAmount(0);
    _resultLevel = 0;
    _parts.ResultGraphics.SetSprite({});
    DrawSlots();
}

// The pointers are mutable so that DrawSlots can change a state, and they go stale once an element
// is added or the list is cleared.
std::vector<BlendableElement*> BlendingStationScript::UnblendedMainIngredients() {
    std::vector<BlendableElement*> mains;
    for (BlendableElement& element : _elements) {
        if (!element.IsBlended && element.OrderElement->IsIngredient()) {
            mains.push_back(&element);
        }
    }
    return mains;
}

// Draws the fruit not yet blended, in the order it was added: none leaves both slots hidden, one
// uses the bottom slot, and from two on the first two are considered. Blanking both slots first
// keeps an old picture from surviving.
void BlendingStationScript::DrawSlots() {
    for (Image* slot : {&_parts.BottomSlot, &_parts.TopSlot}) {
        slot->SetSprite(Sprite());
        slot->Object().SetActive(false);
    }
    const auto show = [](Image& slot, const BlendableElement& element) {
        slot.SetSprite(element.GetBlenderSprite());
        slot.Object().SetActive(true);
    };
    const std::vector<BlendableElement*> mains = UnblendedMainIngredients();
    if (mains.size() == 1) {
        show(_parts.BottomSlot, *mains[0]);
    } else if (mains.size() >= 2) {
        BlendableElement& first = *mains[0];
        BlendableElement& second = *mains[1];
        // Compares fruits by pointer, which works because the scene's parts share one content
        // object. A prepared and an unprepared piece of one fruit become a single picture, and the
        // first piece's change to Mixed is stored in the list, not just drawn.
        const bool isMix = first.OrderElement == second.OrderElement &&
                           ((first.State == IngredientState::Prepared && second.State == IngredientState::Unprepared) ||
                            (first.State == IngredientState::Unprepared && second.State == IngredientState::Prepared));
        if (isMix) {
            first.State = IngredientState::Mixed;
            show(_parts.BottomSlot, first);
        } else {
            // An unprepared piece goes on top: an unprepared apple added before a prepared banana
            // still shows the banana below.
            const bool firstUnprepared = first.State == IngredientState::Unprepared;
            show(_parts.BottomSlot, firstUnprepared ? second : first);
            show(_parts.TopSlot, firstUnprepared ? first : second);
            PlaceTopSlot();
            // Two identical pieces look mirrored.
            const bool isSame = first.State == second.State &&
                                first.OrderElement->ContentIdentifier == second.OrderElement->ContentIdentifier;
            _parts.TopSlot.Object().SetLocalScale(Vec3(isSame ? -1.0f : 1.0f, 1, 1));
        }
    }
    UpdateControlButtons();
}

// For slots of equal height the difference is 0, so the top slot sits 50 - 0 + 120 = 170 above the
// bottom one. A top slot taller by more than 50 takes the bottom one's position instead.
void BlendingStationScript::PlaceTopSlot() const {
    const Vec2 bottom = _parts.BottomSlot.Box().AnchoredPosition();
    const float difference = _parts.TopSlot.Box().Size().y - _parts.BottomSlot.Box().Size().y;
    _parts.TopSlot.Box().SetAnchoredPosition(
        difference > TopSlotThreshold ? bottom
                                      : Vec2(bottom.x, bottom.y + TopSlotThreshold - difference + TopSlotLift));
}

// Hides the buttons rather than disabling them, which keeps this apart from the interactable flag
// that the tutorial's restrictions use.
void BlendingStationScript::UpdateControlButtons() const {
    const bool holdsAny = !_elements.empty();
    for (Button* button : {&_parts.BlendButton, &_parts.ServeButton, &_parts.CompostButton}) {
        button->Object().SetActive(holdsAny);
    }
}

void BlendingStationScript::ShowOverflow() {
    ShowError();
    OnError.Invoke(ErrorState::BlenderFull);
}

// Resetting first ends a highlight still running; otherwise its delay would run out and switch off
// the new one too early.
void BlendingStationScript::ShowError() {
    _errorHighlight.Reset();
    RunErrorHighlight(_errorHighlight);
    PlayRandomTake(_parts.Sounds.Audio, _parts.Sounds.Overflow);
}

Task<> BlendingStationScript::RunErrorHighlight(Lifetime) {
    _parts.ErrorHighlight.Object().SetActive(true);
    co_await Delay(1);
    _parts.ErrorHighlight.Object().SetActive(false);
}

bool BlendingStationScript::IsInteractable() const {
    return _parts.Group.IsInteractable;
}

// Works on the whole group, so the buttons keep their own interactable flags underneath.
void BlendingStationScript::SetInteractable(bool isInteractable) {
    _parts.Group.IsInteractable = isInteractable;
}

// Null disables all five buttons. The excluded one is not merely spared but made interactable.
void BlendingStationScript::DisableAllButtonsExcept(const Button* excludedButton) {
    for (Button* button : AllButtons()) {
        button->SetInteractable(button == excludedButton);
    }
}

void BlendingStationScript::EnableAllButtons() {
    for (Button* button : AllButtons()) {
        button->SetInteractable(true);
    }
}

namespace {

Image& AddHole(Button& button) {
    return Ui::AddImage(button, "TutorialHole", Place::Fill(-20), "ui/mask_round", Color(1, 1, 1, 0));
}

// Makes one image per level in ascending order, which SetAmount relies on. Ice gets equal layers
// 105 apart and 125 high, so neighbours overlap by 20. Liquid gets a taller image for each level,
// of which SetAmount shows one at a time.
ImageSet AddLevels(UiRect& jar, std::string_view name, const std::string& sprite, bool showLower) {
    ImageSet set{showLower, {}};
    auto& holder = Ui::AddBox(jar, std::string(name));
    for (int level = 1; level <= BlendingStationScript::MaxIngredients; ++level) {
        if (showLower) {
            // Ice stacks in layers.
            set.Images.push_back(&Ui::AddImage(
                holder, fmt::format("Level{}", level),
                Place::Center({GlassX, GlassBottom + 60 + (level - 1) * 105.0f}, {GlassWidth - 20, 125}), sprite));
        } else {
            const float height = GlassHeight * static_cast<float>(level) / BlendingStationScript::MaxIngredients;
            // Centring at half the height keeps each image's lower edge on the glass bottom: a
            // level at half the maximum is 230 high and centred at -150 + 115 = -35.
            auto& image = Ui::AddImage(holder, fmt::format("Level{}", level),
                                       Place::Center({GlassX, GlassBottom + height / 2}, {GlassWidth, height}),
                                       sprite.empty() ? Ui::SpriteRef() : Ui::SpriteRef(sprite));
            image.Fit = ImageFit::Stretch;
            set.Images.push_back(&image);
        }
    }
    return set;
}

} // namespace

// Creation order is depth order within the jar: water, juice, fruit, ice, then the glass front.
// Water added after a blend therefore stands behind the juice and shows above its surface.
BlendingStationScript& AddBlendingStation(UiRect& parent, const Place& place, const CookingContent& content) {
    auto& group = Ui::AddGroup(parent, "Blender", place);
    auto& jar = Ui::AddBox(group, "Jar", Place::Top({0, 0}, {520, 760}));
    Ui::AddImage(jar, "Back", Place::Fill(), "cooking/bar/blender_back");
    ImageSet water = AddLevels(jar, "Water", "cooking/bar/water", false);
    ImageSet result = AddLevels(jar, "Result", {}, false);
    auto& bottom = Ui::AddImage(jar, "BottomSlot", Place::Center({GlassX, GlassBottom + 120}, {240, 240}));
    auto& top = Ui::AddImage(jar, "TopSlot", Place::Center({GlassX, GlassBottom + 300}, {240, 240}));
    ImageSet ice = AddLevels(jar, "Ice", "cooking/bar/ice_layer", true);
    Ui::AddImage(jar, "Front", Place::Fill(), "cooking/bar/blender_front");
    auto& highlight =
        Ui::AddImage(jar, "ErrorHighlight", Place::Center({GlassX, 80}, {460, 620}), "ui/glow", Palette::Coral);
    auto& body = Ui::AddTouchArea(jar, "Body", Place::Center({0, -200}, {420, 260}));

    // Ice and water by the jar's side, the drink's controls below it.
    auto& extras = Ui::AddColumn(group, "Extras", Place::TopLeft({0, 120}, {StationButton.x, 620}), 50);
    auto& iceButton = Ui::AddIconButton(extras, "Ice", Place::Sized(StationButton), "words/ice", Palette::Sky);
    auto& faucetButton =
        Ui::AddIconButton(extras, "Faucet", Place::Sized(StationButton), "cooking/icons/faucet", Palette::Sky);
    auto& controls = Ui::AddRow(group, "Controls", Place::Bottom({0, 0}, {1000, StationButton.y}), 40);
    // Play keeps the authored order; the shuffle is there for a scene that asks for it.
    controls.Object().AddComponent<ReorderableButtonContainerScript>(controls.Object());
    auto& blendButton =
        Ui::AddIconButton(controls, "Blend", Place::Sized(StationButton), "cooking/icons/blend", Palette::Violet);
    auto& serveButton =
        Ui::AddIconButton(controls, "Serve", Place::Sized(StationButton), "cooking/icons/serve", Palette::Leaf);
    auto& compostButton =
        Ui::AddIconButton(controls, "Compost", Place::Sized(StationButton), "cooking/icons/compost", Palette::Coral);
    // Moves the finished jar from the middle to the right; its children are placed relative to it
    // and follow.
    jar.SetPlace(Place::TopRight({0, 0}, {520, 760}));

    auto& script = group.Object().AddComponent<BlendingStationScript>(
        BlendingStationParts{group, faucetButton, iceButton, blendButton, serveButton, compostButton,
                             AddHole(iceButton), AddHole(faucetButton), AddHole(blendButton), AddHole(serveButton),
                             highlight, bottom, top, std::move(ice), std::move(water), std::move(result), jar.Object(),
                             BlendingStationSounds::Add(group.Object())},
        content.Ice(), content.Water());
    // Capturing this reference refers to the component itself, not to the local name, so the
    // handler does not dangle when the function returns.
    body.OnClick.Add(script, [&script](const PointerEvent&) { script.OnClick.Invoke(); });
    return script;
}

} // namespace Brindle::Cooking
