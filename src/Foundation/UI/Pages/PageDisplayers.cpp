/*
 * Turns page records into scene objects and runs the actions they name. Create picks a template
 * and calls Setup, which fills the parts that the template wired and instantiates dots, bullets,
 * buttons and nested pages. The action handler is handed down from a page to its buttons and
 * nested pages, so a tap on a nested page's button reaches the same function. Setup has to come
 * before Show and Hide, which use the action names and nested pages it stored.
 */
#include "Foundation/UI/Pages/PageDisplayers.h"

#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Layout.h"
#include "Foundation/UI/Animations/AnimationScripts.h"
#include "Foundation/UI/Pages/ConfigurableLocalizationUtils.h"

namespace Brindle {

namespace {

/// More would not fit, and the number may come from outside.
constexpr int MostDots = 16;

// A negative or too large index gives null, which callers take as no icon, the default background
// or colour, or the first template. The pointer refers into the list.
template <class T>
const T* ItemAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

void ShowText(Label* label, const std::string& text) {
    if (label) {
        ConfigurableLocalizationUtils::SetupLocalization(*label, text);
    }
}

/// An empty holder is hidden, so that it leaves no gap in the page's layout.
template <class Record, class Add>
void Fill(SceneObject* holder, const std::vector<Record>& records, Add add) {
    // A null holder means that the template has no place for these records, so they are skipped.
    if (holder) {
        holder->SetActive(!records.empty());
        for (const Record& record : records) {
            add(*holder, record);
        }
    }
}

} // namespace

void ConfigurableBulletDisplayerScript::Setup(const ConfigurableBulletData& data) {
    ShowIcon(*ImageLeft, data.IconLeft);
    ShowText(Text, data.Text);
    // Comes last, since the icon and text may just have been hidden or shown.
    RebuildLayout(Object());
}

void ConfigurableBulletDisplayerScript::ShowIcon(Image& image, int index) const {
    const Sprite* icon = ItemAt(IconSprites, index);
    image.Object().SetActive(icon != nullptr);
    if (icon) {
        image.SetSprite(*icon);
    }
}

// Call it once for each button: a second call would add a second listener, and one tap would then
// run two actions.
void ConfigurableButtonDisplayerScript::Setup(const ConfigurableButtonData& data, PageActionHandler actionHandler) {
    if (!data.OnTap.empty()) {
        Object().SetName(data.OnTap);
    }
    _button.OnPointerDown.Add(this, [this, actionHandler = std::move(actionHandler), actionName = data.OnTap] {
        actionHandler(actionName);
        // The action may end this button, so IsAlive is asked after it has run, not before.
        if (Animation && IsAlive()) {
            Animation->Play();
        }
    });
    ShowIcon(*ImageRight, data.IconRight);
    if (const Sprite* background = ItemAt(ColorSprites, data.CustomColor)) {
        _button.Background->SetSprite(*background);
    }
    // The base Setup ends by rebuilding the layout, so the right icon has to be settled before it.
    ConfigurableBulletDisplayerScript::Setup(data);
}

ConfigurablePageDisplayerScript* ConfigurablePageDisplayerScript::Create(SceneObject& holder,
                                                                         const PageTemplates& templates,
                                                                         const ConfigurablePageData& data,
                                                                         const PageActionHandler& actionHandler) {
    if (templates.empty()) {
        return nullptr;
    }
    // With two templates, a TypeId of 5 or -1 finds nothing and the first template is used.
    const auto* named = ItemAt(templates, data.TypeId);
    ConfigurablePageDisplayerScript& page = holder.Instantiate(named ? *named : templates.front());
    page.Setup(data, actionHandler);
    return &page;
}

void ConfigurablePageDisplayerScript::Setup(const ConfigurablePageData& data, PageActionHandler actionHandler) {
    // Must precede SetupContents, which passes this handler on to the buttons and nested pages.
    _actionHandler = std::move(actionHandler);
    _onShow = data.OnShow;
    _onHide = data.OnHide;
    SetupBackground(data.CustomBackground);
    ShowText(Header, data.Header);
    ShowText(Description, data.Description);
    SetupDots(data.ShowDots, data.SelectDot);
    SetupContents(data);
    RebuildLayout(Object());
}

// Nested pages run their show actions before this page runs its own. If one of those actions hides
// this page, the remaining nested pages are not shown and this page's show action is skipped.
void ConfigurablePageDisplayerScript::Show() {
    VisibilityAnimation->Show();
    for (ConfigurablePageDisplayerScript* nested : _customContents) {
        nested->Show();
        if (!VisibilityAnimation->IsShown()) {
            // The nested page's action has already moved on.
            return;
        }
    }
    RunAction(_onShow);
}

void ConfigurablePageDisplayerScript::Hide() {
    VisibilityAnimation->Hide();
    for (ConfigurablePageDisplayerScript* nested : _customContents) {
        nested->Hide();
    }
    RunAction(_onHide);
}

void ConfigurablePageDisplayerScript::HideImmediate() {
    Object().SetActive(false);
}

void ConfigurablePageDisplayerScript::SetupBackground(int index) const {
    const Sprite* custom = ItemAt(BackgroundSprites, index);
    // Exactly one of the two images is active. Both are dereferenced, so a template must supply
    // both.
    CustomBackground->Object().SetActive(custom != nullptr);
    DefaultBackground->Object().SetActive(custom == nullptr);
    if (custom) {
        CustomBackground->SetSprite(*custom);
    }
}

// Dots are numbered from 1. A count of 40 with 20 selected gives sixteen small dots and none
// marked; a selection of 0 marks none either.
void ConfigurablePageDisplayerScript::SetupDots(int count, int selected) const {
    for (int number = 1; DotsHolder && number <= std::min(count, MostDots); ++number) {
        Image& dot = DotsHolder->Instantiate(DotPrefab);
        dot.SetTint(number == selected ? DotColorSelected : DotColorOther);
        dot.Object().SetLocalScale(number == selected ? 1 : 0.5f);
    }
}

void ConfigurablePageDisplayerScript::SetupContents(const ConfigurablePageData& data) {
    Fill(BulletsHolder, data.Bullets,
         [this](SceneObject& holder, const auto& bullet) { holder.Instantiate(BulletPrefab).Setup(bullet); });
    Fill(ButtonsHolder, data.Buttons, [this](SceneObject& holder, const auto& button) {
        holder.Instantiate(ButtonPrefab).Setup(button, _actionHandler);
    });
    Fill(NestedContentHolder, data.NestedPages, [this](SceneObject& holder, const auto& nested) {
        // Create gives null when CustomContentPrefabs is empty. Show and Hide dereference each
        // stored page, so null must stay out of the list.
        if (auto* page = Create(holder, CustomContentPrefabs, nested, _actionHandler)) {
            _customContents.push_back(page);
        }
    });
}

void ConfigurablePageDisplayerScript::RunAction(const std::string& name) const {
    // An empty name means that the record asks for no action.
    if (!name.empty()) {
        _actionHandler(name);
    }
}

} // namespace Brindle
