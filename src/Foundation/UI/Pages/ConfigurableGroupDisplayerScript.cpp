/*
 * Builds a page for each entry of the data, shows one at a time and turns action names from the
 * pages into calls. A page reports a name to the handler made in Setup, OnTapHandler looks it up,
 * and a navigation action ends in SetCurrentSlideId, which hides the old page and shows the new.
 * Since showing or hiding a page can itself name an action, these calls can nest, and the flags
 * and the list of pages being shown keep that finite.
 */
#include "Foundation/UI/Pages/ConfigurableGroupDisplayerScript.h"

#include "Engine/Core/Json.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle {

bool ConfigurableGroupDisplayerScript::Setup(std::string_view json) {
    ConfigurableGroupData data;
    try {
        ParseJson(json).get_to(data);
    } catch (const std::exception& error) {
        CDebug::LogError("The pages could not be read: {}", error.what());
        return false;
    }
    return Setup(data);
}

bool ConfigurableGroupDisplayerScript::Setup(const ConfigurableGroupData& data) {
    if (data.Pages.empty() || _slidePrefabs.empty()) {
        CDebug::LogError("There are no pages to show");
        return false;
    }
    // Must come before the first page is shown, as its show action may already be "next".
    RegisterCommonActions();
    const PageActionHandler handler = [this](const std::string& name) {
        if (!_areActionsIgnored) {
            Failures::Guard([&] { OnTapHandler(name); });
        }
    };
    // Last to first, so that earlier pages are drawn on top.
    _slides.resize(data.Pages.size());
    // Three pages are made in the order 2, 1, 0. The test looks at the index before it is lowered,
    // so the unsigned value can't wrap inside the loop.
    for (size_t index = _slides.size(); index-- > 0;) {
        _slides[index] = ConfigurablePageDisplayerScript::Create(Object(), _slidePrefabs, data.Pages[index], handler);
        _slides[index]->HideImmediate();
    }
    TryShowCurrentSlide();
    return true;
}

void ConfigurableGroupDisplayerScript::SetCurrentSlideId(int slideId) {
    if (slideId == _currentSlideId || _isHiding) {
        return;
    }
    // The old page is hidden while its id is still current. Moving on from the last of three pages
    // hides page 2 and sets the id to 3; no page is found there, so Close is called.
    TryHideCurrentSlide();
    _currentSlideId = slideId;
    if (!TryShowCurrentSlide()) {
        Close();
    }
}

void ConfigurableGroupDisplayerScript::NextSlide() {
    SetCurrentSlideId(CurrentSlideId() + 1);
}

void ConfigurableGroupDisplayerScript::PreviousSlide() {
    SetCurrentSlideId(CurrentSlideId() - 1);
}

void ConfigurableGroupDisplayerScript::Skip() {
    Close();
}

void ConfigurableGroupDisplayerScript::Close() {
    TryHideCurrentSlide();
}

void ConfigurableGroupDisplayerScript::RegisterAction(const std::string& name, Lifetime owner,
                                                      std::function<void()> action) {
    _registeredActions[name].Add(std::move(owner), std::move(action));
}

void ConfigurableGroupDisplayerScript::OnTapHandler(const std::string& name) {
    if (const auto found = _registeredActions.find(name); found != _registeredActions.end()) {
        // A name that nobody registered is ignored.
        found->second.Invoke();
    }
}

void ConfigurableGroupDisplayerScript::RegisterCommonActions() {
    RegisterNavigation("next", &ConfigurableGroupDisplayerScript::NextSlide);
    RegisterNavigation("previous", &ConfigurableGroupDisplayerScript::PreviousSlide);
    RegisterNavigation("skip", &ConfigurableGroupDisplayerScript::Skip);
    RegisterNavigation("close", &ConfigurableGroupDisplayerScript::Close);
}

bool ConfigurableGroupDisplayerScript::TryShowCurrentSlide() {
    ConfigurablePageDisplayerScript* slide = CurrentSlide();
    if (!slide) {
        return false;
    }
    // Suppose page 0 names "next" on show and page 1 names "previous". Page 0 then comes up again
    // while the list holds 0 and 1, so it is shown with its actions ignored and the chain ends.
    // The flag is cleared once the outermost call has emptied the list.
    if (std::ranges::count(_slidesBeingShown, _currentSlideId) > 0) {
        CDebug::LogError("The show actions of the pages lead back to page {}", _currentSlideId);
        _areActionsIgnored = true;
    }
    _slidesBeingShown.push_back(_currentSlideId);
    slide->Show();
    _slidesBeingShown.pop_back();
    _areActionsIgnored = _areActionsIgnored && !_slidesBeingShown.empty();
    return true;
}

bool ConfigurableGroupDisplayerScript::TryHideCurrentSlide() {
    ConfigurablePageDisplayerScript* slide = CurrentSlide();
    // A hide action that hides again finds the flag set and does nothing, so Hide isn't entered
    // twice. The result tells whether there is a page, not whether this call hid it.
    if (slide && !std::exchange(_isHiding, true)) {
        slide->Hide();
        _isHiding = false;
    }
    return slide != nullptr;
}

void ConfigurableGroupDisplayerScript::RegisterNavigation(const std::string& name,
                                                          void (ConfigurableGroupDisplayerScript::*move)()) {
    // Navigation named by a page's hide action is dropped. The member pointer calls virtually, so
    // a subclass's override of the move is the one that runs.
    RegisterAction(name, this, [this, move] {
        if (!_isHiding) {
            (this->*move)();
        }
    });
}

ConfigurablePageDisplayerScript* ConfigurableGroupDisplayerScript::CurrentSlide() const {
    return _currentSlideId >= 0 && _currentSlideId < SlideCount() ? _slides[_currentSlideId] : nullptr;
}

} // namespace Brindle
