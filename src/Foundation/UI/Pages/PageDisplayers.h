#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/UI/Pages/ConfigurableData.h"

namespace Brindle {

class AnimationPairScript;
class AnimationScript;
class Button;
class ConfigurablePageDisplayerScript;
class Image;
class Label;

/// Runs the action of that name.
using PageActionHandler = std::function<void(const std::string&)>;

template <class Script>
using ScriptTemplate = std::function<Script&(SceneObject& parent)>;
using PageTemplates = std::vector<ScriptTemplate<ConfigurablePageDisplayerScript>>;

/// A line of text after an icon.
class ConfigurableBulletDisplayerScript : public Component {
public:
    Image* ImageLeft = nullptr;
    /// Optional.
    Label* Text = nullptr;
    std::vector<Sprite> IconSprites;

    void Setup(const ConfigurableBulletData& data);

protected:
    void ShowIcon(Image& image, int index) const;
};

/// A button that names an action as soon as the finger goes down on it.
class ConfigurableButtonDisplayerScript final : public ConfigurableBulletDisplayerScript {
public:
    explicit ConfigurableButtonDisplayerScript(Button& button) : _button(button) {}

    Image* ImageRight = nullptr;
    std::vector<Sprite> ColorSprites;
    /// Optional.
    AnimationScript* Animation = nullptr;

    void Setup(const ConfigurableButtonData& data, PageActionHandler actionHandler);

private:
    Button& _button;
};

/// One page, filled from its record. Its template supplies the parts; texts and holders are optional.
class ConfigurablePageDisplayerScript : public Component {
public:
    SceneObject* ButtonsHolder = nullptr;
    SceneObject* BulletsHolder = nullptr;
    SceneObject* DotsHolder = nullptr;
    SceneObject* NestedContentHolder = nullptr;
    ScriptTemplate<ConfigurableButtonDisplayerScript> ButtonPrefab;
    ScriptTemplate<ConfigurableBulletDisplayerScript> BulletPrefab;
    ScriptTemplate<Image> DotPrefab;
    PageTemplates CustomContentPrefabs;
    Color DotColorSelected;
    Color DotColorOther;
    Image* DefaultBackground = nullptr;
    Image* CustomBackground = nullptr;
    std::vector<Sprite> BackgroundSprites;
    Label* Header = nullptr;
    Label* Description = nullptr;
    AnimationPairScript* VisibilityAnimation = nullptr;

    /// Makes and sets up a page from the template that its record names, or else the first. Null without templates.
    static ConfigurablePageDisplayerScript* Create(SceneObject& holder, const PageTemplates& templates,
                                                   const ConfigurablePageData& data,
                                                   const PageActionHandler& actionHandler);

    virtual void Setup(const ConfigurablePageData& data, PageActionHandler actionHandler);
    virtual void Show();
    virtual void Hide();
    /// Without the fade and without the page's action.
    virtual void HideImmediate();

private:
    void SetupBackground(int index) const;
    void SetupDots(int count, int selected) const;
    void SetupContents(const ConfigurablePageData& data);
    void RunAction(const std::string& name) const;

    std::vector<ConfigurablePageDisplayerScript*> _customContents;
    PageActionHandler _actionHandler;
    std::string _onShow;
    std::string _onHide;
};

} // namespace Brindle
