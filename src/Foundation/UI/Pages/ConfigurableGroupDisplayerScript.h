#pragma once

#include "Engine/Core/Event.h"
#include "Foundation/UI/Pages/PageTemplates.h"

#include <map>

namespace Brindle {

/// A slide show built from JSON under its own object, which must fill a canvas. Pages and buttons only name actions;
/// the group runs what is registered under the name. "next", "previous", "skip" and "close" are built in.
class ConfigurableGroupDisplayerScript : public Component {
public:
    explicit ConfigurableGroupDisplayerScript(PageTemplates slidePrefabs = StandardPageTemplates())
        : _slidePrefabs(std::move(slidePrefabs)) {}

    /// Builds the pages and shows the first. For a malformed text or no pages it logs an error, changes nothing and
    /// answers false, so that other slides can be tried.
    virtual bool Setup(std::string_view json);
    virtual bool Setup(const ConfigurableGroupData& data);

    int SlideCount() const { return static_cast<int>(_slides.size()); }
    virtual int CurrentSlideId() const { return _currentSlideId; }
    /// An id outside the pages closes the group.
    virtual void SetCurrentSlideId(int slideId);

    virtual void NextSlide();
    virtual void PreviousSlide();
    virtual void Skip();
    virtual void Close();

    /// The actions of one name run in the order of their registration.
    void RegisterAction(const std::string& name, Lifetime owner, std::function<void()> action);
    virtual void OnTapHandler(const std::string& name);

protected:
    virtual void RegisterCommonActions();
    virtual bool TryShowCurrentSlide();
    virtual bool TryHideCurrentSlide();

private:
    void RegisterNavigation(const std::string& name, void (ConfigurableGroupDisplayerScript::*move)());
    ConfigurablePageDisplayerScript* CurrentSlide() const;

    PageTemplates _slidePrefabs;
    std::map<std::string, Event<>> _registeredActions;
    std::vector<ConfigurablePageDisplayerScript*> _slides;
    int _currentSlideId = 0;

    // The JSON may come from outside, so its actions must not be able to go round in circles.
    std::vector<int> _slidesBeingShown;
    bool _isHiding = false;
    bool _areActionsIgnored = false;
};

} // namespace Brindle
